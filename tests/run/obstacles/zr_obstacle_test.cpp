/*
 * Checks the life of an obstacle on a track cell: its nodes turned into the cell's frame, its
 * movement, showing and hiding, a smash, its release, and the clips of an enemy standing on it. A
 * test fills in a definition and makes an obstacle from a pooled model handle; the copy arrives a
 * frame later, and only then is the obstacle set up. The test then calls OnUpdate itself, changing
 * the runner's position, the run speed or the game state in between, and reads the obstacle's
 * fields and the scene object. Release gives the copy back, and a later obstacle may receive the
 * same one.
 */
#include "../levels/log_capture.h"
#include "../run_fixture.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "player/animation/animation_speed.h"
#include "player/animation/animation_speed_controller.h"
#include "player/combat/combat_behaviours.h"
#include "player/combat/enemy.h"
#include "run/obstacles/smash_obstacle.h"
#include "run/obstacles/zr_obstacle.h"
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {
namespace {

struct ObstacleTest : test::RunFixture {
    // Builds a definition whose activation distances are so large that movement and rotation start
    // wherever the runner stands in these tests. What a test wants to limit, it sets afterwards.
    static ZRObstacleDefinition Path(NodeWrapMode mode, std::vector<eng::Vec3> nodes, float speed = 6) {
        ZRObstacleDefinition def;
        def.SetType(ZRObstacleType::BARREL_ROLLING);
        def.PositionNodes = std::move(nodes);
        def.nodeWrapMode = mode;
        def.MovementSpeed = speed;
        def.MovementActivationDistance = 1000;
        def.RotationActivationDistance = 1000;
        return def;
    }
    // An obstacle on `cell` whose copy has arrived and which is set up.
    std::unique_ptr<ZRObstacle> Make(const ZRObstacleDefinition& def, stCell& cell) {
        // The constructor only receives a handle. The copy and the set-up come with the next
        // frame, so a test that skipped it would find no object to look at.
        auto obstacle = std::make_unique<ZRObstacle>(pools->CreateObject(wallModel), def, cell);
        Frame();
        EXPECT_TRUE(obstacle->isSetUp);
        return obstacle;
    }
    // Gives the on or off state of the copy's box volumes in the order the search finds them, so
    // that a test can compare the whole set at once.
    static std::vector<bool> VolumesOn(eng::Object& copy) {
        std::vector<eng::BoxCollider*> boxes;
        copy.GetComponentsInChildren(boxes, true);
        std::vector<bool> on;
        for (auto* box : boxes)
            on.push_back(box->Enabled());
        return on;
    }
};

TEST_F(ObstacleTest, NodesTurnIntoTheCellsFrame) {
    struct Case {
        enCellType type;
        enCellDir dir;
        eng::Vec3 position;
        float yaw;
    };
    // On a plain run cell East turns a node by 90 degrees: {1, 0, 5} becomes {5, 0, -1} and yaw 10
    // becomes 100. A right turn takes 90 off the cell's direction, so East gives no turn and North
    // gives 280. A junction or a left turn adds 90, so West comes round to no turn.
    const Case cases[] = {
        {enCellType::Run, enCellDir::North, {1, 0, 5}, 10},
        {enCellType::Run, enCellDir::East, {5, 0, -1}, 100},
        {enCellType::Run, enCellDir::West, {-5, 0, 1}, 280},
        {enCellType::Run, enCellDir::South, {-1, 0, -5}, 190},
        {enCellType::Junction_Turn_Right, enCellDir::East, {1, 0, 5}, 10},
        {enCellType::Junction_Turn_Right, enCellDir::North, {-5, 0, 1}, 280},
        {enCellType::Junction, enCellDir::North, {5, 0, -1}, 100},
        {enCellType::Junction_Turn_Left, enCellDir::West, {1, 0, 5}, 10},
    };
    ZRObstacleDefinition def;
    def.PositionNodes = {{1, 0, 5}};
    def.RotationNodes = {{0, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.dir));
        stCell& cell = MakeCell({0, 0, 0}, c.dir, c.type);
        // No handle is needed, because the node positions and rotations come from the definition
        // and the cell alone.
        ZRObstacle obstacle(nullptr, def, cell);
        EXPECT_EQ(obstacle.PositionForNode(0), c.position);
        EXPECT_EQ(obstacle.RotationForNode(0), eng::Vec3(0, c.yaw, 0));
    }
}

TEST_F(ObstacleTest, OnlyAPathOfThreeNodesOrMoreThatLeavesNodeZeroMoves) {
    struct Case {
        std::vector<eng::Vec3> nodes;
        bool moves;
    };
    // The first path leaves node zero only at its end, and the second leaves it and returns; both
    // move. Three equal nodes do not, and neither do two different ones, because the path is too
    // short.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 3}}, true},
        {{{0, 0, 0}, {0, 0, 3}, {0, 0, 0}}, true},
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false},
        {{{0, 0, 0}, {0, 0, 3}}, false},
    };
    stCell& cell = MakeCell({0, 0, 0});
    for (const Case& c : cases) {
        ZRObstacle obstacle(nullptr, Path(NodeWrapMode::Once, c.nodes), cell);
        EXPECT_EQ(obstacle.HasMovementNodes(), c.moves);
    }
}

