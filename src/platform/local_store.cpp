/*
 * Simulates a store whose requests are queued by calls and answered in Tick. Initialize parks a
 * configuration, which Tick turns into the product list; InitiatePurchase parks one purchase,
 * whose outcome comes from the preset answer or from the sheet. A bought product gets a receipt
 * and an open transaction, both saved before the listener hears of them, and the transaction is
 * dropped once it is confirmed. Initialisation must have succeeded before a purchase can be
 * accepted.
 */
#include "platform/local_store.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <random>

namespace fq {

// Matching is exact and case-sensitive. On unknown text it returns false and leaves out as it was,
// so the caller's earlier answer survives.
bool ParseStoreAnswer(const std::string& text, StoreAnswer& out) {
    if (text == "ask")
        out = StoreAnswer::Ask;
    else if (text == "buy")
        out = StoreAnswer::Buy;
    else if (text == "cancel")
        out = StoreAnswer::Cancel;
    else if (text == "fail")
        out = StoreAnswer::Fail;
    else
        return false;
    return true;
}

const char* StoreInitFailureReasonName(StoreInitFailureReason reason) {
    // There is no default case, which lets compilers warn when an enumerator is added without a
    // name; a value outside the enum falls through to "Unknown".
    switch (reason) {
    case StoreInitFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreInitFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case StoreInitFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "Unknown";
}

const char* StorePurchaseFailureReasonName(StorePurchaseFailureReason reason) {
    switch (reason) {
    case StorePurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StorePurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case StorePurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case StorePurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case StorePurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case StorePurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case StorePurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case StorePurchaseFailureReason::Unknown:
        break;
    }
    return "Unknown";
}

void StoreConfiguration::AddProduct(std::string id, StoreProductType type,
                                    std::map<std::string, std::string> storeIds) {
    products_.push_back(Entry{std::move(id), type, std::move(storeIds)});
}

namespace {

LocalStorePrice Pounds(double amount, std::string title) {
    // Two decimals are forced, so 4.99 gives "£4.99" and a whole 5 would give "£5.00".
    return LocalStorePrice{amount, fmt::format("\u00a3{:.2f}", amount), std::move(title)};
}

} // namespace

const LocalStorePrice* LocalStore::PriceFor(const std::string& storeId) {
    // Built on the first call and never changed afterwards, so the pointers returned from it stay
    // valid while the program runs.
    static const std::map<std::string, LocalStorePrice> prices = [] {
        std::map<std::string, LocalStorePrice> p;
        p["fennoquaycoin1"] = Pounds(0.99, "3,000 Coins");
        p["fennoquaycoin2"] = Pounds(4.99, "17,500 Coins");
        p["fennoquaycoin3"] = Pounds(9.99, "75,000 Coins");
        p["fennoquaycoin4"] = Pounds(19.99, "200,000 Coins");
        p["fennoquaygem1"] = Pounds(0.99, "100 Gems");
        p["fennoquaygem2"] = Pounds(3.99, "450 Gems");
        p["fennoquaygem3"] = Pounds(8.99, "1,200 Gems");
        const std::pair<const char*, const char*> unlocks[] = {
            {"chad", "Chad"},           {"laura", "Laura"},
            {"chicken", "Chick-Hen"},   {"armstrong", "Armstrong"},
            {"tracy", "Tracy"},         {"merc", "Deadsnooker"},
            {"ram", "Ram-Doh"},         {"neon", "Neon"},
            {"claire", "Claire Baire"}, {"exo", "Exo"},
            {"scratch", "Scratch"}};
        for (const auto& [id, who] : unlocks)
            p[fmt::format("fqy.{}", id)] = Pounds(2.99, fmt::format("{} Unlock", who));
        constexpr double kTier[] = {0.99, 1.99, 2.99, 4.99, 9.99, 19.99};
        // The price depends on the tier alone: "fqy.tier3.multi2" and "fqy.tier3.multi5" both take
        // kTier[2], 2.99. The tiers count from 1, hence the minus one in the index.
        for (int tier = 1; tier <= 6; ++tier)
            for (int multi = 2; multi <= 5; ++multi)
                p[fmt::format("fqy.tier{}.multi{}", tier, multi)] = Pounds(kTier[tier - 1], "Special Offer");
        for (const char* stem :
             {"gun3",  "hb3",   "hb4",   "chicken", "gun5",   "hb5",    "armstrong", "gun6",  "hb6",
              "tracy", "gun7",  "hb7",   "ramdoh",  "gun8",   "hb8",    "gun9",      "hb9",   "neon",
              "gun10", "hb10",  "gun11", "hb11",    "claire", "gun12",  "hb12",      "gun13", "hb13",
              "exo",   "gun14", "hb14",  "gun15",   "hb15",   "scratch"}) {
            p[fmt::format("fqy.{}.a", stem)] = Pounds(1.99, "Item Pack");
            p[fmt::format("fqy.{}.b", stem)] = Pounds(3.99, "Item Pack Deluxe");
        }
        p["fqy.trialbundle1"] = Pounds(4.99, "Armstrong Bundle");
        // The pre-registration reward ("fennoquaychicken") is given, never sold.
        return p;
    }();
    const auto it = prices.find(storeId);
    return it == prices.end() ? nullptr : &it->second;
}

LocalStore::LocalStore(LocalStoreSettings settings) : settings_(std::move(settings)) {
    // Loading comes first because a series still empty afterwards is the sign that the file
    // supplied none.
    Load();
    if (series_.empty()) {
        // A new file (or one set aside) starts a new series, so its transactions never take the
        // ids of an earlier file's, which the game may remember as granted.
        std::random_device device;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto ms = static_cast<unsigned long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
        // Hexadecimal milliseconds are followed by the random draw padded to eight digits: 255 ms
        // and a draw of 10 would give "ff0000000a".
        series_ = fmt::format("{:x}{:08x}", ms, device());
    }
}

void LocalStore::Load() {
    if (settings_.file.empty())
        return;
    std::string bytes;
    const eng::FileStatus status = eng::ReadFile(settings_.file, bytes);
    if (!status.Ok()) {
        if (status.error != ENOENT)
            eng::Log::Warning("LocalStore:: {}", status.message);
        return;
    }
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object()) {
        eng::Log::Warning("LocalStore:: {} is damaged; set aside", settings_.file.string());
        eng::MoveAside(settings_.file, ".damaged");
        return;
    }
    // Each section is checked on its own and entries of the wrong type are skipped, so one bad
    // value does not cost the rest of the file.
    if (const auto it = json.find("receipts"); it != json.end() && it->is_object())
        for (const auto& [id, transaction] : it->items())
            if (transaction.is_string())
                receipts_[id] = transaction.get<std::string>();
    if (const auto it = json.find("open"); it != json.end() && it->is_array())
        for (const auto& entry : *it)
            if (entry.is_object() && entry.contains("transaction") && entry["transaction"].is_string() &&
                entry.contains("product") && entry["product"].is_string())
                open_.push_back(
                    Open{entry["transaction"].get<std::string>(), entry["product"].get<std::string>()});
    // Negative or fractional numbers are ignored and 0 is raised to 1, which keeps the numbering
    // starting at 1.
    if (const auto it = json.find("next"); it != json.end() && it->is_number_unsigned())
        nextTransaction_ = std::max<unsigned long long>(1, it->get<unsigned long long>());
    if (const auto it = json.find("series"); it != json.end() && it->is_string() && !it->empty())
        series_ = it->get<std::string>();
}

void LocalStore::Store() const {
    if (settings_.file.empty())
        return;
    nlohmann::json open = nlohmann::json::array();
    for (const Open& o : open_)
        open.push_back({{"transaction", o.transactionId}, {"product", o.productId}});
    // The counter and series are written together with the transactions they numbered, so a
    // restart continues after the last id used instead of issuing it again.
    const nlohmann::json json{
        {"receipts", receipts_}, {"open", open}, {"next", nextTransaction_}, {"series", series_}};
    if (settings_.file.has_parent_path())
        eng::EnsureDirectory(settings_.file.parent_path());
    const eng::FileStatus status = eng::WriteFileAtomically(settings_.file, json.dump(1));
    if (!status.Ok())
        eng::Log::Warning("LocalStore:: {}", status.message);
}

void LocalStore::Initialize(StoreListener& listener, StoreConfiguration configuration) {
    // Nothing is reported here. A second call before the next Tick replaces both the listener and
    // the configuration, and only the later one is answered.
    listener_ = &listener;
    pendingInit_ = std::move(configuration);
}

void LocalStore::Detach(const StoreListener& listener) {
    // A listener that has already been replaced can detach late without cutting off its successor.
    if (listener_ == &listener)
        listener_ = nullptr;
}

StoreProduct* LocalStore::Find(const std::string& id) {
    // The whole list is searched by registered id before any store id is tried, so a registered id
    // wins even if an earlier product uses the same text as its store id. Among duplicates, the
    // first registered wins.
    for (StoreProduct& product : products_)
        if (product.definitionId == id)
            return &product;
    for (StoreProduct& product : products_)
        if (product.storeSpecificId == id)
            return &product;
    return nullptr;
}

const StoreProduct* LocalStore::WithID(const std::string& id) const {
    // The cast is sound because Find changes nothing itself, and the result is handed out as const
    // again.
    return const_cast<LocalStore*>(this)->Find(id);
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    // Before initialisation no product is looked up, so the request is refused as
    // ProductUnavailable, just like an unknown or unpriced id. Refusals are queued for Tick and
    // leave a purchase already under way untouched.
    const StoreProduct* product = initialized_ ? Find(productId) : nullptr;
    if (product == nullptr || !product->availableToPurchase) {
        rejected_.push_back({productId, StorePurchaseFailureReason::ProductUnavailable, "not sold here"});
        return;
    }
    if (purchase_) {
        rejected_.push_back(
            {productId, StorePurchaseFailureReason::ExistingPurchasePending, "another purchase is open"});
        return;
    }
    Purchase p;
    p.productId = product->definitionId;
    // The answer is fixed when the purchase opens; a later SetAnswer affects only purchases that
    // follow. Ask leaves the outcome at None, which makes Tick wait until a sheet button sets it.
    switch (answer_) {
    case StoreAnswer::Ask:
        p.sheet = true;
        break;
    case StoreAnswer::Buy:
        p.outcome = Outcome::Buy;
        break;
    case StoreAnswer::Cancel:
        p.outcome = Outcome::Cancel;
        break;
    case StoreAnswer::Fail:
        p.outcome = Outcome::Fail;
        break;
    }
    purchase_ = std::move(p);
}

std::optional<LocalStore::Sheet> LocalStore::SheetShowing() const {
    // Once a button has set the outcome the sheet counts as gone, though the purchase remains
    // until the next Tick. SheetBuy and SheetCancel both test this, so a second press cannot
    // overturn the first.
    if (!purchase_ || !purchase_->sheet || purchase_->outcome != Outcome::None)
        return std::nullopt;
    const StoreProduct* product = WithID(purchase_->productId);
    if (product == nullptr)
        return std::nullopt;
    return Sheet{product->definitionId,
                 product->localizedTitle.empty() ? product->storeSpecificId : product->localizedTitle,
                 product->localizedPriceString};
}

void LocalStore::SheetBuy() {
    if (SheetShowing())
        purchase_->outcome = Outcome::Buy;
}

void LocalStore::SheetCancel() {
    if (SheetShowing())
        purchase_->outcome = Outcome::Cancel;
}

void LocalStore::FailPurchase(const std::string& productId, StorePurchaseFailureReason reason,
                              std::string message) {
    // With no listener attached the failure is dropped, not kept for a later one.
    if (listener_ == nullptr)
        return;
    StoreProduct product;
    // The listener is always given a product: a copy of the listed one, or, for an unknown id, a
    // bare one carrying that id as both its ids.
    if (const StoreProduct* known = WithID(productId))
        product = *known;
    else
        product.definitionId = product.storeSpecificId = productId;
    listener_->OnPurchaseFailed(product,
                                StorePurchaseFailureDescription{productId, reason, std::move(message)});
}

void LocalStore::Complete(const std::string& productId) {
    StoreProduct* product = Find(productId);
    if (product == nullptr)
        return;
    // In series "ff0000000a", transaction 7 becomes "LOCAL.ff0000000a.000007". The padding is a
    // minimum width, so numbers above 999999 simply grow longer.
    Open open{fmt::format("LOCAL.{}.{:06d}", series_, nextTransaction_++), product->definitionId};
    // Receipts are keyed by store id, so buying a product again replaces its receipt, while each
    // purchase still gets its own entry in open_.
    receipts_[product->storeSpecificId] = open.transactionId;
    product->hasReceipt = true;
    product->transactionId = open.transactionId;
    open_.push_back(open);
    Store(); // the receipt and the open transaction outlive the process from here on
    HandOver(open);
}

void LocalStore::HandOver(const Open& open) {
    // With no listener, or with a product that is no longer registered, the transaction stays open
    // and is tried again after the next initialisation.
    if (listener_ == nullptr)
        return;
    const StoreProduct* product = WithID(open.productId);
    if (product == nullptr)
        return;
    // The listener may confirm this transaction itself during the call. Confirming it again below
    // is then harmless, but open must not refer to an element of open_, which that would erase;
    // both callers pass a separate copy.
    const StoreProcessingResult result =
        listener_->ProcessPurchase(StorePurchaseEvent{*product, open.transactionId});
    if (result == StoreProcessingResult::Complete)
        ConfirmPendingPurchase(open.transactionId);
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto it = std::find_if(open_.begin(), open_.end(),
                                 [&](const Open& o) { return o.transactionId == transactionId; });
    // An unknown or already closed id changes nothing and writes no file.
    if (it == open_.end())
        return;
    open_.erase(it);
    // Saving now is what keeps a closed purchase from being handed over again after a restart.
    Store();
}

std::vector<std::string> LocalStore::OpenTransactions() const {
    std::vector<std::string> ids;
    for (const Open& o : open_)
        ids.push_back(o.transactionId);
    return ids;
}

void LocalStore::Tick() {
    if (pendingInit_) {
        // The request is taken out before the listener is called, so a listener that calls
        // Initialize from its callback queues a new one for the next Tick.
        StoreConfiguration configuration = std::move(*pendingInit_);
        pendingInit_.reset();
        if (configuration.Products().empty()) {
            if (listener_ != nullptr)
                listener_->OnInitializeFailed(StoreInitFailureReason::NoProductsAvailable, "");
            return;
        }
        // The list is rebuilt from scratch, so product pointers obtained earlier from WithID are
        // invalid from here on.
        products_.clear();
        for (const StoreConfiguration::Entry& entry : configuration.Products()) {
            StoreProduct product;
            product.definitionId = entry.id;
            const auto sku = entry.storeIds.find(kGooglePlayStore);
            // A product registered without a Google Play id is sold under its own id.
            product.storeSpecificId = sku != entry.storeIds.end() ? sku->second : entry.id;
            product.type = entry.type;
            const auto given = settings_.prices.find(product.storeSpecificId);
            // Prices given in the settings replace the built-in list entirely: with a single price
            // given, every product with another store id becomes unavailable.
            const LocalStorePrice* price = settings_.prices.empty()
                                               ? PriceFor(product.storeSpecificId)
                                               : (given != settings_.prices.end() ? &given->second : nullptr);
            product.availableToPurchase = price != nullptr;
            if (price != nullptr) {
                product.localizedPrice = price->amount;
                product.localizedPriceString = price->text;
                product.localizedTitle = price->title;
            }
            if (const auto receipt = receipts_.find(product.storeSpecificId); receipt != receipts_.end()) {
                product.hasReceipt = true;
                product.transactionId = receipt->second;
            }
            products_.push_back(std::move(product));
        }
        // Set before the callback, so that a purchase started from OnInitialized finds its product
        // instead of being refused.
        initialized_ = true;
        if (listener_ != nullptr)
            listener_->OnInitialized(*this, *this);
        // Purchases completed before the game last ended and never closed are handed over again.
        const std::vector<Open> reopened = open_;
        for (const Open& open : reopened)
            HandOver(open);
        // Refusals and purchases wait for the next Tick, so they are reported only after
        // initialisation has been.
        return;
    }
    // Working from a local list means a purchase refused during these callbacks is queued for the
    // next Tick and does not disturb this loop.
    std::vector<StorePurchaseFailureDescription> rejected = std::move(rejected_);
    rejected_.clear();
    for (const StorePurchaseFailureDescription& failure : rejected)
        FailPurchase(failure.productId, failure.reason, failure.message);
    if (!purchase_ || purchase_->outcome == Outcome::None)
        return;
    // The slot is freed before the result is reported, so the listener may start its next purchase
    // from the callback without meeting ExistingPurchasePending.
    const Purchase done = *purchase_;
    purchase_.reset();
    switch (done.outcome) {
    case Outcome::Buy:
        Complete(done.productId);
        break;
    case Outcome::Cancel:
        FailPurchase(done.productId, StorePurchaseFailureReason::UserCancelled, "the player cancelled");
        break;
    case Outcome::Fail:
        FailPurchase(done.productId, StorePurchaseFailureReason::PaymentDeclined, "the payment was declined");
        break;
    case Outcome::None:
        break;
    }
}

} // namespace fq
