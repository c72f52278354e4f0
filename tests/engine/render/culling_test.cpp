/*
 * Tests what reaches the renderer: frustum checks on boxes, then whole frames through a
 * RenderSystem on a null renderer that still counts draw calls and triangles, then single mesh
 * renderers asked to Collect into a SceneView. The fixture's Load makes a scene from a builder
 * before anything is rendered or collected. A frame's outcome is read from LastReport and the
 * renderer's Stats. Collect's outcome is the list of items it appends to the view, so a test that
 * collects repeatedly clears that list first.
 */
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_rules.h"
#include "engine/render/environment_settings.h"
#include "engine/render/frustum.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace eng;

TEST(Frustum, KeepsWhatTheCameraCanSee) {
    // Looking along +z from the origin, 90 degrees, square, near 1, far 50.
    const Mat4 viewProjection = glm::perspectiveLH_NO(90.0f * kDegToRad, 1.0f, 1.0f, 50.0f);
    const Frustum f = Frustum::FromMatrix(viewProjection);
    struct Case {
        const char* what;
        Vec3 center;
        bool seen;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"past the far plane", {0, 0, 60}, false},
        {"across the left edge", {-10.4f, 0, 10}, true},
        {"wholly left", {-12, 0, 10}, false},
        {"above", {0, 12, 10}, false},
        {"in front of the near plane", {0, 0, 0.2f}, false},
    };
    // Each box is a unit cube round its centre, and at 90 degrees the side planes lie at |x| = z.
    // The cube at x -10.4 ends at -9.9, inside the edge at -10, while the one at -12 ends at
    // -11.5. The cube before the near plane spans z -0.3 to 0.7, short of 1.
    for (const Case& c : cases) {
        const Bounds box{c.center - Vec3{0.5f}, c.center + Vec3{0.5f}};
        EXPECT_EQ(f.Intersects(box), c.seen) << c.what;
    }
}

TEST(Frustum, TransformedBoundsEncloseTheRotatedBox) {
    const Bounds unit{Vec3{-1.0f}, Vec3{1.0f}};
    const Mat4 world = glm::translate(Mat4{1.0f}, Vec3{5, 0, 0}) * glm::mat4_cast(EulerDegrees(0, 45, 0));
    const Bounds b = TransformBounds(unit, world);
    // Turned 45 degrees about y, a half size of 1 reaches cos 45 + sin 45 = sqrt(2) along x and z.
    // The height is untouched, and the move adds 5 to x alone.
    EXPECT_NEAR(b.max.x, 5.0f + std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.min.z, -std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.max.y, 1.0f, 1e-4f);
}

namespace {

// Writes its id to a shared log whenever it is asked for its batch, so the log shows the order of
// the calls. Log and batch are handed out by pointer: the vector must outlive the overlay, and the
// overlay the rendering that uses it.
struct Overlay : OverlaySource {
    std::vector<int>* log;
    int id;
    UiBatch batch;
    Overlay(std::vector<int>* l, int i) : log(l), id(i) {}
    const UiBatch* BuildOverlay(int, int) override {
        log->push_back(id);
        return &batch;
    }
};

struct RenderSystemTest : ::testing::Test {
    EngineConfig Config() {
        EngineConfig c;
        c.renderer = MakeNullRenderer();
        return c;
    }
    // Members are built in this order and destroyed in reverse: the renderer reference and the
    // render system need the engine first, and the mesh handle goes before the engine that holds
    // its renderer.
    Engine engine{Config()};
    Renderer& renderer = *engine.GetRenderer();
    RenderSystem system{renderer, engine.Scenes()};
    MeshHandle box = MakeMesh(renderer, MakeBevelBox(Vec3{1.0f}, 0.0f, 0xFFFFFFFFu)); // 12 triangles

    // The builder has run by the time this returns, so a lambda may capture the caller's locals by
    // reference and fill in pointers for use afterwards.
    Scene& Load(SceneManager::Builder b) {
        engine.Scenes().Register("test", std::move(b));
        return *engine.Scenes().LoadNow("test");
    }
};

// A camera 3 m behind and 2.5 m above a figure standing at the origin, its sight line on the
// figure.
SceneView ViewBehindTheFigure() {
    SceneView view;
    view.camera.position = {0.0f, 2.5f, -3.0f};
    // Active, with two points on the figure's axis at heights 0.3 and 1.6. The cases below are
    // placed against the lines from the lens to these points.
    view.camera.sight = {true, {0.0f, 0.3f, 0.0f}, {0.0f, 1.6f, 0.0f}, 0.3f};
    return view;
}

// What that camera sees, looking ahead past the figure.
Frustum FrustumLookingAhead(const SceneView& view) {
    // Built from the view's own camera position, because Collect takes frustum and view separately
    // and the two have to describe the same camera.
    const Mat4 look = glm::lookAtLH(view.camera.position, Vec3{0.0f, 1.5f, 0.4f}, Vec3{0.0f, 1.0f, 0.0f});
    return Frustum::FromMatrix(glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.1f, 100.0f) * look);
}

} // namespace

