#pragma once
// Buying an item at once from the item screen: the price is checked and taken from the coins
// (a positive price), the gems (a negative one, by its absolute value) or, for parachutes, the
// event tokens, and the item is unlocked and selected. The screen shows its not-enough-currency
// popup on CannotAfford; nothing is taken then.

namespace fq {

class ItemDataBase;

enum class BuyNowResult { Bought, NotForSale, AlreadyOwned, CannotAfford };

BuyNowResult BuyNow(ItemDataBase& item, bool instantShowUnlockScreen = true);

} // namespace fq
