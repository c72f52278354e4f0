// The backend client against a canned server: how statuses and bodies become errors, the shapes
// of replies it accepts, what it sends, when the token travels, and that a silent server or a
// redirect ends in a failure instead of a wait or a hop.
#include "canned_server.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "online/backend/velmont.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace fq {
namespace {

// Sends real requests through the backend client and checks what its callbacks receive and what
// the server saw. A call becomes a routine on the pumped engine's host, the HTTP client carries it
// over the loopback, and the answer arrives while frames are pumped. Account, Event and Inbox
// share one VelmontClient, so its address, token, timeout and clock hold for all three. A canned
// reply has to be in place before the call that it answers. The tests of the offset text and of
// where the token may travel need no server.
struct ClientTest : ::testing::Test {
    test::CannedServer server;
    test::PumpedEngine pump;
    eng::SimulatedClock clock{eng::MakeCalendarTime(2026, 1, 1, 12, 0)};
    VelmontClient client;
    // The three services are built from the client, so it must be declared above them: members are
    // constructed in the order of their declaration.
    backend::Account account{client};
    backend::Event events{client};
    backend::Inbox inbox{client};

    ClientTest() {
        client.SetTransport(&pump.http, &clock);
        // The endpoint ends in a slash here, yet the server must see "/events". A doubled slash
        // would match no canned route and be answered with 404.
        client.SetApiEndpoint(server.Url() + "/");
    }

    // What one call delivered, copied out of the callback's pointers. A null pointer leaves its
    // optional empty, and called tells an answer from no answer at all.
    struct ListResult {
        bool called = false;
        std::optional<std::vector<EventResource>> events;
        std::optional<RequestError> error;
    };
    // Sends GET /events and pumps frames until the callback has run, for at most five seconds of
    // real time. Running out of time records a failure but does not end the test; the result then
    // has called still false.
    ListResult ListEvents() {
        ListResult result;
        pump.host->StartRoutine(
            events.List([&result](const std::vector<EventResource>* list, const RequestError* e) {
                result.called = true;
                if (list)
                    result.events = *list;
                if (e)
                    result.error = *e;
            }));
        EXPECT_TRUE(pump.PumpUntil([&] { return result.called; }));
        return result;
    }
    std::optional<RequestError> Send(eng::Routine routine, const bool& called,
                                     const std::optional<RequestError>& e) {
        pump.host->StartRoutine(std::move(routine));
        EXPECT_TRUE(pump.PumpUntil([&] { return called; }));
        return e;
    }
};

TEST_F(ClientTest, StatusesAndBodiesBecomeTheirErrors) {
    struct Case {
        int status;
        std::string body;
        ErrorType type;
        std::string message;
        int code;
    };
    // In these rows 400, 401 and 404 have error types of their own, and the other statuses end as
    // ServerError. Message and code come from a JSON object, where a missing or null field gives
    // "" and 0. A body that is a JSON string gives "Unknown", and one that does not parse gives
    // "Invalid JSON" even with status 200.
    const Case cases[] = {
        {400, R"({"message":"bad","code":7})", ErrorType::InputError, "bad", 7},
        {401, "{}", ErrorType::Unauthorized, "", 0},
        {403, R"({"message":"no"})", ErrorType::ServerError, "no", 0},
        {404, R"({"message":null,"code":null})", ErrorType::NotFound, "", 0},
        {500, R"("oops")", ErrorType::ServerError, "Unknown", 0},
        {503, "[]", ErrorType::ServerError, "", 0},
        {500, "<html>", ErrorType::ServerError, "Invalid JSON", 0},
        {200, "not json", ErrorType::ServerError, "Invalid JSON", 0},
    };
    for (const Case& c : cases) {
        // Replaces the reply of the round before, since the server keeps one reply for each route.
        server.Reply("GET /events", {c.status, c.body, {}});
        const ListResult result = ListEvents();
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        EXPECT_FALSE(result.events);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->Type(), c.type);
        EXPECT_EQ(result.error->Message(), c.message);
        EXPECT_EQ(result.error->code, c.code);
    }
}