TEST_F(RenderSystemTest, CullsByViewLayerAndActivity) {
    MeshHandle mesh = box;
    Load([mesh](Scene& s) {
        Object& cam = s.CreateObject("camera");
        // Clears bit 4, so this camera skips layer 4 and sees the other layers.
        cam.AddComponent<Camera>().Settings().layerMask = ~(1u << 4);
        auto place = [&](const char* name, Vec3 at) -> Object& {
            Object& o = s.CreateObject(name);
            o.SetPosition(at);
            o.AddComponent<MeshRenderer>(mesh);
            return o;
        };
        place("ahead", {0, 0, 10});
        place("behind", {0, 0, -10});
        // This object and the next two stand exactly where "ahead" is seen, so layer, activity or
        // the enabled flag alone keeps them out. They count as neither drawn nor culled.
        place("hidden layer", {0, 0, 10}).SetLayer(4);
        place("inactive", {0, 0, 10}).SetActive(false);
        place("disabled", {0, 0, 10}).GetComponent<MeshRenderer>()->SetEnabled(false);
        Object& coins = s.CreateObject("coins");
        auto& inst = coins.AddComponent<InstancedRenderer>(mesh);
        // Instances are culled one by one: those at z 5 and 8 share a draw call, and the one at -8
        // adds one to the culled count.
        for (float z : {5.0f, 8.0f, -8.0f})
            inst.Instances().push_back(glm::translate(Mat4{1.0f}, Vec3{0, 0, z}));
    });
    system.Render(540, 960);
    EXPECT_EQ(system.LastReport().cameras, 1);
    EXPECT_EQ(system.LastReport().drawn, 2);  // "ahead" and one call for the coins
    EXPECT_EQ(system.LastReport().culled, 2); // "behind" and the coin behind
    EXPECT_EQ(renderer.Stats().drawCalls, 1 + 2);
    // The sky counts as one triangle and one call, the box as 12 triangles and the two visible
    // coins as 24: 37 triangles in 3 calls.
    EXPECT_EQ(renderer.Stats().triangles, 1 + 12 + 2 * 12);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderIntoTheirTargets) {
    const TextureId picture = renderer.CreateRenderTexture(128, 64);
    Scene& s = Load([picture](Scene& scene) {
        Object& a = scene.CreateObject("late");
        a.AddComponent<Camera>().Settings().depth = 5;
        Object& b = scene.CreateObject("picture");
        CameraSettings settings;
        settings.depth = -1;
        settings.target = picture;
        // A solid colour clear draws no sky. With no meshes in the scene, the one draw call left
        // is the sky of the camera called "late".
        settings.clearFlags = ClearFlags::SolidColor;
        b.AddComponent<Camera>(settings);
        Environment env;
        env.fogStart = 7.0f;
        scene.CreateObject("env").AddComponent<EnvironmentSettings>(env);
    });
    system.Render(300, 600);
    EXPECT_EQ(system.LastReport().cameras, 2);
    // A camera with a target takes the texture's size; the one without takes the size given to
    // Render.
    EXPECT_EQ(s.Find("picture")->GetComponent<Camera>()->TargetSize(), glm::ivec2(128, 64));
    EXPECT_EQ(s.Find("late")->GetComponent<Camera>()->TargetSize(), glm::ivec2(300, 600));
    EXPECT_EQ(renderer.Stats().drawCalls, 1) << "only the sky camera draws a sky";
}

TEST_F(RenderSystemTest, OverlaysDrawInOrderAndLeaveWhenDropped) {
    std::vector<int> log;
    Overlay a(&log, 1), b(&log, 2), c(&log, 3);
    // The subscription keeps the overlay registered, and resetting it takes the overlay out.
    // Declared after the overlays, the subscriptions are also destroyed before them.
    Subscription sa = system.AddOverlay(a, 10);
    Subscription sb = system.AddOverlay(b, -5);
    Subscription sc = system.AddOverlay(c, 10);
    system.Render(100, 100);
    // Lower order numbers come first, and equal ones keep the order in which they were added: -5
    // gives 2, then the two at 10 give 1 and 3.
    EXPECT_EQ(log, (std::vector<int>{2, 1, 3}));
    log.clear();
    sa.Reset();
    system.Render(100, 100);
    EXPECT_EQ(log, (std::vector<int>{2, 3}));
}

