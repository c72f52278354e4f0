/*
 * Builds requests, sends them and judges the replies. Get and Post join the base URL and the path
 * and add the token where it may go; Send waits for the answer; CheckForErrors then either returns
 * or records a typed error and throws, and GetPreviousError hands that record to whoever caught
 * the exception. SetTransport has to come first: without an HTTP client, Send answers with a
 * network error.
 */
#include "online/backend/velmont_client.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace fq {

const char* ErrorTypeName(ErrorType type) {
    switch (type) {
    case ErrorType::NetworkError:
        return "NetworkError";
    case ErrorType::InputError:
        return "InputError";
    case ErrorType::Unauthorized:
        return "Unauthorized";
    case ErrorType::NotFound:
        return "NotFound";
    case ErrorType::ServerError:
        return "ServerError";
    }
    // Reached by a number cast to ErrorType that matches no case.
    return "ServerError";
}

namespace {

// Letters, digits and - _ . ~ pass unchanged, a space becomes "+", and any other byte becomes "%"
// and two hex digits. UTF-8 text is encoded byte by byte: "a &" gives "a+%26".
std::string FormEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // char may be signed; shifting a negative value would index outside kHex. Byte 0xE9 gives
        // 14 and 9, "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Lowers the text alone, so the prefix must be passed in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// The host of "scheme://host[:port]/...", lower case, without brackets.
std::string HostOf(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos)
        return {};
    std::string_view rest = url.substr(scheme + 3);
    // The path goes first, so that an "@" or ":" inside it is not taken for part of the host.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // What stands before the last "@" is user information. Left in, a loopback address written
    // there would pass for the host.
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos)
        rest = rest.substr(at + 1);
    std::string host;
    // An IPv6 host has colons of its own, so the brackets decide before the port is cut:
    // "[::1]:8080" has "]" at 4, and 3 characters from 1 give "::1".
    if (!rest.empty() && rest.front() == '[') {
        host = std::string(rest.substr(1, rest.find(']') - 1));
    } else {
        host = std::string(rest.substr(0, rest.find(':')));
    }
    for (char& c : host)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

// "localhost", "::1" or an IPv4 address of 127.0.0.0/8 written as such (not a name that starts
// with it).
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1")
        return true;
    if (host.rfind("127.", 0) != 0)
        return false;
    int dots = 0;
    for (const char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

// What a request that ended below HTTP reports.
std::string NetworkMessage(const eng::HttpResponse& response) {
    // A time-out gets this fixed text even when the transport supplied its own.
    if (response.error == eng::HttpError::Timeout)
        return "Request timed out";
    if (!response.errorText.empty())
        return response.errorText;
    return "No connection";
}

// Carries the text alone; the kind and code travel in previousError, which therefore has to be set
// before the throw.
class RequestFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

VelmontClient::VelmontClient() : _apiEndpoint(kDefaultApiEndpoint) {}

// Neither pointer is owned: both objects must outlive their use here or be replaced by another
// call first. A null clock makes the offset zero.
void VelmontClient::SetTransport(eng::HttpClient* http, const eng::Clock* clock) {
    http_ = http;
    clock_ = clock;
}

void VelmontClient::SetApiEndpoint(std::string_view url) {
    // Get and Post put in the slash themselves, so all trailing ones go. A new base URL may warn
    // once more about a withheld token.
    while (!url.empty() && url.back() == '/')
        url.remove_suffix(1);
    _apiEndpoint = url;
    warnedPlainHttp_ = false;
}

eng::HttpRequest VelmontClient::Get(const std::string& uri) {
    eng::HttpRequest request;
    request.method = "GET";
    request.url = _apiEndpoint + "/" + uri;
    request.timeoutSeconds = requestTimeoutSeconds_;
    AssignAuthorizationHeader(request);
    return request;
}

eng::HttpRequest VelmontClient::Post(const std::string& uri, const VelmontForm& form) {
    eng::HttpRequest request;
    request.method = "POST";
    request.url = _apiEndpoint + "/" + uri;
    request.timeoutSeconds = requestTimeoutSeconds_;
    for (const auto& [name, value] : form) {
        // The first pair always adds at least "=", so an empty body means the first pair: a=1,
        // then &b=2.
        if (!request.body.empty())
            request.body += '&';
        request.body += FormEncode(name) + "=" + FormEncode(value);
    }
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    AssignAuthorizationHeader(request);
    return request;
}

bool VelmontClient::EndpointMayCarryToken() const {
    if (StartsWithNoCase(_apiEndpoint, "https://"))
        return true;
    return StartsWithNoCase(_apiEndpoint, "http://") && IsLoopbackHost(HostOf(_apiEndpoint));
}

void VelmontClient::AssignAuthorizationHeader(eng::HttpRequest& request) {
    if (_accessToken.empty())
        return;
    // Any scheme other than HTTPS or loopback HTTP gets no token, but the request still goes out.
    // The flag limits the warning to one for each base URL set.
    if (!EndpointMayCarryToken()) {
        if (!warnedPlainHttp_)
            eng::Log::Warning("Velmont:: requests to {} go without the access token: it travels only over "
                              "HTTPS or to this machine",
                              HostOf(_apiEndpoint));
        warnedPlainHttp_ = true;
        return;
    }
    request.headers.emplace_back("Authorization", "Bearer " + _accessToken);
}

eng::Routine VelmontClient::Send(eng::HttpRequest request, std::shared_ptr<eng::HttpResponse> reply) {
    eng::HttpClient* http = http_;
    if (http == nullptr) {
        // Reported through the reply, not thrown, so that the caller's CheckForErrors turns it
        // into a NetworkError like a lost connection.
        reply->error = eng::HttpError::Network;
        reply->errorText = "No HTTP client";
        co_return;
    }
    if (request.timeoutSeconds <= 0)
        request.timeoutSeconds = requestTimeoutSeconds_;
    // The callback shares ownership of the flag and the reply, so it has somewhere valid to write
    // even if this routine's frame is gone.
    auto done = std::make_shared<bool>(false);
    const eng::HttpRequestId id = http->Send(request, [done, reply](const eng::HttpResponse& response) {
        *reply = response;
        *done = true;
    });
    // Dropped with the routine (its owner gone): the request goes too.
    struct Release {
        eng::HttpClient* http;
        eng::HttpRequestId id;
        std::shared_ptr<bool> done;
        // Runs on a normal end as well; by then the flag is set and nothing is cancelled.
        ~Release() {
            if (!*done)
                http->Cancel(id);
        }
    } release{http, id, done};
    // The condition holds a plain pointer: the frame keeps `done` alive for as long as it waits.
    const bool* finished = done.get();
    co_await eng::WaitUntil{[finished] { return *finished; }};
}

void VelmontClient::DebugLog(std::string_view what, const std::string& body) const {
    if (_debugMode)
        eng::Log::Info("Velmont:: {}: {}", what, LoggableBody(body));
}

std::string VelmontClient::LoggableBody(const std::string& body) {
    nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
    // Text that is not JSON has no member to blank, so a mention of the token's name withholds all
    // of it.
    if (value.is_discarded())
        return body.find("access_token") == std::string::npos ? body : std::string("(withheld)");
    // The token may sit anywhere in the reply; blank every member of that name.
    std::vector<nlohmann::json*> pending{&value};
    // Walks the tree with a list of nodes still to visit. The pointers stay valid because values
    // are replaced in place and no member is added or removed. {"user":{"access_token":"x"}} comes
    // out with just the "x" changed.
    while (!pending.empty()) {
        nlohmann::json* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end(); ++it) {
                if (it.key() == "access_token")
                    *it = "(withheld)";
                else
                    pending.push_back(&*it);
            }
        } else if (node->is_array()) {
            for (nlohmann::json& element : *node)
                pending.push_back(&element);
        }
    }
    return value.dump();
}

