/*
 * Steps a physics world by hand and compares the trigger reports, in order, with lists of expected
 * lines. Listeners append to one shared log, which Step clears, fills by a single simulation and
 * returns as a copy. Both objects of a pair are told, the one whose collider joined first being
 * told first, and exits come before enters. Moves and disabling show at the next step, while a
 * destroyed object or component needs a frame first. Some tests hook a listener's enter callback
 * to change the world in the middle of the reports.
 */
#include "engine/core/log.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/trigger_listener.h"

#include <functional>
#include <stdexcept>

namespace fqtest {
namespace {

using Strings = std::vector<std::string>;

// Kept outside the listeners, so the lines remain readable after a callback has freed the listener
// that wrote them.
Strings g_log;

// Writes "Self.Enter(Other)" and so on; an Exit from a destroyed collider reads "(gone)".
struct Listener : Behaviour, TriggerListener {
    // Optional, and run after the line is logged, so the report is on record whatever the callback
    // does to the scene.
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        g_log.push_back(GetObject().Name() + ".Enter(" + other.GetObject().Name() + ")");
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Collider& other) override {
        g_log.push_back(GetObject().Name() + ".Stay(" + other.GetObject().Name() + ")");
    }
    // A pointer, unlike the other two: it is null once the partner's collider has been destroyed,
    // but still valid if that was merely disabled.
    void OnTriggerExit(Collider* other) override {
        g_log.push_back(GetObject().Name() + ".Exit(" + (other ? other->GetObject().Name() : "(gone)") + ")");
    }
};

// Fails on each enter; its text is looked for in the log later.
struct Thrower : Behaviour, TriggerListener {
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("listener failed"); }
};

struct Triggers : PhysicsFixture {
    void SetUp() override {
        PhysicsFixture::SetUp();
        // The log outlives the fixture, so lines of an earlier test would still be in it.
        g_log.clear();
    }
    // Returns the same object, so that it can wrap Box or Make in one expression.
    Object& Listening(Object& o) {
        o.AddComponent<Listener>();
        return o;
    }
    // One step; returns what was reported.
    Strings Step() {
        // Drops whatever was logged since the last step, so the result holds this step alone.
        g_log.clear();
        world.Simulate(0.02f);
        return g_log;
    }
};

TEST_F(Triggers, EnterOnceStayWhileInsideExitOnce) {
    Object& zone = Listening(Box("Zone", {0, 0, 0}, Vec3(2.0f), true));
    Object& runner = Listening(Box("Runner", {10, 0, 0}));
    // Two solids overlapping each other make no reports.
    Listening(Box("SolidA", {0, 10, 0}));
    // The solids overlap by 0.5 but neither is a trigger, so their listeners stay silent in every
    // step below.
    Listening(Box("SolidB", {0, 10.5f, 0}));

    EXPECT_EQ(Step(), Strings{});
    runner.SetPosition({0.5f, 0, 0}); // picked up by the step, not before
    EXPECT_EQ(Step(), (Strings{"Zone.Enter(Runner)", "Runner.Enter(Zone)"}));
    // One contact for the pair, though two listeners were told.
    EXPECT_EQ(world.TriggerContactCount(), 1u);
    EXPECT_EQ(Step(), (Strings{"Zone.Stay(Runner)", "Runner.Stay(Zone)"}));
    // The runner now spans x = 0.9 to 1.9 and the zone ends at 1, which leaves 0.1 of overlap.
    runner.SetPosition({1.4f, 0, 0}); // still touching
    EXPECT_EQ(Step(), (Strings{"Zone.Stay(Runner)", "Runner.Stay(Zone)"}));
    runner.SetPosition({10, 0, 0});
    EXPECT_EQ(Step(), (Strings{"Zone.Exit(Runner)", "Runner.Exit(Zone)"}));
    EXPECT_EQ(Step(), Strings{});
    EXPECT_EQ(world.TriggerContactCount(), 0u);

    // Leaving one trigger and entering another in the same step: the exit comes first.
    Object& other = Listening(Box("Other", {20, 0, 0}, Vec3(2.0f), true));
    runner.SetPosition({0, 0, 0});
    Step();
    runner.SetPosition({20, 0, 0});
    // In the second pair the runner is told first, because it joined the world before Other.
    EXPECT_EQ(Step(), (Strings{"Zone.Exit(Runner)", "Runner.Exit(Zone)", "Runner.Enter(Other)",
                               "Other.Enter(Runner)"}));
    (void)zone;
    (void)other;
}

