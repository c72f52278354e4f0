#pragma once
// Joins the game's remote values to the service wrapper: the wrapper sees the data object's keys
// and defaults through WFRemoteConfigDataBase, and the data object reads the wrapper's fetched
// texts through RemoteConfigSource.

#include "services/platform/wf_remote_config.h"
#include "state/remote_config/remote_config_source.h"

namespace fq {

class LocalRemoteValues;
class WFFirebaseInterface;
class WFRemoteConfigData;

class RemoteConfigBridge final : public WFRemoteConfigDataBase, public RemoteConfigSource {
public:
    // Becomes `data`'s source; all three outlive the bridge's use.
    RemoteConfigBridge(WFRemoteConfigData& data, const WFFirebaseInterface& service,
                       const LocalRemoteValues& values);

    const std::vector<std::string>& ConfigKeys() const override { return keys_; }
    const std::map<std::string, RemoteConfigDefault>& ConfigDefaults() const override { return defaults_; }
    void ReloadData() override;

    bool HasFetched() const override;
    std::optional<std::string> FetchedText(std::string_view key) const override;

private:
    WFRemoteConfigData& data_;
    const WFFirebaseInterface& service_;
    const LocalRemoteValues& values_;
    std::vector<std::string> keys_;
    std::map<std::string, RemoteConfigDefault> defaults_;
};

} // namespace fq
