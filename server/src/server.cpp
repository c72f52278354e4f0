/*
 * Serves a JSON API over HTTP for registering, posting scores and collecting gifts, and lets a
 * gift be put straight into the database. A request goes from the HTTP library to the wrapper made
 * by Route, which checks the token, calls one Impl method and turns its JSON or a thrown Refusal
 * into the reply; other exceptions end as status 500. Handlers may run on several threads and
 * share one Store. Start opens the store, sets limits and routes, binds the port and only then
 * starts the listening thread; Stop ends the thread before it closes the store.
 */
#include "velmont/server.h"

#include "input_checks.h"
#include "random_token.h"
#include "store.h"

#include <atomic>
#include <exception>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <thread>

namespace velmont {
namespace {

using nlohmann::json;

// Limits of what a request may carry; larger is refused with 400, and nothing is stored.
constexpr size_t kMaxBodyBytes = 8192; // also the HTTP library's own limit for forms
// Sent as hex, so a token has 64 characters; Authenticate refuses any other length before it looks
// in the store.
constexpr size_t kTokenBytes = 32;
constexpr size_t kPublicIdBytes = 8;
constexpr int kGiftsPerListing = 100;

struct FieldLimit {
    const char* name;
    size_t maxBytes;
};
constexpr FieldLimit kLanguageCode{"language_code", 16};
constexpr FieldLimit kVersion{"version", 64};
constexpr FieldLimit kPackage{"package", 128};
constexpr FieldLimit kUtcOffset{"utc_offset", 16};
constexpr FieldLimit kFcmToken{"fcm_token", 1024};
constexpr FieldLimit kOldToken{"old_token", 1024};
constexpr FieldLimit kUserData{"data", 100};
constexpr FieldLimit kScore{"score", 32};

// Error codes of the error form's "code" member.
enum ErrorCode {
    kMissingField = 1,
    kFieldTooLong = 2,
    kBadValue = 3,
    // Sent for an event that has not begun as well, since SubmitScore tests both ends together.
    kEventEnded = 4,
    kRequestTooLarge = 5,
    kNoToken = 6,
    kBadToken = 7,
};

// A refusal: the reply is {"message": ..., "code": ...} with this status.
struct Refusal {
    int status;
    std::string message;
    int code = 0;
};

json ErrorBody(const std::string& message, int code) {
    // nlohmann reads a brace list whose entries are all pairs starting with a string as an object;
    // lists meant as arrays therefore say json::array.
    json body = {{"message", message}};
    if (code != 0)
        body["code"] = code;
    return body;
}

void Reply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    // By default dump throws on bytes that are not valid UTF-8; with replace they become U+FFFD
    // and the reply still goes out.
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

// The one value of a form field, checked for length and plain text; none when absent and optional.
std::optional<std::string> Field(const httplib::Request& req, const FieldLimit& field, bool required) {
    const size_t count = req.get_param_value_count(field.name);
    if (count == 0) {
        if (required)
            throw Refusal{400, fmt::format("Missing field {}", field.name), kMissingField};
        return std::nullopt;
    }
    // get_param_value would return just the first of several values, so a repeated field is
    // refused instead of silently losing the others.
    if (count > 1)
        throw Refusal{400, fmt::format("Field {} given more than once", field.name), kBadValue};
    std::string value = req.get_param_value(field.name);
    if (value.size() > field.maxBytes)
        throw Refusal{400, fmt::format("Field {} is too long", field.name), kFieldTooLong};
    if (!IsPlainText(value))
        throw Refusal{400, fmt::format("Field {} is not plain text", field.name), kBadValue};
    return value;
}

std::string RequiredField(const httplib::Request& req, const FieldLimit& field) {
    return *Field(req, field, true);
}

} // namespace

// The listening thread and the route lambdas keep pointers to this object, so it must stay in
// place until Stop has joined the thread. port and started are plain members: Start, Stop and Port
// must not run at the same time.
struct Server::Impl {
    ServerSettings settings;
    Store store;
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> listenEnded{false};
    int port = 0;
    bool started = false;

    explicit Impl(ServerSettings s) : settings(std::move(s)) {}

    // Whole seconds since 1970, rounded down: 12.9 s gives 12, and half a second before 1970 gives
    // -1. Request threads call settings.now, and settings.log too, so both must bear calls from
    // several threads at once.
    int64_t Now() const {
        const auto time = settings.now ? settings.now() : std::chrono::system_clock::now();
        return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
    }

    void Log(std::string_view line) const {
        if (settings.log)
            settings.log(line);
    }

