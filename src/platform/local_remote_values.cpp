/*
 * Loads a JSON object into a map of texts and reports the outcome through a callback before Fetch
 * returns. Each fetch starts by emptying the map, so a failed one leaves no values from an earlier
 * fetch. Value and Values read whatever the last fetch left.
 */
#include "platform/local_remote_values.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "engine/io/lenient_json.h"

#include <cerrno>
#include <nlohmann/json.hpp>

namespace fq {

LocalRemoteValues::LocalRemoteValues(std::filesystem::path file) : file_(std::move(file)) {}

void LocalRemoteValues::Fetch(const std::function<void(const RemoteFetchResult&)>& done) {
    values_.clear();
    RemoteFetchResult result;
    const auto fault = [&result] {
        result.completion = RemoteFetchResult::Completion::Faulted;
        result.status = RemoteFetchResult::Status::Failure;
    };
    std::string bytes;
    const eng::FileStatus status = eng::ReadFile(file_, bytes);
    if (status.Ok()) {
        nlohmann::json json;
        eng::LenientJsonError error;
        const bool parsed = eng::ParseLenientJson(bytes, json, &error);
        if (!parsed || !json.is_object()) {
            eng::Log::Warning("WFFirebaseManager:: RemoteConfig: {} line {}: {}; using the defaults",
                              file_.string(), error.line, parsed ? "not an object" : error.message);
            fault();
        } else {
            for (const auto& [key, value] : json.items())
                values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    } else if (status.error != ENOENT) {
        eng::Log::Warning("WFFirebaseManager:: RemoteConfig: {}", status.message);
        fault();
    }
    if (done)
        done(result);
}

std::optional<std::string> LocalRemoteValues::Value(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

} // namespace fq
