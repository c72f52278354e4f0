#pragma once
// The store wrapper over a local store in a fresh folder, with an engine of its own and the
// saved values in memory. Frames move the engine's routines and the store's answers on.

#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "platform/local_store.h"
#include "platform/temp_folder.h"
#include "shop/store/billing_instance.h"
#include "shop/store/iap_data.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <functional>
#include <memory>
#include <vector>

namespace fq::storetest {

struct StoreFixture {
    platformtest::TempFolder folder;
    eng::Engine engine;
    GameData game;
    bool online = true;
    std::vector<size_t> openAtSave; // open transactions at each save of the saved values
    std::function<void()> onSave;   // runs at each save of the saved values, when set
    std::unique_ptr<LocalStore> store;

    static eng::MemoryKeyValueStore& Prefs() {
        static eng::MemoryKeyValueStore prefs; // the saved values outlive a test, as the game's do
        return prefs;
    }

    StoreFixture() {
        SaveData::Init(Prefs());
        SaveData::DeleteAllData();
        OpenStore();
        IAPData::Connect(IAPGrantServices{&game, nullptr, nullptr, nullptr, nullptr});
    }
    ~StoreFixture() {
        BillingInstance::Disconnect();
        IAPData::Connect({});
        for (WFIAP& iap : IAPData::Data())
            iap.price = iap.priceNoSymbol = "Buy";
    }

    // A store over the same receipts file, as after a restart.
    void OpenStore() {
        BillingInstance::Disconnect();
        LocalStoreSettings settings;
        settings.file = folder.path / "store.json";
        store = std::make_unique<LocalStore>(std::move(settings));
        BillingServices services;
        services.engine = &engine;
        services.store = store.get();
        services.game = &game;
        services.reachable = [this] { return online; };
        services.saveProgress = [this] {
            openAtSave.push_back(store->OpenTransactions().size());
            if (onSave)
                onSave();
        };
        BillingInstance::Connect(std::move(services));
    }

    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            store->Tick();
            engine.Frame(0.02f);
        }
    }

    // Creates the wrapper and lets the store answer.
    void Initialise() {
        BillingInstance::Create();
        Frames(0.1f);
    }

    WFIAP& Product(const char* name) { return *BillingInstance::FindProduct(std::string(name)); }
};

} // namespace fq::storetest
