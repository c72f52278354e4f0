#include "shop/store/billing_instance.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "menus/core/nmenu_manager.h"
#include "shop/store/iap_data.h"
#include "state/game_constants.h"
#include "state/game_data.h"
#include "state/save_wrappers.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

BillingServices& Services() {
    static BillingServices services;
    return services;
}

// The transactions granted on this device, oldest first, kept with the saved values so that
// each is written in the same flush as its grant. Only a transaction the store has not yet
// heard closed can come back, and there are never more than a few of those: the oldest ids
// beyond the last kGrantedKept are dropped.
constexpr std::string_view kGrantedKey = "GrantedTransactions";
constexpr size_t kGrantedKept = 64;

std::vector<std::string> SavedGrants() {
    std::vector<std::string> ids;
    const eng::KeyValueStore* store = save::Store();
    const std::string text = store != nullptr ? store->GetString(kGrantedKey) : std::string();
    if (text.empty())
        return ids;
    for (std::string_view id : save::SplitSaved(text))
        if (!id.empty())
            ids.emplace_back(id);
    return ids;
}

void SaveGrant(const std::string& transactionId) {
    eng::KeyValueStore* store = save::Store();
    if (store == nullptr)
        return;
    std::vector<std::string> ids = SavedGrants();
    ids.push_back(transactionId);
    const size_t drop = ids.size() > kGrantedKept ? ids.size() - kGrantedKept : 0;
    std::string text;
    for (size_t i = drop; i < ids.size(); ++i) {
        if (!text.empty())
            text += ',';
        text += ids[i];
    }
    store->SetString(kGrantedKey, text);
}

} // namespace

void BillingInstance::Connect(BillingServices services) {
    Services() = std::move(services);
}

void BillingInstance::Disconnect() {
    if (_instance != nullptr) {
        if (Services().store != nullptr)
            Services().store->Detach(*_instance);
        _instance->GetObject().GetScene().Destroy(_instance->GetObject());
        _instance = nullptr;
    }
    Services() = BillingServices{};
    products.clear();
    storeController = nullptr;
    storeExtensionProvider = nullptr;
}

bool BillingInstance::Connected() {
    return Services().engine != nullptr;
}

BillingInstance& BillingInstance::Instance() {
    if (_instance == nullptr) {
        eng::Engine* engine = Services().engine;
        if (engine == nullptr)
            throw std::logic_error("BillingInstance used before it was connected");
        // The persistent scene survives every scene load.
        eng::Object& object = engine->Scenes().Persistent().CreateObject("BillingManager");
        _instance = &object.AddComponent<BillingInstance>();
    }
    return *_instance;
}

void BillingInstance::OnDestroy() {
    if (Services().store != nullptr)
        Services().store->Detach(*this);
    if (_instance == this)
        _instance = nullptr;
}

void BillingInstance::Create() {
    Instance().ICreate();
}

void BillingInstance::InitializePurchasing() {
    Instance().IInitializePurchasing();
}

bool BillingInstance::IsInitialized() {
    // Without a store connected (a program that has none) nothing is ever initialised.
    return Connected() && Instance().IIsInitialized();
}

void BillingInstance::OnPurchasesSetUp(std::function<void()> action) {
    Instance().IOnPurchasesSetUp(std::move(action));
}

void BillingInstance::RequestPurchase(WFIAP& product) {
    if (!Connected()) {
        eng::Log::Info("WFBillingManager:: BuyProductID FAIL. Not initialized.");
        return;
    }
    Instance().IRequestPurchase(product);
}

void BillingInstance::RestorePurchases(const std::function<void(bool)>& action) {
    if (!Connected()) {
        eng::Log::Info("WFBillingManager:: RestorePurchases FAIL. Not initialized.");
        if (action)
            action(false);
        return;
    }
    Instance().IRestorePurchases(action);
}

WFIAP* BillingInstance::FindProduct(IAPType type) {
    for (WFIAP* iap : products)
        if (iap != nullptr && iap->iapType == type)
            return iap;
    return nullptr;
}

WFIAP* BillingInstance::FindProduct(const std::string& name) {
    for (WFIAP* iap : products)
        if (iap != nullptr && iap->name == name)
            return iap;
    return nullptr;
}

// --- initialisation ---

