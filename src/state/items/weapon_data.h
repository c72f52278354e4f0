#pragma once
// The catalogue of the sixteen guns.

#include "state/items/item_catalogue.h"
#include "state/items/item_data_base.h"
#include "state/items/weapon_table.h"

#include <vector>

namespace fq {

class WeaponRecord : public ItemDataBase {
public:
    WeaponRecord(ItemDefinition definition, WeaponShotAudio shotAudio, const ItemHooks& hooks);

    WeaponShotAudio ShotAudio() const { return shotAudio_; }

    // Relocks the gun so that the onboarding can hand it out again: not unlocked, no tokens,
    // level 0, the first gun selected, and the store flushed.
    void ResetData();

private:
    WeaponShotAudio shotAudio_;
};

class WeaponData : public ItemCatalogue<WeaponRecord> {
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
