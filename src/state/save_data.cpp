#include "state/save_data.h"

#include "engine/core/log.h"
#include "engine/io/key_value_store.h"

namespace fq {

void SaveData::Init(eng::KeyValueStore& store) {
    save::SetStore(&store);
}

void SaveData::ResetWFSaveClasses() {
    save::SaveSlot::ResetAll();
}

void SaveData::SaveAll() {
    eng::KeyValueStore* store = save::Store();
    if (store == nullptr) {
        eng::Log::Error("SaveData:: SaveAll before the store was set");
        return;
    }
    if (!store->Save())
        eng::Log::Error("SaveData:: the store could not be written; the values stay in memory");
}

} // namespace fq
