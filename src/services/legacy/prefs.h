#pragma once
// An older set of preference wrappers. The "secure" forms keep a value twice, once plainly under
// the flip-scrambled key and once scrambled under the key itself, and read a value whose two
// copies disagree as the default.

#include "engine/core/date_time.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class KeyValueStore;
}

namespace fq::WFSharedScripts {

class Prefs {
public:
    explicit Prefs(eng::KeyValueStore& store) : store_(store) {}

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Plain forms; each set counts in KeysSaved.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const { return GetIntSecure(key, defaultValue); }
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        return GetStringSecure(key, defaultValue);
    }
    void SetBool(std::string_view key, bool value);
    bool GetBool(std::string_view key, bool defaultValue = false) const {
        return GetBoolSecure(key, defaultValue);
    }

    // Protected forms.
    void SetIntSecure(std::string_view key, int value);
    int GetIntSecure(std::string_view key, int defaultValue = 0) const;
    void SetStringSecure(std::string_view key, std::string_view value);
    // A key never set reads as the default.
    std::string GetStringSecure(std::string_view key, std::string_view defaultValue = {}) const;
    void SetBoolSecure(std::string_view key, bool value);
    bool GetBoolSecure(std::string_view key, bool defaultValue = false) const;
    void SetDateTimeSecure(std::string_view key, eng::DateTime value);
    // An empty or unreadable text gives the default (the zero date for the one-argument form).
    eng::DateTime GetDateTimeSecure(std::string_view key, eng::DateTime defaultValue = {}) const;

    // "1,2,3," under the key; pieces that are not whole numbers are skipped when read.
    void SaveIntArray(std::string_view key, std::span<const int> values);
    std::vector<int> LoadIntArray(std::string_view key) const;

    // Flushes the store and starts the count again.
    void Save();
    int KeysSaved() const { return keysSaved_; }

private:
    eng::KeyValueStore& store_;
    int keysSaved_ = 0;
};

} // namespace fq::WFSharedScripts
