#pragma once
// The catalogue of the eleven parachutes: no abilities, no upgrades, bought with event tokens.

#include "state/items/item_data_base.h"
#include "state/items/item_list.h"

#include <vector>

namespace fq {

class ParachuteRecord : public ItemDataBase {
public:
    ParachuteRecord(ItemDefinition definition, const ItemHooks& hooks);

    // Not yet owned and the event tokens cover the price.
    bool CanUnlock();
    void ReLock() { SetUnlocked(false); }

    // By rarity: common 2, rare 4, epic 6, else 1.
    int StarRating() override;
    int MaxStarRating() override { return StarRating(); }
    bool CanGetFromSupplyDrop(int) override { return false; }
    // Takes the price in event tokens; nothing when CanUnlock is false.
    void Unlock(bool instantShowUnlockScreen, bool hidePlayButton, bool addToUnlockMenuQueue) override;
    // Bought with event tokens: the unlock takes the price; the popup shows without its play button.
    void CompleteBuyNow(bool instantShowUnlockScreen) override;
    bool PricedInEventTokens() const override { return true; }
};

class ParachuteData : public ItemList<ParachuteRecord> {
public:
    using Data = ParachuteRecord;

    explicit ParachuteData(const ItemHooks& hooks);

    // The selected parachute; item 0 when the saved id names none.
    Data& Selected() const;

    static const std::vector<int> parachuteSelectListSorted;
    static const std::vector<int> parachuteSelectListSortedVariants;
};

} // namespace fq
