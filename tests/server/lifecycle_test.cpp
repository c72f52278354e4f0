/*
 * Checks how the server starts and stops: promptly with a client attached, repeatedly on one
 * database, and with a reason when it can't start. The fixture's own server is already running
 * when a test begins, and the tests stop it, restart it or collide with it.
 */
#include "server_fixture.h"

#include <chrono>

namespace velmont_test {
namespace {

using LifecycleTest = ServerTest;

TEST_F(LifecycleTest, StopIsPromptWithAConnectionStillOpen) {
    const Player player = Register();
    httplib::Client client("127.0.0.1", server_->Port());
    // Keep-alive holds the socket open after the reply, so Stop meets a connection that is idle
    // but not closed.
    client.set_keep_alive(true);
    ASSERT_TRUE(client.Get("/inbox", {{"Authorization", "Bearer " + player.token}}));
    const auto before = std::chrono::steady_clock::now();
    StopServer();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    // No token is needed: even a 401 would count as a result, so false means that nothing
    // answered.
    EXPECT_FALSE(client.Get("/inbox"));
}

TEST_F(LifecycleTest, ServersStartAndStopOverAndOverOnOneFile) {
    const Player player = Register();
    for (int i = 0; i < 10; ++i) {
        StopServer();
        StartServer();
        ASSERT_EQ(Get("/inbox", player.token).status, 200) << i;
    }
}

TEST_F(LifecycleTest, StartSaysWhyItCannotServe) {
    velmont::ServerSettings taken;
    taken.database = database_;
    // The fixture's server still holds this port, so the second one can't bind it.
    taken.port = server_->Port();
    velmont::Server second(taken);
    std::string error;
    EXPECT_FALSE(second.Start(error));
    EXPECT_NE(error.find(std::to_string(taken.port)), std::string::npos) << error;
    EXPECT_EQ(second.Port(), 0);

    velmont::ServerSettings unreadable;
    unreadable.database = folder_ / "not-a-database";
    {
        std::FILE* file = std::fopen(unreadable.database.c_str(), "w");
        ASSERT_TRUE(file);
        std::fputs("this is no database, but a long enough text to be read as one's header at all", file);
        // Closing flushes the text to disk before the server opens the file.
        std::fclose(file);
    }
    velmont::Server third(unreadable);
    error.clear();
    EXPECT_FALSE(third.Start(error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace velmont_test