TEST_F(ObstacleTest, APingPongPathTurnsBackAtEachEnd) {
    stCell& cell = MakeCell({0, 0, 100});
    // At 1000 units a second one frame covers far more than the one unit between nodes. Each
    // update therefore ends exactly on the next node, which also shows that a step stops at a node
    // and does not overshoot.
    auto obstacle = Make(Path(NodeWrapMode::PingPong, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 1000), cell);
    ASSERT_NE(obstacle->Object(), nullptr);
    EXPECT_EQ(obstacle->Object()->Position(), eng::Vec3(0, 0, 100));
    std::vector<float> visited;
    for (int i = 0; i < 6; ++i) {
        obstacle->OnUpdate();
        visited.push_back(obstacle->animationPosition.z);
    }
    // Both ends are visited once per turn: after 2 comes 1, and after 0 comes 1 again.
    EXPECT_EQ(visited, (std::vector<float>{1, 2, 1, 0, 1, 2}));
    // The animated position is relative to the cell. The object stands at the cell's 100 plus the
    // path's 2.
    EXPECT_EQ(obstacle->Object()->Position(), eng::Vec3(0, 0, 102));
    EXPECT_TRUE(obstacle->Object()->ActiveSelf()); // shown within 200 units
}

TEST_F(ObstacleTest, AOncePathFollowsTheRunSpeedALoopDoesNot) {
    stCell& cell = MakeCell({0, 0, 0});
    auto framesToNodeTwo = [&](NodeWrapMode mode, float runSpeed) {
        game.PlayerRunSpeed = runSpeed;
        auto obstacle = Make(Path(mode, {{0, 0, 0}, {0, 0, 1}, {0, 0, 5}}), cell);
        int frames = 0;
        // The obstacle starts out heading for node 1, so the loop counts the frames of the first
        // leg. The limit ends the loop if the obstacle never gets there.
        while (obstacle->currentMovementNode == 1 && frames < 1000) {
            obstacle->OnUpdate();
            ++frames;
        }
        obstacle->Release();
        return frames;
    };
    const int onceFast = framesToNodeTwo(NodeWrapMode::Once, 1);
    EXPECT_NEAR(onceFast, 10, 1); // 1 unit at 6 units a second, 60 frames a second
    // Half the run speed doubles the time on a path followed once, from about 10 frames to about
    // 20. The one frame of tolerance allows for rounding at the node.
    EXPECT_NEAR(framesToNodeTwo(NodeWrapMode::Once, 0.5f), 2 * onceFast, 1);
    // A loop takes the same number of frames at both run speeds, so its pace comes from the
    // definition alone.
    EXPECT_EQ(framesToNodeTwo(NodeWrapMode::Loop, 0.5f), framesToNodeTwo(NodeWrapMode::Loop, 1));
}

