/*
 * Copies the data object's keys and defaults once, at construction, into the containers the
 * service wrapper reads. After that it answers the data object's reads with fetched texts, which
 * it gives out only once the service is set up and has fetched.
 */
#include "app/services/remote_config_bridge.h"

#include "platform/local_remote_values.h"
#include "services/platform/wf_firebase.h"
#include "state/remote_config/remote_config_data.h"

#include <algorithm>

namespace fq {

RemoteConfigBridge::RemoteConfigBridge(WFRemoteConfigData& data, const WFFirebaseInterface& service,
                                       const LocalRemoteValues& values)
    : data_(data), service_(service), values_(values) {
    // Key indices are dense from 0; a gap would read as an empty name.
    for (const auto& [index, name] : data_.ConfigKeys()) {
        if (index < 0)
            continue;
        // Entries may come in any order: index 3 arriving first grows the list to four names, and
        // 0 to 2 stay empty until their own entries fill them.
        if (static_cast<size_t>(index) >= keys_.size())
            keys_.resize(static_cast<size_t>(index) + 1);
        keys_[static_cast<size_t>(index)] = name;
    }
    for (const auto& [name, value] : data_.ConfigDefaults())
        defaults_[name] = std::visit(
            [](const auto& v) -> RemoteConfigDefault {
                using T = std::decay_t<decltype(v)>;
                // Only int32_t is widened, so 7 is stored as an int64_t 7; other types pass
                // through unchanged.
                if constexpr (std::is_same_v<T, int32_t>)
                    return int64_t{v};
                else
                    return v;
            },
            value);
    data_.SetSource(this);
}

void RemoteConfigBridge::ReloadData() {
    data_.ReloadData();
}

// The set-up test short-circuits, so the remote config is not asked before the service is ready.
bool RemoteConfigBridge::HasFetched() const {
    return service_.SetUp() && service_.RemoteConfig().HasFetched();
}

std::optional<std::string> RemoteConfigBridge::FetchedText(std::string_view key) const {
    if (!HasFetched())
        return std::nullopt;
    std::optional<std::string> text = values_.Value(std::string(key));
    // The service hands texts over without their double quotes.
    if (text)
        text->erase(std::remove(text->begin(), text->end(), '"'), text->end());
    return text;
}

} // namespace fq
