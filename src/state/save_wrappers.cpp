/*
 * Carries saved values between their slots and the key-value store handed to SetStore. A value's
 * Read or Write goes to a codec function, which asks StoreFor for the store; with none set, reads
 * give the default and writes are dropped. Live slots also sit in a registry, which lets ResetAll
 * make them read again. For lists, SplitSaved cuts the text into parts and SaveElement converts
 * single elements.
 */
#include "state/save_wrappers.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/io/key_value_store.h"

#include <algorithm>

namespace fq::save {

namespace {

eng::KeyValueStore* gStore = nullptr;

std::vector<SaveSlot*>& Registry() {
    static std::vector<SaveSlot*> registry;
    return registry;
}

eng::KeyValueStore* StoreFor(std::string_view key, const char* what) {
    if (gStore == nullptr) {
        // One flag serves all keys, reads and writes alike, so only the first access without a
        // store is logged.
        static bool warned = false;
        if (!warned)
            eng::Log::Error("SaveData:: {} of \"{}\" before the store was set", what, key);
        warned = true;
    }
    return gStore;
}

} // namespace

eng::KeyValueStore* Store() {
    return gStore;
}
// Swaps the pointer only: a slot that has already loaded keeps its value until ResetAll. The store
// is not owned and must outlive its use here.
void SetStore(eng::KeyValueStore* store) {
    gStore = store;
}

SaveSlot::SaveSlot() {
    Registry().push_back(this);
}
// The registry holds addresses, so the new object needs its own entry. The moved-from slot stays
// registered until its destructor runs, and RegisteredCount counts both until then.
SaveSlot::SaveSlot(SaveSlot&&) noexcept {
    Registry().push_back(this);
}
SaveSlot::~SaveSlot() {
    auto& registry = Registry();
    const auto it = std::find(registry.begin(), registry.end(), this);
    if (it != registry.end())
        registry.erase(it);
}

void SaveSlot::ResetAll() {
    auto& registry = Registry();
    // Goes by index and asks for the size each round, so a slot registered during a reset is still
    // reached; iterators could be invalidated when the vector grows.
    for (size_t i = 0; i < registry.size(); ++i)
        registry[i]->ResetIsLoaded();
}

size_t SaveSlot::RegisteredCount() {
    return Registry().size();
}

namespace codec {

int ReadInt(std::string_view key, int defaultValue, bool& ok) {
    eng::KeyValueStore* store = StoreFor(key, "read");
    // ok tells only whether there was a store to ask, not whether the key was in it. SecretValue
    // uses it to decide if a read counts as loaded.
    ok = store != nullptr;
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}
void WriteInt(std::string_view key, int value) {
    if (eng::KeyValueStore* store = StoreFor(key, "write"))
        store->SetInt(key, value);
}
float ReadFloat(std::string_view key, float defaultValue, bool& ok) {
    eng::KeyValueStore* store = StoreFor(key, "read");
    ok = store != nullptr;
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}
void WriteFloat(std::string_view key, float value) {
    if (eng::KeyValueStore* store = StoreFor(key, "write"))
        store->SetFloat(key, value);
}
std::string ReadString(std::string_view key, std::string_view defaultValue, bool& ok) {
    eng::KeyValueStore* store = StoreFor(key, "read");
    ok = store != nullptr;
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}
void WriteString(std::string_view key, std::string_view value) {
    if (eng::KeyValueStore* store = StoreFor(key, "write"))
        store->SetString(key, value);
}

} // namespace codec

template <> int SaveValue<int>::Read(bool& ok) const {
    return codec::ReadInt(key_, defaultVal_, ok);
}
template <> void SaveValue<int>::Write(const int& value) const {
    codec::WriteInt(key_, value);
}

template <> float SaveValue<float>::Read(bool& ok) const {
    return codec::ReadFloat(key_, defaultVal_, ok);
}
template <> void SaveValue<float>::Write(const float& value) const {
    codec::WriteFloat(key_, value);
}

// True only for a stored 1: any other number reads false.
template <> bool SaveValue<bool>::Read(bool& ok) const {
    return codec::ReadInt(key_, defaultVal_ ? 1 : 0, ok) == 1;
}
template <> void SaveValue<bool>::Write(const bool& value) const {
    codec::WriteInt(key_, value ? 1 : 0);
}

template <> std::string SaveValue<std::string>::Read(bool& ok) const {
    return codec::ReadString(key_, defaultVal_, ok);
}
template <> void SaveValue<std::string>::Write(const std::string& value) const {
    codec::WriteString(key_, value);
}

// A stored text that is no date reads as the default; nothing is written back.
template <> eng::DateTime SaveValue<eng::DateTime>::Read(bool& ok) const {
    // The default travels as text too, so a missing key passes through the same parsing as a
    // stored date. Text that fails to parse leaves ok true, because the store was read.
    const std::string text = codec::ReadString(key_, eng::culture::FormatDateTime(defaultVal_), ok);
    return eng::culture::ParseDateTime(text).value_or(defaultVal_);
}
template <> void SaveValue<eng::DateTime>::Write(const eng::DateTime& value) const {
    codec::WriteString(key_, eng::culture::FormatDateTime(value));
}

void SaveElement<int>::Append(std::string& out, int value) {
    out += eng::culture::FormatInt(value);
}
// A bad element becomes 0 instead of being dropped, so those after it keep their positions: the
// parts 4, x and 6 read as 4, 0 and 6.
int SaveElement<int>::Parse(std::string_view text) {
    if (const auto value = eng::culture::ParseInt(text))
        return *value;
    eng::Log::Warning("SaveData:: \"{}\" is no whole number; read as 0", text);
    return 0;
}

void SaveElement<float>::Append(std::string& out, float value) {
    out += eng::culture::FormatReal(value);
}
float SaveElement<float>::Parse(std::string_view text) {
    if (const auto value = eng::culture::ParseFloat(text))
        return *value;
    eng::Log::Warning("SaveData:: \"{}\" is no number; read as 0", text);
    return 0.0f;
}

// The parts are views into text, which must outlive them. There is one part more than there are
// commas: "3,7," gives "3", "7" and an empty part, and an empty text gives one empty part, so
// callers must treat an empty list themselves.
std::vector<std::string_view> SplitSaved(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace fq::save