TEST_F(ObstacleTest, APathWithoutAWrapModeIsReportedOnceAndTheObstacleStaysStill) {
    stCell& cell = MakeCell({0, 0, 0});
    ZRObstacleDefinition def = Path(NodeWrapMode::None, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}});
    def.RotationNodes = {{0, 0, 0}, {0, 90, 0}};
    auto obstacle = Make(def, cell);
    // Created after the obstacle, so only lines from the updates are counted. Thirty updates must
    // give one line, not thirty.
    ErrorCapture log;
    for (int i = 0; i < 30; ++i)
        EXPECT_NO_THROW(obstacle->OnUpdate());
    ASSERT_EQ(log.errors.size(), 1u) << log.All();
    EXPECT_NE(log.errors[0].find("Wrap mode not set correctly for obstacle ("), std::string::npos);
    // With no valid mode neither the position nor the rotation advances, although both have nodes
    // to go to.
    EXPECT_EQ(obstacle->animationPosition, eng::Vec3(0, 0, 0));
    EXPECT_EQ(obstacle->animationRotation, eng::Vec3(0, 0, 0));
    // A turning obstacle must follow its path once; any other mode is the same content error.
    ZRObstacleDefinition turning = Path(NodeWrapMode::Loop, {{0, 0, 0}});
    // There is a single position node here, so the error can only come from the turning. The log
    // still holds the first line, which is why two are expected below.
    turning.RotationNodes = {{0, 0, 0}, {0, 90, 0}};
    auto turner = Make(turning, cell);
    for (int i = 0; i < 30; ++i)
        turner->OnUpdate();
    EXPECT_EQ(log.errors.size(), 2u) << log.All();
    EXPECT_EQ(turner->animationRotation, eng::Vec3(0, 0, 0));
}

TEST_F(ObstacleTest, ASmashedCopyComesBackWholeWhenItIsUsedAgain) {
    stCell& cell = MakeCell({0, 0, 0});
    ZRObstacleDefinition idling = Path(NodeWrapMode::Once, {{0, 0, 0}});
    // Set on the first obstacle only. It shows that a value the model's part leaves open is taken
    // from the definition.
    idling.idleSoundToPlay = ZRObstacleDefinition::IdleSound::CAR;
    auto first = Make(idling, cell);
    eng::Object* copy = first->Object();
    ASSERT_NE(copy, nullptr);
    auto* smash = copy->GetComponent<SmashObstacle>();
    ASSERT_NE(smash, nullptr);
    ASSERT_EQ(smash->boxColliders.size(), 4u);
    // The ignored index stays on when the obstacle is smashed, so volume 2 of the four is the one
    // still enabled after the hit.
    smash->Ignore = 2;
    smash->OnHit(true);
    EXPECT_TRUE(smash->beenHit);
    EXPECT_EQ(VolumesOn(*copy), (std::vector<bool>{false, false, true, false}));
    // The model's own hit animation, from the part that carries it, wins over the record's.
    EXPECT_EQ(first->animationType, ZRObstacleDefinition::AnimationType::HIT_DUCK);
    // What the part does not name, the record gives: the idle sound stands.
    EXPECT_EQ(first->idleSound, ZRObstacleDefinition::IdleSound::CAR);
    // The obstacle lets go of the copy, but the object lives on in the pool. That is why the
    // pointers to the copy and its smash part can still be used below.
    first->Release();
    EXPECT_EQ(first->Object(), nullptr);

    auto second = Make(Path(NodeWrapMode::Once, {{0, 0, 0}}), cell);
    ASSERT_EQ(second->Object(), copy); // the pool lends the same copy again
    // The hit mark and the volumes belong to the copy, not to the obstacle. Unless they were
    // restored between uses, the second obstacle would start out smashed.
    EXPECT_FALSE(smash->beenHit);
    EXPECT_EQ(VolumesOn(*copy), (std::vector<bool>{true, true, true, true}));
    // The runner's lane checks find the whole obstacle again once it is shown.
    second->OnUpdate();
    EXPECT_EQ(second->CheckIfCollides({0, 0.2f, 0}), copy);
    EXPECT_EQ(second->CheckIfCollides({0, 0, 3}), nullptr);
}

