#pragma once
// Reports every distinct error and exception of the log, once a process: to the crash-report
// file (when given) and, only when an address and a token are configured, as a form post to
// `<address>/api/add`. The token goes only into the post; it is never logged.

#include "engine/core/event.h"
#include "engine/core/log.h"

#include <string>
#include <vector>

namespace eng {
class HttpClient;
}

namespace fq {

class LocalAnalytics;

struct CrashLoggerSettings {
    std::string address; // base address of the crash-log endpoint; empty: no posts
    std::string token;   // the endpoint's access token; empty: no posts
    std::string version;
    std::string device = "Type: Desktop Model: Linux";
    std::string os = "Linux";
};

class RemoteCrashLogger {
public:
    static constexpr size_t kMaxDump = 9999;

    RemoteCrashLogger(CrashLoggerSettings settings, eng::HttpClient* http, LocalAnalytics* reports);

    // Listens to the log from now on when `online`; otherwise never, for the process.
    void Start(bool online);
    bool Listening() const { return subscription_.Active(); }

    void HandleLog(const eng::LogMessage& message, const std::string& stackTrace = {});
    const std::vector<std::string>& Sent() const { return logsAlreadySent_; }

    // The form body of one report, fields in the endpoint's order.
    std::string FormBody(const std::string& typeName, const std::string& dump) const;
    bool Posting() const;

private:
    void Send(const std::string& typeName, const std::string& dump);
    bool onlineAtStart_ = false;

    CrashLoggerSettings settings_;
    eng::HttpClient* http_;
    LocalAnalytics* reports_;
    std::vector<std::string> logsAlreadySent_;
    eng::Subscription subscription_;
    bool decided_ = false;
};

std::string FormEncode(const std::string& text);

} // namespace fq
