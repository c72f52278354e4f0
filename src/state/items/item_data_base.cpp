/*
 * Holds the progress rules that catalogue items share. Tokens pay for level steps, the first step
 * unlocks the item, and an unlock or upgrade is then passed to the popup, daily-task and analytics
 * hooks that are connected. Level is the clamped reading of the saved number, and the table
 * lookups go through it. Selection is kept apart from the items, as one saved id for each
 * catalogue.
 */
#include "state/items/item_data_base.h"

#include "state/analytics_sink.h"
#include "state/items/unlock_screens.h"
#include "state/progress_hooks.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

// Weapon leaves the switch and shares the final return, so a value outside the enumeration also
// reads the weapon selection.
int SavedSelection(ItemMenuType type) {
    switch (type) {
    case ItemMenuType::Character:
        return SaveData::CharacterSelected();
    case ItemMenuType::Hoverboard:
        return SaveData::HoverboardSelected();
    case ItemMenuType::Parachute:
        return SaveData::ParachuteSelected();
    case ItemMenuType::Weapon:
        break;
    }
    return SaveData::WeaponSelected();
}

void SetSavedSelection(ItemMenuType type, int id) {
    switch (type) {
    case ItemMenuType::Character:
        SaveData::SetCharacterSelected(id);
        return;
    case ItemMenuType::Hoverboard:
        SaveData::SetHoverboardSelected(id);
        return;
    case ItemMenuType::Parachute:
        SaveData::SetParachuteSelected(id);
        return;
    case ItemMenuType::Weapon:
        break;
    }
    SaveData::SetWeaponSelected(id);
}

// def_ is declared before the saved values, so it is initialised first and they can build their
// keys from it. The parameter has been moved from by then and must not be read here.
ItemDataBase::ItemDataBase(ItemDefinition definition, const CatalogueTraits& traits, const ItemHooks& hooks)
    : def_(std::move(definition)), traits_(traits), hooks_(hooks), unlocked_(def_.unlockKey, false),
      tokens_(def_.unlockKey + "_Tokens", 0), level_(def_.unlockKey + "_Level", 0) {
    def_.extraInfo.clear();
}

int ItemDataBase::Level() {
    // A parachute has no steps but is at level 1 once unlocked.
    const int top = std::max(MaxLevel(), 1);
    // With five steps a saved 9 reads as 5 and a saved -2 as 0.
    return std::clamp(level_.Value(), 0, top);
}

// The count is stored first because CanUpgrade reads it back. If a locked item can then pay its
// step, the cost is taken off and the rest stays: 12 tokens against a step of 10 leave 2. An
// unlocked item just keeps the count until Upgrade is called.
void ItemDataBase::SetTokens(int value) {
    tokens_.SetValue(value);
    if (!CanUpgrade() || IsUnlocked())
        return;
    const int level = Level();
    tokens_.SetValue(tokens_.Value() - def_.tokensToUpgrade[static_cast<size_t>(level)]);
    if (tokens_.Value() < 0)
        tokens_.SetValue(0);
    SetLevel(level + 1);
    Unlock(false, false, true);
}

// Entry k is the step from level k, so the level test must come first: at the top level there is
// no entry to read.
bool ItemDataBase::CanPotentiallyUpgrade(int additionalTokens) {
    const int level = Level();
    // In 64 bits: a damaged count near the integer's limit must not wrap round.
    return level < MaxLevel() &&
           int64_t{Tokens()} + additionalTokens >= def_.tokensToUpgrade[static_cast<size_t>(level)];
}

int ItemDataBase::TokensToUpgradeLevel() {
    if (def_.tokensToUpgrade.empty())
        return 0;
    return def_.tokensToUpgrade[static_cast<size_t>(std::min(Level(), MaxLevel() - 1))];
}

int ItemDataBase::GetPriceToUpgrade() {
    const int level = Level();
    if (level < static_cast<int>(def_.priceToUpgrade.size()))
        return def_.priceToUpgrade[static_cast<size_t>(level)];
    return 1000000;
}

int ItemDataBase::Current(const std::vector<int>& stats) {
    if (stats.empty())
        return 0;
    // Level 1 reads entry 0; a locked item's -1 is raised to 0.
    const int index = std::clamp(Level() - 1, 0, static_cast<int>(stats.size()) - 1);
    return stats[static_cast<size_t>(index)];
}

int ItemDataBase::Next(const std::vector<int>& stats) {
    if (stats.empty())
        return 0;
    // The next level's value sits at the index equal to the present level: level 2 reads entry 2,
    // which belongs to level 3. At the top the last entry repeats.
    const int index = std::min(Level(), static_cast<int>(stats.size()) - 1);
    return stats[static_cast<size_t>(index)];
}

// Each full ten adds a star: 0 to 9 gives 1, 37 gives 4, and 50 or more stops at 6. A negative sum
// counts as 0.
int ItemDataBase::StarsForSum(int sum) {
    if (sum >= 50)
        return 6;
    return std::max(sum, 0) / 10 + 1;
}

