#pragma once
// HTTP requests driven by the frame loop. Poll() once a frame, on the main thread, moves every
// transfer on without blocking and calls the finished requests' callbacks there and then; the
// client starts no threads.
//
// Always: TLS peers and host names are verified; redirects are returned as they are (a 3xx
// status with its Location header), never followed, so a bearer token goes only where it was
// sent; a whole-request time-out and a connect time-out apply; a body larger than the cap is an
// error rather than a memory hog.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    double timeoutSeconds = 0; // the whole exchange; 0 takes HttpSettings::timeoutSeconds
};

enum class HttpError {
    None,      // a response arrived; look at its status
    Network,   // no usable response: refused, unresolved, TLS failure, too large, network off
    Timeout,   // no complete response in time
    Cancelled, // Cancel() was called
};

struct HttpResponse {
    int status = 0; // 0 unless error is None
    std::string body;
    HttpHeaders headers; // as received, in order
    HttpError error = HttpError::None;
    std::string errorText; // one line when error is not None

    // The first header of that name, compared without case; null when absent.
    const std::string* Header(std::string_view name) const;
};

struct HttpSettings {
    double timeoutSeconds = 30;                // default whole-request limit
    double connectTimeoutSeconds = 10;         // reaching the server, TLS included
    size_t maxResponseBytes = size_t{4} << 20; // larger bodies fail with Network
};

using HttpRequestId = uint64_t; // never 0

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient(); // drops unfinished requests without calling them back
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request. Its callback runs exactly once, during a later Poll(), unless the client
    // is destroyed first.
    HttpRequestId Send(const HttpRequest& request, Callback done);

    // Stops a request; its callback then gets Cancelled during the next Poll(). Unknown or
    // finished ids are ignored.
    void Cancel(HttpRequestId id);

    // Moves transfers on and calls back the finished ones. Callbacks may Send and Cancel, but
    // must not destroy the client. A callback that throws is logged; the others still run.
    void Poll();

    // With the network off every new request fails at once (Network, during the next Poll());
    // requests already under way go on. For the driver and tests.
    void SetNetworkEnabled(bool enabled);
    bool NetworkEnabled() const;

    // Requests whose callback has not run yet.
    size_t Pending() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
