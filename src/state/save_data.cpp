/*
 * Gives the game one static place to read and change the saved values that have rules of their
 * own, such as balances, crates, ammunition, selected items and volumes. Most reads go straight to
 * the value's slot; a setter with side effects first compares the new value with the current one,
 * then calls hooks around the slot write. The coin, gem and event token setters end by raising one
 * shared event. The store, secret store, hooks and clock are outside objects held by pointer, so
 * each must outlive its use here, and Init must run before the first value is touched.
 */
#include "state/save_data.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/key_value_store.h"
#include "state/save_data_hooks.h"
#include "state/save_data_slots.h"
#include "state/secret_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fq {

using namespace save_detail;

void SaveData::Init(eng::KeyValueStore& store) {
    save::SetStore(&store);
    // Values cached from another store are not this one's.
    save::SaveSlot::ResetAll();
}
// Null is allowed: DeleteAllData then skips the secrets and clears only the store.
void SaveData::SetSecretStore(SecretStore* secrets) {
    gSecrets = secrets;
}
void SaveData::SetHooks(SaveDataHooks* hooks) {
    gHooks = hooks;
}
// SetLootCrates reads this clock each time it starts the crate timer, so replace it or set null
// before destroying it.
void SaveData::SetClock(const eng::Clock* clock) {
    gClock = clock;
}

void SaveData::ResetWFSaveClasses() {
    save::SaveSlot::ResetAll();
}

// A missing store or a failed write is only logged; the caller gets no result, and a later call
// can try again.
void SaveData::SaveAll() {
    eng::KeyValueStore* store = save::Store();
    if (store == nullptr) {
        eng::Log::Error("SaveData:: SaveAll before the store was set");
        return;
    }
    if (!store->Save())
        eng::Log::Error("SaveData:: the store could not be written; the values stay in memory");
}

// The wrappers are reset last, so their next read finds the data already gone. Resetting first
// would let a read in between cache an old value again.
void SaveData::DeleteAllData() {
    if (eng::KeyValueStore* store = save::Store())
        store->DeleteAll();
    // Emptying the store does not reach a token kept with the secrets, so it is deleted by its own
    // key.
    if (gSecrets != nullptr)
        gSecrets->Delete(kAccessTokenKey);
    ResetWFSaveClasses();
}

// The event is made on the first call and shared by all three currencies, so a listener is not
// told which balance was set.
eng::Event<>& SaveData::CurrencyUpdated() {
    static eng::Event<> event;
    return event;
}

int SaveData::Coins() {
    return SavedCount(Slots().coins);
}
// Going from 500 to 300 reports 200 spent. The hooks run before the write and still read 500 from
// Coins, while CurrencyUpdated listeners read 300. A rise is not reported here; AddCoins does
// that.
void SaveData::SetCoins(int value) {
    const int current = Coins();
    if (value < current) {
        const int spent = Saturate(int64_t{current} - value);
        Hooks().PlayMenuSpendCoins();
        Hooks().AddDailyTaskProgress(DailyTaskType::SpendCoins, spent);
        Hooks().LogSpendCurrency("Coins", spent);
    }
    Slots().coins.SetValue(value);
    CurrencyUpdated().Raise();
}

int SaveData::Gems() {
    return SavedCount(Slots().gems);
}
void SaveData::SetGems(int value) {
    const int current = Gems();
    // The difference is taken in 64 bits because two distant int values could overflow int. From
    // 50 to 20 gives -30, reported below as 30 spent; an equal value calls no hook but still
    // raises the event.
    const int change = Saturate(int64_t{value} - current);
    if (value < current) {
        Hooks().PlayMenuSpendGems();
        Hooks().AddDailyTaskProgress(DailyTaskType::SpendGems, Saturate(-int64_t{change}));
        Hooks().LogSpendCurrency("Gems", Saturate(-int64_t{change}));
    } else if (value > current) {
        Hooks().LogEarnCurrency("Gems", change);
    }
    Slots().gems.SetValue(value);
    CurrencyUpdated().Raise();
}

