/*
 * Settles an immediate purchase by checking the price, the ownership and the balance, then taking
 * the payment and handing the item over through CompleteBuyNow. Each refusal returns before a
 * balance has changed.
 */
#include "state/items/item_purchase.h"

#include "state/items/item_data_base.h"
#include "state/save_data.h"

#include <cstdlib>

namespace fq {

BuyNowResult BuyNow(ItemDataBase& item, bool instantShowUnlockScreen) {
    const std::optional<int> price = item.Def().unlockNowPrice;
    if (!price)
        return BuyNowResult::NotForSale;
    if (item.IsUnlocked())
        return BuyNowResult::AlreadyOwned;
    if (item.PricedInEventTokens()) {
        if (SaveData::EventTokens() < *price)
            return BuyNowResult::CannotAfford;
        // No tokens are taken here: a parachute takes its own price in Unlock, which
        // CompleteBuyNow calls, so taking them here as well would charge twice.
        item.CompleteBuyNow(instantShowUnlockScreen);
        return BuyNowResult::Bought;
    }
    // Whole-number prices only: the largest table price is one million.
    const int amount = std::abs(*price);
    if (*price > 0) {
        if (SaveData::Coins() < amount)
            return BuyNowResult::CannotAfford;
        SaveData::SetCoins(SaveData::Coins() - amount);
    } else {
        // A price of -20 needs 20 gems, so a balance of 25 ends at 5. A price of 0 also comes this
        // way and takes nothing.
        if (SaveData::Gems() < amount)
            return BuyNowResult::CannotAfford;
        SaveData::SetGems(SaveData::Gems() - amount);
    }
    item.CompleteBuyNow(instantShowUnlockScreen);
    return BuyNowResult::Bought;
}

} // namespace fq