TEST_F(ClientTest, EventListsOfEveryShape) {
    struct Case {
        std::string body;
        std::optional<size_t> count; // nothing: a ServerError "Invalid JSON"
    };
    // A missing "events" and a bare empty array both count as an empty list. An "events" that is
    // no array, a top level that is text or null, or one element that is no object fails the whole
    // reply.
    const Case cases[] = {
        {R"({"events":[]})", 0},
        {"{}", 0},
        {"[]", 0},
        {R"({"events":5})", std::nullopt},
        {R"("text")", std::nullopt},
        {"null", std::nullopt},
        {R"({"events":[1]})", std::nullopt},
        {R"({"events":[{"id":1},{"id":2}]})", 2},
    };
    for (const Case& c : cases) {
        server.Reply("GET /events", {200, c.body, {}});
        const ListResult result = ListEvents();
        SCOPED_TRACE(c.body);
        // Asks whether a count is given, not whether it is above zero: the rows with 0 expect an
        // empty list and take this branch.
        if (c.count) {
            ASSERT_TRUE(result.events);
            EXPECT_EQ(result.events->size(), *c.count);
            EXPECT_FALSE(result.error);
        } else {
            EXPECT_FALSE(result.events);
            ASSERT_TRUE(result.error);
            EXPECT_EQ(result.error->Type(), ErrorType::ServerError);
            EXPECT_EQ(result.error->Message(), "Invalid JSON");
        }
    }
}

TEST_F(ClientTest, EventsReadTheirFieldsAndABadDateSpoilsOnlyItself) {
    // Dates that name a zone are moved to this offset, so the expected times below depend on it.
    clock.SetUtcOffset(eng::TimeSpan::FromHours(1));
    // Loosely typed on purpose: an id as text and as a fraction, a quantity and a score as text, a
    // user id as a number, and dates in three notations.
    server.Reply("GET /events", {200,
                                 R"({"events":[
        {"id":"12","start_date":"2026-01-05T00:00:00Z","end_date":"next week","slug":"skydiving-weekly",
         "title":"Dive","app_data":{"k":1},"items":[{"range_type":1,"boundary":3,"items":[{"type":"Coins","qty":"50.9"}]}],
         "default_entries":[{"user_id":7,"user_data":"bob;5","score":83.25},{"user_id":"x","score":"90"}]},
        {"id":13.7,"start_date":"05/01/2026 10:00","end_date":"2026-01-12T09:30:00+02:00","slug":null}]})",
                                 {}});
    const ListResult result = ListEvents();
    ASSERT_TRUE(result.events);
    ASSERT_EQ(result.events->size(), 2u);
    const EventResource& dive = (*result.events)[0];
    EXPECT_EQ(dive.id, 12);
    EXPECT_EQ(dive.startDate, eng::DateTime::FromParts(2026, 1, 5, 1, 0)); // UTC to the device's zone
    // "next week" cannot be read as a date, so this one field falls back to Min while the rest of
    // the event is kept.
    EXPECT_EQ(dive.endDate, eng::DateTime::Min());
    EXPECT_EQ(dive.slug, "skydiving-weekly");
    EXPECT_EQ(dive.title, "Dive");
    // The nested object is not taken apart but handed on as JSON text.
    EXPECT_EQ(dive.appData, R"({"k":1})");
    ASSERT_EQ(dive.rewards.size(), 1u);
    EXPECT_EQ(dive.rewards[0].rangeType, EventRewardRange::PositionExact);
    // "50.9" is cut to 50, not rounded to 51.
    EXPECT_EQ(dive.rewards[0].items[0].qty, 50);
    ASSERT_EQ(dive.defaultEntries.size(), 2u);
    EXPECT_EQ(dive.defaultEntries[0].userId, "7");
    EXPECT_EQ(dive.defaultEntries[0].userData, "bob;5");
    EXPECT_FLOAT_EQ(dive.defaultEntries[0].score, 83.25f);
    EXPECT_EQ(dive.defaultEntries[1].userData, "");
    EXPECT_FLOAT_EQ(dive.defaultEntries[1].score, 90.0f);
    const EventResource& other = (*result.events)[1];
    EXPECT_EQ(other.id, 13);
    // The day comes before the month here, and a date without a zone is taken as it stands: 10:00
    // stays 10:00.
    EXPECT_EQ(other.startDate, eng::DateTime::FromParts(2026, 1, 5, 10, 0));
    // 09:30 at +02:00 is 07:30 UTC, and the device's offset of one hour makes it 08:30.
    EXPECT_EQ(other.endDate, eng::DateTime::FromParts(2026, 1, 12, 8, 30));
    // A null slug reads as the word "null", unlike a null error message, which reads as empty.
    EXPECT_EQ(other.slug, "null");
}

