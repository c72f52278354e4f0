#pragma once
// The catalogue of the eighteen hoverboards.

#include "state/items/item_data_base.h"
#include "state/items/item_list.h"

#include <vector>

namespace fq {

class HoverboardRecord : public ItemDataBase {
public:
    HoverboardRecord(ItemDefinition definition, const ItemHooks& hooks);

    // At the current level: speed-boost multiplier, recovery time in seconds, XP multiplier.
    float SpeedboostMulti();
    float RecoveryTime();
    float XPGainMulti();

    void Unlock(bool instantShowUnlockScreen, bool hidePlayButton, bool addToUnlockMenuQueue) override;
};

class HoverboardData : public ItemList<HoverboardRecord> {
public:
    using Data = HoverboardRecord;

    explicit HoverboardData(const ItemHooks& hooks);

    // The ids the item screen shows: the first board of each family, then the running event's
    // board and any unlocked event board.
    std::vector<int> HoverboardSelectListSortedVariants(bool seasonalEventActive) const;

    // The selected board; item 0 when the saved id names none.
    Data& Selected() const;

    static const std::vector<int> hoverboardSelectListSorted;
    static const std::vector<int> hoverboardSelectListSortedVariants;
};

} // namespace fq