TEST_F(ObstacleTest, AnObstacleThatAppearsStaysHiddenUntilTheRunnerIsNear) {
    stCell& cell = MakeCell({0, 0, 0});
    ZRObstacleDefinition def = Path(NodeWrapMode::Once, {{0, 0, 0}});
    // With this set, the obstacle's own distance of 50 replaces the usual 200. At 190 and 100
    // units a plain obstacle would already be shown, but this one stays hidden until the runner is
    // closer than 50.
    def.enableOnActivationDistance = true;
    def.enableAnimateActivationDistance = 50;
    auto obstacle = Make(def, cell);
    for (float z : {-190.0f, -100.0f, -51.0f}) {
        game.PlayerPosition = {0, 0, z};
        obstacle->OnUpdate();
        EXPECT_FALSE(obstacle->Object()->ActiveSelf()) << z;
    }
    // One unit inside the distance, against one unit outside it in the last step of the loop.
    game.PlayerPosition = {0, 0, -49};
    obstacle->OnUpdate();
    EXPECT_TRUE(obstacle->shown);
    EXPECT_TRUE(obstacle->Object()->ActiveSelf());
}

TEST_F(ObstacleTest, ATriggeredObstacleDissolvesAwayAndStaysHidden) {
    MapRemoteConfigSource source;
    WFRemoteConfigData remote{&source};
    world.remote = &remote;
    stCell& cell = MakeCell({0, 0, 0});
    ZRObstacleDefinition def = Path(NodeWrapMode::Once, {{0, 0, 0}});
    // A linked obstacle waits for its switch, so being near the runner shows it but does not start
    // the dissolve.
    def.linkedObstacle = true;
    def.disableOnActivationDistance = true;
    for (const bool instant : {false, true}) {
        SCOPED_TRACE(instant);
        source.values = {{"DissolveObstaclesInstant", instant ? "true" : "false"}};
        source.fetched = true;
        // The setting is reloaded before the obstacle is made, so that each pass runs with its own
        // value.
        remote.ReloadData();
        auto obstacle = Make(def, cell);
        obstacle->OnUpdate();
        ASSERT_TRUE(obstacle->Object()->ActiveSelf()); // shown near the runner, waiting
        // Set by hand in place of a switch being hit. The obstacle acts on it at its next update.
        obstacle->switchTriggered = true;
        obstacle->OnUpdate();
        EXPECT_TRUE(obstacle->hidden);
        // The obstacle counts as hidden at once in both modes. With the instant setting the copy
        // is switched off in the same update; otherwise it stays active while it fades.
        EXPECT_EQ(obstacle->Object()->ActiveSelf(), !instant);
        // At 60 frames a second, 70 frames are about 1.17 seconds, enough to see the fade through.
        Frame(70); // the fade takes a second
        EXPECT_TRUE(obstacle->shouldBeHidden);
        EXPECT_FALSE(obstacle->Object()->ActiveSelf());
        // The runner is still near, which would normally show the obstacle. This update must not
        // bring it back.
        obstacle->OnUpdate();
        EXPECT_FALSE(obstacle->Object()->ActiveSelf());
        obstacle->Release();
    }
}

