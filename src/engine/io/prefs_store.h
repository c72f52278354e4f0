#pragma once
// The player's preferences: a flat store of whole numbers, reals and texts under text keys.
// Values live in memory; a set only marks the store changed, and Save() writes one JSON file
// (see prefs_file.h) the sturdy way. Call Save() on quit, on SIGTERM (see termination_signal.h),
// when the window loses focus and when the application is paused.
//
// Before a save replaces the file, the file on disk, if it reads back whole, is kept beside it
// as the last good copy (`<file>.bak`). A damaged file found on load is renamed to
// `<file>.damaged-N` (N never reused), and the last good copy is used instead.

#include "engine/io/file_io.h"
#include "engine/io/key_value_store.h"
#include "engine/io/prefs_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PrefsLoadReport {
    enum class Source { Empty, File, Backup };
    Source source = Source::Empty;
    std::vector<std::filesystem::path> setAside; // damaged files renamed during the load
};

class PrefsStore final : public KeyValueStore {
public:
    // `file` is typically <data folder>/prefs.json. Nothing is read until Load().
    explicit PrefsStore(std::filesystem::path file, FileCalls calls = FileCalls::System());

    // Replaces the values in memory with those on disk. A missing file gives an empty store.
    PrefsLoadReport Load();

    // A missing key, or one holding another type, gives `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    bool HasKey(std::string_view key) const override;
    std::vector<std::string> Keys() const override; // sorted
    std::optional<StoredValue> Value(std::string_view key) const override;

    // A set replaces any value of the key, whatever its type. Keys and texts must be UTF-8;
    // ill-formed bytes are replaced by U+FFFD (with a warning) so that the file stays valid.
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Writes the file when anything changed since the last good save. False (with the reason
    // logged) when the write failed: the old file is then intact and the values stay changed
    // in memory for the next try.
    bool Save() override;

    bool Dirty() const { return dirty_; }
    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path BackupFile() const;

private:
    void Set(std::string_view key, PrefValue value);
    const PrefValue* Find(std::string_view key) const;

    std::filesystem::path file_;
    FileCalls calls_;
    PrefValues values_;
    bool dirty_ = false;
};

} // namespace eng
