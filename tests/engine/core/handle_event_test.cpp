/*
 * Tests what happens when objects disappear or change while others still point at them. A Ref must
 * notice that its target is gone, an Event must cope with handlers that come, go or throw during
 * Raise, and the log, which hands messages to listeners through an event, must cope with a
 * listener that logs.
 */
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace eng;

namespace {
struct Thing : Tracked {
    int value = 7;
};
} // namespace

TEST(Ref, ReadsAbsentOnceGoneEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Thing>();
    Ref<Thing> ref(*first);
    ASSERT_EQ(ref->value, 7);
    first.reset();
    EXPECT_FALSE(ref);
    auto second = std::make_unique<Thing>(); // likely takes the same slot
    EXPECT_FALSE(ref);
    EXPECT_EQ(Ref<Thing>(*second)->value, 7);
    EXPECT_FALSE(Ref<Thing>());
}

TEST(Event, HandlersMayUnsubscribeAndSubscribeWhileRaised) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first handler because that handler captures both subscriptions by
    // reference and changes them while the event is being raised.
    Subscription b;
    Subscription late;
    Subscription a = event.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        b.Reset(); // removes a later handler before it runs
        late = event.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    calls.clear();
    // Without this, the "late" handler added by the first raise would run in the second one and
    // add a call.
    late.Reset();
    event.Raise(2);
    EXPECT_EQ(calls.size(), 1u); // "a2" (which subscribed a new "late" again, not yet run)
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> event;
        s = event.Subscribe([] {});
        EXPECT_EQ(event.Count(), 1u);
    }
    // Reset must not reach into the event, which was destroyed at the end of the block.
    s.Reset();
    EXPECT_FALSE(s.Active());
}

TEST(Log, ListenersHearEveryLevelAndMayLogThemselves) {
    std::vector<LogMessage> heard;
    // Limits just the console, to keep the test's output quiet; the listener still gets the
    // warning and the error. The level is shared by the whole process, so it is put back below.
    Log::SetConsoleLevel(LogLevel::Exception);
    Subscription s = Log::Written().Subscribe([&](const LogMessage& m) {
        heard.push_back(m);
        Log::Info("listener echo"); // must not recurse
    });
    Log::Warning("Pool:: {} left", 3);
    Log::Error("Save:: broken");
    Log::SetConsoleLevel(LogLevel::Info);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].text, "Pool:: 3 left");
    EXPECT_EQ(heard[1].level, LogLevel::Error);
}

TEST(Event, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> failures;
    Log::SetConsoleLevel(LogLevel::Exception);
    Subscription log = Log::Written().Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Exception)
            failures.push_back(m.text);
    });
    Event<int> event;
    int later = 0;
    // Subscribed first, so the exception comes before the second handler has had its turn.
    Subscription a = event.Subscribe([](int) { throw std::runtime_error("boom"); });
    Subscription b = event.Subscribe([&](int v) { later = v; });
    event.Raise(5);
    Log::SetConsoleLevel(LogLevel::Info);
    EXPECT_EQ(later, 5);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("boom"), std::string::npos);
}
