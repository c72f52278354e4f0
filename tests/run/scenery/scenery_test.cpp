// The track's scenery: clouds over the cells, cars crossing a cell, scenery that moves through
// the runner's cell, the bobbing model, the scrolling texture, the blast door's sparks and the
// collision-area drawing.

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "run/scenery/blast_door_particles.h"
#include "run/scenery/car_scenery.h"
#include "run/scenery/cell_collision_manager.h"
#include "run/scenery/clouds.h"
#include "run/scenery/game_scenery_object.h"
#include "run/scenery/mesh_float.h"
#include "run/scenery/scroll_texture.h"
#include "run/track/st_cell.h"
#include "services/pools/pooling_manager.h"
#include "state/game_data.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace fq {
namespace {

// One step at sixty frames a second. The tests turn frame counts into time with it, so 100 frames
// come to about 1.67 s.
constexpr float kFrame = 1.0f / 60.0f;

// Members are destroyed in reverse order of declaration, so the engine and its scene go before the
// cells, the runner, the world and the store that scene components refer to. Keep new members that
// components point at above the engine.
struct SceneryTest : ::testing::Test {
    std::unique_ptr<eng::AssetStore> store; // outlives the scene
    // The world the scenery reads, and the runner whose cell and timer it follows; all outlive
    // the scene.
    RunWorld world;
    GameData game;
    eng::Random random{21};
    GamePlayer runner{world};
    // Held by pointer, so a reference handed out by Cell stays good when the vector grows.
    std::vector<std::unique_ptr<stCell>> cells;
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    PoolingManager* pools = nullptr;