int SaveData::EventTokens() {
    return SavedCount(Slots().eventTokens);
}
// Same course as SetGems, including its spending sound, but spent tokens add no daily task
// progress.
void SaveData::SetEventTokens(int value) {
    const int current = EventTokens();
    const int change = Saturate(int64_t{value} - current);
    if (value < current) {
        Hooks().PlayMenuSpendGems();
        Hooks().LogSpendCurrency("EventHubTokens", Saturate(-int64_t{change}));
    } else if (value > current) {
        Hooks().LogEarnCurrency("EventHubTokens", change);
    }
    Slots().eventTokens.SetValue(value);
    CurrencyUpdated().Raise();
}

int SaveData::LifetimeCoins() {
    return SavedCount(Slots().lifetimeCoins);
}
// Logs at most one event a call, for the highest milestone reached: going from 1000 to 4000 passes
// three steps and logs only 3750. Lowering the total logs nothing.
void SaveData::SetLifetimeCoins(int value) {
    const LifetimeMilestone before = LifetimeIndex(LifetimeCoins());
    const LifetimeMilestone after = LifetimeIndex(value);
    if (after.index > before.index)
        Hooks().LogEvent("TotalCoins", "LifetimeCoins", after.threshold);
    Slots().lifetimeCoins.SetValue(value);
}

// SetCoins comes first and raises CurrencyUpdated, so listeners called then still read the old
// lifetime total.
void SaveData::AddCoins(int amount) {
    SetCoins(Saturate(int64_t{Coins()} + amount));
    SetLifetimeCoins(Saturate(int64_t{LifetimeCoins()} + amount));
    Hooks().LogEarnCurrency("Coins", amount);
}

// Counts the steps reached: 1249 gives index 0 and threshold -1, 1250 gives index 1, and 3000
// gives index 2 with threshold 2500.
SaveData::LifetimeMilestone SaveData::LifetimeIndex(int coins) {
    static constexpr int kSteps[] = {1250, 2500, 3750, 5000, 7500, 10000};
    LifetimeMilestone milestone;
    for (int step : kSteps) {
        if (coins < step)
            return milestone;
        ++milestone.index;
        milestone.threshold = step;
    }
    // Reached only from 10000 up, with index already 6; each further full 10000 adds one. For
    // 25000, further is 1, giving index 7 and threshold 20000.
    const int further = (coins - 10000) / 10000;
    milestone.index += further;
    milestone.threshold = 10000 + further * 10000;
    return milestone;
}

int SaveData::LootCrates() {
    return SavedCount(Slots().lootCrates);
}
void SaveData::SetLootCrates(int value) {
    const int current = LootCrates();
    // The timer starts only when the first crate arrives in an empty queue; adding to a waiting
    // queue leaves the open time alone. It is set before SupplyDropCollected, so that hook can
    // already read the new time.
    if (value >= 1 && current <= 0) {
        const eng::DateTime now = gClock != nullptr ? gClock->Now() : eng::SystemClock().Now();
        SetSupplyDropNextCrateOpenTime(now.AddMinutes(Hooks().QueueMaxWaitMinutes()));
    }
    if (value > current)
        Hooks().SupplyDropCollected();
    Slots().lootCrates.SetValue(std::max(value, 0));
}

int SaveData::Ammo() {
    return SavedCount(Slots().ammo);
}
// A rise counts as one step of challenge progress, whatever its size: going from 10 to 60 adds
// 1.0, not 50.
void SaveData::SetAmmo(int value) {
    const int current = Ammo();
    if (value > current)
        Hooks().AddChallengeProgress(ChallengeTypes::CollectAmmo, 1.0f);
    Slots().ammo.SetValue(value);
    // The reserve is written before the reload, so a hook that reads Ammo finds the new rounds.
    if (current <= 0 && value >= 1)
        Hooks().ReloadGun();
    // A value of 1200 ends as 999. The HUD is updated after this, so it can read the capped
    // number.
    if (value >= 1000)
        Slots().ammo.SetValue(999);
    Hooks().UpdateAmmoText();
}

