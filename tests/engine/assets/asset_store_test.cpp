/*
 * Runs the asset store against real .glb files that the fixture writes to a temporary folder
 * before each test. The tests follow an asset from a delayed or direct load, through its reference
 * count, to its release, and check that a bad path gives null and one logged error. A second
 * fixture adds an engine with an empty scene, so that loaded models can be copied into objects.
 * The maker callbacks have to be set before Instantiate, because it calls them while it builds the
 * copy.
 */
#include "engine/animation/animator.h"
#include "engine/animation/model_clips.h"
#include "engine/assets/asset_folder.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/gltf_writer.h"
#include "engine/io/assets/model_behaviours.h"
#include "engine/scene/scene_manager.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace eng {
namespace {

// A gate on a post: "Gate" (tagged, with a trigger box and a behaviour), under it "Bar" (a mesh,
// animated up by "Open") and "Light" (starts inactive). A second root, "Sign", makes the file a
// two-root one.
Model GateModel() {
    Model m;
    // Nodes are numbered in the order they are added: Gate 0, Bar 1, Light 2, Sign 3. The tests
    // rely on this, for example when RootNode() of "Bar" must be 1.
    const int gate = m.AddNode("Gate");
    m.nodes[0].position = {0, 0, 5};
    m.nodes[0].extras =
        R"({"tag":"Obstacle","layer":9,"collider":{"type":"box","size":[2,1,0.2],"trigger":true},)"
        R"("behaviours":["Swing"]})";
    const int bar = m.AddNode("Bar", gate);
    // Refers to the mesh pushed further down, so that mesh must stay the first one in the model.
    m.nodes[static_cast<size_t>(bar)].mesh = 0;
    const int light = m.AddNode("Light", gate);
    m.nodes[static_cast<size_t>(light)].extras = R"({"active":false})";
    m.AddNode("Sign");
    ModelMesh mesh;
    Vertex v;
    // Three identical default vertices are enough, since the tests look at the vertex count and
    // the mesh pointer but not at the shape.
    mesh.data.vertices = {v, v, v};
    mesh.data.indices = {0, 1, 2};
    m.meshes.push_back(mesh);
    AnimationClip open;
    open.name = "Open";
    ClipChannel up;
    up.target = "Bar";
    up.times = {0.0f, 1.0f};
    // Bar rises from y 0 to y 2 in one second, so half a second gives y 1. The animator checks
    // depend on these numbers.
    up.values = {Vec4(0, 0, 0, 0), Vec4(0, 2, 0, 0)};
    open.channels = {up};
    open.ComputeLength();
    m.clips.push_back(open);
    return m;
}

// Collects the text of each error logged while it lives. The callback captures this, so an
// instance must stay where it was made. The subscription is declared last and therefore destroyed
// first, before the list it writes to.
struct ErrorCounter {
    std::vector<std::string> errors;
    Subscription sub = Log::Written().Subscribe([this](const LogMessage& m) {
        if (m.level == LogLevel::Error)
            errors.push_back(m.text);
    });
};

struct AssetStoreTest : ::testing::Test {
    test::AssetFolder folder;
    void SetUp() override {
        ASSERT_TRUE(folder.WriteModel(GateModel(), "gate"));
        const std::vector<uint8_t> glb = WriteGlb(GateModel());
        // Half of a valid file: it exists and starts correctly but cannot be read to its end. The
        // temporary stream closes at the end of the statement, so the bytes are on disk before a
        // test opens them.
        std::ofstream((folder / "models/broken.glb").string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(glb.data()), static_cast<std::streamsize>(glb.size() / 2));
    }
    // The frame count is the number of Update calls an asynchronous load waits for: with 3, the
    // callback runs in the third call.
    AssetStoreSettings Settings(int frames = 1) const { return {folder.Path().string(), frames}; }
};

TEST_F(AssetStoreTest, LoadAsyncCompletesOnALaterUpdateNeverAtOnce) {
    AssetStore store(Settings(3));
    int calls = 0;
    ModelAsset* got = nullptr;
    store.LoadAsync("models/gate.glb", [&](ModelAsset* a) {
        ++calls;
        got = a;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(store.RefCount("models/gate.glb"), 1); // held while it waits
    store.Update();
    store.Update();
    EXPECT_EQ(calls, 0);
    store.Update();
    ASSERT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->GetModel().nodes.size(), 4u);
    store.Update();
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetStoreTest, CountsLoadsAndFreesAtZero) {
    AssetStore store(Settings());
    ModelAsset* a = store.Load("models/gate.glb");
    ASSERT_NE(a, nullptr);
    // This handle does not add to the count: one Load and one LoadAsync make 2 below while it
    // exists. It turns false once the asset is freed, which makes it the probe for that moment.
    Ref<ModelAsset> ref(a);
    int calls = 0;
    store.LoadAsync("models/gate.glb", [&](ModelAsset* b) {
        ++calls;
        EXPECT_EQ(b, a); // the same asset, not a second copy
    });
    store.Update();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(store.RefCount("models/gate.glb"), 2);
    // A sub-object is its own asset with its own count, sharing the file.
    ModelAsset* bar = store.Load(AssetRef("models/gate.glb", "Bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->RootNode(), 1);
    EXPECT_EQ(bar->Mesh(0), a->Mesh(0));
    // The count of 2 is given back once by pointer and once by reference. Only the second release
    // frees the asset.
    store.Release(a);
    EXPECT_TRUE(ref);
    store.Release(AssetRef("models/gate.glb"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(store.IsLoaded("models/gate.glb"));
    EXPECT_TRUE(store.IsLoaded(AssetRef("models/gate.glb", "Bar")));
    store.Release(a); // already gone: ignored
    store.Release(bar);
    EXPECT_EQ(store.LoadedCount(), 0u);
}

TEST_F(AssetStoreTest, MissingDamagedOrUnsafeGiveOneErrorNamingTheFileAndNone) {
    AssetStore store(Settings());
    // In order: no such file, a file cut in half, a good file without a node of that name, a path
    // that climbs out of the folder, and an absolute path.
    const std::vector<AssetRef> bad = {"models/missing.glb", "models/broken.glb",
                                       AssetRef("models/gate.glb", "Door"), "../outside.glb", "/etc/passwd"};
    for (const AssetRef& ref : bad) {
        // A new counter for each reference, so that the single expected error belongs to this load
        // alone.
        ErrorCounter log;
        bool called = false;
        store.LoadAsync(ref, [&](ModelAsset* a) {
            called = true;
            EXPECT_EQ(a, nullptr);
        });
        store.Update();
        EXPECT_TRUE(called) << ref.Text();
        ASSERT_EQ(log.errors.size(), 1u) << ref.Text();
        EXPECT_NE(log.errors[0].find(ref.Text()), std::string::npos) << log.errors[0];
        EXPECT_EQ(store.RefCount(ref), 0);
    }
    ErrorCounter log;
    // The loop has already failed on this file, yet a direct load reports it again: an earlier
    // failure does not silence later ones.
    EXPECT_EQ(store.Load("models/missing.glb"), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(AssetStoreTest, NamedResourcesAreFoundByName) {
    AssetStore store(Settings());
    EXPECT_TRUE(store.AddResource("Gate", "models/gate.glb"));
    // Created after the good resource was added, so it counts only what the missing file logs.
    ErrorCounter log;
    EXPECT_FALSE(store.AddResource("Nothing", "models/missing.glb"));
    EXPECT_EQ(log.errors.size(), 1u);
    ASSERT_NE(store.Resource("Gate"), nullptr);
    EXPECT_EQ(store.Resource("Gate")->Reference().path, "models/gate.glb");
    EXPECT_EQ(store.Resource("Nothing"), nullptr);
}

// The store is a local of each test and goes before the fixture's engine, so the copies in the
// scene outlive it.
struct InstantiateTest : AssetStoreTest {
    Engine engine;
    Scene* scene = nullptr;
    void SetUp() override {
        // The override replaces the base version, so without this call no model files would be
        // written.
        AssetStoreTest::SetUp();
        engine.Scenes().Register("main", [](Scene&) {});
        scene = engine.Scenes().LoadNow("main");
    }
};

TEST_F(InstantiateTest, CopiesHierarchyExtrasMeshesCollidersAndClips) {
    AssetStore store(Settings());
    std::vector<std::string> made;
    store.makers.mesh = [&](Object& o, const ModelAsset& a, size_t mesh) {
        EXPECT_EQ(a.Mesh(mesh)->vertices.size(), 3u);
        made.push_back("mesh:" + o.Name());
    };
    store.makers.behaviours["Swing"] = [&](Object& o, const BehaviourDesc& entry) {
        EXPECT_FALSE(o.ActiveInHierarchy()); // built before the copy wakes
        EXPECT_EQ(entry.name, "Swing");
        made.push_back("behaviour:" + o.Name());
    };
    store.makers.collider = [&](Object& o, const ModelAsset&, const ColliderDesc& c, int mesh) {
        EXPECT_TRUE(c.trigger);
        EXPECT_FLOAT_EQ(c.size.x, 2.0f);
        // Gate has no mesh of its own and its collider is a box, hence the index -1.
        EXPECT_EQ(mesh, -1);
        made.push_back("collider:" + o.Name());
    };
    // Naming the node makes Gate itself the root of the copy and leaves Sign out.
    ModelAsset* gate = store.Load(AssetRef("models/gate.glb", "Gate"));
    ASSERT_NE(gate, nullptr);
    Object& parent = scene->CreateObject("Track");
    Object& copy = store.Instantiate(*gate, *scene, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Name(), "Gate");
    EXPECT_EQ(copy.Tag(), "Obstacle");
    EXPECT_EQ(copy.Layer(), 9);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_FLOAT_EQ(copy.LocalPosition().z, 5.0f);
    ASSERT_EQ(copy.ChildCount(), 2u);
    EXPECT_TRUE(copy.Find("Bar")->ActiveInHierarchy());
    EXPECT_FALSE(copy.Find("Light")->ActiveSelf());
    // The order matters: Gate's collider comes before its behaviour, and the parent is finished
    // before its child Bar.
    EXPECT_EQ(made, (std::vector<std::string>{"collider:Gate", "behaviour:Gate", "mesh:Bar"}));
    ASSERT_NE(copy.GetComponent<ModelBehaviours>(), nullptr);
    EXPECT_EQ(copy.GetComponent<ModelBehaviours>()->Entries()[0].name, "Swing");
    ASSERT_NE(copy.GetComponent<ModelClips>(), nullptr);

    // The copy's clips drive an animator put on it, with no clips given to it.
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Open", "Open", 1.0f, false}};
    Animator& animator = copy.AddComponent<Animator>(controller);
    animator.Evaluate(0.5f);
    EXPECT_NEAR(copy.Find("Bar")->LocalPosition().y, 1.0f, 1e-5f);

    // The asset may go while its copies stay.
    store.Release(gate);
    // Another half second brings the clip to its end at y 2. This works only if the copy itself
    // keeps the clip data alive.
    animator.Evaluate(0.5f);
    EXPECT_NEAR(copy.Find("Bar")->LocalPosition().y, 2.0f, 1e-5f);
}

TEST_F(InstantiateTest, AWholeFileWithSeveralRootsComesUnderOneObject) {
    AssetStore store(Settings());
    ModelAsset* file = store.Load("models/gate.glb");
    ASSERT_NE(file, nullptr);
    Object& copy = store.Instantiate(*file, *scene);
    // The extra parent takes its name from the file, hence the lower case, while the node "Gate"
    // becomes its first child.
    EXPECT_EQ(copy.Name(), "gate");
    ASSERT_EQ(copy.ChildCount(), 2u);
    EXPECT_EQ(copy.Child(0)->Name(), "Gate");
    EXPECT_EQ(copy.Child(1)->Name(), "Sign");
    EXPECT_NE(copy.Find("Gate/Bar"), nullptr);
}

} // namespace
} // namespace eng