TEST_F(ObstacleTest, AnObstacleReleasedBeforeItsCopyArrivesNeverSetsUpNorRunsItsCalls) {
    stCell& cell = MakeCell({0, 0, 0});
    // The test keeps the handle itself, so it can look at the copy after the obstacle is gone.
    auto handle = pools->CreateObject(wallModel);
    auto obstacle = std::make_unique<ZRObstacle>(handle, Path(NodeWrapMode::Once, {{0, 0, 0}}), cell);
    bool ran = false;
    // Queued while there is no copy yet, so the call would normally run on arrival. The release
    // has to cancel it.
    obstacle->DelayedCall([&] { ran = true; });
    obstacle->Release();
    obstacle.reset(); // the cell drops it; the copy is still on its way
    // The copy arrives now, when the obstacle no longer exists, so nothing left waiting on the
    // handle may reach back into it.
    Frame();
    EXPECT_FALSE(ran);
    ASSERT_NE(handle->Object(), nullptr);
    // The late copy must not appear on the track without an owner.
    EXPECT_FALSE(handle->Object()->ActiveSelf());
    EXPECT_EQ(pools->CountOfPrefabType(wallModel, true), 0);
}

// A robot standing on an obstacle: the model's entry makes its enemy, and its four movement clips.
struct EnemyObstacleTest : ObstacleTest {
    // The path and node name must match the file and the top node written in SetUp.
    AssetReference robotModel = MakeAssetReference({"models/robot.glb", "Robot"});

    void SetUp() override {
        // The base comes first, because the folder, the store and the world used below belong to
        // the fixture it prepares.
        ObstacleTest::SetUp();
        eng::Model robot;
        const int top = robot.AddNode("Robot");
        eng::NodeExtras extras;
        // The behaviour is stored with the node by name and its fields as text. Registering the
        // combat behaviours lets the loaded model have an Enemy, so the tests need not add one
        // themselves.
        extras.behaviours.push_back({"Enemy", R"({"name":"Enemy","enemyType":1,"maxHealth":1})"});
        robot.nodes[static_cast<size_t>(top)].extras = eng::FormatNodeExtras(extras);
        for (const char* name : {"Stand", "Walk", "StrafeLeft", "StrafeRight", "Hit"}) {
            eng::AnimationClip clip;
            clip.name = name;
            // Each clip lifts the robot by 0.1 between its keys at 0 and 1, so the clips last one
            // second and differ only in name.
            clip.channels.push_back({"Robot",
                                     eng::ChannelPath::Translation,
                                     eng::Interpolation::Linear,
                                     {0, 1},
                                     {eng::Vec4(0.0f), eng::Vec4(0, 0.1f, 0, 0)}});
            clip.ComputeLength();
            robot.clips.push_back(std::move(clip));
        }
        std::string error;
        ASSERT_TRUE(eng::WriteGlbFile(robot, (root / "models/robot.glb").string(), &error)) << error;
        RegisterCombatBehaviours(*store, world);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, while the fixture's store is still there.
        UnregisterCombatBehaviours(*store);
        ObstacleTest::TearDown();
    }
    std::unique_ptr<ZRObstacle> MakeRobot(const ZRObstacleDefinition& def, stCell& cell) {
        auto obstacle = std::make_unique<ZRObstacle>(pools->CreateObject(robotModel), def, cell);
        Frame();
        EXPECT_TRUE(obstacle->isSetUp);
        return obstacle;
    }
    // Gives null when the obstacle has no copy or the copy has no enemy, so tests assert on the
    // result before using it.
    static Enemy* EnemyOn(const ZRObstacle& obstacle) {
        return obstacle.Object() ? obstacle.Object()->GetComponent<Enemy>() : nullptr;
    }
};

