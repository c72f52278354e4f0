#pragma once
// The backend's HTTP core: one base URL, one bearer token, one debug switch, over the engine's
// polled HTTP client. Every request gets a time-out; a reply below HTTP (no connection, time-out)
// counts as a network error and a redirect as a failure, never followed.
//
// The token travels only over HTTPS or to this machine: with a plain-http base URL to another
// host requests go without it. Neither the token nor a reply that carries one is ever logged.

#include "engine/io/http_client.h"
#include "engine/scene/routine.h"
#include "online/backend/request_error.h"
#include "online/backend/velmont_records.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class Clock;
}

namespace fq {

using VelmontForm = std::vector<std::pair<std::string, std::string>>;

class VelmontClient {
public:
    static constexpr const char* kDefaultApiEndpoint = "http://127.0.0.1:8080";
    static constexpr double kRequestTimeoutSeconds = 10;

    VelmontClient();

    // Where requests go and on what they travel; the clock's zone converts the server's dates.
    void SetTransport(eng::HttpClient* http, const eng::Clock* clock);
    eng::HttpClient* Http() const { return http_; }

    const std::string& ApiEndpoint() const { return _apiEndpoint; }
    void SetApiEndpoint(std::string_view url); // a trailing "/" is dropped
    const std::string& AccessToken() const { return _accessToken; }
    void SetAccessToken(std::string_view token) { _accessToken = token; }
    void SetDebugMode(bool enabled) { _debugMode = enabled; }
    // The whole-exchange limit of every request; a request that runs out is a network error.
    void SetRequestTimeout(double seconds) { requestTimeoutSeconds_ = seconds; }

    // Requests to ApiEndpoint + "/" + uri, with the token when it may go there.
    eng::HttpRequest Get(const std::string& uri);
    eng::HttpRequest Post(const std::string& uri, const VelmontForm& form);
    void AssignAuthorizationHeader(eng::HttpRequest& request);
    // Whether the base URL may carry the token: HTTPS, or plain HTTP to a loopback host.
    bool EndpointMayCarryToken() const;

    // Sends the request and ends once `reply` holds its answer. Stopping the routine drops the
    // request.
    eng::Routine Send(eng::HttpRequest request, std::shared_ptr<eng::HttpResponse> reply);

    // Returns for a good reply; otherwise records the error (when it can be named) and throws.
    void CheckForErrors(const eng::HttpResponse& response);
    // The error of the last check; a ServerError "Invalid JSON" when it recorded none.
    RequestError GetPreviousError();

    // The reply's JSON (throws ReplyFormatError "Invalid JSON" when it is not JSON).
    nlohmann::json ParseJson(const std::string& text) const;
    template <class T> T ParseDataObject(const std::string& text) const;
    ReadContext Context() const;
    // The device zone's offset from UTC without daylight saving (zero without a clock).
    eng::TimeSpan StandardOffset() const;

    // The text debug mode would log for a body: the body with any access token blanked.
    static std::string LoggableBody(const std::string& body);

private:
    void DebugLog(std::string_view what, const std::string& body) const;

    std::string _apiEndpoint;
    std::string _accessToken;
    bool _debugMode = false;
    std::optional<RequestError> previousError;
    eng::HttpClient* http_ = nullptr;
    const eng::Clock* clock_ = nullptr;
    bool warnedPlainHttp_ = false;
    double requestTimeoutSeconds_ = kRequestTimeoutSeconds;
};

} // namespace fq