    // The caller's row id from "Authorization: Bearer <token>".
    int64_t Authenticate(const httplib::Request& req) {
        const std::string header = req.get_header_value("Authorization");
        if (header.empty())
            throw Refusal{401, "Missing access token", kNoToken};
        constexpr std::string_view kScheme = "bearer ";
        // The size check comes first because std::equal reads seven characters of the header
        // without looking for its end. Only the header's side is lowered, so kScheme must stay in
        // lower case; "Bearer " and "BEARER " both pass.
        const bool bearer = header.size() > kScheme.size() &&
                            std::equal(kScheme.begin(), kScheme.end(), header.begin(), [](char a, char b) {
                                return a == std::tolower(static_cast<unsigned char>(b));
                            });
        if (!bearer || header.size() - kScheme.size() != kTokenBytes * 2)
            throw Refusal{401, "Invalid access token", kBadToken};
        // The store has only the SHA-256 of each token, so the one sent is hashed and looked up by
        // digest. The hash covers the hex text, just as in Register; the same digits in upper case
        // would not be found.
        const auto user = store.FindUser(Sha256Of(std::string_view(header).substr(kScheme.size())));
        if (!user)
            throw Refusal{401, "Invalid access token", kBadToken};
        return *user;
    }

    using Handler = std::function<json(const httplib::Request&, int64_t caller)>;

    // Wraps a handler: the token check (unless open), the JSON reply and the error form.
    httplib::Server::Handler Route(bool guarded, Handler handler) {
        // Only Refusal is caught here. Anything else, such as a std::runtime_error from the store,
        // passes on to the exception handler set in SetUpRoutes. Open routes get 0 as caller,
        // which their handler ignores.
        return [this, guarded, handler = std::move(handler)](const httplib::Request& req,
                                                             httplib::Response& res) {
            try {
                const int64_t caller = guarded ? Authenticate(req) : 0;
                Reply(res, 200, handler(req, caller));
            } catch (const Refusal& refusal) {
                Reply(res, refusal.status, ErrorBody(refusal.message, refusal.code));
            }
        };
    }

    // The route's pattern lets through any text without a slash, even an empty one, so the id is
    // judged here: 400 when it does not parse, 404 when it has no row.
    EventRecord EventFromPath(const httplib::Request& req) {
        const auto id = ParseId(req.matches[1].str());
        if (!id)
            throw Refusal{400, "Bad event id", kBadValue};
        auto event = store.FindEvent(*id);
        if (!event)
            throw Refusal{404, "No such event", 0};
        return *event;
    }

    // Checks every field before it draws random values or writes, so a refused registration leaves
    // no user behind. The reply is the only place where the token appears in clear; the table gets
    // its digest, from which a lost token cannot be recovered.
    json Register(const httplib::Request& req) {
        Registration registration;
        registration.languageCode = RequiredField(req, kLanguageCode);
        registration.version = RequiredField(req, kVersion);
        registration.package = RequiredField(req, kPackage);
        registration.utcOffset = RequiredField(req, kUtcOffset);
        registration.fcmToken = Field(req, kFcmToken, false).value_or("");
        if (!IsUtcOffset(registration.utcOffset))
            throw Refusal{400, "Field utc_offset is not an offset such as 1h0m", kBadValue};
        const std::string token = RandomHex(kTokenBytes);
        const std::string publicId = RandomHex(kPublicIdBytes);
        store.AddUser(registration, publicId, Sha256Of(token), Now());
        return {{"user_id", publicId}, {"access_token", token}};
    }

    json PushToken(const httplib::Request& req, int64_t caller) {
        const std::string token = RequiredField(req, kFcmToken);
        Field(req, kOldToken, false); // checked, not kept
        store.SetPushToken(caller, token);
        return json::object();
    }

    json UserData(const httplib::Request& req, int64_t caller) {
        // Leaderboard shows this text to other players as user_data.
        store.SetUserData(caller, RequiredField(req, kUserData));
        return json::object();
    }

    static json EventJson(const EventRecord& event) {
        return {{"id", event.id},
                {"start_date", IsoUtc(event.startAt)},
                {"end_date", IsoUtc(event.endAt)},
                {"slug", event.slug},
                {"title", event.title},
                {"app_data", event.appData},
                {"items", json::array()},
                {"default_entries", json::array()}};
    }

    // This call creates the current week's event row when it is not there yet. The other event
    // routes only look rows up, so they know a week's event only after a client has listed it.
    json Events() { return {{"events", json::array({EventJson(store.WeeklyEvent(Now()))})}}; }

