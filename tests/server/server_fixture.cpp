/*
 * Runs a real server inside the test process and offers helpers that call it over loopback HTTP or
 * read its database file. The constructor makes a temporary folder and the clock, SetUp starts the
 * server, and the destructor stops it and removes the folder; in between, a test may stop and
 * start it again on the same file. The request helpers all go through Get and Post, which add the
 * token and turn the result into a Reply. The clock is an atomic shared with the server, so a test
 * can move time while it runs.
 */
#include "server_fixture.h"

#include <chrono>
#include <cstdlib>
#include <sqlite3.h>

namespace velmont_test {

int64_t Utc(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    // The chrono names are written in full because the parameters year, month and day hide them.
    // The date becomes whole days since 1970, so Utc(1970, 1, 2, 1) is 86400 + 3600 = 90000.
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return duration_cast<seconds>(date.time_since_epoch()).count() + hour * 3600 + minute * 60 + second;
}

// The clock starts on a Wednesday at noon, in the week from 28 December 2026 to 4 January 2027.
ServerTest::ServerTest() : clock_(std::make_shared<std::atomic<int64_t>>(Utc(2026, 12, 30, 12))) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmont-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the writable buffer, and every test gets its
    // own folder. Failure throws because a fatal assertion can't be used in a constructor.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    // Nothing here creates the data folder, so starting the server has to.
    database_ = folder_ / "data" / "velmont.sqlite";
}

void ServerTest::SetUp() {
    StartServer();
}

ServerTest::~ServerTest() {
    // The server has to let go of its files before the folder is removed. The error code keeps a
    // failed removal from throwing in a destructor.
    StopServer();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void ServerTest::StartServer() {
    velmont::ServerSettings settings;
    settings.database = database_;
    // The lambda holds its own reference to the clock, so the clock lives as long as the server
    // can ask for the time.
    settings.now = [clock = clock_] {
        return std::chrono::system_clock::time_point{std::chrono::seconds{clock->load()}};
    };
    server_ = std::make_unique<velmont::Server>(settings);
    std::string error;
    // A fatal failure leaves only this function; a test that called it directly carries on.
    ASSERT_TRUE(server_->Start(error)) << error;
    ASSERT_GT(server_->Port(), 0);
}

void ServerTest::StopServer() {
    // A repeated call finds no server and does nothing, so the destructor can follow a test that
    // has already stopped it.
    if (server_)
        server_->Stop();
    server_.reset();
}

namespace {

httplib::Headers Auth(const std::string& token) {
    if (token.empty())
        return {};
    return {{"Authorization", "Bearer " + token}};
}

Reply ToReply(const httplib::Result& result) {
    Reply reply;
    // With no answer the status stays 0, which differs from every HTTP status a test expects.
    if (!result)
        return reply;
    reply.status = result->status;
    reply.body = json::parse(result->body, nullptr, false);
    if (reply.body.is_discarded())
        reply.body = nullptr;
    return reply;
}

} // namespace

Reply ServerTest::Get(const std::string& path, const std::string& token) {
    // A new client for each call picks up the current port after a restart and lets several
    // threads send at once.
    httplib::Client client("127.0.0.1", server_->Port());
    return ToReply(client.Get(path, Auth(token)));
}

Reply ServerTest::Post(const std::string& path, const httplib::Params& form, const std::string& token) {
    httplib::Client client("127.0.0.1", server_->Port());
    return ToReply(client.Post(path, Auth(token), form));
}

Player ServerTest::Register() {
    const Reply reply = Post(
        "/users/register",
        {{"language_code", "GB"}, {"version", "1.0"}, {"package", "fq.test"}, {"utc_offset", "0h0m"}}, "");
    EXPECT_EQ(reply.status, 200);
    Player player;
    // On failure the player keeps empty strings; reading fields from a null body would throw.
    if (reply.status == 200) {
        player.id = reply.body.value("user_id", "");
        player.token = reply.body.value("access_token", "");
    }
    return player;
}

void ServerTest::SetName(const Player& player, const std::string& data) {
    EXPECT_EQ(Post("/users/data", {{"data", data}}, player.token).status, 200);
}

int ServerTest::SubmitScore(const Player& player, int64_t event, const std::string& score) {
    return Post("/events/" + std::to_string(event), {{"score", score}}, player.token).status;
}

json ServerTest::CurrentEvent(const Player& player) {
    const Reply reply = Get("/events", player.token);
    EXPECT_EQ(reply.status, 200);
    for (const json& event : reply.body.value("events", json::array()))
        if (event.value("slug", "") == "skydiving-weekly")
            return event;
    // A non-fatal failure, since the function still has to return a value.
    ADD_FAILURE() << "no weekly event";
    return json::object();
}

json ServerTest::Board(const Player& player, int64_t event) {
    const Reply reply = Get("/events/" + std::to_string(event), player.token);
    EXPECT_EQ(reply.status, 200);
    return reply.body.value("leaderboard", json::array());
}

int64_t ServerTest::Count(const std::string& sql) const {
    sqlite3* db = nullptr;
    // Stays -1 if the file can't be opened or the query fails, which no row count can equal.
    int64_t value = -1;
    if (sqlite3_open_v2(database_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        // Finalizing accepts the null left by a failed prepare, and has to come before the close.
        // The close runs even after a failed open, because SQLite usually still hands out a
        // handle.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

::testing::AssertionResult IsError(const Reply& reply, int status) {
    if (reply.status != status)
        return ::testing::AssertionFailure() << "status " << reply.status << ", not " << status;
    // The checks run in this order because looking up a missing key in a const object is
    // undefined.
    if (!reply.body.is_object() || !reply.body.contains("message") || !reply.body["message"].is_string())
        return ::testing::AssertionFailure() << "not the error form: " << reply.body.dump();
    return ::testing::AssertionSuccess();
}

} // namespace velmont_test
