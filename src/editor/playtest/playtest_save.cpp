/*
 * Swaps the store behind SaveData for an in-memory duplicate and back again. One process-wide
 * session holds both stores, and its non-null copy is the only sign that a test is on. Begin fills
 * the copy before SaveData sees it, and End calls Init with the real store before freeing the
 * copy.
 */
#include "editor/playtest/playtest_save.h"

#include "engine/io/key_value_store.h"
#include "state/save_data.h"

#include <memory>
#include <variant>

namespace fq::playtest {

namespace {

struct Session {
    // Borrowed: the store given to Begin has to outlive the session, since End hands it back to
    // SaveData.
    eng::KeyValueStore* real = nullptr;
    std::unique_ptr<eng::MemoryKeyValueStore> copy;
};

Session& Current() {
    static Session session;
    return session;
}

void CopyInto(const eng::KeyValueStore& from, eng::KeyValueStore& to) {
    for (const std::string& key : from.Keys()) {
        const std::optional<eng::StoredValue> value = from.Value(key);
        if (!value)
            continue;
        std::visit(
            [&to, &key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The stored type is kept, so an int is not turned into a float or a string on the
                // way.
                if constexpr (std::is_same_v<T, int>)
                    to.SetInt(key, v);
                else if constexpr (std::is_same_v<T, float>)
                    to.SetFloat(key, v);
                else
                    to.SetString(key, v);
            },
            *value);
    }
}

} // namespace

void PlaytestSave::Begin(eng::KeyValueStore& real) {
    Session& session = Current();
    if (session.copy)
        return;
    session.real = &real;
    session.copy = std::make_unique<eng::MemoryKeyValueStore>();
    CopyInto(real, *session.copy);
    SaveData::Init(*session.copy); // every wrapper reads the copy afresh
}

void PlaytestSave::End() {
    Session& session = Current();
    if (!session.copy)
        return;
    // Has to come before the reset, or SaveData would still be set up on a destroyed store.
    SaveData::Init(*session.real); // every wrapper forgets the copy's values
    session.copy.reset();
    session.real = nullptr;
}

bool PlaytestSave::Active() {
    return Current().copy != nullptr;
}

eng::KeyValueStore* PlaytestSave::Copy() {
    return Current().copy.get();
}

} // namespace fq::playtest