TEST_F(ClientTest, AnInboxFailsWholeOnAnOfferThatIsNotAnObject) {
    struct Result {
        bool called = false;
        std::optional<size_t> gifts;
        std::vector<IapOfferResource> offers;
        std::optional<RequestError> error;
    };
    const auto list = [this] {
        Result result;
        pump.host->StartRoutine(
            inbox.List([&result](const std::vector<GiftResource>* gifts,
                                 const std::vector<IapOfferResource>* offers, const RequestError* e) {
                result.called = true;
                if (gifts)
                    result.gifts = gifts->size();
                if (offers)
                    result.offers = *offers;
                if (e)
                    result.error = *e;
            }));
        EXPECT_TRUE(pump.PumpUntil([&] { return result.called; }));
        return result;
    };
    server.Reply("GET /inbox",
                 {200, R"({"gifts":[{"title":"G","items":[]}],"offers":[{"id":1,"offer":null}]})", {}});
    Result result = list();
    // The gift in the same reply was well formed, but one bad offer withholds it too.
    EXPECT_FALSE(result.gifts);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->Type(), ErrorType::ServerError);
    EXPECT_EQ(result.error->Message(), "Offer missing");

    // This offer has no "offer" key at all, which is accepted and leaves its fields at "" and 0.
    // Only a key that is there without holding an object, like the null above, fails the inbox.
    server.Reply(
        "GET /inbox",
        {200, R"({"gifts":[{"title":"G","data":{"type":"t"}}],"offers":[{"id":4,"items":[]}]})", {}});
    result = list();
    EXPECT_EQ(result.gifts, 1u);
    ASSERT_EQ(result.offers.size(), 1u);
    EXPECT_EQ(result.offers[0].id, 4);
    EXPECT_EQ(result.offers[0].iapSku, "");
    EXPECT_EQ(result.offers[0].duration, 0);

    // A status error too comes back as a ServerError with code 0.
    server.Reply("GET /inbox", {400, R"({"message":"bad","code":9})", {}});
    result = list();
    ASSERT_TRUE(result.error);
    // GET /events turns such a reply into an InputError with its code; the inbox passes on the
    // message alone.
    EXPECT_EQ(result.error->Type(), ErrorType::ServerError);
    EXPECT_EQ(result.error->Message(), "bad");
    EXPECT_EQ(result.error->code, 0);
}

TEST_F(ClientTest, FormsCarryTheirFieldsAndTheTokenOnlyOnceSet) {
    clock.SetUtcOffset(eng::TimeSpan::FromMinutes(-210));
    server.Reply("POST /users/register", {200, R"({"user_id":"u1","access_token":"tok"})", {}});
    std::optional<UserResource> user;
    bool called = false;
    const auto registered = [&](const UserResource* u, const RequestError*) {
        called = true;
        if (u)
            user = *u;
    };
    pump.host->StartRoutine(account.Register("GB", "1.0.0", "com.example", registered));
    ASSERT_TRUE(pump.PumpUntil([&] { return called; }));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, "u1");
    EXPECT_EQ(user->accessToken, "tok");
    // Without this reset the next PumpUntil would find its condition already true and return
    // before the second registration was answered.
    called = false;
    pump.host->StartRoutine(account.Register("GB", "1.0.0", "com.example", "push", registered));
    ASSERT_TRUE(pump.PumpUntil([&] { return called; }));

    // The first reply already carried this token, yet the second registration must go without it:
    // registering through Account does not put the token on the client.
    client.SetAccessToken("tok");
    bool posted = false;
    const auto done = [&](const RequestError*) { posted = true; };
    // Both values are exact as floats, so the text can be compared exactly; 90 must go out without
    // a decimal part.
    for (const float score : {83.25f, 90.0f}) {
        posted = false;
        pump.host->StartRoutine(events.SubmitScore(3, score, done));
        ASSERT_TRUE(pump.PumpUntil([&] { return posted; }));
    }

    const std::vector<test::SeenRequest> seen = server.Seen();
    // Each call was waited for before the next began, so the server's record is in the order of
    // the calls and can be read by index.
    ASSERT_EQ(seen.size(), 4u);
    // Comparing the raw body also fixes the order of the fields and shows that fcm_token is left
    // out when no push token is given.
    EXPECT_EQ(seen[0].body, "language_code=GB&version=1.0.0&package=com.example&utc_offset=-3h-30m");
    EXPECT_EQ(seen[1].body,
              "language_code=GB&version=1.0.0&package=com.example&utc_offset=-3h-30m&fcm_token=push");
    EXPECT_EQ(seen[0].authorization, "");
    EXPECT_EQ(seen[1].authorization, "");
    EXPECT_EQ(seen[2].path, "/events/3");
    EXPECT_EQ(seen[2].form.at("score"), "83.25");
    EXPECT_EQ(seen[3].form.at("score"), "90");
    EXPECT_EQ(seen[2].authorization, "Bearer tok");
    EXPECT_EQ(seen[3].authorization, "Bearer tok");
}

