#pragma once
// The record every catalogue item derives from: its fixed description, its saved progress
// (tokens, level, unlocked flag, under keys derived from its unlock key) and the operations the
// catalogues specialise: unlock, upgrade, select, equipped test, crate eligibility, stars.
//
// Saved levels outside 0..MaxLevel (a damaged store) read clamped, so no query indexes outside
// the item's tables.

#include "state/items/item_definition.h"
#include "state/items/item_hooks.h"
#include "state/save_wrappers.h"

#include <string>

namespace fq {

enum class DailyTaskType : int;
enum class ItemMenuType : int;

// How one catalogue reports its items' unlocks and upgrades.
struct CatalogueTraits {
    ItemMenuType menuType;
    bool hasTasks = true; // parachutes report no task progress
    DailyTaskType unlockTask;
    DailyTaskType upgradeTask;
    const char* unlockEvent = "";
    const char* upgradeEvent = "";
    bool upgradeNameDropsColons = false;
};

// The saved selected item of a catalogue.
int SavedSelection(ItemMenuType type);
void SetSavedSelection(ItemMenuType type, int id);

class ItemDataBase {
public:
    ItemDataBase(ItemDefinition definition, const CatalogueTraits& traits, const ItemHooks& hooks);
    virtual ~ItemDataBase() = default;
    ItemDataBase(const ItemDataBase&) = delete;
    ItemDataBase& operator=(const ItemDataBase&) = delete;

    const ItemDefinition& Def() const { return def_; }
    int ItemId() const { return def_.itemId; }
    const std::string& Name() const { return def_.name; }
    ItemMenuType MenuType() const { return traits_.menuType; }

    // Saved progress. Setting Tokens unlocks a locked item whose first step they reach.
    bool IsUnlocked() { return unlocked_.Value(); }
    bool Unlocked() { return IsUnlocked(); }
    void SetUnlocked(bool value) { unlocked_.SetValue(value); }
    int Level();
    void SetLevel(int value) { level_.SetValue(value); }
    int Tokens() { return tokens_.Value(); }
    void SetTokens(int value);

    int MaxLevel() const { return static_cast<int>(def_.tokensToUpgrade.size()); }
    bool CanUpgrade() { return CanPotentiallyUpgrade(0); }
    bool CanPotentiallyUpgrade(int additionalTokens);
    // Tokens of the next step (the last step's at the top level).
    int TokensToUpgradeLevel();
    // Coins of the next step; 1000000 at the top level.
    int GetPriceToUpgrade();

    // Ability values: current (a locked item shows its level-1 values), after the next upgrade,
    // and the last. The fourth is 0 where the item has none.
    int GetAbilityOneStat() { return Current(def_.abilityOneStats); }
    int GetAbilityTwoStat() { return Current(def_.abilityTwoStats); }
    int GetAbilityThreeStat() { return Current(def_.abilityThreeStats); }
    int GetAbilityFourStat() { return Current(def_.abilityFourStats); }
    int GetAbilityOneNextStat() { return Next(def_.abilityOneStats); }
    int GetAbilityTwoNextStat() { return Next(def_.abilityTwoStats); }
    int GetAbilityThreeNextStat() { return Next(def_.abilityThreeStats); }
    int GetAbilityFourNextStat() { return Next(def_.abilityFourStats); }
    int GetAbilityOneMaxStat() const { return Last(def_.abilityOneStats); }
    int GetAbilityTwoMaxStat() const { return Last(def_.abilityTwoStats); }
    int GetAbilityThreeMaxStat() const { return Last(def_.abilityThreeStats); }
    int GetAbilityFourMaxStat() const { return Last(def_.abilityFourStats); }

    // The item's pictures, set with the scene from those the content build draws (empty where
    // there are none): its own, the one its variant button shows (the item in this variant's
    // look) and the one its tokens carry.
    std::string itemSprite, variationSprite, tokenSprite;
    virtual const std::string& ItemSprite() const { return itemSprite; }
    virtual const std::string& VariationSprite() const { return variationSprite; }
    virtual const std::string& TokenSprite() const { return tokenSprite; }

    // 1 to 6 stars by the sum of the four current (or last) ability values.
    virtual int StarRating();
    virtual int MaxStarRating();

    // One level up for its tokens; a locked item is unlocked by it.
    virtual void Upgrade(bool instantShowUnlockScreen);
    virtual bool CanGetFromSupplyDrop(int level);
    virtual bool IsEquipped();
    void UpgradeAndSelect(bool instantShowUnlockScreen);
    void UnlockAndSelect(bool instantShowUnlockScreen);
    // The item screen's buy-now once the price is taken: a locked item is unlocked whatever its
    // tokens, then selected; an owned one goes through UpgradeAndSelect.
    virtual void CompleteBuyNow(bool instantShowUnlockScreen);
    // Parachutes are bought with event tokens, which their unlock takes itself.
    virtual bool PricedInEventTokens() const { return false; }
    // Level 1, the popup shown at once or queued, the flag set, progress and analytics reported.
    virtual void Unlock(bool instantShowUnlockScreen, bool hidePlayButton, bool addToUnlockMenuQueue);
    // Only an unlocked item is selected; the selection is flushed to disk.
    virtual void SetAsSelected();

    // The name as analytics takes it: blanks removed, "-" as "_" (and ":" removed if asked).
    static std::string CleanedName(const std::string& name, bool dropColons);

protected:
    // Stores the token count as it is, without the first-step unlock of SetTokens: for steps
    // that pay tokens themselves (an upgrade) or clear them (a reset).
    void WriteTokens(int value) { tokens_.SetValue(value); }
    static int StarsForSum(int sum);
    void ReportUnlock();
    void ReportUpgrade();
    void ShowOrQueuePopup(bool instantShowUnlockScreen, bool hidePlayButton, bool addToUnlockMenuQueue);

    ItemDefinition def_;
    const CatalogueTraits& traits_;
    const ItemHooks& hooks_;

private:
    int Current(const std::vector<int>& stats);
    int Next(const std::vector<int>& stats);
    static int Last(const std::vector<int>& stats) { return stats.empty() ? 0 : stats.back(); }

    save::WFSaveBool unlocked_;
    save::WFSaveInt tokens_;
    save::WFSaveInt level_;
};

} // namespace fq
