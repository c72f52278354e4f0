#pragma once
// Credentials kept in a file of their own in the data folder (mode 0600, written the sturdy
// way), apart from the preference store. Values are never logged; log lines name keys at most.
// Wipe removes the file with the rest of the player's data.

#include "state/secret_store.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fq {

class FileSecretStore final : public SecretStore {
public:
    // Typically <data folder>/secrets.json. Read on first use.
    explicit FileSecretStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    void Wipe();

    const std::filesystem::path& File() const { return file_; }

private:
    void Load() const;
    void Save() const;

    std::filesystem::path file_;
    mutable bool loaded_ = false;
    mutable std::map<std::string, std::string, std::less<>> values_;
};

} // namespace fq
