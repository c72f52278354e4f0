/*
 * Builds the gun records from the weapon table and turns a gun's ability stats into clip size,
 * reload time and XP multiplier. The stats come from the base class, and TuningAt reads each as a
 * 1-based position in its tuning table.
 */
#include "state/items/weapon_data.h"

#include "state/game_constants.h"
#include "state/items/tuning_lookup.h"
#include "state/items/unlock_screens.h"
#include "state/progress_hooks.h"
#include "state/save_data.h"

namespace fq {
namespace {

const CatalogueTraits kWeaponTraits{
    ItemMenuType::Weapon, true, DailyTaskType::UnlockGun, DailyTaskType::UpgradeGuns, "WeaponUnlock",
    "WeaponUpgrade",      false};

} // namespace

// Gun 15 is last in the catalogue but is listed right after guns 0 to 2, whose shot sound it
// shares.
const std::vector<int> WeaponData::weaponSelectListSorted{0, 1, 2, 15, 3,  4,  5,  6,
                                                          7, 8, 9, 10, 11, 12, 13, 14};
const std::vector<int> WeaponData::weaponSelectListSortedVariants{0, 15, 3, 6, 9, 12};

WeaponRecord::WeaponRecord(ItemDefinition definition, WeaponShotAudio shotAudio, const ItemHooks& hooks)
    : ItemDataBase(std::move(definition), kWeaponTraits, hooks), shotAudio_(shotAudio) {}

int WeaponRecord::AmmoClipCapacity() {
    // A stat of 1 reads the first entry; a stat of 0 is clamped and reads the first entry too.
    return TuningAt(GameConstants::WeaponClipCapacity, GetAbilityOneStat());
}
float WeaponRecord::ReloadSpeed() {
    return TuningAt(GameConstants::WeaponReloadTime, GetAbilityTwoStat());
}
float WeaponRecord::XPGainFromShot() {
    return TuningAt(GameConstants::WeaponXPGainMod, GetAbilityThreeStat());
}

void WeaponRecord::ResetData() {
    // Through the wrapper, so a flag already read does not go on answering "unlocked".
    SetUnlocked(false);
    SetLevel(0);
    WriteTokens(0); // not SetTokens: a gun whose first step costs nothing would unlock again

    // The gun being relocked may be the selected one, so the selection goes back to gun 0.
    SetSavedSelection(ItemMenuType::Weapon, 0);
    // Last, so that the flush covers all the changes above.
    SaveData::SaveAll();
}

WeaponData::WeaponData(const ItemHooks& hooks) {
    for (WeaponRow& row : WeaponTable())
        records_.push_back(std::make_unique<WeaponRecord>(std::move(row.item), row.shotAudio, hooks));
}

WeaponRecord& WeaponData::Selected() const {
    return GetDataForIDOrFirst(SavedSelection(ItemMenuType::Weapon));
}

} // namespace fq