// Shares its slot with OnboardingStageInt, so a stage set in one form is read back in the other.
OnboardingTutorialStage SaveData::OnboardingStageEnum() {
    return static_cast<OnboardingTutorialStage>(Slots().onboardingStage.Value());
}
void SaveData::SetOnboardingStageEnum(OnboardingTutorialStage value) {
    Slots().onboardingStage.SetValue(static_cast<int>(value));
}
int SaveData::OnboardingStageInt() {
    return Slots().onboardingStage.Value();
}
void SaveData::SetOnboardingStageInt(int value) {
    Slots().onboardingStage.SetValue(value);
}

int SaveData::TotalCompletedUpgrades() {
    return SavedCount(Slots().totalCompletedUpgrades);
}
// One unit of task progress for a call that raises the total, even by more than one.
void SaveData::SetTotalCompletedUpgrades(int value) {
    if (value > TotalCompletedUpgrades())
        Hooks().AddDailyTaskProgress(DailyTaskType::CompleteUpgrades, 1);
    Slots().totalCompletedUpgrades.SetValue(value);
}

// Has no slot, so nothing is cached or reset; full volume is the answer when the key or the store
// is absent.
float SaveData::Music() {
    eng::KeyValueStore* store = save::Store();
    return store != nullptr ? store->GetFloat("Music", 1.0f) : 1.0f;
}
void SaveData::SetMusic(float value) {
    save::codec::WriteFloat("Music", value);
}
float SaveData::Sound() {
    eng::KeyValueStore* store = save::Store();
    return store != nullptr ? store->GetFloat("Sound", 1.0f) : 1.0f;
}
void SaveData::SetSound(float value) {
    save::codec::WriteFloat("Sound", value);
}

int SaveData::CharacterSelected() {
    return SelectedId(Slots().characterSelected, ItemCatalogue::Character);
}
// Stored as given; the id is checked against the catalogue when it is read, so the getter is what
// repairs it.
void SaveData::SetCharacterSelected(int value) {
    Slots().characterSelected.SetValue(value);
}
int SaveData::WeaponSelected() {
    return SelectedId(Slots().weaponSelected, ItemCatalogue::Weapon);
}
void SaveData::SetWeaponSelected(int value) {
    Slots().weaponSelected.SetValue(value);
}
int SaveData::HoverboardSelected() {
    return SelectedId(Slots().hoverboardSelected, ItemCatalogue::Hoverboard);
}
void SaveData::SetHoverboardSelected(int value) {
    Slots().hoverboardSelected.SetValue(value);
}
int SaveData::ParachuteSelected() {
    return SelectedId(Slots().parachuteSelected, ItemCatalogue::Parachute);
}
void SaveData::SetParachuteSelected(int value) {
    Slots().parachuteSelected.SetValue(value);
}

int SaveData::QueuedRareCrates() {
    return SavedCount(Slots().queuedRareCrates);
}
void SaveData::SetQueuedRareCrates(int value) {
    SetNonNegative(Slots().queuedRareCrates, value);
}
int SaveData::QueuedEpicCrates() {
    return SavedCount(Slots().queuedEpicCrates);
}
void SaveData::SetQueuedEpicCrates(int value) {
    SetNonNegative(Slots().queuedEpicCrates, value);
}
int SaveData::QueuedLegendaryCrates() {
    return SavedCount(Slots().queuedLegendaryCrates);
}
void SaveData::SetQueuedLegendaryCrates(int value) {
    SetNonNegative(Slots().queuedLegendaryCrates, value);
}

// The text is appended to the cached list itself, so Save must follow or the store keeps the old
// list.
void SaveData::AddUnopenedCrates(SupplyDropCrateRarity rarity, std::string_view reason) {
    if (auto* list = CrateList(rarity)) {
        list->Value().emplace_back(reason);
        list->Save();
    }
}

