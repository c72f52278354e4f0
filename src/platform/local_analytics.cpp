/*
 * Turns events, user properties and crash details into JSON and appends each as a line to one of
 * two capped files. Events and user properties share one file, and the three crash methods share
 * the other. Only events also enter the list in memory, and they do so even when the write fails.
 */
#include "platform/local_analytics.h"

#include <nlohmann/json.hpp>

namespace fq {

std::string AnalyticsRecordJson(const AnalyticsRecord& record) {
    nlohmann::json params = nlohmann::json::object();
    for (const AnalyticsParam& p : record.params)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::json line{{"event", record.name}, {"params", params}};
    // An indent of -1 keeps the object on one line, and line ends inside strings are escaped. The
    // replace handler substitutes invalid UTF-8, where the default handler would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder, LocalAnalyticsSettings settings)
    : settings_(settings), events_(folder / "analytics.log", settings.maxFileBytes),
      crashes_(folder / "crash_reports.log", settings.maxFileBytes) {}

void LocalAnalytics::LogEvent(const AnalyticsRecord& record) {
    events_.Append(AnalyticsRecordJson(record));
    recent_.push_back(record);
    // With a limit of 200, the 201st event drops the first; a limit of 0 leaves the list empty.
    while (recent_.size() > settings_.recentEvents)
        recent_.pop_front();
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::json line{{"userProperty", name}, {"value", value}};
    events_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

namespace {
// The kind becomes the key itself, so a log message "x" gives {"log":"x"}.
std::string CrashLine(const char* kind, const std::string& text) {
    nlohmann::json line{{kind, text}};
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

void LocalAnalytics::CrashLog(const std::string& message) {
    crashes_.Append(CrashLine("log", message));
}
void LocalAnalytics::CrashException(const std::string& message) {
    crashes_.Append(CrashLine("exception", message));
}
void LocalAnalytics::CrashCustomKey(const std::string& key, const std::string& value) {
    nlohmann::json line{{"key", key}, {"value", value}};
    crashes_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace fq
