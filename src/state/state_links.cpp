/*
 * Free functions over one shared set of save wrappers. The set is built on first use, and a saved
 * value is fetched from the store at its first read. A setter caches its value and writes it to
 * the store at once, while the disk waits for FlushSaves. Crate lists work differently: the cached
 * list is changed in place and then stored as a whole.
 */
#include "state/state_links.h"

#include "state/items/unlock_screens.h"
#include "state/save_data.h"

#include <vector>

namespace fq::links {
namespace {

// Until SaveData and GameData carry these values they are kept here, under SaveData's keys.
struct Values {
    SaveData::WFSaveInt characterSelected{"CharacterSelected", 0};
    SaveData::WFSaveInt weaponSelected{"WeaponSelected", 0};
    SaveData::WFSaveInt hoverboardSelected{"HoverboardSelected", 0};
    SaveData::WFSaveInt parachuteSelected{"ParachuteSelected", 0};
    SaveData::WFSaveInt coins{"Coins", 0};
    SaveData::WFSaveInt lifetimeCoins{"LifetimeCoins", 0};
    SaveData::WFSaveInt gems{"Gems", 0};
    // Starting values other than 0: an empty store gives 5 event tokens and, below, 256 ammo.
    SaveData::WFSaveInt eventTokens{"EventTokens", 5};
    SaveData::WFSaveInt ammo{"Ammo", 256};
    SaveData::WFSaveInt superBoost{"SuperBoost", 0};
    SaveData::WFSaveInt scoreMultiplier{"ScoreMultiplier", 0};
    SaveData::WFSaveInt totalCompletedUpgrades{"TotalCompletedUpgrades", 0};
    SaveData::WFSaveInt onboardingStage{"OnboardingStage", 0};
    SaveData::WFSaveInt seasonalEventIndex{"SeasonalEventIndex", 0};
    SaveData::WFSaveList<std::string> rare{"UnopenedRareCratesStrings"};
    SaveData::WFSaveList<std::string> epic{"UnopenedEpicCratesStrings"};
    SaveData::WFSaveList<std::string> legendary{"UnopenedLegendaryCratesStrings"};
    int xpGainedThisRun = 0;
    float innerScoreMultiplier = 1.0f;
};

// Built on the first call, so the wrappers join the reset list, in field order, only once
// something asks for a value. The object then stays in place until the program ends, which lets
// Selected and Crates hand out references and pointers into it.
Values& V() {
    static Values values;
    return values;
}

SaveData::WFSaveInt& Selected(ItemMenuType type) {
    switch (type) {
    case ItemMenuType::Character:
        return V().characterSelected;
    case ItemMenuType::Hoverboard:
        return V().hoverboardSelected;
    case ItemMenuType::Parachute:
        return V().parachuteSelected;
    // Weapon shares the return after the switch with values that match no case, so there is a
    // wrapper to return for any input.
    case ItemMenuType::Weapon:
        break;
    }
    return V().weaponSelected;
}

// Null for a rarity outside 0 to 2. Both callers test for it: such a crate is not added, and its
// count is 0.
SaveData::WFSaveList<std::string>* Crates(int rarity) {
    switch (rarity) {
    case 0:
        return &V().rare;
    case 1:
        return &V().epic;
    case 2:
        return &V().legendary;
    default:
        return nullptr;
    }
}

} // namespace

int SelectedItem(ItemMenuType type) {
    return Selected(type).Value();
}
void SetSelectedItem(ItemMenuType type, int id) {
    Selected(type).SetValue(id);
}
void FlushSaves() {
    SaveData::SaveAll();
}

int Coins() {
    return V().coins.Value();
}
void SetCoins(int value) {
    V().coins.SetValue(value);
}
// Raises the lifetime total by the same amount as the balance, while SetCoins leaves that total
// alone. With 100 held and 1000 lifetime, AddCoins(50) gives 150 and 1050.
void AddCoins(int amount) {
    V().coins.SetValue(V().coins.Value() + amount);
    V().lifetimeCoins.SetValue(V().lifetimeCoins.Value() + amount);
}
int Gems() {
    return V().gems.Value();
}
void SetGems(int value) {
    V().gems.SetValue(value);
}
int EventTokens() {
    return V().eventTokens.Value();
}
void SetEventTokens(int value) {
    V().eventTokens.SetValue(value);
}
int Ammo() {
    return V().ammo.Value();
}
void SetAmmo(int value) {
    // Capped at 999: 1000 becomes 999, and anything lower passes unchanged.
    V().ammo.SetValue(value >= 1000 ? 999 : value);
}
int SuperBoost() {
    return V().superBoost.Value();
}
void SetSuperBoost(int value) {
    V().superBoost.SetValue(value);
}
int ScoreMultiplier() {
    return V().scoreMultiplier.Value();
}
void SetScoreMultiplier(int value) {
    V().scoreMultiplier.SetValue(value);
}
int TotalCompletedUpgrades() {
    return V().totalCompletedUpgrades.Value();
}
void SetTotalCompletedUpgrades(int value) {
    V().totalCompletedUpgrades.SetValue(value);
}
int OnboardingStage() {
    return V().onboardingStage.Value();
}
int SeasonalEventIndex() {
    return V().seasonalEventIndex.Value();
}

void AddUnopenedCrate(int rarity, std::string_view reason) {
    if (auto* list = Crates(rarity)) {
        // Value has to run before Save: it loads the stored list, so the new entry joins the old
        // ones instead of replacing them. A reason must hold no comma, because the stored text is
        // split at each one on the next load and one crate would count as two. An empty reason is
        // stored as a blank and still counts as one crate.
        list->Value().emplace_back(reason);
        list->Save();
    }
}
int UnopenedCrateCount(int rarity) {
    auto* list = Crates(rarity);
    return list ? static_cast<int>(list->Value().size()) : 0;
}

void AddXPGainedThisRun(int amount) {
    V().xpGainedThisRun += amount;
}
void SetInnerScoreMultiplier(float value) {
    V().innerScoreMultiplier = value;
}

} // namespace fq::links
