#pragma once
// Remote configuration as it runs on this machine: the fetched values are those of an optional
// file `<data folder>/remote_config.json`, a flat object of key to text (read leniently, so
// names and texts may go without quotes). A fetch always completes: without the file it
// succeeds with no values, and the in-code defaults stay in force; a file that cannot be read or
// parsed is a faulted fetch that leaves the defaults in force as well.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace fq {

// How a fetch ended, as a configuration service reports it: whether the call completed, and the
// state of the last fetch.
struct RemoteFetchResult {
    enum class Completion { Completed, Cancelled, Faulted };
    enum class Status { Success, Failure, Throttled, Pending };
    Completion completion = Completion::Completed;
    Status status = Status::Success;
    std::string throttledUntil; // when throttled: the end of the throttling
};

class LocalRemoteValues {
public:
    explicit LocalRemoteValues(std::filesystem::path file);

    // Reads the file and reports how it went; the callback runs inside the call.
    void Fetch(const std::function<void(const RemoteFetchResult&)>& done);
    // The fetched text of a key; none when the file had no such key.
    std::optional<std::string> Value(const std::string& key) const;
    const std::map<std::string, std::string>& Values() const { return values_; }

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
};

} // namespace fq
