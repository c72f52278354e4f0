#include "state/items/item_purchase.h"

#include "state/items/item_data_base.h"
#include "state/state_links.h"

#include <cstdlib>

namespace fq {

BuyNowResult BuyNow(ItemDataBase& item, bool instantShowUnlockScreen) {
    const std::optional<int> price = item.Def().unlockNowPrice;
    if (!price)
        return BuyNowResult::NotForSale;
    if (item.IsUnlocked())
        return BuyNowResult::AlreadyOwned;
    if (item.PricedInEventTokens()) {
        if (links::EventTokens() < *price)
            return BuyNowResult::CannotAfford;
        item.CompleteBuyNow(instantShowUnlockScreen);
        return BuyNowResult::Bought;
    }
    // Whole-number prices only: the largest table price is one million.
    const int amount = std::abs(*price);
    if (*price > 0) {
        if (links::Coins() < amount)
            return BuyNowResult::CannotAfford;
        links::SetCoins(links::Coins() - amount);
    } else {
        if (links::Gems() < amount)
            return BuyNowResult::CannotAfford;
        links::SetGems(links::Gems() - amount);
    }
    item.CompleteBuyNow(instantShowUnlockScreen);
    return BuyNowResult::Bought;
}

} // namespace fq
