/*
 * Gives each request its own curl easy handle on one shared multi handle, and delivers results
 * only from Poll. Send puts a running request in `active`; when curl reports it done, Poll takes
 * the result, frees the handle and calls back. Outcomes known without curl's report, such as a
 * failed setup or a cancellation, wait in `ready` until the next Poll. Curl holds raw pointers
 * into a Transfer, so each lives behind a unique_ptr and goes through Release before it is erased.
 */
#include "engine/io/http_client.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <exception>
#include <fmt/format.h>
#include <map>

namespace eng {

namespace {

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower on a negative char is undefined.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Curl hands over header lines with their line ending, so " text/html\r\n" becomes "text/html".
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// At least 1, because curl takes 0 as "no limit of your own": 2.5 s gives 2500, while 0.0004 s
// would round down to 0 and gives 1.
long Milliseconds(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

} // namespace

const std::string* HttpResponse::Header(std::string_view name) const {
    // The pointer returned leads into `headers`, so it lasts only while this response lives and
    // its headers stay unchanged.
    for (const auto& [key, value] : headers)
        if (SameName(key, name))
            return &value;
    return nullptr;
}

struct HttpClient::Impl {
    // Curl keeps the address of this object and of its errorBuffer, so it must not move between
    // Configure and Release.
    struct Transfer {
        HttpRequestId id = 0;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        Callback done;
        HttpResponse response;
        size_t cap = 0;
        // Set by OnBody, so that Finish can tell an oversized body from other write errors.
        bool tooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };
    struct Ready {
        HttpRequestId id = 0;
        Callback done;
        HttpResponse response;
    };

    HttpSettings settings;
    CURLM* multi = nullptr;
    // Requests whose handle is attached to `multi`.
    std::map<HttpRequestId, std::unique_ptr<Transfer>> active;
    std::vector<Ready> ready; // results that wait for the next Poll
    // Raised before use, so the first id is 1 and 0 stays free.
    HttpRequestId nextId = 0;
    bool networkEnabled = true;

    // Curl passes the body in pieces and takes a return value other than the size offered as an
    // order to stop. With a cap of 10 and 8 bytes stored, a piece of 2 still fits; a piece of 3 is
    // refused whole. This also catches bodies whose length was not announced beforehand.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        if (t->response.body.size() + n > t->cap) {
            t->tooLarge = true;
            return 0; // ends the transfer with a write error
        }
        t->response.body.append(data, n);
        return n;
    }

    // Called once for each header line, the status line and the closing blank line included; the
    // blank one has no colon and is passed over. Splitting at the first colon keeps later ones in
    // the value, as in a Location that holds a full URL.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            t->response.headers.clear(); // a new response (after "100 Continue", say)
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            t->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                             std::string(Trim(line.substr(colon + 1))));
        }
        // The full size even for ignored lines, since a smaller number would abort the transfer.
        return size * count;
    }

    static HttpResponse Failure(HttpError error, std::string text) {
        HttpResponse response;
        response.error = error;
        response.errorText = std::move(text);
        return response;
    }

    // The order counts: the handle leaves the multi handle before it is destroyed, and the header
    // list goes last because curl uses it without copying. Send also calls this for a handle that
    // was never attached, which curl accepts. The callback is left in `t.done` for the caller to
    // move out.
    void Release(Transfer& t) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headerList);
        t.easy = nullptr;
        t.headerList = nullptr;
    }

    // Configures the handle; false when curl refuses a setting (an unsupported protocol, say).
    bool Configure(Transfer& t, const HttpRequest& request) {
        CURL* e = t.easy;
        bool ok = true;
        // Remembers the first refusal; later settings are still applied but cannot turn `ok` back
        // to true.
        auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
        set(curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()));
        set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
        set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
        set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L));
        set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
        set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
        // Connecting never gets longer than the whole request: with 5 s asked for and a connect
        // limit of 10 s, both become 5000 ms.
        const double timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : settings.timeoutSeconds;
        set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(timeout)));
        set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                             Milliseconds(std::min(timeout, settings.connectTimeoutSeconds))));
        set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap)));
        set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody));
        set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
        set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader));
        set(curl_easy_setopt(e, CURLOPT_HEADERDATA, &t));
        set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
        set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));

        // HEAD needs NOBODY, or curl would wait for a body that never comes. GET and HEAD ignore
        // request.body.
        if (request.method == "GET") {
            set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
        } else if (request.method == "HEAD") {
            set(curl_easy_setopt(e, CURLOPT_NOBODY, 1L));
        } else {
            // CUSTOMREQUEST changes only the method word, so a PUT or DELETE with a body is sent
            // by the same means as a POST.
            if (request.method == "POST")
                set(curl_easy_setopt(e, CURLOPT_POST, 1L));
            else
                set(curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str()));
            // A POST sets its body even when empty; otherwise curl would ask its read callback for
            // the data.
            if (request.method == "POST" || !request.body.empty()) {
                // The size first, so that a body with zero bytes in it is copied whole.
                set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                     static_cast<curl_off_t>(request.body.size())));
                set(curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str()));
            }
        }

        // An empty "Expect:" stops curl from waiting for "100 Continue" before larger bodies.
        t.headerList = curl_slist_append(t.headerList, "Expect:");
        // curl_slist_append copies the text, so the temporary string may go at once.
        for (const auto& [name, value] : request.headers)
            t.headerList = curl_slist_append(t.headerList, fmt::format("{}: {}", name, value).c_str());
        set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList));
        return ok;
    }

    // Must run before Release, as it still asks the handle for the status. A 404 or 500 arrives
    // here as CURLE_OK and is returned as a normal response. Failures are built afresh, so a
    // partly received body or header list is dropped.
    HttpResponse Finish(Transfer& t, CURLcode code) {
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            t.response.status = static_cast<int>(status);
            return std::move(t.response);
        }
        // Tested first, because OnBody's refusal reaches this point as a plain write error.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            return Failure(HttpError::Network, fmt::format("response larger than {} bytes", t.cap));
        // The buffer usually says more than the code's general text, but curl may leave it empty.
        const std::string detail = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_easy_strerror(code);
        return Failure(code == CURLE_OPERATION_TIMEDOUT ? HttpError::Timeout : HttpError::Network, detail);
    }
};

