/*
 * Keeps string secrets as one JSON object on disk, mirrored by a map in memory. The first Get, Set
 * or Delete loads the file, later calls work on the map, and each real change rewrites the whole
 * file.
 */
#include "services/platform/file_secret_store.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"

#include <cerrno>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace fq {

FileSecretStore::FileSecretStore(std::filesystem::path file) : file_(std::move(file)) {}

void FileSecretStore::Load() const {
    if (loaded_)
        return;
    // Set before the read, so a missing or damaged file is tried once and the store then starts
    // empty.
    loaded_ = true;
    std::string bytes;
    const eng::FileStatus status = eng::ReadFile(file_, bytes);
    if (!status.Ok()) {
        // A missing file is the normal state before the first secret is saved, so it is not
        // logged.
        if (status.error != ENOENT)
            eng::Log::Warning("SecretStore:: {}", status.message);
        return;
    }
    // A copy left readable by others (an older program, a restored backup) is closed again.
    ::chmod(file_.c_str(), 0600);
    // With exceptions off, bad syntax gives a discarded value, which is not an object either and
    // takes the same path below.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object()) {
        eng::Log::Warning("SecretStore:: {} is damaged; set aside", file_.string());
        eng::MoveAside(file_, ".damaged");
        return;
    }
    for (const auto& [key, value] : json.items())
        if (value.is_string())
            values_[key] = value.get<std::string>();
}

void FileSecretStore::Save() const {
    // The last secret deleted takes the file with it; the error code overload keeps a failed
    // removal from throwing.
    if (values_.empty()) {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
        return;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        json[key] = value;
    if (file_.has_parent_path())
        eng::EnsureDirectory(file_.parent_path());
    // The replace handler substitutes invalid UTF-8, where the default one would throw.
    const eng::FileStatus status =
        eng::WriteFileAtomically(file_, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!status.Ok())
        eng::Log::Warning("SecretStore:: {}", status.message);
}

std::optional<std::string> FileSecretStore::Get(std::string_view key) const {
    Load();
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void FileSecretStore::Set(std::string_view key, std::string_view value) {
    // An empty secret is none: nothing is kept on disk for it.
    if (value.empty()) {
        Delete(key);
        return;
    }
    Load();
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value)
        return;
    values_[std::string(key)] = std::string(value);
    Save();
}

void FileSecretStore::Delete(std::string_view key) {
    Load();
    const auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    Save();
}

void FileSecretStore::Wipe() {
    // Counts as loaded even before first use, so a later Get does not read the file back in.
    loaded_ = true;
    values_.clear();
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

} // namespace fq