void BillingInstance::ICreate() {
    eng::Log::Info("WFBillingManager:: Create");
    if (IIsInitialized() || waitingToInitialise)
        return;
    products.clear();
    for (WFIAP& iap : IAPData::Data())
        products.push_back(&iap);
    InitializePurchasing();
}

void BillingInstance::IInitializePurchasing() {
    eng::Log::Info("WFBillingManager:: Initialse Purchasing");
    if (IIsInitialized() || waitingToInitialise)
        return;
    waitingToInitialise = true;
    StoreConfiguration configuration;
    for (const WFIAP* iap : products)
        configuration.AddProduct(iap->name, iap->type,
                                 {{kGooglePlayStore, iap->androidSKU}, {kAppleAppStore, iap->iOSSKU}});
    if (Reachable()) {
        if (LocalStore* store = Services().store)
            store->Initialize(*this, std::move(configuration));
        waitingToInitialise = false;
        return;
    }
    eng::Log::Info(
        "WFBillingManager:: Internet not reachable. Waiting for internet to continue initialisation");
    networkWait_ = StartRoutine(IWaitToInit(std::move(configuration)));
}

eng::Routine BillingInstance::IWaitToInit(StoreConfiguration configuration) {
    while (!Reachable())
        co_await eng::WaitSeconds{GameConstants::WaitThreeSeconds};
    eng::Log::Info("WFBillingManager:: Internet connection found. Resuming initialisation");
    if (LocalStore* store = Services().store)
        store->Initialize(*this, std::move(configuration));
    waitingToInitialise = false;
}

bool BillingInstance::Reachable() const {
    return !Services().reachable || Services().reachable();
}

bool BillingInstance::IIsInitialized() const {
    return storeController != nullptr && storeExtensionProvider != nullptr;
}

void BillingInstance::IOnPurchasesSetUp(std::function<void()> action) {
    if (IIsInitialized()) {
        if (action)
            action();
        return;
    }
    onInitialisedActionList.push_back(std::move(action));
}

void BillingInstance::OnInitialized(LocalStore& controller, LocalStore& extensions) {
    eng::Log::Info("WFBillingManager:: OnInitialized: PASS");
    storeController = &controller;
    storeExtensionProvider = &extensions;
    // Prices go to the record of the same id, whatever order the store lists them in.
    for (const StoreProduct& product : controller.All()) {
        WFIAP* iap = FindProduct(product.definitionId);
        if (iap == nullptr)
            continue;
        iap->price = product.localizedPriceString;
        iap->priceNoSymbol = fmt::format("{:.2f}", product.localizedPrice);
    }
    // An action may queue another while the queue runs: that one runs too.
    for (size_t i = 0; i < onInitialisedActionList.size(); ++i) {
        std::function<void()> action = onInitialisedActionList[i];
        if (action)
            action();
    }
    onInitialisedActionList.clear();
}

void BillingInstance::OnInitializeFailed(StoreInitFailureReason reason) {
    eng::Log::Info("WFBillingManager:: OnInitializeFailed InitializationFailureReason:{}",
                   StoreInitFailureReasonName(reason));
}

void BillingInstance::OnInitializeFailed(StoreInitFailureReason reason, const std::string& message) {
    if (message.empty()) {
        OnInitializeFailed(reason);
        return;
    }
    eng::Log::Info("WFBillingManager:: OnInitializeFailed InitializationFailureReason:{}. Message: {}",
                   StoreInitFailureReasonName(reason), message);
}

// --- purchases ---

void BillingInstance::IRequestPurchase(WFIAP& product) {
    // Only the release of an earlier request's blocker is stopped: a network wait of an
    // unfinished initialisation goes on, so the store can still come up in this process.
    StopRoutine(blockerRelease_);
    blockerRelease_ = {};
    if (Services().game != nullptr)
        Services().game->PurchasingProduct = true;
    SetPurchaseBlocker(true);
    BuyProductID(product.name);
}

void BillingInstance::BuyProductID(const std::string& productId) {
    if (IIsInitialized()) {
        const StoreProduct* product = storeController->WithID(productId);
        if (product != nullptr && product->availableToPurchase) {
            eng::Log::Info("WFBillingManager:: Purchasing product asychronously: '" + product->definitionId +
                           "'");
            storeController->InitiatePurchase(product->definitionId);
            blockerRelease_ = StartRoutine(IWaitToDisableIAPBlocker());
            return;
        }
        eng::Log::Info(
            "WFBillingManager:: BuyProductID: FAIL. Not purchasing product, either is not found or is "
            "not available for purchase");
    } else {
        eng::Log::Info("WFBillingManager:: BuyProductID FAIL. Not initialized.");
    }
    SetPurchaseBlocker(false);
}

