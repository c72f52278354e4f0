#pragma once
// Storage for credentials, kept apart from the plain preference store.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fq {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;
};

// Keeps secrets in memory only: for tests.
class MemorySecretStore final : public SecretStore {
public:
    std::optional<std::string> Get(std::string_view key) const override {
        const auto it = values_.find(std::string(key));
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void Set(std::string_view key, std::string_view value) override { values_[std::string(key)] = value; }
    void Delete(std::string_view key) override { values_.erase(std::string(key)); }

private:
    std::unordered_map<std::string, std::string> values_;
};

} // namespace fq