void VelmontClient::CheckForErrors(const eng::HttpResponse& response) {
    // Cleared first, so that a later parse failure is not reported with the error of an earlier
    // request.
    previousError.reset();
    if (response.error != eng::HttpError::None) {
        previousError = RequestError(ErrorType::NetworkError, NetworkMessage(response));
        throw RequestFailed(previousError->Message());
    }
    DebugLog("reply", response.body);
    if (response.status >= 300 && response.status < 400) {
        // Never followed: the token would travel where it was not sent.
        previousError = RequestError::ServerError("Redirect not followed");
        throw RequestFailed(previousError->Message());
    }
    if (response.status < 400)
        return;
    // An error page that is not JSON throws here with nothing recorded, so a 502 with an HTML body
    // is reported as "Invalid JSON".
    const nlohmann::json body = ParseJson(response.body);
    std::string message;
    // A message that is not a string is kept as its JSON text. An object without one, or an array,
    // leaves the message empty; a bare value gives "Unknown".
    if (body.is_object()) {
        const auto it = body.find("message");
        if (it != body.end() && !it->is_null())
            message = it->is_string() ? it->get<std::string>() : it->dump();
    } else if (!body.is_array()) {
        message = "Unknown";
    }
    RequestError error;
    switch (response.status) {
    case 400:
        error = RequestError::InputError(message);
        break;
    case 401:
        error = RequestError::Unauthorized(message);
        break;
    case 404:
        error = RequestError::NotFound(message);
        break;
    default:
        error = RequestError::ServerError(message);
        break;
    }
    if (body.is_object()) {
        const auto it = body.find("code");
        if (it != body.end() && !it->is_null())
            error.code = velmont_read::WholeNumber(body, "code");
    }
    previousError = error;
    // The exception's text falls back to the status where the recorded message stays empty: a 500
    // with {} throws "HTTP status 500".
    throw RequestFailed(message.empty() ? "HTTP status " + std::to_string(response.status) : message);
}

RequestError VelmontClient::GetPreviousError() {
    // The fallback is stored too, so repeated calls agree until the next check clears it.
    if (!previousError)
        previousError = RequestError::ServerError("Invalid JSON");
    return *previousError;
}

nlohmann::json VelmontClient::ParseJson(const std::string& text) const {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded())
        throw ReplyFormatError("Invalid JSON");
    return value;
}

template <class T> T VelmontClient::ParseDataObject(const std::string& text) const {
    DebugLog("data", text);
    const nlohmann::json value = ParseJson(text);
    T record;
    record.Parse(value, Context());
    return record;
}

// The template's body is in this source file, so a record type used elsewhere needs its own
// instantiation here or it will not link.
template UserResource VelmontClient::ParseDataObject<UserResource>(const std::string&) const;

eng::TimeSpan VelmontClient::StandardOffset() const {
    return clock_ != nullptr ? clock_->StandardUtcOffset() : eng::TimeSpan{};
}

// Uses the clock's UtcOffset, not the standard offset that Register sends.
ReadContext VelmontClient::Context() const {
    ReadContext context;
    if (clock_ != nullptr)
        context.localOffset = clock_->UtcOffset();
    return context;
}

} // namespace fq
