#pragma once
// The only code that talks to the platform's store. It registers the catalogue, waits for the
// network when the device is offline, copies the store's prices into its list of products, runs
// what screens queued until the store is ready, requests purchases behind a blocker, grants what
// the store confirms and restores earlier purchases. Screens use only its static operations.
//
// Its object ("BillingManager") lives in the persistent scene and is made on first use. The
// program connects the store and the services once (Connect); the run's first frame starts the
// initialisation (Create).

#include "engine/scene/behaviour.h"
#include "platform/local_store.h"
#include "shop/store/wf_iap.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace fq {

class NMenuManager;
struct GameData;

// What the wrapper is connected to.
struct BillingServices {
    eng::Engine* engine = nullptr;
    LocalStore* store = nullptr;
    GameData* game = nullptr;             // PurchasingProduct
    std::function<bool()> reachable;      // whether the network is reachable; null: always
    std::function<NMenuManager*()> menus; // the manager whose blocker covers the menus; null: none
    std::function<void()> saveProgress;   // writes the saved values to disk; null: none
    std::string platformName = "LinuxPlayer";
};

class BillingInstance : public eng::Behaviour, public StoreListener {
public:
    // The wrapper's copy of the catalogue: the catalogue's own records, in catalogue order; empty
    // until Create starts the initialisation.
    static inline std::vector<WFIAP*> products;
    static inline LocalStore* storeController = nullptr;
    static inline LocalStore* storeExtensionProvider = nullptr;

    static void Connect(BillingServices services);
    // Forgets the connection and the single instance, and empties the lists (the program's end,
    // tests).
    static void Disconnect();
    // Whether Connect has given the wrapper its engine (screens built without it sell nothing).
    static bool Connected();

    static BillingInstance& Instance();
    static void Create();
    static void InitializePurchasing();
    static bool IsInitialized();
    // Runs the action at once when the store is ready; else when it becomes ready.
    static void OnPurchasesSetUp(std::function<void()> action);
    static void RequestPurchase(WFIAP& product);
    // The action hears whether the restore ran.
    static void RestorePurchases(const std::function<void(bool)>& action);

    // The wrapper's product of this kind, or null.
    static WFIAP* FindProduct(IAPType type);
    static WFIAP* FindProduct(const std::string& name);

    // The store's callbacks.
    void OnPurchaseFailed(const StoreProduct& product,
                          const StorePurchaseFailureDescription& failure) override;
    void OnInitializeFailed(StoreInitFailureReason reason, const std::string& message) override;
    StoreProcessingResult ProcessPurchase(const StorePurchaseEvent& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason);
    void OnInitialized(LocalStore& controller, LocalStore& extensions) override;
    void OnInitializeFailed(StoreInitFailureReason reason);

    virtual void ICreate();
    virtual void IInitializePurchasing();
    virtual void IRequestPurchase(WFIAP& product);
    virtual void IRestorePurchases(const std::function<void(bool)>& action);

    bool IIsInitialized() const;
    void IOnPurchasesSetUp(std::function<void()> action);
    void BuyProductID(const std::string& productId);
    void SetPurchaseBlocker(bool active);

    bool WaitingToInitialise() const { return waitingToInitialise; }
    bool BlockerReleasePending() const;

    void OnDestroy() override;

private:
    eng::Routine IWaitToInit(StoreConfiguration configuration);
    eng::Routine IWaitToDisableIAPBlocker();
    bool Reachable() const;

    std::vector<std::function<void()>> onInitialisedActionList;
    bool waitingToInitialise = false;
    eng::RoutineHandle networkWait_;
    eng::RoutineHandle blockerRelease_;
    std::set<std::string> granted_; // transactions granted in this process (also saved)

    static inline BillingInstance* _instance = nullptr;
};

} // namespace fq