TEST(MeshResource, ReleasesTheMeshWithItsLastHolderOrNotAtAllOnceTheRendererIsGone) {
    auto renderer = MakeNullRenderer();
    MeshData quad;
    quad.vertices.resize(3);
    quad.indices = {0, 1, 2};
    MeshHandle first = MakeMesh(*renderer, quad);
    MeshHandle second = first;
    // Kept apart from the handles, because the view goes on naming this id after both have let go
    // of the mesh.
    const MeshId id = first->Id();
    SceneView view;
    // Without the sky, the draw call count is 1 while the mesh exists and 0 once it is released.
    view.environment.drawSky = false;
    view.items.push_back({id, Mat4{1.0f}, {}, 0, 0.0f});
    auto drawCalls = [&] {
        renderer->BeginFrame(10, 10);
        renderer->DrawScene(view);
        renderer->EndFrame();
        return renderer->Stats().drawCalls;
    };
    first.reset();
    EXPECT_EQ(drawCalls(), 1);
    second.reset();
    EXPECT_EQ(drawCalls(), 0);

    MeshHandle outlives = MakeMesh(*renderer, quad);
    renderer.reset();
    outlives.reset(); // must not touch the destroyed renderer (ASan would report it)
}

TEST_F(RenderSystemTest, AFrameThatDrawsNothingStillSizesTheCamerasButHandsOverNoDraws) {
    const TextureId target = renderer.CreateRenderTexture(128, 64);
    Camera* screen = nullptr;
    Camera* offscreen = nullptr;
    MeshHandle mesh = box;
    Load([&](Scene& s) {
        screen = &s.CreateObject("screen").AddComponent<Camera>();
        offscreen = &s.CreateObject("picture").AddComponent<Camera>();
        offscreen->Settings().target = target;
        s.CreateObject("box").AddComponent<MeshRenderer>(mesh).GetObject().SetPosition({0, 0, 10});
    });
    engine.SetFrameSize(300, 600);
    // Frame goes through the engine's own render system, reached by Rendering(), and not through
    // the fixture's. The camera count in its report stays 0 although both cameras got their sizes.
    engine.Frame(0.02f);
    EXPECT_EQ(screen->TargetSize(), glm::ivec2(300, 600));
    EXPECT_EQ(offscreen->TargetSize(), glm::ivec2(128, 64));
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
    EXPECT_EQ(engine.Rendering().LastReport().cameras, 0);

    // A camera that is switched off is sized no more; frames after one is gone go on.
    screen->SetEnabled(false);
    // A new size makes the difference visible: the disabled camera has to keep 300 x 600 instead
    // of taking 200 x 400.
    engine.SetFrameSize(200, 400);
    engine.Frame(0.02f);
    EXPECT_EQ(screen->TargetSize(), glm::ivec2(300, 600));
    // The offscreen pointer must not be used from here on, since its object is destroyed. The two
    // frames after it check that sizing the cameras copes with the loss.
    engine.Scenes().Active()->Destroy(offscreen->GetObject());
    engine.Frame(0.02f);
    engine.Frame(0.02f);
}

TEST_F(RenderSystemTest, ObstaclesInTheWayOfTheFollowedFigureAreDrawnFaded) {
    SceneView view = ViewBehindTheFigure();
    const Frustum frustum = FrustumLookingAhead(view);
    // "fades" is the setting given to the renderer, "faded" the result expected from where the box
    // stands.
    struct Case {
        const char* name;
        Vec3 at;
        Vec3 size;
        bool fades;
        bool faded;
    };
    // The straight line from the lens to the lower point is still at y 0.56 where it leaves the
    // log at z -0.35, above the log's top at 0.4, so the log counts as in the way only with some
    // room around the line. The box in the next lane starts at x 1.1, well clear.
    const Case cases[] = {
        {"round the lens", {0.0f, 2.5f, -3.0f}, Vec3{2.0f}, true, true},
        {"between lens and figure", {0.0f, 1.5f, -1.5f}, {3.0f, 1.0f, 0.5f}, true, true},
        {"a low log just behind the figure", {0.0f, 0.2f, -0.6f}, {3.0f, 0.4f, 0.5f}, true, true},
        {"ahead of the figure", {0.0f, 0.5f, 6.0f}, Vec3{1.0f}, true, false},
        {"in the next lane", {1.5f, 0.5f, -0.5f}, {0.8f, 1.0f, 0.8f}, true, false},
        {"in the way but not an obstacle", {0.0f, 1.5f, -1.5f}, {3.0f, 1.0f, 0.5f}, false, false},
    };
    Scene& scene = Load([](Scene&) {});
    for (const Case& c : cases) {
        Object& o = scene.CreateObject(c.name);
        o.SetPosition(c.at);
        o.SetLocalScale(c.size);
        auto& mesh = o.AddComponent<MeshRenderer>(box);
        mesh.SetFadesInSight(c.fades);
        view.items.clear();
        mesh.Collect(frustum, view);
        // Fading never drops the item: each case yields exactly one, and the checks below index
        // it.
        ASSERT_EQ(view.items.size(), 1u) << c.name;
        const MaterialParams& drawn = view.items[0].material;
        EXPECT_EQ(IsTransparent(drawn), c.faded) << c.name;
        // A faded obstacle must stop writing depth too, or it could still hide what is drawn
        // behind it later.
        EXPECT_EQ(drawn.depthWrite, !c.faded) << c.name;
        EXPECT_FALSE(IsTransparent(mesh.Material())) << c.name << ": the renderer's own material changed";
    }
    // Without a sight line nothing fades.
    view.camera.sight.active = false;
    view.items.clear();
    Object& lens = scene.CreateObject("lens");
    // Placed at the lens, where the first case above faded, so the inactive sight line is what
    // keeps it opaque.
    lens.SetPosition(view.camera.position);
    lens.AddComponent<MeshRenderer>(box).SetFadesInSight(true);
    lens.GetComponent<MeshRenderer>()->Collect(frustum, view);
    ASSERT_EQ(view.items.size(), 1u);
    EXPECT_FALSE(IsTransparent(view.items[0].material));
}

