#pragma once
// The platform's store as it runs on this machine. Products are registered with their ids and
// kinds, the store initialises, lists its products with prices, availability and receipts, and
// sells them. No money is ever charged: a purchase opens a confirmation sheet (see
// store_sheet.h) that says so, and the player confirms or cancels it there. How the store
// answers is steerable, so that the driver can play every path unattended:
//   ask     the sheet asks the player (the default)
//   buy     every purchase completes at the next tick, without the sheet
//   cancel  every purchase is cancelled at the next tick
//   fail    every purchase fails at the next tick
// Answers are reported from Tick, never inside the call that asked, as an outside store would.
//
// A completed purchase is a transaction: it is handed to the listener's ProcessPurchase, and
// stays open until the listener answers it complete or closes it with ConfirmPendingPurchase.
// Open transactions and receipts are kept in one small file in the data folder, so a purchase
// that was not closed before the game ended is handed over again after the next initialisation,
// and a restore finds every receipt after a restart. Transaction ids are unique to the device:
// a file started afresh (the old one lost or set aside) numbers its own series.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fq {

enum class StoreProductType { Consumable, NonConsumable };

enum class StoreInitFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class StorePurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the listener answers a handed-over purchase with.
enum class StoreProcessingResult { Complete, Pending };

enum class StoreAnswer { Ask, Buy, Cancel, Fail };

bool ParseStoreAnswer(const std::string& text, StoreAnswer& out);
const char* StoreInitFailureReasonName(StoreInitFailureReason reason);
const char* StorePurchaseFailureReasonName(StorePurchaseFailureReason reason);

// The store names of the two store ids a product is registered with.
inline constexpr const char* kGooglePlayStore = "GooglePlay";
inline constexpr const char* kAppleAppStore = "AppleAppStore";

// What the game registers before initialising.
class StoreConfiguration {
public:
    struct Entry {
        std::string id;
        StoreProductType type = StoreProductType::Consumable;
        std::map<std::string, std::string> storeIds; // store name -> store-specific id
    };
    void AddProduct(std::string id, StoreProductType type, std::map<std::string, std::string> storeIds);
    const std::vector<Entry>& Products() const { return products_; }

private:
    std::vector<Entry> products_;
};

// One product as the store lists it.
struct StoreProduct {
    std::string definitionId;    // the id it was registered with
    std::string storeSpecificId; // its id in this store
    StoreProductType type = StoreProductType::Consumable;
    bool availableToPurchase = false;
    std::string localizedPriceString; // with the currency symbol
    double localizedPrice = 0.0;
    std::string isoCurrencyCode = "GBP";
    std::string localizedTitle;
    bool hasReceipt = false;
    std::string transactionId; // of the receipt, when there is one
};

// A completed purchase, handed to the listener.
struct StorePurchaseEvent {
    StoreProduct product;
    std::string transactionId;
};

// A purchase that did not complete.
struct StorePurchaseFailureDescription {
    std::string productId;
    StorePurchaseFailureReason reason = StorePurchaseFailureReason::Unknown;
    std::string message;
};

class LocalStore;

class StoreListener {
public:
    virtual ~StoreListener() = default;
    // The store is ready; the controller and the extension provider are the store itself.
    virtual void OnInitialized(LocalStore& controller, LocalStore& extensions) = 0;
    virtual void OnInitializeFailed(StoreInitFailureReason reason, const std::string& message) = 0;
    virtual StoreProcessingResult ProcessPurchase(const StorePurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product,
                                  const StorePurchaseFailureDescription& failure) = 0;
};

// The prices the local store asks, by store-specific id; a product without a price is listed
// as unavailable.
struct LocalStorePrice {
    double amount = 0.0;
    std::string text;  // localised, with the symbol
    std::string title; // the product's name in the store
};

struct LocalStoreSettings {
    std::filesystem::path file;                    // open transactions and receipts; empty: none kept
    std::map<std::string, LocalStorePrice> prices; // empty: the price list of PriceFor
};

class LocalStore {
public:
    explicit LocalStore(LocalStoreSettings settings = {});

    // Starts initialisation; the listener hears the result at the next Tick. The listener must
    // outlive the store's use of it (Detach forgets it).
    void Initialize(StoreListener& listener, StoreConfiguration configuration);
    void Detach(const StoreListener& listener);
    bool Initialized() const { return initialized_; }

    // Every registered product, in registration order.
    const std::vector<StoreProduct>& All() const { return products_; }
    // The product registered with this id (or having it as its store id); null when none.
    const StoreProduct* WithID(const std::string& id) const;

    // Opens the purchase of one product. Only one purchase runs at a time: another fails with
    // ExistingPurchasePending.
    void InitiatePurchase(const std::string& productId);
    // Closes a transaction the listener answered as pending.
    void ConfirmPendingPurchase(const std::string& transactionId);

    // The confirmation sheet: what it shows, and its two buttons.
    struct Sheet {
        std::string productId;
        std::string title; // the product's name in the store
        std::string price;
    };
    std::optional<Sheet> SheetShowing() const;
    void SheetBuy();
    void SheetCancel();

    void SetAnswer(StoreAnswer answer) { answer_ = answer; }
    StoreAnswer Answer() const { return answer_; }

    // Reports what happened since the last call.
    void Tick();

    // Transactions handed over and not yet closed.
    std::vector<std::string> OpenTransactions() const;

    // The price this store asks for a store-specific id when the settings give none; null for
    // an id it does not sell.
    static const LocalStorePrice* PriceFor(const std::string& storeId);

private:
    enum class Outcome { None, Buy, Cancel, Fail };
    struct Open {
        std::string transactionId;
        std::string productId;
    };
    struct Purchase {
        std::string productId;
        Outcome outcome = Outcome::None;
        bool sheet = false; // waits for the sheet
    };
    void Load();
    void Store() const;
    void Complete(const std::string& productId);
    void HandOver(const Open& open);
    StoreProduct* Find(const std::string& id);
    void FailPurchase(const std::string& productId, StorePurchaseFailureReason reason, std::string message);

    LocalStoreSettings settings_;
    StoreListener* listener_ = nullptr;
    std::optional<StoreConfiguration> pendingInit_;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    StoreAnswer answer_ = StoreAnswer::Ask;
    std::optional<Purchase> purchase_;
    std::vector<StorePurchaseFailureDescription> rejected_; // refused at once, reported next tick
    std::vector<Open> open_;                                // handed over, not closed
    std::map<std::string, std::string> receipts_;           // store id -> transaction id
    unsigned long long nextTransaction_ = 1;
    std::string series_; // names this file's transactions apart from any earlier file's
};

} // namespace fq
