/*
 * Places pedestrians in a track cell through a ChavManager and follows one of them from a smash to
 * its reuse. The fixture builds a scene by hand with a pool object, a model, a shadow and the
 * manager, then runs one frame before a test starts. The tests call AddChav with a cell and a slot
 * and compare the result with the cell's position. The smash steps are called directly with chosen
 * times, so no frame has to pass between them, and the manager's update then moves the pedestrian
 * to its inactive list.
 */
#include "editor/legacy/chav.h"
#include "editor/legacy/chav_manager.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/pools/pooling_manager.h"
#include "state/game_data.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

struct ChavTest : ::testing::Test {
    // Declared before world so that it is destroyed after it: world keeps a pointer to the
    // engine's random source.
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    GameData game;
    RunWorld world;
    ChavManager* manager = nullptr;

    void SetUp() override {
        engine.Scenes().Register("run", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("run");
        engine.Scenes().SetActive(*scene);
        scene->CreateObject("Pools").AddComponent<PoolingManager>();
        eng::Object& model = scene->CreateObject("Pedestrian");
        // The renderer sits on a child of the model, which is why the reuse test looks it up
        // through the children of the pedestrian.
        scene->CreateObject("Body", &model).AddComponent<eng::MeshRenderer>();
        eng::Object& shadow = scene->CreateObject("Shadow");
        manager = &scene->CreateObject("Chavs").AddComponent<ChavManager>();
        manager->ChavPrefabs = {eng::Ref<eng::Object>(model)};
        manager->ShadowPrefab = shadow;
        manager->game = &game;
        world.random = &engine.random;
        engine.Frame(1.0f / 60.0f);
    }
    // Runs while the engine member is still alive, because gtest calls TearDown before it destroys
    // the fixture.
    void TearDown() override { PoolingManager::NukePools(); }
    // The cell is placed away from the origin, so the tests subtract 10 from x and 100 from z to
    // get offsets within it.
    stCell Cell(enCellDir dir) { return stCell(world, eng::Vec3(10, 0, 100), dir, enCellType::Run, nullptr); }
};

TEST_F(ChavTest, SlotsLieAlongTheCellAtOneOfThreeSideOffsets) {
    struct Case {
        enCellDir dir;
        float yaw;
        bool alongZ;
    };
    // The same signed value is expected for all four directions, so slots are counted along the
    // world axis and not along the heading: slot 2 lies at z = 96.001 for North and for South
    // alike.
    const float a = -3.999f; // slot 2
    for (const Case& c : {Case{enCellDir::North, 0, true}, Case{enCellDir::East, 90, false},
                          Case{enCellDir::West, 270, false}, Case{enCellDir::South, 180, true}}) {
        const stCell cell = Cell(c.dir);
        Chav* chav = manager->AddChav(cell, 2);
        ASSERT_NE(chav, nullptr);
        const eng::Vec3 p = chav->Position();
        const float along = c.alongZ ? p.z - 100 : p.x - 10;
        const float side = c.alongZ ? p.x - 10 : p.z - 100;
        EXPECT_NEAR(along, a, 1e-4f) << static_cast<int>(c.dir);
        // The side offset may be -0.27, 0 or 0.27, and the test accepts whichever was picked.
        EXPECT_TRUE(std::abs(side) < 1e-4f || std::abs(std::abs(side) - 0.27f) < 1e-4f) << side;
        const eng::Vec3 forward = chav->GetObject().Forward();
        // Both headings go through atan2, which brings them into one range: a yaw of 270 is
        // compared as -90 degrees.
        EXPECT_NEAR(std::atan2(forward.x, forward.z),
                    std::atan2(std::sin(glm::radians(c.yaw)), std::cos(glm::radians(c.yaw))), 1e-3f);
        EXPECT_TRUE(chav->ChavActive);
        EXPECT_EQ(chav->SmashYSpeed, Chav::InitialSmashYSpeed);
    }
    EXPECT_EQ(game.ChavsSpawned, 4);
    EXPECT_EQ(game.ChavsAboutToSpawn, 0);

    // A two-way cell gives no offset at all.
    Chav* still = manager->AddChav(Cell(enCellDir::NorthSouth));
    EXPECT_EQ(still->Position(), eng::Vec3(10, 0, 100));
    EXPECT_EQ(game.ChavsAboutToSpawn, 1);
}

TEST_F(ChavTest, ASmashedPedestrianShrinksAwayAndIsReused) {
    const stCell cell = Cell(enCellDir::North);
    Chav* chav = manager->AddChav(cell, 0);
    ASSERT_TRUE(chav->m_ShadowObject);
    auto* body = chav->GetObject().GetComponentInChildren<eng::MeshRenderer>(true);

    game.PlayerRunSpeed = 10.0f;
    const eng::Vec3 before = chav->Position();
    chav->UpdateSmashedPosition(0.5f);
    EXPECT_NEAR(chav->Position().z - before.z, 8.5f, 1e-4f); // (10 + 7) units a second, ahead
    EXPECT_GT(chav->Position().y, before.y);

    chav->UpdateSmashedSize(0.5f);
    chav->SetInactiveAfterSmash();
    EXPECT_TRUE(chav->ChavActive);
    // The scale falls by one a second: 1 - 0.5 - 0.45 = 0.05. At 0.5 the pedestrian was still too
    // large to be switched off, at 0.05 it is small enough.
    chav->UpdateSmashedSize(0.45f);
    EXPECT_NEAR(chav->GetObject().LocalScale().x, 0.05f, 1e-5f);
    chav->SetInactiveAfterSmash();
    EXPECT_FALSE(chav->ChavActive);
    EXPECT_FALSE(chav->m_ShadowObject);

    // Switching off changes the pedestrian itself; the manager's lists and the renderer are
    // checked after this update.
    manager->OnUpdate();
    EXPECT_TRUE(manager->Chavs.empty());
    ASSERT_EQ(manager->InactiveChavs.size(), 1u);
    EXPECT_FALSE(body->Enabled());

    // The same pointer comes back, so the inactive pedestrian is taken before a new one is made,
    // and its scale and renderer must be restored.
    EXPECT_EQ(manager->AddChav(cell, 1), chav);
    EXPECT_TRUE(body->Enabled());
    EXPECT_EQ(chav->GetObject().LocalScale(), eng::Vec3(1.0f));
    EXPECT_TRUE(manager->InactiveChavs.empty());
}

} // namespace
} // namespace fq