    json Leaderboard(const httplib::Request& req, int64_t caller) {
        const EventRecord event = EventFromPath(req);
        json rows = json::array();
        for (const BoardRow& row : store.Leaderboard(event.id, caller, kLeaderboardSize))
            rows.push_back({{"user_id", row.userId}, {"user_data", row.userData}, {"score", row.score}});
        return {{"leaderboard", std::move(rows)}};
    }

    json SubmitScore(const httplib::Request& req, int64_t caller) {
        const EventRecord event = EventFromPath(req);
        const auto score = ParseScore(RequiredField(req, kScore));
        if (!score)
            throw Refusal{400,
                          fmt::format("Field score is not a time from 0 to {} seconds", kMaxScoreSeconds),
                          kBadValue};
        const int64_t now = Now();
        // The start belongs to the event and the end does not: with times 100 to 200, 100 and 199
        // are accepted and 200 is refused. The same clock reading is stored with the score, so its
        // time lies within the event.
        if (now >= event.endAt || now < event.startAt)
            throw Refusal{400, "This event is not running", kEventEnded};
        store.SubmitScore(event.id, caller, *score, now);
        return json::object();
    }

    // Listing gifts also marks them as delivered, so the next call returns others. With 250
    // waiting, three calls give 100, 100 and 50, and a fourth an empty list.
    json Inbox(int64_t caller) {
        json gifts = json::array();
        for (const GiftRecord& gift : store.TakeGifts(caller, kGiftsPerListing)) {
            gifts.push_back(
                {{"friendship_id", gift.id},
                 {"title", gift.title},
                 {"body", gift.body},
                 {"items", json::array({{{"type", gift.type}, {"slug", gift.slug}, {"qty", gift.qty}}})}});
        }
        return {{"gifts", std::move(gifts)}, {"offers", json::array()}};
    }

    void SetUpRoutes() {
        http.Post("/users/register",
                  Route(false, [this](const auto& req, int64_t) { return Register(req); }));
        http.Post("/users/token",
                  Route(true, [this](const auto& req, int64_t user) { return PushToken(req, user); }));
        http.Post("/users/data",
                  Route(true, [this](const auto& req, int64_t user) { return UserData(req, user); }));
        http.Get("/events", Route(true, [this](const auto&, int64_t) { return Events(); }));
        // EventFromPath reads the group in the pattern as matches[1]. /events/7 gives "7", while
        // /events/7/x matches no route and ends as 404.
        http.Get(R"(/events/([^/]*))",
                 Route(true, [this](const auto& req, int64_t user) { return Leaderboard(req, user); }));
        http.Post(R"(/events/([^/]*))",
                  Route(true, [this](const auto& req, int64_t user) { return SubmitScore(req, user); }));
        http.Get("/inbox", Route(true, [this](const auto&, int64_t user) { return Inbox(user); }));

        // What the routes did not answer themselves (unknown paths, requests over the limits) still
        // gets the error form.
        http.set_error_handler(
            httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
                // The library calls this handler for refusals written by Route as well; those
                // already have a body and must keep it.
                if (!res.body.empty())
                    return httplib::Server::HandlerResponse::Unhandled;
                // A body, address or header block over the limits is bad input like any other.
                if (res.status == 413 || res.status == 414 || res.status == 431) {
                    Reply(res, 400, ErrorBody("Request too large", kRequestTooLarge));
                } else if (res.status == 404) {
                    Reply(res, 404, ErrorBody("Not found", 0));
                } else {
                    Reply(res, res.status, ErrorBody(res.status >= 500 ? "Server error" : "Bad request", 0));
                }
                return httplib::Server::HandlerResponse::Handled;
            }));
        http.set_exception_handler(
            [this](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
                std::string what = "unknown failure";
                try {
                    std::rethrow_exception(ep);
                } catch (const std::exception& e) {
                    what = e.what();
                } catch (...) {
                }
                Log(fmt::format("{} {} failed: {}", req.method, req.path, what));
                Reply(res, 500, ErrorBody("Server error", 0));
            });
        if (settings.log) {
            http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
                Log(fmt::format("{} {} {}", req.method, req.path, res.status));
            });
        }
    }
};