TEST_F(Triggers, TwoTriggersMeetOnceAndMeshesCount) {
    Listening(Box("A", {0, 0, 0}, Vec3(2.0f), true));
    Listening(Box("B", {1, 0, 0}, Vec3(2.0f), true));
    Object& ground = Listening(Make("Ground", {0, -0.8f, 0}));
    ground.AddComponent<MeshCollider>(FloorMesh(5.0f));
    // The floor at y = -0.8 cuts both boxes, which reach down to -1. Pairs come in order of
    // joining: A with B, A with Ground, B with Ground.
    EXPECT_EQ(Step(), (Strings{"A.Enter(B)", "B.Enter(A)", "A.Enter(Ground)", "Ground.Enter(A)",
                               "B.Enter(Ground)", "Ground.Enter(B)"}));
}

TEST_F(Triggers, LeavingTheWorldEndsTheContactAtTheNextStep) {
    Listening(Box("Zone", {0, 0, 0}, Vec3(2.0f), true));
    Object& runner = Listening(Box("Runner", {0, 0, 0}));
    auto& collider = *runner.GetComponent<BoxCollider>();
    Step();

    collider.SetEnabled(false);
    // Disabling reports nothing by itself; the exit waits for this step, and both names are still
    // known.
    EXPECT_EQ(Step(), (Strings{"Zone.Exit(Runner)", "Runner.Exit(Zone)"}));
    collider.SetEnabled(true);
    EXPECT_EQ(Step(), (Strings{"Zone.Enter(Runner)", "Runner.Enter(Zone)"}));

    // A disabled and enabled again collider within one step has left and come back.
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    EXPECT_EQ(Step(), (Strings{"Zone.Exit(Runner)", "Runner.Exit(Zone)", "Zone.Enter(Runner)",
                               "Runner.Enter(Zone)"}));

    // An inactive object's listeners still hear that their contact ended.
    runner.SetActive(false);
    EXPECT_EQ(Step(), (Strings{"Zone.Exit(Runner)", "Runner.Exit(Zone)"}));
    runner.SetActive(true);
    Step();

    // Only the collider destroyed: its object's listener hears the exit, the other side is told
    // that its partner has gone.
    scene->Destroy(collider);
    // Carries out the deferred destruction; without it the collider would still be alive in the
    // next step.
    Frame();
    EXPECT_EQ(Step(), (Strings{"Zone.Exit((gone))", "Runner.Exit(Zone)"}));

    // Gives the runner a new collider and so a new contact, to be ended this time by destroying
    // the whole object.
    runner.AddComponent<SphereCollider>(0.5f);
    Step();
    scene->Destroy(runner);
    Frame();
    // The runner's own listener went with it, so a single line is left.
    EXPECT_EQ(Step(), Strings{"Zone.Exit((gone))"});
    EXPECT_EQ(world.TriggerContactCount(), 0u);
}

TEST_F(Triggers, CallbacksMayDestroyAndDisable) {
    Object& zone = Listening(Box("Zone", {0, 0, 0}, Vec3(4.0f), true));
    Object& a = Listening(Box("A", {0, 0, 0}));
    Object& b = Listening(Box("B", {0.5f, 0, 0}));
    // On meeting A, the zone destroys it and switches B's collider off before B is reported.
    zone.GetComponent<Listener>()->onEnter = [&](Collider& other) {
        if (other.GetObject().Name() == "A") {
            scene->Destroy(other.GetObject());
            // B's pair was already found in this step, so it must be checked again just before it
            // is reported.
            b.GetComponent<Collider>()->SetEnabled(false);
        }
    };
    // A still hears its enter, as its destruction waits for the frame's end.
    EXPECT_EQ(Step(), (Strings{"Zone.Enter(A)", "A.Enter(Zone)"}));
    EXPECT_EQ(world.TriggerContactCount(), 1u);
    Frame();
    // A is gone; B's contact never began, so it never ends.
    EXPECT_EQ(Step(), Strings{"Zone.Exit((gone))"});
    b.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Step(), (Strings{"Zone.Enter(B)", "B.Enter(Zone)"}));
    (void)a;
}