eng::Routine BillingInstance::IWaitToDisableIAPBlocker() {
    co_await eng::WaitSeconds{GameConstants::WaitThreeSeconds};
    eng::Log::Info("WFBillingManager:: DisablingIAPBlocker");
    SetPurchaseBlocker(false);
}

bool BillingInstance::BlockerReleasePending() const {
    return IsRoutineRunning(blockerRelease_);
}

void BillingInstance::SetPurchaseBlocker(bool active) {
    if (Services().menus)
        if (NMenuManager* menus = Services().menus())
            if (eng::Object* blocker = menus->iapBlocker.Get())
                blocker->SetActive(active);
    if (Services().game != nullptr)
        Services().game->PurchasingProduct = active;
}

StoreProcessingResult BillingInstance::ProcessPurchase(const StorePurchaseEvent& purchase) {
    const std::string& id = purchase.product.definitionId;
    WFIAP* iap = FindProduct(id);
    if (iap == nullptr) {
        eng::Log::Info("WFBillingManager:: ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
        SetPurchaseBlocker(false);
        return StoreProcessingResult::Complete;
    }
    eng::Log::Info("WFBillingManager:: ProcessPurchase: PASS. Product: '" + id + "'");
    // A transaction pays once: the store may hand one over again (after a restart, before it
    // heard it closed); then it is only closed.
    const std::string& transaction = purchase.transactionId;
    if (!transaction.empty()) {
        const std::vector<std::string> saved = SavedGrants();
        if (granted_.count(transaction) > 0 ||
            std::find(saved.begin(), saved.end(), transaction) != saved.end()) {
            eng::Log::Info("WFBillingManager:: ProcessPurchase: transaction '" + transaction +
                           "' was granted already");
            return StoreProcessingResult::Complete;
        }
        granted_.insert(transaction);
    }
    iap->Purchase();
    if (!transaction.empty())
        SaveGrant(transaction);
    // The grant and the note that it was made reach the disk together, before the transaction
    // is closed: a game that ends before that flush is handed the purchase again and grants it,
    // one that ends after it is handed it again and only closes it.
    if (Services().saveProgress)
        Services().saveProgress();
    // The grant has run: close the transaction with the store.
    if (storeController != nullptr && !purchase.transactionId.empty())
        storeController->ConfirmPendingPurchase(purchase.transactionId);
    return StoreProcessingResult::Pending;
}

void BillingInstance::OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason) {
    eng::Log::Info("WFBillingManager:: OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                   product.storeSpecificId, StorePurchaseFailureReasonName(reason));
    StopRoutine(blockerRelease_);
    blockerRelease_ = {};
    SetPurchaseBlocker(false);
}

void BillingInstance::OnPurchaseFailed(const StoreProduct& product,
                                       const StorePurchaseFailureDescription& failure) {
    OnPurchaseFailed(product, failure.reason);
}

// --- restore ---

void BillingInstance::IRestorePurchases(const std::function<void(bool)>& action) {
    if (!IIsInitialized() || waitingToInitialise) {
        eng::Log::Info("WFBillingManager:: RestorePurchases FAIL. Not initialized.");
        if (action)
            action(false);
        return;
    }
    eng::Log::Info("WFBillingManager:: RestorePurchases FAIL. Not supported on this platform. Current = {}",
                   Services().platformName);
    if (Services().game != nullptr)
        Services().game->PurchasingProduct = false;
    // Receipts are matched to records by id, whatever order the store lists them in. A copy of
    // the list: a purchase may change the store's own.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<StoreProduct> listed = storeController->All();
    for (const StoreProduct& product : listed) {
        if (!product.hasReceipt)
            continue;
        WFIAP* iap = FindProduct(product.definitionId);
        if (iap == nullptr || iap->HasBeenPurchased())
            continue;
        eng::Log::Info("WFBillingManager:: product \"" + iap->name +
                       " has NOT been marked as purchase, but there is a receipt!\"");
        iap->Purchase();
    }
    if (action)
        action(true);
}

} // namespace fq
