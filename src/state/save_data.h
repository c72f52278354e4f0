#pragma once
// The player's lasting state: one typed value per saved key, each behind a save wrapper.
// SaveData is set up once with the store it uses (Init) and is static from then on.

#include "state/save_wrappers.h"

namespace eng {
class KeyValueStore;
}

namespace fq {

class SaveData {
public:
    using WFSaveInt = save::WFSaveInt;
    using WFSaveFloat = save::WFSaveFloat;
    using WFSaveBool = save::WFSaveBool;
    using WFSaveString = save::WFSaveString;
    using WFSaveDateTime = save::WFSaveDateTime;
    template <class T> using WFSaveList = save::WFSaveList<T>;
    template <class T> using WFSaveArray = save::WFSaveArray<T>;
    template <eng::NamedEnum T> using WFSaveArrayEnum = save::WFSaveArrayEnum<T>;

    // The store every wrapper reads and writes; set before the first value is touched.
    static void Init(eng::KeyValueStore& store);
    // Makes every wrapper ever created read the store again on its next read.
    static void ResetWFSaveClasses();
    // Flushes the store to disk.
    static void SaveAll();
};

} // namespace fq