int ItemDataBase::StarRating() {
    return StarsForSum(GetAbilityOneStat() + GetAbilityTwoStat() + GetAbilityThreeStat() +
                       GetAbilityFourStat());
}

int ItemDataBase::MaxStarRating() {
    return StarsForSum(GetAbilityOneMaxStat() + GetAbilityTwoMaxStat() + GetAbilityThreeMaxStat() +
                       GetAbilityFourMaxStat());
}

void ItemDataBase::Upgrade(bool instantShowUnlockScreen) {
    if (!CanUpgrade())
        return;
    // The step's own tokens are paid here; the unlock below is the only one (SetTokens would
    // unlock a locked item once more and so take two steps).
    WriteTokens(std::max(Tokens() - def_.tokensToUpgrade[static_cast<size_t>(Level())], 0));
    // The cost above had to be read before this, since the new level points at the following step.
    SetLevel(Level() + 1);
    if (IsUnlocked())
        ReportUpgrade();
    else
        Unlock(instantShowUnlockScreen, false, true);
    // CanUpgrade is false at the top level, so only a step that arrives there is counted.
    if (Level() >= MaxLevel())
        SaveData::SetTotalCompletedUpgrades(SaveData::TotalCompletedUpgrades() + 1);
}

// An unlocked item stays eligible even while the player is below its level.
bool ItemDataBase::CanGetFromSupplyDrop(int level) {
    if (level < def_.levelToEnableSupplyDrop)
        return IsUnlocked();
    return true;
}

bool ItemDataBase::IsEquipped() {
    return SavedSelection(traits_.menuType) == def_.itemId;
}

void ItemDataBase::UpgradeAndSelect(bool instantShowUnlockScreen) {
    Upgrade(instantShowUnlockScreen);
    SetAsSelected();
}

void ItemDataBase::UnlockAndSelect(bool instantShowUnlockScreen) {
    Unlock(instantShowUnlockScreen, false, true);
    SetAsSelected();
}

void ItemDataBase::CompleteBuyNow(bool instantShowUnlockScreen) {
    // A locked item whose tokens reach the first step goes this way too, so those tokens are spent
    // on the unlock.
    if (IsUnlocked() || CanUpgrade()) {
        UpgradeAndSelect(instantShowUnlockScreen);
        return;
    }
    // Too few tokens for the first step: the purchase itself is the unlock.
    UnlockAndSelect(instantShowUnlockScreen);
}

// Showing at once wins over queueing; with both flags false, or no screens connected, the unlock
// goes on without a popup.
void ItemDataBase::ShowOrQueuePopup(bool instantShowUnlockScreen, bool hidePlayButton,
                                    bool addToUnlockMenuQueue) {
    if (!hooks_.screens)
        return;
    if (instantShowUnlockScreen)
        hooks_.screens->ShowUnlockedNow(traits_.menuType, def_.itemId, hidePlayButton);
    else if (addToUnlockMenuQueue)
        hooks_.screens->QueueUnlocked(traits_.menuType, def_.itemId);
}

void ItemDataBase::Unlock(bool instantShowUnlockScreen, bool hidePlayButton, bool addToUnlockMenuQueue) {
    if (IsUnlocked())
        return;
    SetLevel(1);
    ShowOrQueuePopup(instantShowUnlockScreen, hidePlayButton, addToUnlockMenuQueue);
    SetUnlocked(true);
    ReportUnlock();
}

void ItemDataBase::SetAsSelected() {
    if (!IsUnlocked())
        return;
    SetSavedSelection(traits_.menuType, def_.itemId);
    SaveData::SaveAll();
}

void ItemDataBase::ReportUnlock() {
    if (traits_.hasTasks && hooks_.progress && hooks_.progress->HasDailyTasks())
        hooks_.progress->AddDailyTaskProgress(traits_.unlockTask, 1);
    if (hooks_.analytics) {
        const AnalyticsParameter params[] = {{"value", CleanedName(def_.name, false)}};
        hooks_.analytics->LogEvent(traits_.unlockEvent, params);
    }
}

// Upgrade raises the level before calling this, so the event carries the level just reached.
void ItemDataBase::ReportUpgrade() {
    if (traits_.hasTasks && hooks_.progress && hooks_.progress->HasDailyTasks())
        hooks_.progress->AddDailyTaskProgress(traits_.upgradeTask, 1);
    if (hooks_.analytics) {
        const AnalyticsParameter params[] = {
            {"value", CleanedName(def_.name, traits_.upgradeNameDropsColons)}, {"Level", int64_t{Level()}}};
        hooks_.analytics->LogEvent(traits_.upgradeEvent, params);
    }
}

// "Green Carbon 2: The Sequel" becomes "GreenCarbon2TheSequel" with dropColons, and
// "GreenCarbon2:TheSequel" without it.
std::string ItemDataBase::CleanedName(const std::string& name, bool dropColons) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == ' ' || (dropColons && c == ':'))
            continue;
        out += c == '-' ? '_' : c;
    }
    return out;
}

} // namespace fq
