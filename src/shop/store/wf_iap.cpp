/*
 * Runs a bought product's grant and then writes a marker to the preference store, which
 * HasBeenPurchased reads back; with no store nothing is marked and the answer is false.
 */
#include "shop/store/wf_iap.h"

#include "engine/core/log.h"
#include "engine/io/key_value_store.h"
#include "state/save_wrappers.h"

namespace fq {

void WFIAP::Purchase() {
    eng::Log::Info("Invoking onPurchase for IAP item " + name);
    if (onPurchase)
        onPurchase();
    if (eng::KeyValueStore* store = save::Store())
        store->SetInt(MarkerKey(), 1);
}

bool WFIAP::HasBeenPurchased() const {
    const eng::KeyValueStore* store = save::Store();
    return store != nullptr && store->GetInt(MarkerKey(), 0) == 1;
}

} // namespace fq
