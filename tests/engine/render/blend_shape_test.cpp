// Blend shapes from the file to the drawn mesh: kept through a glTF round trip, made into a
// renderer for every copy of the model, and moving the vertices by their weights.

#include "engine/assets/asset_folder.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/gltf_reader.h"
#include "engine/io/assets/gltf_writer.h"
#include "engine/render/blend_shape_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// One triangle on a node "Blob", two shapes: "Lift" raises the top vertex, "Lean" pushes every
// vertex to +x. The second primitive-free mesh has none.
Model BlobModel() {
    Model m;
    const int blob = m.AddNode("Blob");
    // Index of the mesh pushed below, the model's first.
    m.nodes[static_cast<size_t>(blob)].mesh = 0;
    ModelMesh mesh;
    mesh.name = "Blob";
    Vertex a, b, c;
    a.position = {-1, 0, 0};
    b.position = {1, 0, 0};
    c.position = {0, 1, 0};
    // The order matters: the tests read the top as vertex 2 and the left corner as vertex 0.
    mesh.data.vertices = {a, b, c};
    mesh.data.indices = {0, 1, 2};
    // Has to follow the vertices, from which the bounds are computed.
    mesh.data.ComputeBounds();
    // One delta per vertex, in the order of the vertices. At weight 100 a delta is added whole, so
    // Lift takes the top from y = 1 to 1 + 2 = 3.
    mesh.blendShapes = {{"Lift", {Vec3(0), Vec3(0), Vec3(0, 2, 0)}},
                        {"Lean", {Vec3(0.5f, 0, 0), Vec3(0.5f, 0, 0), Vec3(0.5f, 0, 0)}}};
    m.meshes.push_back(mesh);
    return m;
}

// Writes the model to a folder, starts an engine on that folder and hands out copies of the model
// through Copy. The folder is declared before the engine, so it is destroyed after it and the
// files last as long as the engine does.
struct BlendShapeTest : ::testing::Test {
    test::AssetFolder folder;
    // A pointer, because the engine can be built only when the folder's path is in its
    // configuration.
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without its file.
        ASSERT_TRUE(folder.WriteModel(BlobModel(), "blob"));
        EngineConfig config;
        config.assetRoot = folder.Path().string();
        engine = std::make_unique<Engine>(std::move(config));
        engine->Scenes().Register("main", [](Scene&) {});
        scene = engine->Scenes().LoadNow("main");
    }
    BlendShapeRenderer& Copy() {
        ModelAsset* asset = engine->Assets().Load({"models/blob.glb", ""});
        // EXPECT is used here because ASSERT returns without a value, which a function returning a
        // reference cannot do.
        EXPECT_NE(asset, nullptr);
        Object& copy = engine->Assets().Instantiate(*asset, *scene);
        // Searches below the copy's root as well, as the renderer belongs to the node "Blob" and
        // not necessarily to the root.
        auto* renderer = copy.GetComponentInChildren<BlendShapeRenderer>();
        EXPECT_NE(renderer, nullptr);
        return *renderer;
    }
};

void ExpectNear(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

} // namespace

TEST_F(BlendShapeTest, ShapesSurviveTheFileWithTheirNamesAndSides) {
    std::string error;
    // The round trip stays in memory: the bytes written go straight to the reader, and `error`
    // serves both calls.
    const std::optional<Model> back = ReadGltf(WriteGlb(BlobModel(), &error), &error);
    ASSERT_TRUE(back) << error;
    const Model in = BlobModel();
    ASSERT_EQ(back->meshes[0].blendShapes.size(), 2u);
    for (size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(back->meshes[0].blendShapes[s].name, in.meshes[0].blendShapes[s].name);
        // A shape must come back with a delta for each of the three vertices, even where the delta
        // is zero, as in Lift. The loop below relies on it.
        ASSERT_EQ(back->meshes[0].blendShapes[s].positionDeltas.size(), 3u);
        for (size_t v = 0; v < 3; ++v) // +x stays +x: the deltas mirror with the positions
            ExpectNear(back->meshes[0].blendShapes[s].positionDeltas[v],
                       in.meshes[0].blendShapes[s].positionDeltas[v], "delta");
    }
}

