#pragma once
// Where fetched remote values come from. The service wrapper of the platform layer fetches and
// activates them; until it reports a successful fetch the game reads the in-code defaults.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fq {

class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    // True once fetched values have been activated.
    virtual bool HasFetched() const = 0;
    // The activated text of a key (double quotes already removed by the service), or nothing
    // when the fetch did not carry the key.
    virtual std::optional<std::string> FetchedText(std::string_view key) const = 0;
};

// A source held in a plain map: for tests, the driver and play-tests without a network.
class MapRemoteConfigSource : public RemoteConfigSource {
public:
    bool HasFetched() const override { return fetched; }
    std::optional<std::string> FetchedText(std::string_view key) const override {
        auto it = values.find(std::string(key));
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }

    bool fetched = false;
    std::unordered_map<std::string, std::string> values;
};

} // namespace fq