// Takes the oldest crate, at the front, so the remaining indexes each drop by one. An empty list
// is left alone and not saved.
void SaveData::RemoveUnopenedCrate(SupplyDropCrateRarity rarity) {
    if (auto* list = CrateList(rarity); list != nullptr && !list->Value().empty()) {
        list->Value().erase(list->Value().begin());
        list->Save();
    }
}

int SaveData::UnopenedCrateCount(SupplyDropCrateRarity rarity) {
    auto* list = CrateList(rarity);
    return list != nullptr ? static_cast<int>(list->Value().size()) : 0;
}

std::string SaveData::UnopenedCrateGetValue(SupplyDropCrateRarity rarity, int index) {
    auto* list = CrateList(rarity);
    if (list == nullptr)
        return " ";
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= static_cast<int>(list->Value().size())) {
        eng::Log::Warning("SaveData:: no unopened crate at index {}", index);
        return " ";
    }
    return list->Value()[static_cast<size_t>(index)];
}

// Edits through this reference change only the cached list until OwedRewardsUpdate is called.
std::vector<int>& SaveData::OwedRewards() {
    return Slots().owedRewards.Value();
}
void SaveData::OwedRewardsUpdate() {
    Slots().owedRewards.Save();
}
int SaveData::OwedMysteryBoxes() {
    return SavedCount(Slots().owedMysteryBoxes);
}
void SaveData::SetOwedMysteryBoxes(int value) {
    SetNonNegative(Slots().owedMysteryBoxes, value);
}

void SaveData::DealClaimedAmountUpdate() {
    Slots().dealClaimedAmount.Save();
}
void SaveData::DealCardsDataUpdate() {
    Slots().dealCardsData.Save();
}
void SaveData::SpecialOfferSavedUnlockDataUpdate() {
    Slots().specialOfferSavedUnlockData.Save();
}

const std::string& SaveData::VelmontAccessToken() {
    return Slots().velmontAccessToken.Value();
}
void SaveData::SetVelmontAccessToken(std::string_view value) {
    Slots().velmontAccessToken.SetValue(value);
}

int SaveData::ExoTokens() {
    return SavedCount(Slots().exoTokens);
}
// Unlike the other currencies, this calls no hook and does not raise CurrencyUpdated.
void SaveData::SetExoTokens(int value) {
    Slots().exoTokens.SetValue(value);
}
int SaveData::SuperBoost() {
    return SavedCount(Slots().superBoost);
}
void SaveData::SetSuperBoost(int value) {
    Slots().superBoost.SetValue(value);
}
int SaveData::ScoreMultiplier() {
    return SavedCount(Slots().scoreMultiplier);
}
void SaveData::SetScoreMultiplier(int value) {
    Slots().scoreMultiplier.SetValue(value);
}
int SaveData::SkydivingBoosts() {
    return SavedCount(Slots().skydivingBoosts);
}
void SaveData::SetSkydivingBoosts(int value) {
    Slots().skydivingBoosts.SetValue(value);
}
std::vector<std::string>& SaveData::UnopenedRareCratesStrings() {
    return Slots().unopenedRareCratesStrings.Value();
}
// Replaces the whole list; to add or take a single crate, AddUnopenedCrates and
// RemoveUnopenedCrate also do the saving.
void SaveData::SetUnopenedRareCratesStrings(const std::vector<std::string>& value) {
    Slots().unopenedRareCratesStrings.SetValue(value);
}
std::vector<std::string>& SaveData::UnopenedEpicCratesStrings() {
    return Slots().unopenedEpicCratesStrings.Value();
}
void SaveData::SetUnopenedEpicCratesStrings(const std::vector<std::string>& value) {
    Slots().unopenedEpicCratesStrings.SetValue(value);
}
std::vector<std::string>& SaveData::UnopenedLegendaryCratesStrings() {
    return Slots().unopenedLegendaryCratesStrings.Value();
}
void SaveData::SetUnopenedLegendaryCratesStrings(const std::vector<std::string>& value) {
    Slots().unopenedLegendaryCratesStrings.SetValue(value);
}
} // namespace fq