// Each vertex is its rest position plus weight / 100 times each shape's delta. Weights are not
// clamped: in the third row Lift at -50 takes the top from 1 to 1 - 1 = 0, and Lean at 200 moves x
// by 2 * 0.5 = 1.
TEST_F(BlendShapeTest, WeightsMoveTheVerticesByTheirShareOfEachShape) {
    BlendShapeRenderer& blob = Copy();
    ASSERT_EQ(blob.BlendShapeCount(), 2u);
    EXPECT_EQ(blob.BlendShapeIndex("Lean"), 1);
    EXPECT_EQ(blob.BlendShapeIndex("Missing"), -1);
    // The mesh at rest, kept to tell below whether the renderer draws its own mesh or this one.
    const MeshHandle shared = blob.Mesh();

    struct Case {
        float lift, lean;
        Vec3 top, left;
    };
    const Case cases[] = {
        {50.0f, 0.0f, {0, 2, 0}, {-1, 0, 0}},          // half the lift
        {100.0f, 100.0f, {0.5f, 3, 0}, {-0.5f, 0, 0}}, // both whole
        {-50.0f, 200.0f, {1, 0, 0}, {0, 0, 0}},        // below 0 and past 100
    };
    for (const Case& c : cases) {
        // Both weights are set in every row, so nothing carries over from the row before.
        blob.SetBlendShapeWeight(0, c.lift);
        blob.SetBlendShapeWeight(1, c.lean);
        const MeshData& drawn = blob.CurrentShape();
        ExpectNear(drawn.vertices[2].position, c.top, "top");
        ExpectNear(drawn.vertices[0].position, c.left, "left");
        EXPECT_NE(blob.Mesh(), shared) << "a morphed copy draws its own mesh";
        // The two lower corners stay at y = 0, so the box never ends below 0 even when the top is
        // pushed down.
        EXPECT_NEAR(blob.Mesh()->LocalBounds().max.y, std::max(c.top.y, 0.0f), 1e-5f)
            << "culling box follows";
    }
    // Out of range: ignored, reads 0.
    blob.SetBlendShapeWeight(7, 30.0f);
    // A bad index must neither store a value nor fail.
    EXPECT_EQ(blob.GetBlendShapeWeight(7), 0.0f);
    // Back to rest: the shared mesh again.
    blob.SetBlendShapeWeight(0, 0.0f);
    blob.SetBlendShapeWeight(1, 0.0f);
    ExpectNear(blob.CurrentShape().vertices[2].position, {0, 1, 0}, "rest");
    // With all weights at 0 the renderer gives up its own mesh for the shared one.
    EXPECT_EQ(blob.Mesh(), shared);
}

TEST_F(BlendShapeTest, CopiesOfAMorphedObjectMorphOnTheirOwn) {
    BlendShapeRenderer& first = Copy();
    BlendShapeRenderer& second = Copy();
    first.SetBlendShapeWeight(0, 100.0f);
    // Brings the first copy's own mesh up to date before cloning, so the clone is made from an
    // object that is already morphed.
    first.CurrentShape();
    Object& clone = scene->Instantiate(first.GetObject());
    auto* third = clone.GetComponent<BlendShapeRenderer>();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetBlendShapeWeight(0), 100.0f) << "a copy keeps the weights";
    third->SetBlendShapeWeight(0, 0.0f);
    // Rebuilds the clone at rest. If it wrote into the first copy's mesh, the check on the next
    // line would find the top at 1 instead of 3.
    third->CurrentShape();
    ExpectNear(first.CurrentShape().vertices[2].position, {0, 3, 0}, "the original keeps its shape");
    ExpectNear(second.CurrentShape().vertices[2].position, {0, 1, 0}, "another copy of the file is at rest");
    ExpectNear(third->CurrentShape().vertices[2].position, {0, 1, 0}, "the copy went back");
    EXPECT_NE(third->Mesh(), first.Mesh());
}