TEST_F(Triggers, ACallbackMayReloadTheWholeScene) {
    Object& zone = Listening(Box("Zone", {0, 0, 0}, Vec3(4.0f), true));
    // All five overlap the zone, so four pairs are still waiting when the first report replaces
    // the scene.
    for (int i = 0; i < 5; ++i)
        Listening(Box("R" + std::to_string(i), {0, 0, 0}));
    engine.Scenes().Register("other", [](Scene& s) { s.CreateObject("fresh").AddComponent<BoxCollider>(); });
    // Everything that the remaining reports would name is freed at once.
    zone.GetComponent<Listener>()->onEnter = [&](Collider&) { engine.Scenes().LoadNow("other"); };
    // R0 does not answer with its own enter, because its listener was freed by the load.
    EXPECT_EQ(Step(), Strings{"Zone.Enter(R0)"});
    // This is the box of the object "fresh" in the new scene.
    EXPECT_EQ(world.ColliderCount(), 1u);
    // No exits follow, since no listener of the old contacts is left to hear them.
    EXPECT_EQ(Step(), Strings{});
    EXPECT_EQ(world.TriggerContactCount(), 0u);
}

TEST_F(Triggers, LayersThatIgnoreEachOtherMakeNoContact) {
    Object& zone = Listening(Box("Zone", {0, 0, 0}, Vec3(2.0f), true));
    Object& runner = Listening(Box("Runner", {0, 0, 0}));
    zone.SetLayer(3);
    runner.SetLayer(4);
    world.IgnoreLayerCollision(3, 4);
    // Set as (3, 4) and asked as (4, 3): the rule has no direction.
    EXPECT_FALSE(world.LayersCollide(4, 3));
    EXPECT_TRUE(world.LayersCollide(3, 5));
    EXPECT_EQ(Step(), Strings{});
    // Queries are not affected.
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 0.1f).size(), 2u);

    runner.SetLayer(5);
    EXPECT_EQ(Step(), (Strings{"Zone.Enter(Runner)", "Runner.Enter(Zone)"}));
    world.IgnoreLayerCollision(5, 3);
    // Ignoring a pair of layers ends a contact that is already running, with a normal exit.
    EXPECT_EQ(Step(), (Strings{"Zone.Exit(Runner)", "Runner.Exit(Zone)"}));
    world.IgnoreLayerCollision(5, 3, false);
    EXPECT_EQ(Step(), (Strings{"Zone.Enter(Runner)", "Runner.Enter(Zone)"}));
}

TEST_F(Triggers, AThrowingListenerIsLoggedAndOthersStillHear) {
    Object& zone = Box("Zone", {0, 0, 0}, Vec3(2.0f), true);
    // Added before the Listener, so the exception comes first and the second listener shows that
    // the reports go on.
    zone.AddComponent<Thrower>();
    zone.AddComponent<Listener>();
    Box("Runner", {0, 0, 0});
    // Declared before the subscription, whose callback writes to it, so it is destroyed after it.
    Strings errors;
    Subscription sub = Log::Written().Subscribe([&](const LogMessage& m) {
        if (m.level >= LogLevel::Error)
            errors.push_back(m.text);
    });
    // The runner has no listener, hence one line.
    EXPECT_EQ(Step(), Strings{"Zone.Enter(Runner)"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("listener failed"), std::string::npos);
}

TEST_F(Triggers, StepsAreNotNested) {
    Object& zone = Listening(Box("Zone", {0, 0, 0}, Vec3(2.0f), true));
    Listening(Box("Runner", {0, 0, 0}));
    zone.GetComponent<Listener>()->onEnter = [&](Collider&) { world.Simulate(0.02f); };
    // The step called from within the enter callback adds no lines of its own.
    EXPECT_EQ(Step(), (Strings{"Zone.Enter(Runner)", "Runner.Enter(Zone)"}));
    // Stay and not a second enter, so the nested call did not disturb the contact either.
    EXPECT_EQ(Step(), (Strings{"Zone.Stay(Runner)", "Runner.Stay(Zone)"}));
    world.Simulate(0.0f); // ignored, with a warning
    // A step of zero length leaves the contact as it was.
    EXPECT_EQ(world.TriggerContactCount(), 1u);
}

} // namespace
} // namespace fqtest
