#include "engine/io/prefs_store.h"

#include "engine/core/log.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Keys are looked up as they were stored: repaired when ill-formed.
std::string CleanText(std::string_view text, std::string_view what) {
    if (IsValidUtf8(text))
        return std::string(text);
    Log::Warning("Prefs:: {} is not valid UTF-8; its bad bytes are replaced", what);
    return RepairUtf8(text);
}

bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* f = std::get_if<float>(&a)) // bitwise, so that NaN and -0 count as changes
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

enum class Read { Good, Missing, Damaged };

// Reads and checks one file; a damaged one is set aside and logged once, here.
Read ReadChecked(const fs::path& path, PrefValues& values, std::string* goodBytes, PrefsLoadReport* report) {
    std::string bytes;
    const FileStatus read = ReadFile(path, bytes);
    if (read.error == ENOENT)
        return Read::Missing;
    std::string reason;
    if (read.Ok() && DecodePrefs(bytes, values, reason)) {
        if (goodBytes)
            *goodBytes = std::move(bytes);
        return Read::Good;
    }
    if (!read.Ok())
        reason = read.message;
    FileStatus moved;
    const fs::path aside = MoveAside(path, ".damaged", &moved);
    if (aside.empty())
        Log::Error("Prefs:: {} is damaged ({}) and could not be set aside: {}", path.string(), reason,
                   moved.message);
    else
        Log::Warning("Prefs:: {} is damaged ({}); kept as {}", path.string(), reason, aside.string());
    if (report && !aside.empty())
        report->setAside.push_back(aside);
    return Read::Damaged;
}

} // namespace

PrefsStore::PrefsStore(fs::path file, FileCalls calls) : file_(std::move(file)), calls_(std::move(calls)) {}

fs::path PrefsStore::BackupFile() const {
    return fs::path(file_).concat(".bak");
}

PrefsLoadReport PrefsStore::Load() {
    PrefsLoadReport report;
    values_.clear();
    dirty_ = false;
    const Read main = ReadChecked(file_, values_, nullptr, &report);
    if (main == Read::Good) {
        report.source = PrefsLoadReport::Source::File;
        return report;
    }
    // No file means a new player (or one who removed it to start over): an empty store.
    if (main == Read::Missing)
        return report;
    if (ReadChecked(BackupFile(), values_, nullptr, &report) == Read::Good) {
        report.source = PrefsLoadReport::Source::Backup;
        Log::Info("Prefs:: using the last good copy {}", BackupFile().string());
        // Put the main file back now, so that a crash before the next save cannot lose it.
        dirty_ = true;
        Save();
    }
    return report;
}

const PrefValue* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() && !IsValidUtf8(key))
        it = values_.find(RepairUtf8(key));
    return it == values_.end() ? nullptr : &it->second;
}

int PrefsStore::GetInt(std::string_view key, int fallback) const {
    const PrefValue* value = Find(key);
    const auto* i = value ? std::get_if<int32_t>(value) : nullptr;
    return i ? *i : fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const {
    const PrefValue* value = Find(key);
    const auto* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    const PrefValue* value = Find(key);
    const auto* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : std::string(fallback);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) // the map keeps them sorted
        keys.push_back(key);
    return keys;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(CleanText(key, "a key"), std::move(value));
        dirty_ = true;
    } else if (!SameValue(it->second, value)) {
        it->second = std::move(value);
        dirty_ = true;
    }
}

// The game's whole numbers are 32-bit, which int is on every platform we build for.
static_assert(sizeof(int) == sizeof(int32_t));

void PrefsStore::SetInt(std::string_view key, int value) {
    Set(key, static_cast<int32_t>(value));
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, CleanText(value, "a text"));
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end() && !IsValidUtf8(key))
        it = values_.find(RepairUtf8(key));
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void PrefsStore::DeleteAll() {
    if (!values_.empty())
        dirty_ = true;
    values_.clear();
}

bool PrefsStore::Save() {
    if (!dirty_)
        return true;
    if (const fs::path folder = file_.parent_path(); !folder.empty()) {
        if (FileStatus made = EnsureDirectory(folder); !made.Ok()) {
            Log::Error("Prefs:: cannot save: {}", made.message);
            return false;
        }
    }
    // Keep what is on disk as the last good copy, but only if it reads back whole: a damaged
    // file must not push out an older good one.
    PrefValues onDisk;
    std::string goodBytes;
    if (ReadChecked(file_, onDisk, &goodBytes, nullptr) == Read::Good) {
        if (FileStatus kept = WriteFileAtomically(BackupFile(), goodBytes, calls_); !kept.Ok()) {
            Log::Error("Prefs:: cannot keep the last good copy, not saving: {}", kept.message);
            return false;
        }
    }
    if (FileStatus written = WriteFileAtomically(file_, EncodePrefs(values_), calls_); !written.Ok()) {
        Log::Error("Prefs:: cannot save: {}", written.message);
        return false;
    }
    dirty_ = false;
    return true;
}

std::optional<StoredValue> PrefsStore::Value(std::string_view key) const {
    const PrefValue* value = Find(key);
    if (!value)
        return std::nullopt;
    return std::visit([](const auto& v) { return StoredValue(v); }, *value);
}

} // namespace eng
