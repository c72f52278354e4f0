/*
 * Checks the life of scene objects: the order of behaviour calls, activation, deferred
 * destruction, exceptions, transforms, copying and scene loading. Most tests build a scene through
 * Load, whose builder creates objects with Recorder components, then change it, advance the engine
 * by a frame and compare the calls recorded. That record is global, so it has to be cleared before
 * the part of a test that compares it in full. References are held as Ref where a test asks
 * whether their target is still alive.
 */
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Shared by all Recorders, whichever engine or scene they live in. The fixture clears it before
// each test.
std::vector<std::string> g_calls;

struct Recorder : Behaviour {
    std::string id;
    explicit Recorder(std::string name) : id(std::move(name)) {}
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};
// Adds no behaviour; it is a separate type so that SetExecutionOrder can place it apart from plain
// Recorders.
struct Early : Recorder {
    using Recorder::Recorder;
};

struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the number tells how often the engine called, not how often
        // the call succeeded.
        ++updates;
        throw std::runtime_error("boom");
    }
};

// Shows or hides other objects from its Update, as a spawner taking pooled pieces does.
struct Switcher : Recorder {
    using Recorder::Recorder;
    std::vector<std::pair<Object*, bool>> switches;
    void Update() override {
        // Records first, so that "s.Update" stands ahead of the OnEnable and OnDisable calls that
        // the switches set off.
        Recorder::Update();
        for (auto [object, active] : switches)
            object->SetActive(active);
        // Emptied so that a list given by the test acts in one frame only.
        switches.clear();
    }
};
struct Quiet : Behaviour {}; // no per-frame calls of its own

struct SceneTest : ::testing::Test {
    Engine engine;
    void SetUp() override { g_calls.clear(); }
    Scene& Load(SceneManager::Builder b) {
        engine.Scenes().Register("test", std::move(b));
        return *engine.Scenes().LoadNow("test");
    }
};

} // namespace

// Early's order of -10 puts b ahead of a although a was created first. Awake runs for both before
// OnEnable runs for either, and in the frame Start, Update and LateUpdate likewise each finish for
// both before the next begins. The hidden object is inactive by the time the builder returns, so
// nothing is called on it.
TEST_F(SceneTest, CreationCallsRunBeforeFirstFrameInTheScenesOrder) {
    Load([](Scene& s) {
        s.SetExecutionOrder<Early>(-10);
        s.CreateObject("a").AddComponent<Recorder>("a");
        s.CreateObject("b").AddComponent<Early>("b");
        Object& hidden = s.CreateObject("hidden");
        hidden.AddComponent<Recorder>("h");
        hidden.SetActive(false);
    });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Awake", "a.Awake", "b.OnEnable", "a.OnEnable"}));
    g_calls.clear();
    engine.Frame(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Start", "a.Start", "b.Update", "a.Update", "b.LateUpdate",
                                                 "a.LateUpdate"}));
}

TEST_F(SceneTest, ActivationWakesOnceAndTogglesEnable) {
    Scene& s = Load([](Scene& scene) {
        Object& o = scene.CreateObject("o");
        o.AddComponent<Recorder>("o");
        o.SetActive(false);
    });
    Object& o = *s.Find("o");
    // Adding a component inside the builder does not wake it at once: o was deactivated before the
    // builder ended, so it has had no Awake yet.
    EXPECT_TRUE(g_calls.empty());
    o.SetActive(true);
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable"}));
    g_calls.clear();
    // Disabled before its first frame, so Start has not run; the object itself stays active.
    o.GetComponent<Recorder>()->SetEnabled(false);
    engine.Frame(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"o.OnDisable"})); // no Start while disabled
}

TEST_F(SceneTest, DestructionIsDeferredAndRefsReadAbsentAfterwards) {
    Scene& s = Load([](Scene& scene) {
        Object& parent = scene.CreateObject("parent");
        parent.AddComponent<Recorder>("p");
        scene.CreateObject("child", &parent).AddComponent<Recorder>("c");
    });
    engine.Frame(0.016f);
    Ref<Object> parent(s.Find("parent"));
    Ref<Object> child(s.Find("parent/child"));
    Ref<Recorder> childBehaviour(child->GetComponent<Recorder>());
    g_calls.clear();
    s.Destroy(*parent);
    EXPECT_TRUE(parent && child && childBehaviour); // still there until the frame ends
    engine.Frame(0.016f);
    // False only if all three read absent: destroying the parent took the child and the child's
    // behaviour with it.
    EXPECT_FALSE(parent || child || childBehaviour);
    EXPECT_EQ(s.ObjectCount(), 0u);
    // The child's OnDestroy is the last call of the whole teardown, after the parent's calls.
    EXPECT_EQ(g_calls.back(), "c.OnDestroy");
}

