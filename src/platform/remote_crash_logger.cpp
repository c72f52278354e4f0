/*
 * Filters log messages down to errors and exceptions not seen before, then passes each to the
 * local reports and, if allowed, to an HTTP endpoint. Start makes the one decision about posting
 * and subscribes HandleLog to the log; HandleLog drops repeats and calls Send, which writes
 * locally before it looks at Posting.
 */
#include "platform/remote_crash_logger.h"

#include "engine/io/http_client.h"
#include "platform/local_analytics.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

// Encodes byte by byte, so "a b&c" becomes "a+b%26c" and a two-byte UTF-8 letter becomes two
// escapes.
std::string FormEncode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Keeps bytes from 0x80 up positive, so that each formats as exactly two hex digits.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~')
            out += c;
        else if (c == ' ')
            out += '+';
        else
            out += fmt::format("%{:02X}", u);
    }
    return out;
}

RemoteCrashLogger::RemoteCrashLogger(CrashLoggerSettings settings, eng::HttpClient* http,
                                     LocalAnalytics* reports)
    : settings_(std::move(settings)), http_(http), reports_(reports) {}

bool RemoteCrashLogger::Posting() const {
    return onlineAtStart_ && http_ != nullptr && !settings_.address.empty() && !settings_.token.empty();
}

void RemoteCrashLogger::Start(bool online) {
    // Only the first call counts: after Start(false), a later Start(true) neither enables posting
    // nor subscribes a second time.
    if (decided_)
        return;
    decided_ = true;
    // Reports always reach the local file; they are posted only when the device was online now.
    onlineAtStart_ = online;
    // The callback holds this, so the logger must keep its address while subscribed. It passes no
    // stack trace, which leaves that part of the dump empty.
    subscription_ = eng::Log::Written().Subscribe([this](const eng::LogMessage& m) { HandleLog(m); });
}

void RemoteCrashLogger::HandleLog(const eng::LogMessage& message, const std::string& stackTrace) {
    if (message.level != eng::LogLevel::Error && message.level != eng::LogLevel::Exception)
        return;
    // The text alone is the key: an error and an exception with the same text make one report.
    if (std::find(logsAlreadySent_.begin(), logsAlreadySent_.end(), message.text) != logsAlreadySent_.end())
        return;
    // Recorded before Send, because a failed post logs an error itself; if that error comes back
    // here with a text already listed, it stops.
    logsAlreadySent_.push_back(message.text);
    const std::string typeName = message.level == eng::LogLevel::Error ? "Error" : "Exception";
    Send(typeName, "Log: " + message.text + "\nStack Trace: " + stackTrace);
}

std::string RemoteCrashLogger::FormBody(const std::string& typeName, const std::string& dump) const {
    // The limit applies to the raw text, before encoding, so no escape is cut in half. The encoded
    // field can be up to three times as long.
    const std::string cut = dump.size() > kMaxDump ? dump.substr(0, kMaxDump) : dump;
    const std::pair<const char*, std::string> fields[] = {
        {"token", settings_.token},     {"os", settings_.os},         {"title", "Fernquill " + typeName},
        {"version", settings_.version}, {"device", settings_.device}, {"dump", cut},
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        body += name;
        body += '=';
        body += FormEncode(value);
    }
    return body;
}

void RemoteCrashLogger::Send(const std::string& typeName, const std::string& dump) {
    if (reports_)
        reports_->CrashException(dump.size() > kMaxDump ? dump.substr(0, kMaxDump) : dump);
    if (!Posting())
        return;
    eng::HttpRequest request;
    request.method = "POST";
    request.url = settings_.address + "/api/add";
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.body = FormBody(typeName, dump);
    // The callback captures nothing, so it doesn't depend on the logger still existing when the
    // response arrives.
    http_->Send(request, [](const eng::HttpResponse& response) {
        // An endpoint that answers with an error status has not taken the report.
        if (response.error == eng::HttpError::None && response.status < 400)
            eng::Log::Info("Remote Logger Successful - response: {}", response.body);
        else if (response.error == eng::HttpError::None)
            eng::Log::Error("Remote Logger Error: HTTP {}", response.status);
        else
            eng::Log::Error("Remote Logger Error: {}", response.errorText);
    });
}

} // namespace fq
