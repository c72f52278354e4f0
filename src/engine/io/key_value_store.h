#pragma once
// The preference store as the game sees it: whole numbers, reals and texts under text keys.
// Sets go to memory at once; Save writes to disk (the file-backed store lives in prefs_store.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {

// One stored value, whichever of the three kinds it is.
using StoredValue = std::variant<int, float, std::string>;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes to disk; false when that failed (the values stay in memory for the next try).
    virtual bool Save() = 0;
    // Every key, sorted, for the driver's `prefs` and for tools.
    virtual std::vector<std::string> Keys() const = 0;
    // The value under a key as stored, or nothing.
    virtual std::optional<StoredValue> Value(std::string_view key) const = 0;
};

// A store that lives in memory only: for tests, and for play-tests that must not touch the
// player's real save. A value read with the other type's getter gives the default, as a
// file-backed store does.
class MemoryKeyValueStore : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override {
        auto it = values_.find(std::string(key));
        return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                              : defaultValue;
    }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        auto it = values_.find(std::string(key));
        return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                                : defaultValue;
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        auto it = values_.find(std::string(key));
        return it != values_.end() && std::holds_alternative<std::string>(it->second)
                   ? std::get<std::string>(it->second)
                   : std::string(defaultValue);
    }
    void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return values_.count(std::string(key)) > 0; }
    void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
    void DeleteAll() override { values_.clear(); }
    bool Save() override {
        ++saves;
        return true;
    }
    std::vector<std::string> Keys() const override;
    std::optional<StoredValue> Value(std::string_view key) const override {
        auto it = values_.find(std::string(key));
        return it == values_.end() ? std::nullopt : std::optional<StoredValue>(it->second);
    }

    const std::unordered_map<std::string, StoredValue>& Values() const { return values_; }
    int saves = 0;

private:
    std::unordered_map<std::string, StoredValue> values_;
};

} // namespace eng
