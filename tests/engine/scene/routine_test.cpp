/*
 * Checks when coroutines started on a Behaviour run, wait and end. The Host's routines and its
 * LateUpdate write to one log, so the order of entries shows where in a frame each step resumed.
 * The fixture loads a scene holding one Host, and the tests start a routine, advance the engine by
 * fixed time steps and compare the log or the engine's count of live routines.
 */
#include "engine/engine.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace eng;

namespace {

struct Host : Behaviour {
    std::vector<std::string> log;
    // Set by the test once StartRoutine returns. StopsItself reads it only after its first wait,
    // so the handle is in place by then.
    RoutineHandle self;

    Routine Steps(int count) {
        for (int i = 0; i < count; ++i) {
            log.push_back("step" + std::to_string(i));
            co_await NextFrame{};
        }
        log.push_back("done");
    }
    Routine Timed(float seconds, bool real) {
        log.push_back("start");
        if (real)
            co_await WaitRealSeconds{seconds};
        else
            co_await WaitSeconds{seconds};
        log.push_back("woke");
    }
    Routine StopsItself() {
        log.push_back("before");
        co_await NextFrame{};
        StopRoutine(self);
        log.push_back("still runs to the next wait");
        co_await NextFrame{};
        log.push_back("never");
    }
    Routine Child() {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child done");
    }
    Routine Parent() {
        log.push_back("parent");
        co_await Child();
        log.push_back("parent done");
    }
    Routine AtEnd() {
        co_await EndOfFrame{};
        log.push_back("end of frame");
    }
    void LateUpdate() override { log.push_back("late"); }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    Host* host = nullptr;
    void SetUp() override {
        engine.Scenes().Register("r", [](Scene& s) { s.CreateObject("host").AddComponent<Host>(); });
        scene = engine.Scenes().LoadNow("r");
        host = scene->Find("host")->GetComponent<Host>();
        // Gets the first frame out of the way; the "late" it logs is cleared so that a test begins
        // with an empty log.
        engine.Frame(0.01f);
        host->log.clear();
    }
    void Frames(int n, float dt = 0.01f) {
        for (int i = 0; i < n; ++i)
            engine.Frame(dt);
    }
};

} // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
    host->StartRoutine(host->Steps(2));
    EXPECT_EQ(host->log, (std::vector<std::string>{"step0"}));
    Frames(2);
    // Each later step resumes after a frame's updates and before its late updates.
    EXPECT_EQ(host->log, (std::vector<std::string>{"step0", "step1", "late", "done", "late"}));
}

TEST_F(RoutineTest, ScaledSecondsStandStillWhenTimeIsFrozenRealOnesDoNot) {
    host->StartRoutine(host->Timed(0.05f, false));
    host->StartRoutine(host->Timed(0.05f, true));
    // Ten frames of 0.01 s make 0.1 s of real time but 0 s of scaled time, so only the real 0.05 s
    // wait runs out. Ten more at scale 1 finish the other.
    engine.time.timeScale = 0.0f;
    Frames(10);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "woke"), 1);
    engine.time.timeScale = 1.0f;
    Frames(10);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "woke"), 2);
}

TEST_F(RoutineTest, StopFromInsideEndsAtTheNextWait) {
    host->self = host->StartRoutine(host->StopsItself());
    Frames(3);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "never"), 0);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "still runs to the next wait"), 1);
    EXPECT_FALSE(host->IsRoutineRunning(host->self));
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
    host->StartRoutine(host->Parent());
    Frames(3);
    // LateUpdate logs in each frame as well; its entries are dropped to leave just the order of
    // parent and child.
    std::vector<std::string> filtered;
    for (auto& s : host->log)
        if (s != "late")
            filtered.push_back(s);
    EXPECT_EQ(filtered, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    host->StartRoutine(host->AtEnd());
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"late", "end of frame"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
    host->StartRoutine(host->Steps(100));
    host->GetObject().SetActive(false);
    // Deactivating the owner ends the routine at once, with no frame in between. Destroy, below,
    // is deferred, so that case needs a frame before the count drops.
    EXPECT_EQ(engine.Routines().Count(), 0u);
    host->GetObject().SetActive(true);
    host->StartRoutine(host->Steps(100));
    scene->Destroy(host->GetObject());
    Frames(1);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefused) {
    host->GetObject().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(host->Steps(1)));
    // The empty log shows that not even the first step ran, though it would normally run inside
    // StartRoutine.
    EXPECT_TRUE(host->log.empty());
}