TEST_F(EnemyObstacleTest, TheEnemyWalksOrStrafesAsItsAuthoredPathHeadsAndStandsWhenStill) {
    struct Case {
        enCellDir dir;
        NodeWrapMode mode;
        std::vector<eng::Vec3> nodes;
        const char* clip;
    };
    // The larger part of the first leg decides: {1.5, 0, 0.5} goes further sideways than along, so
    // it strafes to the right. On an East cell {1.5, 0, 0} turns into {0, 0, -1.5}, which would be
    // a walk if the turned path were used. A path that never leaves node zero, or has one node,
    // stands.
    const Case cases[] = {
        {enCellDir::North, NodeWrapMode::Loop, {{0, 0, 0}, {0, 0, -6}, {0, 0, -12}}, "Walk"},
        {enCellDir::North, NodeWrapMode::PingPong, {{0, 0, 0}, {1.5f, 0, 0.5f}, {0, 0, 0}}, "StrafeRight"},
        {enCellDir::North, NodeWrapMode::PingPong, {{0, 0, 0}, {-1.5f, 0, 0.5f}, {0, 0, 0}}, "StrafeLeft"},
        // The path as authored decides, not as it is turned onto the cell.
        {enCellDir::East, NodeWrapMode::PingPong, {{0, 0, 0}, {1.5f, 0, 0}, {0, 0, 0}}, "StrafeRight"},
        {enCellDir::East, NodeWrapMode::Once, {{0, 0, 0}, {0, 0, 6}, {0, 0, 12}}, "Walk"},
        {enCellDir::North, NodeWrapMode::Loop, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "Stand"},
        {enCellDir::North, NodeWrapMode::Loop, {{0, 0, 0}}, "Stand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        stCell& cell = MakeCell({0, 0, 20}, c.dir);
        auto obstacle = MakeRobot(Path(c.mode, c.nodes), cell);
        Enemy* enemy = EnemyOn(*obstacle);
        ASSERT_NE(enemy, nullptr);
        // The clip is chosen in the update and not at set-up, so one call is needed before looking
        // at it.
        obstacle->OnUpdate();
        ASSERT_TRUE(enemy->anims);
        EXPECT_TRUE(enemy->anims->IsPlaying(c.clip));
        EXPECT_TRUE(enemy->animPlaying);
        // Its movement clip goes on for as long as it moves; one set elsewhere is left alone.
        Frame(90);
        EXPECT_TRUE(enemy->anims->IsPlaying(c.clip));
        // Stands for a clip started by other code, such as a hit. The obstacle's next update must
        // not put its movement clip back over it.
        enemy->anims->Play("Hit");
        obstacle->OnUpdate();
        EXPECT_TRUE(enemy->anims->IsPlaying("Hit"));
        obstacle->Release();
        Frame();
    }
}

TEST_F(EnemyObstacleTest, AnObstaclesClipsStopWhileTheGameIsPausedAndPlayOnAfter) {
    // The controller carries the game's pause over to the clips, so it has to be in the scene for
    // the speeds to change.
    scene->CreateObject("AnimationSpeedController").AddComponent<AnimationSpeedController>(game);
    stCell& cell = MakeCell({0, 0, 20});
    auto obstacle = MakeRobot(Path(NodeWrapMode::Loop, {{0, 0, 0}, {0, 0, -6}, {0, 0, -12}}), cell);
    obstacle->OnUpdate();
    Frame();
    eng::Object* copy = obstacle->Object();
    ASSERT_NE(copy, nullptr);
    auto* speed = copy->GetComponent<AnimationSpeed>();
    ASSERT_NE(speed, nullptr) << "an obstacle with clips follows the game's pauses";
    // One record for each of the model's five clips, whether it has been played or not.
    EXPECT_EQ(speed->Records().size(), 5u);
    eng::ClipPlayer& clips = *copy->GetComponent<eng::ClipPlayer>();
    // The speed is remembered, not assumed, because the end of the pause has to restore whatever
    // value the clip had.
    const float walk = clips.FindState("Walk")->speed;
    game.GameState = GameState::Pause;
    Frame();
    // All states are stopped, not just the one playing, so a clip started during the pause would
    // stand still too.
    for (size_t i = 0; i < clips.StateCount(); ++i)
        EXPECT_EQ(clips.State(i)->speed, 0.0f);
    game.GameState = GameState::Playing;
    Frame();
    EXPECT_EQ(clips.FindState("Walk")->speed, walk);
    obstacle->Release();
}

} // namespace
} // namespace fq
