/*
 * Exercises registration, token checks, token storage and parallel requests over real HTTP,
 * against a server that the fixture starts afresh for each test. Outcomes are read from two sides:
 * the reply that came back, and the rows that Count finds in the database file. Accounts live in
 * that file, so a test can stop the server, start another on the same file and go on with the same
 * token.
 */
#include "server_fixture.h"

#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace velmont_test {
namespace {

using AccountsTest = ServerTest;

TEST_F(AccountsTest, RegistrationGivesATokenThatOpensTheRoutes) {
    const Reply reply = Post("/users/register",
                             {{"language_code", "GB"},
                              {"version", "2.1"},
                              {"package", "fq.app"},
                              {"utc_offset", "-3h-30m"},
                              {"fcm_token", "push-1"}},
                             "");
    ASSERT_EQ(reply.status, 200);
    const std::string token = reply.body.value("access_token", "");
    EXPECT_FALSE(reply.body.value("user_id", "").empty());
    EXPECT_EQ(token.size(), 64u); // 32 random bytes
    EXPECT_EQ(Get("/events", token).status, 200);
    EXPECT_EQ(Get("/inbox", token).status, 200);
    EXPECT_EQ(Post("/users/token", {{"fcm_token", "push-2"}, {"old_token", "push-1"}}, token).status, 200);
    // One row has to match all five values, so this checks the fields stored at registration and
    // also that push-2 has replaced push-1.
    EXPECT_EQ(Count("SELECT count(*) FROM users WHERE language_code = 'GB' AND version = '2.1' AND "
                    "package = 'fq.app' AND utc_offset = '-3h-30m' AND fcm_token = 'push-2'"),
              1);

    const Player other = Register();
    EXPECT_NE(other.token, token);
    EXPECT_NE(other.id, reply.body.value("user_id", ""));
}

TEST_F(AccountsTest, EveryRouteButRegistrationWantsAKnownToken) {
    const Player player = Register();
    SetName(player, "Kept;3");
    // CurrentEvent returns an empty object when it finds no event; the id is then null and its
    // conversion to an integer throws, which ends the test here.
    const int64_t event = CurrentEvent(player)["id"];
    const std::string eventPath = "/events/" + std::to_string(event);

    struct Route {
        bool post;
        std::string path;
        httplib::Params form;
    };
    const std::vector<Route> routes = {
        {true, "/users/data", {{"data", "Mallory;99"}}}, // the game's first, tokenless call
        {true, "/users/token", {{"fcm_token", "x"}}},
        {false, "/events", {}},
        {false, eventPath, {}},
        {true, eventPath, {{"score", "10"}}},
        {false, "/inbox", {}},
    };
    std::string unknown = player.token;
    // Changes one character to a different one and keeps the length, so the token is well formed
    // but unknown: a leading 'a' becomes 'b', and anything else becomes 'a'.
    unknown[0] = unknown[0] == 'a' ? 'b' : 'a';
    // In order: no header, an unknown token, a token one character short, the scheme alone,
    // another scheme, and the token without a scheme. Six forms on six routes make 36 requests.
    const std::vector<httplib::Headers> refused = {
        {},
        {{"Authorization", "Bearer " + unknown}},
        {{"Authorization", "Bearer " + player.token.substr(1)}},
        {{"Authorization", "Bearer"}},
        {{"Authorization", "Basic " + player.token}},
        {{"Authorization", player.token}},
    };
    // A plain client is used because the fixture's Get and Post can send only a Bearer header or
    // none.
    httplib::Client client("127.0.0.1", server_->Port());
    for (const Route& route : routes) {
        for (const httplib::Headers& headers : refused) {
            const auto result =
                route.post ? client.Post(route.path, headers, route.form) : client.Get(route.path, headers);
            ASSERT_TRUE(result) << route.path;
            Reply reply{result->status, json::parse(result->body, nullptr, false)};
            EXPECT_TRUE(IsError(reply, 401)) << route.path << " with " << headers.size() << " headers";
        }
    }
    // The refused forms hold usable values, such as a score of 10, so an unchanged database shows
    // that the token is checked before anything is written.
    EXPECT_EQ(Count("SELECT count(*) FROM scores"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM users WHERE user_data = 'Kept;3' AND fcm_token = ''"), 1);
}

TEST_F(AccountsTest, TokensAreStoredHashedAndOutliveARestart) {
    const Player player = Register();
    StopServer();

    std::string stored;
    // Every file beside the database is read too, because SQLite can keep recent pages in journal
    // files next to it.
    for (const auto& entry : std::filesystem::directory_iterator(database_.parent_path())) {
        std::ifstream file(entry.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Without this, an empty read would let both searches below pass.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(player.token), std::string::npos);
    // A 16-character prefix also catches a token that was stored cut short.
    EXPECT_EQ(stored.find(player.token.substr(0, 16)), std::string::npos);

    StartServer();
    EXPECT_EQ(Get("/inbox", player.token).status, 200);
    SetName(player, "Back;2");
    EXPECT_EQ(Count("SELECT count(*) FROM users WHERE user_data = 'Back;2'"), 1);
}

TEST_F(AccountsTest, RequestsFromManyThreadsAtOnceAllLand) {
    constexpr int kThreads = 6;
    constexpr int kScores = 10;
    // This player only looks up the event, so that all threads submit to the same one; it adds no
    // score row.
    const Player first = Register();
    const int64_t event = CurrentEvent(first)["id"];
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes it. The other captures
        // are references, which stay valid because all threads are joined before the test returns.
        threads.emplace_back([&, t] {
            const Player player = Register();
            for (int i = 0; i < kScores; ++i)
                if (SubmitScore(player, event, std::to_string(100 - i - t)) != 200)
                    ++failures;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    // Sixty submissions leave six rows, one for each player.
    EXPECT_EQ(Count("SELECT count(*) FROM scores"), kThreads);
    // Each thread's best is its last and lowest time, 100 - (kScores - 1) - t.
    int64_t bests = 0;
    // Thread 0 sends 100 down to 91 and thread 5 sends 95 down to 86, so the sum is 91 + 90 + 89 +
    // 88 + 87 + 86 = 531. A lost or misplaced best changes it.
    for (int t = 0; t < kThreads; ++t)
        bests += 100 - (kScores - 1) - t;
    EXPECT_EQ(Count("SELECT CAST(sum(score) AS INTEGER) FROM scores"), bests);
}

} // namespace
} // namespace velmont_test