// Tells, as it goes, whether the one it keeps a plain pointer to still lived then.
struct Neighbour : Behaviour {
    // A plain pointer cannot tell whether its target is gone, so OnDestroy asks the handle first
    // and then compares the two.
    Object* other = nullptr;
    Ref<Object> otherHandle;
    bool* seen = nullptr;
    void OnDestroy() override { *seen = otherHandle.Alive() && other == otherHandle.Get(); }
};

TEST_F(SceneTest, ObjectsDestroyedTogetherAreAllToldBeforeAnyIsFreed) {
    // Destroyed in the same frame, or by the scene's clearing, in either order.
    for (const bool byClearing : {false, true})
        for (const bool pointerFirst : {false, true}) {
            SCOPED_TRACE(::testing::Message() << byClearing << pointerFirst);
            // Lives outside the engine's block because OnDestroy writes through a pointer to it.
            // It starts false, so a missing OnDestroy call fails the test too.
            bool seen = false;
            {
                Engine local;
                local.Scenes().Register("test", [&](Scene& scene) {
                    Object& kept = scene.CreateObject(pointerFirst ? "b" : "a");
                    Object& keeper = scene.CreateObject(pointerFirst ? "a" : "b");
                    Neighbour& n = keeper.AddComponent<Neighbour>();
                    n.other = &kept;
                    n.otherHandle = kept;
                    n.seen = &seen;
                });
                Scene& scene = *local.Scenes().LoadNow("test");
                local.Frame(0.016f);
                if (byClearing) {
                    scene.Clear();
                } else {
                    // Here the names set the order: with pointerFirst the keeper is "a" and is
                    // destroyed first, otherwise the object it points to is.
                    for (const char* name : {"a", "b"})
                        scene.Destroy(*scene.Find(name));
                    local.Frame(0.016f);
                }
            }
            EXPECT_TRUE(seen);
        }
}

TEST_F(SceneTest, AnExceptionEndsOnlyThatCall) {
    std::vector<std::string> errors;
    Subscription sub = Log::Written().Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Exception)
            errors.push_back(m.text);
    });
    Scene& s = Load([](Scene& scene) {
        scene.CreateObject("t").AddComponent<Thrower>();
        scene.CreateObject("r").AddComponent<Recorder>("r");
    });
    engine.Frame(0.016f);
    engine.Frame(0.016f);
    // Two frames give two updates and two logged exceptions, so a behaviour that throws is not
    // switched off and is called again in the next frame.
    EXPECT_EQ(s.Find("t")->GetComponent<Thrower>()->updates, 2);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "r.Update"), g_calls.end());
}

TEST_F(SceneTest, TransformsComposeThroughTheHierarchy) {
    Scene& s = Load([](Scene&) {});
    Object& parent = s.CreateObject("p");
    Object& child = s.CreateObject("c", &parent);
    parent.SetPosition({10, 0, 0});
    // A turn of 90 degrees about y takes +z to +x, so the child's local (0, 0, 1) lands at world
    // (11, 0, 0).
    parent.SetRotation(EulerDegrees(0, 90, 0));
    child.SetLocalPosition({0, 0, 1}); // one forward of a parent facing +x
    const Vec3 p = child.Position();
    EXPECT_NEAR(p.x, 11.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    // With true the world pose is kept, so the local position becomes (11, 0, 0). Parenting again
    // with false reuses that value under the turned parent, which takes +x to -z and puts the
    // child near (10, 0, -11).
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.Position().x, 11.0f, 1e-5f);
    EXPECT_NEAR((child.Rotation() * kForward).x, 1.0f, 1e-5f);
    child.SetParent(&parent, false); // keeps the local values, so it moves in the world
    const Vec3 expected = parent.TransformPoint(Vec3{11, 0, 0});
    EXPECT_NEAR(child.Position().x, expected.x, 1e-4f);
    EXPECT_NEAR(child.Position().z, expected.z, 1e-4f);
}