HttpClient::HttpClient(HttpSettings settings) : impl_(std::make_unique<Impl>()) {
    // A static, so curl's global start-up runs once however many clients are made.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        Log::Error("Http:: curl could not start; every request will fail");
    impl_->settings = settings;
    // With no multi handle, Send creates no easy handle and reports each request as failed.
    impl_->multi = initialised ? curl_multi_init() : nullptr;
}

// Easy handles must be detached and freed before the multi handle is cleaned up.
HttpClient::~HttpClient() {
    for (auto& [id, transfer] : impl_->active)
        impl_->Release(*transfer);
    if (impl_->multi)
        curl_multi_cleanup(impl_->multi);
}

// Never calls `done` itself, even on immediate failure, so callers can store the id before their
// callback runs.
HttpRequestId HttpClient::Send(const HttpRequest& request, Callback done) {
    Impl& m = *impl_;
    const HttpRequestId id = ++m.nextId;
    if (!m.networkEnabled) {
        m.ready.push_back({id, std::move(done), Impl::Failure(HttpError::Network, "network is off")});
        return id;
    }
    auto t = std::make_unique<Impl::Transfer>();
    t->id = id;
    t->done = std::move(done);
    t->cap = m.settings.maxResponseBytes;
    t->easy = m.multi ? curl_easy_init() : nullptr;
    // Evaluated left to right, so a null handle is neither configured nor attached.
    if (!t->easy || !m.Configure(*t, request) || curl_multi_add_handle(m.multi, t->easy) != CURLM_OK) {
        const std::string why =
            t->errorBuffer[0] ? std::string(t->errorBuffer) : "the request could not be set up";
        if (t->easy)
            m.Release(*t);
        m.ready.push_back({id, std::move(t->done), Impl::Failure(HttpError::Network, why)});
        return id;
    }
    // Nothing is transferred yet; the next Poll drives it.
    m.active.emplace(id, std::move(t));
    return id;
}

void HttpClient::Cancel(HttpRequestId id) {
    Impl& m = *impl_;
    if (auto it = m.active.find(id); it != m.active.end()) {
        m.Release(*it->second);
        // The callback is moved out before the erase destroys the Transfer.
        m.ready.push_back(
            {id, std::move(it->second->done), Impl::Failure(HttpError::Cancelled, "cancelled")});
        m.active.erase(it);
        return;
    }
    // A result that is still waiting is replaced, so the callback sees Cancelled. Results Poll has
    // already collected are in neither table, so cancelling them from a callback changes nothing.
    for (auto& r : m.ready)
        if (r.id == id && r.response.error != HttpError::Cancelled)
            r.response = Impl::Failure(HttpError::Cancelled, "cancelled");
}

void HttpClient::Poll() {
    Impl& m = *impl_;
    std::vector<Impl::Ready> finished;
    // Taking the queue first means that whatever callbacks add to `ready` waits for the next Poll,
    // so a callback that resends on failure cannot keep this one going for ever.
    finished.swap(m.ready);
    if (m.multi && !m.active.empty()) {
        int running = 0;
        curl_multi_perform(m.multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(m.multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Impl::Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            auto it = t ? m.active.find(t->id) : m.active.end();
            if (it == m.active.end())
                continue;
            // The message and the handle are both invalid after Release, so the result is read
            // before it.
            HttpResponse response = m.Finish(*t, message->data.result);
            m.Release(*t);
            finished.push_back({t->id, std::move(t->done), std::move(response)});
            // Last, since this destroys `*t`.
            m.active.erase(it);
        }
    }
    // Callbacks last: they may send or cancel, which touches the tables above.
    for (auto& f : finished) {
        // One try for each callback, so that the rest still run after a throw.
        try {
            if (f.done)
                f.done(f.response);
        } catch (const std::exception& e) {
            Log::Exception(fmt::format("Http:: a request's callback threw: {}", e.what()));
        }
    }
}

void HttpClient::SetNetworkEnabled(bool enabled) {
    impl_->networkEnabled = enabled;
}
bool HttpClient::NetworkEnabled() const {
    return impl_->networkEnabled;
}
size_t HttpClient::Pending() const {
    return impl_->active.size() + impl_->ready.size();
}

} // namespace eng