TEST_F(RenderSystemTest, APickUpHiddenInSightIsLeftOutWhereAnObstacleWouldFade) {
    SceneView view = ViewBehindTheFigure();
    const Frustum frustum = FrustumLookingAhead(view);
    Scene& scene = Load([](Scene&) {});
    Object& coin = scene.CreateObject("coin");
    coin.SetLocalScale({0.6f, 0.6f, 0.1f});
    coin.AddComponent<MeshRenderer>(box).SetHiddenInSight(true);
    Object& copy = scene.Instantiate(coin, nullptr); // the pool's copies hide as their template
    const std::pair<Vec3, bool> cases[] = {
        {{0.0f, 2.45f, -2.8f}, false}, // round the lens
        {{0.0f, 1.5f, -1.5f}, false},  // between lens and figure
        {{0.0f, 0.5f, 6.0f}, true},    // ahead of the figure
        {{0.8f, 0.5f, 0.5f}, true},    // beside the figure
    };
    // Template and copy run through the same cases, so a copy that lost the setting would fail at
    // the first one.
    for (Object* o : {&coin, &copy}) {
        for (const auto& [at, drawn] : cases) {
            o->SetPosition(at);
            view.items.clear();
            o->GetComponent<MeshRenderer>()->Collect(frustum, view);
            // Hidden means no item at all, not a transparent one, and a pick-up that is shown
            // stays opaque.
            ASSERT_EQ(view.items.size(), drawn ? 1u : 0u) << o->Name() << " at z " << at.z;
            if (drawn) {
                EXPECT_FALSE(IsTransparent(view.items[0].material));
            }
        }
    }
}

TEST_F(RenderSystemTest, AnOutlinedRendererIsCollectedTwiceUnlessFaded) {
    SceneView view = ViewBehindTheFigure();
    const Frustum frustum = FrustumLookingAhead(view);
    Scene& scene = Load([](Scene&) {});
    Object& figure = scene.CreateObject("figure");
    figure.SetPosition({0.0f, 0.5f, 6.0f});
    auto& mesh = figure.AddComponent<MeshRenderer>(box);
    mesh.SetFadesInSight(true);
    mesh.SetOutline(OutlineMaterial({1.0f, 0.0f, 1.0f, 1.0f}, 0.02f));
    Object& copy = scene.Instantiate(figure, nullptr);
    copy.SetPosition({0.0f, 0.5f, 8.0f});
    for (Object* o : {&figure, &copy}) {
        view.items.clear();
        o->GetComponent<MeshRenderer>()->Collect(frustum, view);
        ASSERT_EQ(view.items.size(), 2u) << o->Name();
        // The model comes first with no outline width, then the same mesh with the outline
        // material and the same world matrix.
        EXPECT_EQ(view.items[0].material.outlineWidth, 0.0f) << o->Name();
        EXPECT_EQ(view.items[1].material.outlineWidth, 0.02f) << o->Name();
        EXPECT_EQ(view.items[1].world, o->LocalToWorld()) << o->Name();
    }
    // Faded in the way of the followed figure: no opaque rim left standing in the way.
    figure.SetPosition({0.0f, 1.5f, -1.5f});
    view.items.clear();
    mesh.Collect(frustum, view);
    ASSERT_EQ(view.items.size(), 1u);
    EXPECT_TRUE(IsTransparent(view.items[0].material));
    mesh.SetOutline(std::nullopt);
    // Back where two items were collected before, so a single item now shows that the outline was
    // removed and not that the box faded.
    figure.SetPosition({0.0f, 0.5f, 6.0f});
    view.items.clear();
    mesh.Collect(frustum, view);
    EXPECT_EQ(view.items.size(), 1u);
}