Server::Server(ServerSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

Server::~Server() {
    Stop();
}

// A second call while running only reports an error. Any other failure leaves the store closed and
// started false, so the caller has nothing to undo.
bool Server::Start(std::string& error) {
    Impl& s = *impl_;
    if (s.started) {
        error = "already started";
        return false;
    }
    try {
        if (s.settings.database.has_parent_path())
            std::filesystem::create_directories(s.settings.database.parent_path());
        s.store.Open(s.settings.database);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // A setting of 0 still gives one worker. The library owns the pool that the lambda returns and
    // deletes it.
    const size_t threads = std::max<size_t>(1, s.settings.threads);
    s.http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    s.http.set_payload_max_length(kMaxBodyBytes);
    s.http.set_read_timeout(5);
    s.http.set_write_timeout(5);
    // One request a connection: an idle kept-alive connection would hold Stop() for the whole
    // keep-alive wait. The wait still applies to a client that connects and says nothing.
    s.http.set_keep_alive_max_count(1);
    s.http.set_keep_alive_timeout(1);
    // Address reuse for quick restarts, but no port sharing: a second server on a taken port
    // must fail rather than quietly take half of the requests.
    s.http.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    s.SetUpRoutes();

    // Port 0 lets the system choose a free port, which Port() then reports. A failed bind leaves
    // -1 either way, so one test below covers both.
    if (s.settings.port == 0) {
        s.port = s.http.bind_to_any_port(s.settings.host);
    } else if (s.http.bind_to_port(s.settings.host, s.settings.port)) {
        s.port = s.settings.port;
    } else {
        s.port = -1;
    }
    if (s.port <= 0) {
        s.port = 0;
        s.store.Close();
        error = fmt::format("cannot listen on {}:{}", s.settings.host, s.settings.port);
        return false;
    }
    s.listenEnded = false;
    s.thread = std::thread([&s] {
        s.http.listen_after_bind();
        s.listenEnded = true;
    });
    // The socket accepts once bound; wait for the loop too, so that Stop() always reaches it.
    while (!s.http.is_running() && !s.listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!s.http.is_running()) {
        s.thread.join();
        s.store.Close();
        s.port = 0;
        error = "the server stopped at once";
        return false;
    }
    s.started = true;
    s.Log(fmt::format("listening on {}:{}", s.settings.host, s.port));
    return true;
}

int Server::Port() const {
    return impl_->started ? impl_->port : 0;
}

// The order matters: stop makes listen_after_bind return, the join waits for requests still being
// worked on, and only then may the store they use be closed. Without a running server this does
// nothing, so the destructor can always call it.
void Server::Stop() {
    Impl& s = *impl_;
    if (!s.started)
        return;
    s.http.stop();
    if (s.thread.joinable())
        s.thread.join();
    s.store.Close();
    s.started = false;
    s.port = 0;
}

// Works through a Store of its own, so it can run in another process beside the server. The checks
// of the gift's fields come before Open, which would create a missing file.
bool AddGift(const std::filesystem::path& database, const Gift& gift, std::string& error) {
    static constexpr std::string_view kTypes[] = {"Characters", "Guns", "Hoverboards", "Coins",
                                                  "Gems",       "XP",   "Tokens",      "Parachutes"};
    // These types name a thing and need a slug; the others are amounts and need a quantity above
    // 0. A type added here must be in kTypes too, or it is refused as unknown.
    static constexpr std::string_view kItemTypes[] = {"Characters", "Guns", "Hoverboards", "Parachutes"};
    // Exactly one of the two must be given. With neither, both sides are false; with both, both
    // sides are true; either way they are equal and the gift is refused.
    if (gift.everyone == !gift.userId.empty()) {
        error = "give either one user or everyone";
        return false;
    }
    if (std::find(std::begin(kTypes), std::end(kTypes), gift.type) == std::end(kTypes)) {
        error = fmt::format("unknown reward type '{}'", gift.type);
        return false;
    }
    const bool item =
        std::find(std::begin(kItemTypes), std::end(kItemTypes), gift.type) != std::end(kItemTypes);
    if (item && gift.slug.empty()) {
        error = fmt::format("a gift of {} needs the item's name as slug", gift.type);
        return false;
    }
    if (!item && gift.qty <= 0) {
        error = "the quantity must be above 0";
        return false;
    }
    if (gift.title.empty() || !IsPlainText(gift.title) || !IsPlainText(gift.body) ||
        !IsPlainText(gift.slug)) {
        error = "the title must be given, and title, body and slug must be plain text";
        return false;
    }
    try {
        Store store;
        store.Open(database);
        if (!store.AddGift(gift)) {
            error = fmt::format("no user '{}'", gift.userId);
            return false;
        }
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

} // namespace velmont