TEST_F(SceneTest, InstantiateCopiesTheTreeAndWakesTheCopy) {
    Scene::RegisterCopyable<Recorder>();
    Scene& s = Load([](Scene&) {});
    Object& original = s.CreateObject("tile");
    original.SetTag("Obstacle");
    s.CreateObject("lamp", &original).AddComponent<Recorder>("lamp");
    original.SetActive(false);
    // The lamp was added to a live scene and then hidden with its parent; whatever that recorded
    // is dropped so that only the copy's calls count.
    g_calls.clear();
    Object& copy = s.Instantiate(original);
    EXPECT_TRUE(g_calls.empty()); // inactive like the original
    copy.SetActive(true);
    // The "lamp" prefix comes from the copied component's id, so its field came along with the
    // object tree.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"lamp.Awake", "lamp.OnEnable"}));
    EXPECT_EQ(copy.Tag(), "Obstacle");
    ASSERT_NE(copy.Find("lamp"), nullptr);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    engine.Scenes().Register("one", [](Scene& s) {
        s.CreateObject("keeper").AddComponent<Recorder>("k");
        s.CreateObject("local").AddComponent<Recorder>("l");
    });
    engine.Scenes().Register("two", [](Scene&) {});
    Scene* one = engine.Scenes().LoadNow("one");
    Object* keeper = one->Find("keeper");
    engine.Scenes().DontDestroyOnLoad(*keeper);
    // Both handles are taken before the load, because afterwards they are what tells the surviving
    // object from the one that went with its scene.
    Ref<Object> keeperRef(keeper);
    Ref<Object> localRef(one->Find("local"));
    auto load = engine.Scenes().LoadAsync("two");
    // Holds the load just short of the switch: however many frames pass, progress stays at 0.9
    // until this is set to true, and then one frame completes it.
    load->allowActivation = false;
    for (int i = 0; i < 5; ++i)
        engine.Frame(0.016f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    load->allowActivation = true;
    engine.Frame(0.016f);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(engine.Scenes().Active()->Name(), "two");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(localRef);
    g_calls.clear();
    engine.Frame(0.016f);
    // The keeper is not merely alive: it still gets its frame calls after the scene that created
    // it was replaced.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "k.Update"), g_calls.end());
}

namespace {
struct Pointer : Behaviour {
    Ref<Object> target;
    Ref<Object> outside;
    // Runs on the copy. The map turns a reference to something inside the copied tree into its
    // counterpart and hands back one from outside unchanged, so both fields can go through it
    // alike.
    void RemapReferences(const CopyMap& remap) override {
        target = remap(target);
        outside = remap(outside);
    }
};
} // namespace

TEST_F(SceneTest, ReferencesInsideACopyFollowTheCopy) {
    Scene::RegisterCopyable<Pointer>();
    Scene& s = Load([](Scene&) {});
    Object& world = s.CreateObject("world");
    Object& original = s.CreateObject("door");
    Object& hinge = s.CreateObject("hinge", &original);
    Pointer& p = original.AddComponent<Pointer>();
    p.target = Ref<Object>(hinge);
    p.outside = Ref<Object>(world);
    Object& copy = s.Instantiate(original);
    Pointer* c = copy.GetComponent<Pointer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->target.Get(), copy.Find("hinge"));
    EXPECT_EQ(c->outside.Get(), &world);
    // The original's own reference must still lead to its own hinge.
    EXPECT_EQ(p.target.Get(), &hinge);
}

TEST_F(SceneTest, FrameCallsFollowEnablingDuringTheWalkInCallOrder) {
    Switcher* switcher = nullptr;
    Object *before = nullptr, *after = nullptr;
    Load([&](Scene& s) {
        before = &s.CreateObject("before");
        before->AddComponent<Recorder>("before");
        before->AddComponent<Quiet>();
        switcher = &s.CreateObject("switcher").AddComponent<Switcher>("s");
        after = &s.CreateObject("after");
        after->AddComponent<Recorder>("after");
    });
    // Lets the first frame's Start calls happen now, so that they do not show up in the lists
    // compared below.
    engine.Frame(0.02f);
    before->SetActive(false);
    after->SetActive(false);
    engine.Frame(0.02f);
    g_calls.clear();

    // Woken again by a call of this walk: the one later in the order is called in this walk,
    // the one before it only from the next frame on.
    switcher->switches = {{before, true}, {after, true}};
    engine.Frame(0.02f);
    // "before" misses Update because the walk had already passed its place, yet gets LateUpdate,
    // which is a separate walk that begins later in the same frame.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"s.Update", "before.OnEnable", "after.OnEnable", "after.Update",
                                        "before.LateUpdate", "s.LateUpdate", "after.LateUpdate"}));
    g_calls.clear();
    switcher->switches = {{after, false}, {after, true}};
    engine.Frame(0.02f);
    // Hidden and shown again within one call: still called in that walk.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before.Update", "s.Update", "after.OnDisable",
                                                 "after.OnEnable", "after.Update", "before.LateUpdate",
                                                 "s.LateUpdate", "after.LateUpdate"}));
}