TEST(VelmontAccount, TheUtcOffsetIsTheStandardOffsetsHoursAndMinutes) {
    EXPECT_EQ(backend::Account::UtcOffsetText(eng::TimeSpan{}), "0h0m");
    EXPECT_EQ(backend::Account::UtcOffsetText(eng::TimeSpan::FromHours(1)), "1h0m");
    EXPECT_EQ(backend::Account::UtcOffsetText(eng::TimeSpan::FromMinutes(330)), "5h30m");
    // -210 minutes are -3 hours and -30 minutes, so both parts carry the sign.
    EXPECT_EQ(backend::Account::UtcOffsetText(eng::TimeSpan::FromMinutes(-210)), "-3h-30m");
}

TEST(VelmontClientToken, TravelsOnlyOverHttpsOrToThisMachine) {
    VelmontClient client;
    client.SetAccessToken("tok");
    // The scheme is compared without regard to case and the host as a whole: 127.0.0.1.example.com
    // only begins like the loopback address and gets no token. Over ftp even the loopback gets
    // none.
    const std::pair<const char*, bool> cases[] = {
        {"https://api.example.com", true},
        {"HTTPS://api.example.com/v1", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:9", true},
        {"http://[::1]:9/", true},
        {"http://api.example.com", false},
        {"http://127.0.0.1.example.com", false},
        {"ftp://127.0.0.1", false},
    };
    for (const auto& [url, carries] : cases) {
        // The token was set once, before any address, so whether it travels has to be decided
        // again for the address in force.
        client.SetApiEndpoint(url);
        // Get only builds the request, which is why no transport is needed here.
        const eng::HttpRequest request = client.Get("events");
        bool hasHeader = false;
        for (const auto& [name, value] : request.headers)
            hasHeader |= name == "Authorization" && value == "Bearer tok";
        EXPECT_EQ(hasHeader, carries) << url;
    }
}

TEST_F(ClientTest, DebugLoggingNeverShowsTheToken) {
    server.Reply("POST /users/register", {200, R"({"user_id":"u1","access_token":"s3cr3t-t0ken"})", {}});
    // Declared before the subscription, because the listener writes into it and locals are
    // destroyed in reverse order.
    std::vector<std::string> lines;
    const eng::Subscription listening =
        eng::Log::Written().Subscribe([&lines](const eng::LogMessage& m) { lines.push_back(m.text); });
    client.SetDebugMode(true);
    bool called = false;
    pump.host->StartRoutine(
        account.Register("GB", "1", "p", [&](const UserResource*, const RequestError*) { called = true; }));
    ASSERT_TRUE(pump.PumpUntil([&] { return called; }));
    ASSERT_FALSE(lines.empty()); // the reply was logged ...
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("s3cr3t-t0ken"), std::string::npos) << line; // ... without the token
}

TEST_F(ClientTest, ARedirectIsAFailureAndIsNotFollowed) {
    server.Reply("GET /events", {302, "", server.Url() + "/elsewhere"});
    // The target would answer with a valid list, so following the redirect would show up as a
    // success and as a request counted there.
    server.Reply("GET /elsewhere", {200, R"({"events":[]})", {}});
    const ListResult result = ListEvents();
    EXPECT_FALSE(result.events);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->Type(), ErrorType::ServerError);
    EXPECT_EQ(server.Count("GET", "/elsewhere"), 0u);
}

TEST_F(ClientTest, ASilentServerTimesOutAsANetworkError) {
    // A socket that accepts connections and never answers.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system pick a free one; getsockname reads it back below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Listening is enough: the system completes connections into the backlog although accept is
    // not called, so the client connects and then waits for a reply.
    ASSERT_EQ(::listen(fd, 4), 0);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    client.SetApiEndpoint("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    // Far below the five seconds that ListEvents waits, so it is the client's own timeout that
    // ends the call.
    client.SetRequestTimeout(0.3);
    const ListResult result = ListEvents();
    ::close(fd);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->Type(), ErrorType::NetworkError);
}

} // namespace
} // namespace fq