    // The pools are made before the world is pointed at them, and the world is filled before a
    // test adds a component that takes it. The world's player is left unset here; the one test
    // that needs the runner sets it itself.
    void SetUp() override {
        store = std::make_unique<eng::AssetStore>(eng::AssetStoreSettings{FQ_ASSETS_DIR, 1});
        engine.Scenes().Register("scenery", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("scenery");
        engine.Scenes().SetActive(*scene);
        pools = &scene->CreateObject("Pools").AddComponent<PoolingManager>();
        world.scene = scene;
        world.random = &random;
        world.game = &game;
        world.templatePools = pools;
    }
    // Makes a plain running cell with no previous one. The fixture owns it until after TearDown,
    // so scenery may keep its address for the whole test.
    stCell& Cell(eng::Vec3 centre, enCellDir direction) {
        cells.push_back(std::make_unique<stCell>(world, centre, direction, enCellType::Run, nullptr));
        return *cells.back();
    }
    // The frame after the unload runs while the world, the runner and the cells still exist, so
    // whatever the engine does then can still reach them.
    void TearDown() override {
        engine.Scenes().Unload("scenery");
        engine.Frame(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
};

// The slots form a grid of three by three, 17.5 apart, numbered along x first. Slot 5 is column 2
// of row 1, which gives an offset of (17.5, 0); slot 0 is column 0 of row 0, which gives (-17.5,
// -17.5).
TEST_F(SceneryTest, CloudsLieInTheirGridSlotHighAboveTheAskedPosition) {
    Clouds& clouds = scene->CreateObject("Clouds").AddComponent<Clouds>(world);
    EXPECT_TRUE(clouds.LoadFromAssets(*store, FQ_ASSETS_DIR).empty());
    ASSERT_EQ(clouds.CloudObjects.size(), 3u);
    // The loaded objects are templates and stay inactive; the copies lent from them below are
    // active.
    for (const auto& cloud : clouds.CloudObjects) {
        ASSERT_TRUE(cloud);
        EXPECT_FALSE(cloud->ActiveSelf());
    }

    const eng::Vec3 cell{10.0f, 2.0f, 39.99f};
    const eng::Quat turn = eng::EulerDegrees(0.0f, 90.0f, 0.0f);
    struct Slot {
        int slot;
        float dx, dz; // the slot's centre from the asked position
    };
    const Slot slots[] = {{0, -17.5f, -17.5f}, {2, 17.5f, -17.5f}, {4, 0.0f, 0.0f}, {5, 17.5f, 0.0f}};
    std::set<const eng::Object*> templatesUsed;
    // Each cloud is shifted at random by up to 2.5 either way in x and z, and lies 24 to 29 above
    // the asked height. For slot 0 that means x from -10 to -5 and y from 26 to 31. The 160 draws,
    // repeatable through the fixture's seed, also have to bring up all three templates.
    for (const Slot& s : slots)
        for (int i = 0; i < 40; ++i) {
            PoolingManager::Wrapper cloud = clouds.SpawnCloud(cell, turn, s.slot);
            ASSERT_TRUE(cloud && cloud->GameObject());
            const eng::Vec3 at = cloud->GameObject()->Position();
            EXPECT_LE(std::abs(at.x - (cell.x + s.dx)), 2.5f) << s.slot;
            EXPECT_LE(std::abs(at.z - (cell.z + s.dz)), 2.5f) << s.slot;
            EXPECT_GE(at.y, cell.y + 24.0f);
            EXPECT_LE(at.y, cell.y + 29.0f);
            // A quaternion and its negative are the same rotation, so the dot product may be 1 or
            // -1.
            EXPECT_NEAR(std::abs(glm::dot(cloud->GameObject()->Rotation(), turn)), 1.0f, 1e-5f);
            EXPECT_TRUE(cloud->GameObject()->ActiveSelf());
            templatesUsed.insert(cloud->PrefabObjectReference());
            // Recycling before the next spawn means that no two clouds are out at once. That is
            // why one copy for each template is enough in the count below.
            PoolingManager::Recycle(cloud);
        }
    EXPECT_EQ(templatesUsed.size(), 3u);
    // Given back, a cloud is lent again rather than copied anew.
    size_t copies = 0;
    for (const auto& t : clouds.CloudObjects)
        copies += pools->FindPool(*t)->Objects.size();
    EXPECT_EQ(copies, 3u);

    Clouds& bare = scene->CreateObject("NoClouds").AddComponent<Clouds>(world);
    // Clouds that never loaded templates answer null, though the pools are there.
    EXPECT_EQ(bare.SpawnCloud(cell, turn, 1), nullptr);
    // Without pools there is nothing to lend from.
    world.templatePools = nullptr;
    EXPECT_EQ(clouds.SpawnCloud(cell, turn, 1), nullptr);
}

// A car's timer runs from 0 to 1 across the cell, and its place along the axis is timer * 39.99 -
// 19.995 from the centre. Three cars start at timers 0, 1/3 and 2/3, which is -19.995, -6.665 and
// 6.665.
TEST_F(SceneryTest, CarsSpreadEvenlyAcrossTheCellFacingAcrossItAndStartAgainAtTheFarSide) {
    eng::Object& carTemplate = scene->CreateObject("Car");
    carTemplate.SetActive(false);
    struct Case {
        enCellDir direction;
        eng::Vec3 axis; // the way the cars go
        float turn;
    };
    // Opposite headings share an axis and a turn: the cars go towards positive x or z whichever
    // way the runner passes through the cell.
    const Case cases[] = {{enCellDir::North, {1, 0, 0}, 270.0f},
                          {enCellDir::South, {1, 0, 0}, 270.0f},
                          {enCellDir::East, {0, 0, 1}, 180.0f},
                          {enCellDir::West, {0, 0, 1}, 180.0f}};
    const eng::Vec3 centre{40.0f, 0.0f, 80.0f};
    for (const Case& c : cases) {
        CarSceneryObjectManager cars(*pools, carTemplate);
        cars.OnConstruct(3, Cell(centre, c.direction));
        ASSERT_EQ(cars.m_CarMeshes.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const CarSceneryObject& car = cars.m_CarMeshes[static_cast<size_t>(i)];
            EXPECT_FLOAT_EQ(car.Timer, static_cast<float>(i) / 3.0f);
            EXPECT_FLOAT_EQ(car.Speed, 0.3f);
            const eng::Vec3 want = centre + c.axis * (car.Timer * 39.99f - 19.995f);
            const eng::Vec3 at = car.Mesh->GameObject()->Position();
            EXPECT_NEAR(glm::distance(at, want), 0.0f, 1e-3f);
            EXPECT_NEAR(
                std::abs(glm::dot(car.Mesh->GameObject()->Rotation(), eng::EulerDegrees(0, c.turn, 0))), 1.0f,
                1e-5f);
        }
        // The last car passes the far side within the second and comes back to the start.
        CarSceneryObject& last = cars.m_CarMeshes[2];
        cars.OnUpdate(1.0f); // 2/3 + 0.3: not there yet
        EXPECT_NEAR(last.Timer, 2.0f / 3.0f + 0.3f, 1e-5f);
        // Adds 0.2 * 0.3 = 0.06, taking the timer to about 1.027. Past 1 it is set to exactly 0,
        // and the excess is not carried over.
        cars.OnUpdate(0.2f);
        EXPECT_EQ(last.Timer, 0.0f);
        // Placed past the far side once more, then back at the near side on the next step.
        EXPECT_NEAR(glm::dot(last.Mesh->GameObject()->Position() - centre, c.axis),
                    (2.0f / 3.0f + 0.36f) * 39.99f - 19.995f, 2e-3f);
        // A step of no time still places the cars from their timers, which shows the restarted one
        // at the near side.
        cars.OnUpdate(0.0f);
        EXPECT_NEAR(glm::dot(last.Mesh->GameObject()->Position() - centre, c.axis), -19.995f, 1e-3f);
        // A copy of the wrapper is kept because Release empties the list, and the lent object has
        // to be looked at afterwards.
        const PoolingManager::Wrapper lent = last.Mesh;
        cars.Release();
        EXPECT_TRUE(cars.m_CarMeshes.empty());
        EXPECT_FALSE(lent->ActiveInScene());
        EXPECT_FALSE(lent->GameObject()->ActiveSelf());
    }
}

// The distance from the centre is s = (0.5 - t) * 39.99 * OffsetMultiplier along the case's axis,
// with PositionOffset added on top. With a multiplier of 2, t = 0 gives 39.99, t = 0.5 gives 0 and
// t = 1 gives -39.99.
TEST_F(SceneryTest, MovingSceneryComesDownItsCellOrAcrossItWhileTheRunnerIsThere) {
    const eng::Vec3 centre{100.0f, 1.0f, -50.0f};
    struct Case {
        enCellDir direction;
        bool crossroad;
        eng::Vec3 axis; // where t = 0 puts it, per unit of s
    };
    // A crossroad swaps x and z and keeps the sign, so West goes from -x to -z. A cell with no
    // direction has no axis, and its scenery stays at the centre plus the offset.
    const Case cases[] = {
        {enCellDir::North, false, {0, 0, 1}},  {enCellDir::North, true, {1, 0, 0}},
        {enCellDir::East, false, {1, 0, 0}},   {enCellDir::East, true, {0, 0, 1}},
        {enCellDir::West, false, {-1, 0, 0}},  {enCellDir::West, true, {0, 0, -1}},
        {enCellDir::South, false, {0, 0, -1}}, {enCellDir::South, true, {-1, 0, 0}},
        {enCellDir::None, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        stCell& cell = Cell(centre, c.direction);
        eng::Object& object = scene->CreateObject("Scenery");
        GameSceneryObject& scenery = object.AddComponent<GameSceneryObject>(world);
        scenery.CurrentCell = &cell;
        scenery.IsOnCrossroad = c.crossroad;
        scenery.OffsetMultiplier = 2.0f;
        scenery.PositionOffset = {0.0f, 3.0f, 0.0f};
        const eng::Vec3 lift{0.0f, 3.0f, 0.0f};
        scenery.UpdatePositionForTime(0.0f); // s = 39.99: a whole cell out
        EXPECT_NEAR(glm::distance(object.Position(), centre + lift + c.axis * 39.99f), 0.0f, 1e-3f);
        scenery.UpdatePositionForTime(0.5f); // passes the centre
        EXPECT_NEAR(glm::distance(object.Position(), centre + lift), 0.0f, 1e-3f);
        scenery.UpdatePositionForTime(1.0f);
        EXPECT_NEAR(glm::distance(object.Position(), centre + lift - c.axis * 39.99f), 0.0f, 1e-3f);
    }

    // Driven by the runner: it moves only while the runner is in its own cell.
    world.player = &runner;
    stCell& cellA = Cell(centre, enCellDir::North);
    stCell& cellB = Cell(centre + eng::Vec3(0.0f, 0.0f, 39.99f), enCellDir::North);
    eng::Object& object = scene->CreateObject("Mover");
    GameSceneryObject& mover = object.AddComponent<GameSceneryObject>(world);
    mover.CurrentCell = &cellA;
    mover.IsMoving = true;
    mover.Rotation = 90.0f;
    Frames(1); // Start places it for time 0
    // The multiplier is left at its default here, so time 0 is half a cell out: -50 + 19.995 =
    // -30.005.
    const float far = centre.z + 39.99f - 19.995f;
    EXPECT_NEAR(object.Position().z, far, 1e-3f);
    // The runner's timer is at one half but belongs to the other cell, so the mover has to ignore
    // it and stay where Start put it.
    game.PlayerCurrentCell = &cellB;
    runner.PlayerTimer = 0.5f;
    Frames(1);
    EXPECT_NEAR(object.Position().z, far, 1e-3f);
    // Nothing but the runner's cell changes. The mover now takes the timer of 0.5 and goes
    // straight to the centre.
    game.PlayerCurrentCell = &cellA;
    Frames(1);
    EXPECT_NEAR(object.Position().z, centre.z, 1e-3f);
    // It has spun about its own x axis by 90 degrees a second.
    const eng::Vec3 euler = object.LocalEulerAngles();
    // The spin does not wait for the runner. All three frames count, also the one spent in the
    // other cell: 90 * 3 / 60 = 4.5 degrees.
    EXPECT_NEAR(euler.x, 90.0f * 3.0f * kFrame, 0.05f);
}

// The offset is kept between 0 and 1. After 5/6, another 5/6 makes 10/6, which wraps to 4/6, and
// the next makes 9/6, which wraps to 3/6.
TEST_F(SceneryTest, ScrollingTextureAdvancesFiveSixthsAFrameAndWraps) {
    eng::Object& belt = scene->CreateObject("Belt");
    eng::MeshRenderer& renderer = belt.AddComponent<eng::MeshRenderer>(eng::MeshHandle{});
    ScrollTexture& scroll = belt.AddComponent<ScrollTexture>();
    // Advance does only the arithmetic, so it can be stepped by hand before a frame has run; the
    // renderer gets the value in the frame below.
    scroll.Advance(kFrame);
    EXPECT_NEAR(scroll.offset, 5.0f / 6.0f, 1e-5f);
    scroll.Advance(kFrame);
    EXPECT_NEAR(scroll.offset, 4.0f / 6.0f, 1e-5f);
    Frames(1); // finds its object's renderer and hands it the offset
    EXPECT_NEAR(scroll.offset, 3.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(renderer.Material().textureOffset.y, 3.0f / 6.0f, 1e-4f);
    EXPECT_EQ(renderer.Material().textureOffset.x, 0.0f);
    // A negative speed wraps at the lower end: 0.5 - 0.6 = -0.1, which becomes 0.9.
    scroll.scrollSpeed = -0.6f;
    scroll.Advance(1.0f);
    EXPECT_NEAR(scroll.offset, 0.9f, 1e-4f);
}

TEST_F(SceneryTest, FloatingModelRestsTwoSecondsThenBobsOverItsParent) {
    eng::Object& parent = scene->CreateObject("Pickup");
    parent.SetPosition({3.0f, 1.0f, 7.0f});
    eng::Object& model = scene->CreateObject("Mesh");
    model.SetParent(&parent, false);
    model.SetLocalPosition({0.5f, 0.4f, 0.0f});
    MeshFloat& bob = model.AddComponent<MeshFloat>();
    Frames(1);
    // The resting height is taken in world space on the first frame: the parent's 1.0 plus the
    // model's own 0.4.
    EXPECT_FLOAT_EQ(bob.yOffset, 1.4f);
    // With the first frame this makes 101, still short of two seconds, so the model keeps its own
    // 0.5 in x beside the parent.
    Frames(100); // 1.68 s
    EXPECT_NEAR(model.Position().x, 3.5f, 1e-5f);
    parent.SetPosition({4.0f, 1.0f, 9.0f});
    // Now 141 frames, about 2.35 s. The model sits right over the parent's new place, its own 0.5
    // in x dropped, and swings 0.02 either way about the height noted at the start.
    Frames(40);
    // The sine formula holds only once the rest is over, so the checks below mean nothing before
    // that.
    ASSERT_GT(bob.m_ActiveTime, 2.0f);
    EXPECT_NEAR(model.Position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(model.Position().z, 9.0f, 1e-5f);
    EXPECT_NEAR(model.Position().y, 1.4f + std::sin(bob.m_ActiveTime * 5.0f) * 0.02f, 1e-5f);
}

TEST_F(SceneryTest, EachShotLightsOneMoreSparkAndEverySecondShotOneMoreFire) {
    BlastDoorParticles& door = scene->CreateObject("Door").AddComponent<BlastDoorParticles>(world);
    auto make = [&](std::vector<eng::Ref<eng::Object>>& list, int count) {
        for (int i = 0; i < count; ++i) {
            eng::Object& fx = scene->CreateObject("fx");
            fx.SetActive(false);
            list.emplace_back(fx);
        }
    };
    // Plain inactive objects serve as the effects, since being lit is nothing more than being
    // active.
    make(door.impactParticles, 4);
    make(door.fireParticles, 2);
    auto lit = [](const std::vector<eng::Ref<eng::Object>>& list) {
        int n = 0;
        for (const auto& r : list)
            n += r->ActiveSelf() ? 1 : 0;
        return n;
    };
    // Assigned in place, so the world's pointer still leads to it. The seed matters: a pick can
    // miss, yet the six shots below have to light all four sparks.
    random = eng::Random(4);
    door.Clear();
    // The refused shot must also leave the fire flag alone, or the fires below would come a shot
    // early.
    game.deviceMemory = 2048; // a low-end device shows none
    door.EnableSpark();
    EXPECT_EQ(lit(door.impactParticles), 0);
    EXPECT_FALSE(door._enableFire);
    game.deviceMemory = 4096;

    // The first row is an upper limit after each shot, the second an exact count. Fires come with
    // shots two and four, and then both are lit.
    const int sparks[] = {1, 2, 3, 4, 4, 4};
    const int fires[] = {0, 1, 1, 2, 2, 2};
    for (int shot = 0; shot < 6; ++shot) {
        door.EnableSpark();
        // A random pick may miss every unlit spark; at most one is lit a shot.
        EXPECT_LE(lit(door.impactParticles), sparks[shot]) << shot;
        EXPECT_EQ(lit(door.fireParticles), fires[shot]) << shot; // fires fall back to array order
    }
    // With every spark lit, a shot changes no spark but still flips the fire.
    EXPECT_EQ(lit(door.impactParticles), 4);
    const bool before = door._enableFire;
    door.EnableSpark();
    EXPECT_EQ(lit(door.impactParticles), 4);
    EXPECT_NE(door._enableFire, before);

    // Seven shots have left the fire flag set. Clear has to reset it as well as put out the
    // effects, or the very next shot would light a fire instead of the second one.
    door.Clear();
    EXPECT_EQ(lit(door.impactParticles), 0);
    EXPECT_EQ(lit(door.fireParticles), 0);
    door.EnableSpark();
    EXPECT_EQ(lit(door.fireParticles), 0);
    door.EnableSpark();
    EXPECT_EQ(lit(door.fireParticles), 1);
}

TEST_F(SceneryTest, CollisionAreasAreKeptInTheCellAndDrawnTurnedWithIt) {
    eng::Object& cell = scene->CreateObject("Cell");
    cell.SetPosition({10.0f, 0.0f, 20.0f});
    cell.SetRotation(eng::EulerDegrees(0.0f, 90.0f, 0.0f));
    CellCollisionManager& areas = cell.AddComponent<CellCollisionManager>();
    // Two values lie outside the cell on purpose: the length start of -0.5 is to be held to 0 and
    // the lean start of -3 to -1.5.
    areas.CollisionAreas.push_back({-0.5f, 0.5f, -3.0f, 1.0f});
    // Drawing writes the limited values back into the stored areas, so the area is read only after
    // this call.
    const auto boxes = areas.DrawAreas();
    const CellCollisionArea& a = areas.CollisionAreas[0];
    EXPECT_EQ(a.LengthStart, 0.0f);
    EXPECT_EQ(a.LeanStart, -1.5f);
    EXPECT_EQ(a.LeanEnd, 1.0f);
    EXPECT_EQ(a.color, eng::Vec4(1.0f, 0.92f, 0.016f, 1.0f));
    ASSERT_EQ(boxes.size(), 1u);
    // Unturned the corners would be (11.5, 0, 39.995) and (9, 0.6, 20); a quarter turn about the
    // cell's centre takes +z to +x.
    EXPECT_NEAR(glm::distance(boxes[0].from, eng::Vec3(29.995f, 0.0f, 18.5f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(boxes[0].to, eng::Vec3(10.0f, 0.6f, 21.0f)), 0.0f, 1e-3f);
}

} // namespace
} // namespace fq
