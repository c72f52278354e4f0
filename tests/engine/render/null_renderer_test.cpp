/*
 * Checks the renderer returned by MakeNullRenderer, which reports Draws() as false but still does
 * the bookkeeping its callers read back. One test covers ids and texture sizes, including the zero
 * size and empty pixels a caller gets when there is nothing to return. The other sends a scene and
 * a UI batch through BeginFrame, DrawScene, DrawUi and EndFrame and compares the counted calls and
 * triangles.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/primitives.h"
#include "engine/render/renderer.h"

using namespace eng;

TEST(NullRenderer, HandsOutDistinctIdsAndKeepsTextureSizes) {
    auto r = MakeNullRenderer();
    const MeshData box = MakeBevelBox(Vec3{1.0f}, 0.1f, 0xFFFFFFFFu);
    std::set<uint32_t> ids{r->CreateMesh(box), r->CreateMesh(box), r->CreateTexture(Image(4, 2)),
                           r->CreateAlphaTexture(8, 8, nullptr), r->CreateRenderTexture(16, 32)};
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids.count(0), 0u);
    const TextureId target = r->CreateRenderTexture(64, 48);
    EXPECT_EQ(r->TextureSize(target), glm::ivec2(64, 48));
    r->DestroyTexture(target);
    EXPECT_EQ(r->TextureSize(target), glm::ivec2(0));
    EXPECT_FALSE(r->Draws());
    EXPECT_TRUE(r->ReadPixels(0).Empty());
}

TEST(NullRenderer, CountsWhatWouldBeDrawnPerFinishedFrame) {
    auto r = MakeNullRenderer();
    MeshData quad;
    quad.vertices.resize(4);
    quad.indices = {0, 1, 2, 0, 2, 3};
    const MeshId mesh = r->CreateMesh(quad);
    const MeshId gone = r->CreateMesh(quad);
    r->DestroyMesh(gone);

    SceneView view;
    // An item's layer is a bit index into this mask: bits 0 and 3 give 9, so layer 5 (bit value
    // 32) is left out.
    view.camera.layerMask = 1u << 0 | 1u << 3;
    view.items.push_back({mesh, Mat4{1.0f}, {}, 0, 0.0f});
    view.items.push_back({mesh, Mat4{1.0f}, {}, 3, 0.0f});
    view.items.push_back({mesh, Mat4{1.0f}, {}, 5, 0.0f}); // masked out
    view.items.push_back({gone, Mat4{1.0f}, {}, 0, 0.0f}); // destroyed
    view.instanced.push_back({mesh, {}, std::vector<Mat4>(3, Mat4{1.0f}), 0});
    UiBatch ui;
    ui.vertices.resize(4);
    ui.indices = {0, 1, 2, 0, 2, 3};
    ui.commands.push_back({0, {0, 0, 10, 10}, 0, 6, false});
    ui.commands.push_back({0, {0, 0, 10, 10}, 6, 0, false}); // empty

    r->BeginFrame(100, 100);
    r->DrawScene(view); // sky: 1 call, 1 triangle
    r->DrawUi(ui);
    EXPECT_EQ(r->Stats().drawCalls, 0) << "only finished frames count";
    r->EndFrame();
    EXPECT_EQ(r->Stats().drawCalls, 1 + 2 + 1 + 1);
    // Sky 1, two visible quads at 2 each, three instances of the quad in a single call, then the
    // UI quad: 13 triangles in 5 calls.
    EXPECT_EQ(r->Stats().triangles, 1 + 2 * 2 + 3 * 2 + 2);

    view.environment.drawSky = false;
    r->BeginFrame(100, 100);
    r->DrawScene(view);
    r->EndFrame();
    // Counts start afresh with the frame: two items and one instanced call, with neither sky nor
    // UI.
    EXPECT_EQ(r->Stats().drawCalls, 3);
}
