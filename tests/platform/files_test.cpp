// The local sinks on disk: the capped log files, analytics, remote values, game services.

#include "engine/io/file_io.h"
#include "platform/capped_file.h"
#include "platform/local_analytics.h"
#include "platform/local_game_services.h"
#include "platform/local_remote_values.h"
#include "platform/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

// The outcome of the read is dropped, so a failed read shows only through the text the caller then
// looks for.
std::string Read(const std::filesystem::path& p) {
    std::string bytes;
    eng::ReadFile(p, bytes);
    return bytes;
}

TEST(CappedFile, StartsAgainPastItsCapKeepingOneOlderHalf) {
    platformtest::TempFolder dir;
    // The 30 lines come to 560 bytes with their newlines (10 of 18 and 20 of 19), so a cap of 100
    // makes the file start again several times.
    CappedFile file(dir.path / "log.txt", 100);
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(file.Append("line " + std::to_string(i) + " of the log"));
    EXPECT_LE(std::filesystem::file_size(file.File()), 100u);
    EXPECT_LE(std::filesystem::file_size(file.OldFile()), 100u);
    // The newest line must be in the current file, not the older one, and Append adds the newline
    // itself.
    EXPECT_NE(Read(file.File()).find("line 29 of the log\n"), std::string::npos);
    // The mask leaves the plain permission bits, which must be read and write for the owner and
    // nothing for group or others.
    EXPECT_EQ(std::filesystem::status(file.File()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(LocalAnalytics, WritesJsonLinesAndKeepsTheLastEventsForTheDriver) {
    platformtest::TempFolder dir;
    // The limit of two applies to the events held in memory. Of the three logged below, Recent
    // keeps Death and IsPotato, while Run is still the first line on disk.
    LocalAnalytics analytics(dir.path, {.maxFileBytes = 4096, .recentEvents = 2});
    analytics.LogEvent({"Run", {{"distance", int64_t{250}}, {"theme", std::string("Suburb")}}});
    analytics.LogEvent({"Death", {{"speed", 0.5}}});
    analytics.LogEvent({"IsPotato", {}});
    analytics.CrashException("Log: boom");

    ASSERT_EQ(analytics.Recent().size(), 2u);
    EXPECT_EQ(analytics.Recent().front().name, "Death");
    const std::string text = Read(analytics.EventFile().File());
    // Each event is one JSON object on its own line, so the text up to the first newline parses
    // alone.
    const auto first = nlohmann::json::parse(text.substr(0, text.find('\n')));
    EXPECT_EQ(first["event"], "Run");
    EXPECT_EQ(first["params"]["distance"], 250);
    EXPECT_EQ(first["params"]["theme"], "Suburb");
    EXPECT_NE(Read(analytics.CrashFile().File()).find("Log: boom"), std::string::npos);
}

TEST(LocalRemoteValues, AFetchAlwaysCompletes) {
    struct Case {
        const char* name;
        const char* file; // null: no file
        std::map<std::string, std::string> values;
        bool succeeds = true; // a file that cannot be read is a faulted fetch, still completed
    };
    // The lenient case has keys without quotes, and its values all come back as text: true as
    // "true", 90 as "90". The comma inside the quoted "a, b" does not end the value. A missing
    // file counts as a success with no values, a damaged one as a failure with none.
    const Case cases[] = {
        {"no file", nullptr, {}},
        {"lenient",
         "{UseNewDeathMenu: true, AdCooldown: 90, Tips: \"a, b\", Bands: 100}",
         {{"UseNewDeathMenu", "true"}, {"AdCooldown", "90"}, {"Tips", "a, b"}, {"Bands", "100"}}},
        {"damaged", "{UseNewDeathMenu: ", {}, false},
        {"not an object", "[1, 2]", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platformtest::TempFolder dir;
        if (c.file != nullptr) {
            ASSERT_TRUE(eng::WriteFileAtomically(dir.path / "remote_config.json", c.file).Ok());
        }
        LocalRemoteValues values(dir.path / "remote_config.json");
        int calls = 0;
        values.Fetch([&](const RemoteFetchResult& result) {
            EXPECT_EQ(result.status == RemoteFetchResult::Status::Success, c.succeeds);
            ++calls;
        });
        // Nothing is ticked or polled in between, so the callback has to run inside Fetch, and
        // exactly once.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(values.Values(), c.values);
    }
}

TEST(LocalGameServices, KeepsNothingUntilSignedInThenKeepsItAndTheSignInOnDisk) {
    platformtest::TempFolder dir;
    const auto file = dir.path / "game_services.json";
    {
        // The inner scope destroys this instance before the next one reads the same file, which
        // plays the part of a restart.
        LocalGameServices services(file);
        EXPECT_FALSE(services.UnlockAchievement("achievement_level_10"));
        EXPECT_FALSE(services.PostScore("leaderboard_leaderboard", 10));
        bool result = false;
        // SignIn only starts the process; the callback comes from Tick, so whatever it captures
        // has to live until then.
        services.SignIn([&](bool ok) { result = ok; });
        EXPECT_TRUE(services.SigningIn());
        services.Tick();
        EXPECT_TRUE(result);
        EXPECT_TRUE(services.SignedIn());
        EXPECT_TRUE(services.UnlockAchievement("achievement_level_10"));
        EXPECT_TRUE(services.PostScore("leaderboard_leaderboard", 500));
        // A lower score is accepted too, but the best stays at 500, as the second instance
        // confirms.
        EXPECT_TRUE(services.PostScore("leaderboard_leaderboard", 200));
    }
    LocalGameServices again(file);
    EXPECT_TRUE(again.SignedIn()) << "a sign-in lasts across restarts";
    EXPECT_TRUE(again.Unlocked("achievement_level_10"));
    EXPECT_EQ(again.Best("leaderboard_leaderboard"), 500);
    again.SignOut();
    // A third instance reads the file while the second still exists, so SignOut must have written
    // it at once and not on destruction.
    EXPECT_FALSE(LocalGameServices(file).SignedIn());
    again.Wipe();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(LocalGameServices, ADamagedFileIsSetAsideNotOverwritten) {
    platformtest::TempFolder dir;
    const auto file = dir.path / "game_services.json";
    // The array is never closed, so the file cannot be parsed. The service then starts empty, and
    // the unreadable file is kept under a new name.
    ASSERT_TRUE(eng::WriteFileAtomically(file, "{\"achievements\": [").Ok());
    LocalGameServices services(file);
    EXPECT_TRUE(services.Achievements().empty());
    EXPECT_TRUE(std::filesystem::exists(dir.path / "game_services.json.damaged-1"));
}

} // namespace
} // namespace fq
