#pragma once
// The catalogue of the fourteen playable characters.

#include "state/items/item_data_base.h"
#include "state/items/item_list.h"

#include <vector>

namespace fq {

class CharacterData : public ItemList<class CharacterRecord> {
public:
    using Data = CharacterRecord;

    explicit CharacterData(const ItemHooks& hooks);
    ~CharacterData();

    // The ids the item screen shows: one per family, then the running event's character and any
    // unlocked event character. The event state comes from the seasonal events above this layer.
    std::vector<int> CharacterSelectListSortedVariants(bool seasonalEventActive) const;

    // The selected character; item 0 when the saved id names none.
    Data& Selected() const;

    static const std::vector<int> characterSelectListSorted;
    static const std::vector<int> characterSelectListSortedVariants;

private:
    const ItemHooks& hooks_;
};

class CharacterRecord : public ItemDataBase {
public:
    CharacterRecord(ItemDefinition definition, bool isMale, const ItemHooks& hooks);

    bool IsMale() const { return isMale_; }

    // Power-up durations in seconds at the current level.
    float DoubleCoinTime();
    float MagnetTime();
    float ScoreDoublerTime();
    float ShieldTime();

    void Unlock(bool instantShowUnlockScreen, bool hidePlayButton, bool addToUnlockMenuQueue) override;
    // "The Merc" comes from crates only once owned, whatever the level.
    bool CanGetFromSupplyDrop(int level) override;

private:
    bool isMale_;
};

} // namespace fq
