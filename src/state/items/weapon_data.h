#pragma once
// The catalogue of the sixteen guns.

#include "state/items/item_data_base.h"
#include "state/items/item_list.h"
#include "state/items/weapon_table.h"

#include <vector>

namespace fq {

class WeaponRecord : public ItemDataBase {
public:
    WeaponRecord(ItemDefinition definition, WeaponShotAudio shotAudio, const ItemHooks& hooks);

    WeaponShotAudio ShotAudio() const { return shotAudio_; }

    // At the current level: shots per clip, reload time in seconds, multiplier of a hit's XP.
    int AmmoClipCapacity();
    float ReloadSpeed();
    float XPGainFromShot();

    // Relocks the gun so that the onboarding can hand it out again: not unlocked, no tokens,
    // level 0, the first gun selected, and the store flushed.
    void ResetData();

private:
    WeaponShotAudio shotAudio_;
};

class WeaponData : public ItemList<WeaponRecord> {
public:
    using Data = WeaponRecord;

    explicit WeaponData(const ItemHooks& hooks);

    // The selected gun; item 0 when the saved id names none.
    Data& Selected() const;

    static const std::vector<int> weaponSelectListSorted;
    // The first gun of each family, the rifle family second; shown unchanged by the item screen.
    static const std::vector<int> weaponSelectListSortedVariants;
};

} // namespace fq
