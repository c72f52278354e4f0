#pragma once
// One product the game sells through the platform's store, with the grant of its contents.

#include "platform/local_store.h"
#include "shop/store/iap_type.h"

#include <functional>
#include <string>

namespace fq {

class WFIAP {
public:
    std::string name;                  // the id registered with the store and used to buy it
    std::string displayName;           // the title on the shop's entries
    std::string price = "Buy";         // localised, with the symbol, once the store has answered
    std::string priceNoSymbol = "Buy"; // the bare number, once the store has answered
    std::string androidSKU;            // store id for "GooglePlay"; also names the purchase marker
    std::string iOSSKU;                // store id for "AppleAppStore"
    std::string amazonSKU;             // never used
    IAPType iapType = IAPType::HandfulCoins;
    int currencyGained = -1;
    StoreProductType type = StoreProductType::Consumable;
    bool consumable = false;
    std::function<void()> onPurchase; // the grant

    // Runs the grant and marks the product as granted on this device. The grant does not look
    // at the marker: a consumable bought again is granted again.
    void Purchase();
    // Whether the grant has run on this device.
    bool HasBeenPurchased() const;
    // The preference that marks the grant: "Purchase" + androidSKU.
    std::string MarkerKey() const { return "Purchase" + androidSKU; }
};

} // namespace fq
