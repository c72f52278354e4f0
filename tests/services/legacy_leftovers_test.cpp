/*
 * Exercises small helpers from the legacy and utility folders: a panel that slides in and out,
 * scripted planes and billboards, a messaging object made on demand, URL escaping and a for-each.
 * The scene-based tests share a fixture that loads an empty scene, makes it active and steps the
 * engine by hand, so animations move only when a test runs frames. The URL and for-each tests need
 * no engine.
 */
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "services/legacy/billboard_plane.h"
#include "services/legacy/house_ad_animations.h"
#include "services/legacy/utility.h"
#include "services/legacy/wf_firebase_messaging.h"
#include "services/utility/extensions.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace fq {
namespace {

namespace Utility = WFSharedScripts::Utility;

struct LeftoversTest : ::testing::Test {
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    void SetUp() override {
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        // One frame runs before the test body, so objects are created in a scene that is already
        // loaded and active.
        engine.Frame(1.0f / 60.0f);
    }
    // Steps whole frames until the time is reached, so the time run can exceed the request by part
    // of a frame.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            engine.Frame(1.0f / 60.0f);
    }
};

TEST_F(LeftoversTest, PanelWithoutBackgroundDropsInAndLeavesThenSwitchesOff) {
    eng::Object& panel = scene->CreateObject("Promo");
    eng::Object& window = scene->CreateObject("Window", &panel);
    // The panel is switched off while the component is added, so that window is already set when
    // the panel is switched on and the drop begins.
    panel.SetActive(false);
    auto& animations = panel.AddComponent<HouseAdAnimations>();
    animations.window = &window;
    panel.SetActive(true);
    EXPECT_GT(window.LocalPosition().y, 1500.0f); // starts from twice the offset
    Run(0.4f);
    EXPECT_NEAR(glm::length(window.LocalPosition()), 0.0f, 1e-3f);

    animations.Close();
    Run(0.1f);
    // Closing is animated: the panel must stay on while the window is still leaving, and goes off
    // once it has arrived.
    EXPECT_TRUE(panel.ActiveSelf());
    Run(0.3f);
    EXPECT_NEAR(window.LocalPosition().y, 2000.0f, 1e-3f);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(LeftoversTest, PlaneMeshBillboardAndCopy) {
    eng::Object& plane = Utility::CreatePlane(*scene, 2.0f);
    EXPECT_EQ(plane.Name(), "New_Plane_Fom_Script");
    auto* drawn = plane.GetComponent<eng::MeshRenderer>();
    ASSERT_NE(drawn, nullptr);
    ASSERT_TRUE(drawn->Mesh());
    EXPECT_EQ(drawn->Mesh()->Name(), "Scripted_Plane_New_Mesh");
    EXPECT_EQ(drawn->Mesh()->TriangleCount(), 2);
    // The size is a half extent: 2 puts the corner at -2 on both axes, and the plane lies at 0.01
    // on z.
    EXPECT_EQ(drawn->Mesh()->LocalBounds().min, eng::Vec3(-2, -2, 0.01f));

    eng::MaterialParams material;
    material.texture = 7;
    eng::Object& board = Utility::CreateBillboardWithMaterial(*scene, material, 1.0f);
    ASSERT_NE(board.GetComponent<BillboardPlane>(), nullptr);
    EXPECT_FALSE(board.GetComponent<BillboardPlane>()->rotated);
    EXPECT_EQ(board.GetComponent<eng::MeshRenderer>()->Material().texture, 7u);

    // Stands in for a texture table. An unknown name gives nullopt, and the plane made from it
    // ends up with texture 0 instead of failing.
    const Utility::TextureLookup textures = [](std::string_view name) -> std::optional<eng::TextureId> {
        return name == "Sky" ? std::optional<eng::TextureId>(3) : std::nullopt;
    };
    EXPECT_EQ(Utility::CreatePlaneWithTexture(*scene, "Sky", textures)
                  .GetComponent<eng::MeshRenderer>()
                  ->Material()
                  .texture,
              3u);
    EXPECT_EQ(Utility::CreatePlaneWithTexture(*scene, "None", textures)
                  .GetComponent<eng::MeshRenderer>()
                  ->Material()
                  .texture,
              0u);

    eng::Object& copy = Utility::Instantiate(plane);
    EXPECT_NE(&copy, &plane);
    // The copy is a new object but uses the same mesh as the plane, not a duplicate of it.
    EXPECT_EQ(copy.GetComponent<eng::MeshRenderer>()->Mesh(), drawn->Mesh());
}

TEST_F(LeftoversTest, MessagingInstanceIsMadeOnceAndOutlivesTheScene) {
    WFFirebaseMessaging& made = WFFirebaseMessaging::Instance(engine.Scenes());
    EXPECT_EQ(made.GetObject().Name(), "WFFirebaseMessaging");
    // The object lives in the persistent scene, not in the active one, which is what lets it
    // outlast a scene change.
    EXPECT_EQ(&made.GetObject().GetScene(), &engine.Scenes().Persistent());
    EXPECT_EQ(&WFFirebaseMessaging::Instance(engine.Scenes()), &made);
}

TEST(LegacyUrlTest, PiecesAreEscapedBetweenSlashes) {
    // The slashes survive because the pieces between them are escaped separately: the space
    // becomes "+" and "&" becomes "%26".
    EXPECT_EQ(Utility::URLEscape("http://a.com/my file/x&y"), "http://a.com/my+file/x%26y");
    EXPECT_EQ(Utility::URLEscape("https://a/b"), "https%3A//a/b");
    EXPECT_EQ(Utility::URLEscape(""), "");
}

TEST(ExtensionsTest, ForEachVisitsInOrderAndStopsOnAThrow) {
    std::vector<int> seen;
    const std::vector<int> values{1, 2, 3};
    Extensions::ForEach(values, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, values);
    seen.clear();
    EXPECT_THROW(Extensions::ForEach(values,
                                     [&](int v) {
                                         // Throws before recording, so 2 is missing from the list.
                                         // The exception passes out through ForEach and 3 is never
                                         // visited, which leaves just 1.
                                         if (v == 2)
                                             throw std::runtime_error("stop");
                                         seen.push_back(v);
                                     }),
                 std::runtime_error);
    EXPECT_EQ(seen, std::vector<int>{1});
}

} // namespace
} // namespace fq
