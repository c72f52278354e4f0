// The main-thread queue, programs started by argument vector, and the crash logger (against a
// canned endpoint on a loopback port).

#include "engine/core/log.h"
#include "engine/io/http_client.h"
#include "online/backend/canned_server.h"
#include "platform/local_analytics.h"
#include "platform/main_thread_queue.h"
#include "platform/native_utilities.h"
#include "platform/process_launcher.h"
#include "platform/remote_crash_logger.h"
#include "platform/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace fq {
namespace {

using Argv = std::vector<std::string>;

// Thread a queues 0 to 499 and thread b 10000 to 10499, so a value alone tells which thread added
// it. Order is checked within each producer only, because the interleaving of the two is up to the
// scheduler.
TEST(MainThreadQueue, ActionsFromTwoThreadsAllRunOnceInTheirOrder) {
    MainThreadQueue queue;
    std::vector<int> ran; // touched on this thread only
    constexpr int kEach = 500;
    auto producer = [&](int base) {
        for (int i = 0; i < kEach; ++i)
            queue.Add([&ran, base, i] { ran.push_back(base + i); });
    };
    std::thread a(producer, 0), b(producer, 10000);
    int total = 0;
    // RunPending returns how many actions it ran, and the loop drains while both producers are
    // still adding. A lost action would keep the total below 1000 and the loop running, rather
    // than fail an expectation.
    while (total < 2 * kEach)
        total += queue.RunPending();
    a.join();
    b.join();
    ASSERT_EQ(ran.size(), 2u * kEach);
    // Both start one below their producer's first value, so the first checks expect 0 and 10000.
    // Together with the size check, the step of one rules out a skipped, repeated or swapped
    // action.
    int lastA = -1, lastB = 9999;
    for (const int v : ran) {
        int& last = v < 10000 ? lastA : lastB;
        EXPECT_EQ(v, last + 1);
        last = v;
    }
}

TEST(MainThreadQueue, AnActionAddedWhileRunningWaitsForTheNextFrame) {
    MainThreadQueue queue;
    int second = 0;
    // The outer action calls Add while RunPending is executing it, so the queue has to accept
    // additions from inside an action and still leave them out of the current batch, which is why
    // the first count is 1.
    queue.Add([&] { queue.Add([&] { ++second; }); });
    EXPECT_EQ(queue.RunPending(), 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(queue.RunPending(), 1);
    EXPECT_EQ(second, 1);
}

TEST(NativeUtilities, OpensOnlyPlainAddressesAsOneArgument) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://fernquill.example/privacy", true},
        {"market://details?id=x", true},
        {"https://a.example/x;rm -rf ~", false}, // a blank
        {"https://a.example/$(reboot)", true},   // no shell: only ever one argument
        {"--help", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://a.example/\nb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // A new launcher for each case, so that its list of spawned commands holds this address
        // alone or nothing.
        RecordingProcessLauncher launcher;
        NativeUtilities native(launcher, {});
        EXPECT_EQ(native.OpenAddress(c.address), c.opened);
        if (c.opened) {
            ASSERT_EQ(launcher.spawned.size(), 1u);
            // The address travels as one element of the argument vector, so characters a shell
            // would expand, as in $(reboot), reach the program as plain text.
            EXPECT_EQ(launcher.spawned[0], (Argv{"xdg-open", c.address}));
        } else {
            EXPECT_TRUE(launcher.spawned.empty());
        }
    }
}

TEST(NativeUtilities, StorePagesAndRating) {
    RecordingProcessLauncher launcher;
    NativeSettings settings;
    settings.packageId = "com.fernquill.game";
    NativeUtilities native(launcher, settings);
    EXPECT_TRUE(native.OpenStoreToApp("x"));
    // Opening another app's page, here "x", must not count as rating; only OpenStoreToRate sets
    // the flag, and it takes the id from the settings.
    EXPECT_FALSE(native.HasRated());
    EXPECT_TRUE(native.OpenStoreToRate());
    EXPECT_TRUE(native.HasRated());
    EXPECT_EQ(launcher.spawned, (std::vector<Argv>{{"xdg-open", "market://details?id=x"},
                                                   {"xdg-open", "market://details?id=com.fernquill.game"}}));
}

TEST(NativeUtilities, RestartSavesFirstThenRunsItselfWithItsOwnArguments) {
    RecordingProcessLauncher launcher;
    NativeSettings settings;
    settings.arguments = {"--data-dir", "/tmp/my data", "--driver"};
    NativeUtilities native(launcher, settings);
    // 99 is a size the list cannot have here, so the later check for 0 fails both when the handler
    // did not run and when it ran after the program was replaced.
    size_t replacedWhenSaving = 99;
    auto saving = native.beforeRestart.Subscribe([&] { replacedWhenSaving = launcher.replaced.size(); });
    EXPECT_TRUE(native.RestartApplication());
    EXPECT_EQ(replacedWhenSaving, 0u);
    // The settings' arguments follow the program path unchanged. "/tmp/my data" stays a single
    // argument in spite of its blank, because no command line is joined and split again.
    EXPECT_EQ(launcher.replaced,
              (std::vector<Argv>{{"/proc/self/exe", "--data-dir", "/tmp/my data", "--driver"}}));
}

TEST(NativeUtilities, VibrationIsReportedWithItsStrengthClamped) {
    RecordingProcessLauncher launcher;
    NativeUtilities native(launcher, {});
    std::vector<std::pair<float, int>> got;
    auto sub = native.vibrated.Subscribe([&](float s, int k) { got.emplace_back(s, k); });
    native.Vibrate(0.1f, 80);
    native.Vibrate(0.2f, 900);
    // 80 passes through, while 900 is cut to 255, the upper limit. The float is handed on as it
    // was given.
    EXPECT_EQ(got, (std::vector<std::pair<float, int>>{{0.1f, 80}, {0.2f, 255}}));
}

// Spawn itself has to report a program that cannot be found, not merely that a process was begun.
// An empty vector names no program and is refused as well.
TEST(SystemProcessLauncher, ReportsWhetherTheProgramStarted) {
    SystemProcessLauncher launcher;
    EXPECT_TRUE(launcher.Spawn({"true"}));
    EXPECT_FALSE(launcher.Spawn({"fernquill-no-such-program"}));
    EXPECT_FALSE(launcher.Spawn({}));
}

// A crash logger listening to the real log, with a client whose network is off.
struct CrashLoggerTest : ::testing::Test {
    // Declared first because the analytics below are built from its path, and destroyed last, so
    // the folder is still there while they are in use.
    platformtest::TempFolder dir;
    LocalAnalytics reports{dir.path};
    eng::HttpClient http;
    std::vector<std::string> logged;
    // The handler writes into the vector above. Members are destroyed in reverse order, so the
    // subscription goes before the vector it appends to.
    eng::Subscription listen =
        eng::Log::Written().Subscribe([this](const eng::LogMessage& m) { logged.push_back(m.text); });
    CrashLoggerTest() { http.SetNetworkEnabled(false); }
};

TEST_F(CrashLoggerTest, EachDistinctErrorOnceAndNothingElse) {
    RemoteCrashLogger logger({}, &http, &reports);
    logger.HandleLog({eng::LogLevel::Error, "Pool:: empty"}, "at A");
    // The stack differs but the text is the same, so this counts as a repeat: the text alone
    // decides whether an error is distinct. Of the levels tried here, Error and Exception are
    // reported, Warning and Info are not.
    logger.HandleLog({eng::LogLevel::Error, "Pool:: empty"}, "at B");
    logger.HandleLog({eng::LogLevel::Warning, "Pool:: low"});
    logger.HandleLog({eng::LogLevel::Info, "Pool:: fine"});
    logger.HandleLog({eng::LogLevel::Exception, "Track:: bad tile"});
    EXPECT_EQ(logger.Sent(), (std::vector<std::string>{"Pool:: empty", "Track:: bad tile"}));
    EXPECT_EQ(http.Pending(), 0u) << "no address: nothing leaves the machine";
}

TEST_F(CrashLoggerTest, FormFieldsInOrderWithTheDumpCutTo9999) {
    CrashLoggerSettings settings{"https://crash.example", "Ab3dEf6hIj9k", "1.2", "Type: Desktop Model: Test"};
    RemoteCrashLogger logger(settings, &http, &reports);
    // Blanks become plus signs and reserved characters percent codes. Without that, the "&b="
    // inside the dump would read as the start of another field.
    EXPECT_EQ(logger.FormBody("Error", "Log: a&b=c"),
              "token=Ab3dEf6hIj9k&os=Linux&title=Fernquill+Error&version=1.2&device=Type%3A+Desktop+Model%3A+"
              "Test&dump=Log%3A+a%26b%3Dc");
    // The two lengths sit on either side of the limit: 9999 is kept whole and 10000 loses one
    // character. An x needs no encoding, so the encoded length equals the length of the dump.
    for (const size_t length : {9999u, 10000u}) {
        const std::string body = logger.FormBody("Error", std::string(length, 'x'));
        // The 5 is the length of "dump=". The dump is the last field, so whatever follows it to
        // the end of the body belongs to it.
        EXPECT_EQ(body.size() - body.find("dump=") - 5, 9999u);
    }
}

TEST_F(CrashLoggerTest, PostsOnlyWhenConfiguredAndNeverLogsTheToken) {
    CrashLoggerSettings settings{"https://crash.example", "Ab3dEf6hIj9k", "1.2"};
    RemoteCrashLogger logger(settings, &http, &reports);
    logger.Start(true);
    ASSERT_TRUE(logger.Listening());
    eng::Log::Error("Run:: something broke");
    // Logging an error only queues the post; it makes no progress until Poll is called.
    EXPECT_EQ(http.Pending(), 1u);
    http.Poll(); // fails at once: the network is off; the failure is reported once too
    // The first entry is the error itself, the second the report of its failed post. A further
    // failure would carry a text already in the list, which keeps failure reports from feeding
    // themselves.
    EXPECT_EQ(logger.Sent().size(), 2u);
    EXPECT_EQ(logger.Sent()[1].rfind("Remote Logger Error: ", 0), 0u);
    http.Poll();
    EXPECT_EQ(logger.Sent().size(), 2u) << "the same failure text is never posted twice";
    // The fixture's listener collected what was logged during the test, the failure message
    // included, so this covers the lines the logger wrote itself.
    for (const std::string& line : logged)
        EXPECT_EQ(line.find(settings.token), std::string::npos) << line;
}

// The post as the endpoint receives it, and a reply with an error status counts as a failure.
TEST_F(CrashLoggerTest, TheEndpointGetsTheFormAndAnErrorStatusIsAFailure) {
    test::CannedServer server;
    server.Reply("POST /api/add", {200, "stored", {}});
    CrashLoggerSettings settings{server.Url(), "Ab3dEf6hIj9k", "1.2", "Type: Desktop Model: Test"};
    eng::HttpClient online; // gone before the server, which then need not wait out its connection
    // Declared after the client it points to, so it is destroyed before it.
    RemoteCrashLogger logger(settings, &online, &reports);
    logger.Start(true);
    // Replies are handled only inside Poll, so the helper has to keep polling while it waits; it
    // gives up after five seconds. The collected lines are not cleared between calls, so each wait
    // needs a line that has not been logged before.
    auto waitFor = [&](const std::string& line) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::find(logged.begin(), logged.end(), line) == logged.end()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            online.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };

    eng::Log::Error("Run:: something broke");
    ASSERT_TRUE(waitFor("Remote Logger Successful - response: stored"));
    const std::vector<test::SeenRequest> seen = server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].form.at("token"), settings.token);
    // The server has decoded the form, so the plus sign of the encoded body is a blank again.
    EXPECT_EQ(seen[0].form.at("title"), "Fernquill Error");
    EXPECT_EQ(seen[0].form.at("version"), "1.2");
    EXPECT_EQ(seen[0].form.at("device"), "Type: Desktop Model: Test");
    // Searching backwards from position 0 is a test for a prefix. The stack trace after it is left
    // unchecked.
    EXPECT_EQ(seen[0].form.at("dump").rfind("Log: Run:: something broke\nStack Trace: ", 0), 0u);

    // This must replace the canned reply before the next error is logged. That error also needs a
    // new text, since a repeated one would not be posted.
    server.Reply("POST /api/add", {500, "down", {}});
    eng::Log::Error("Run:: broke again");
    ASSERT_TRUE(waitFor("Remote Logger Error: HTTP 500"));
    // The failure is itself reported, once.
    EXPECT_EQ(logger.Sent().back(), "Remote Logger Error: HTTP 500");
}

TEST_F(CrashLoggerTest, OfflineAtStartReportsLocallyAndNeverPosts) {
    // Reports still reach the local file, but nothing is posted, also once the network comes
    // back: that is decided once, at start.
    CrashLoggerSettings settings{"https://crash.example", "Ab3dEf6hIj9k", "1.2"};
    RemoteCrashLogger offline(settings, &http, &reports);
    offline.Start(false);
    // A second Start that does report a network must leave posting off, as the checks below show.
    offline.Start(true);
    EXPECT_TRUE(offline.Listening());
    EXPECT_FALSE(offline.Posting());
    eng::Log::Error("Run:: broke while offline");
    EXPECT_EQ(http.Pending(), 0u);
    // The list counts errors the logger has handled, posted or not, so it grows although nothing
    // is pending.
    EXPECT_EQ(offline.Sent().size(), 1u);
}

} // namespace
} // namespace fq
