#pragma once
// The analytics and crash-report service as it runs on this machine: every event and every
// crash-report line goes to a size-capped file in the data folder, and nowhere else. The last
// events are also kept in memory, so the driver's `events` can list them.

#include "platform/capped_file.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace fq {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

struct AnalyticsRecord {
    std::string name;
    std::vector<AnalyticsParam> params;
};

struct LocalAnalyticsSettings {
    size_t maxFileBytes = 256 * 1024;
    size_t recentEvents = 200; // kept for the driver
};

class LocalAnalytics {
public:
    // Writes `<folder>/analytics.log` and `<folder>/crash_reports.log`.
    explicit LocalAnalytics(const std::filesystem::path& folder, LocalAnalyticsSettings settings = {});

    void LogEvent(const AnalyticsRecord& record);
    void SetUserProperty(const std::string& name, const std::string& value);

    // Crash reports: log lines, handled exceptions, custom keys.
    void CrashLog(const std::string& message);
    void CrashException(const std::string& message);
    void CrashCustomKey(const std::string& key, const std::string& value);

    // Oldest first.
    const std::deque<AnalyticsRecord>& Recent() const { return recent_; }
    void ClearRecent() { recent_.clear(); }

    const CappedFile& EventFile() const { return events_; }
    const CappedFile& CrashFile() const { return crashes_; }

private:
    LocalAnalyticsSettings settings_;
    CappedFile events_;
    CappedFile crashes_;
    std::deque<AnalyticsRecord> recent_;
};

// One JSON object a line: {"event":name,"params":{...}}.
std::string AnalyticsRecordJson(const AnalyticsRecord& record);

} // namespace fq
