// The run camera's look-at target and the follow camera, stepped frame by frame beside a runner.

#include "../run_companion_fixture.h"
#include "engine/render/camera.h"
#include "player/camera/cs_smooth_follow.h"
#include "player/camera/game_camera.h"
#include "player/equipment/hoverboard_controller.h"
#include "run/levels/wf_tile.h"
#include "run/track/st_cell.h"

#include <gtest/gtest.h>

namespace fq::test {
namespace {

// Checks how a look-at target follows the runner and how a second component keeps the camera
// behind that target. The fixture creates the target through GameCamera, hands it to
// csSmoothFollow and puts the runner in one cell, whose type, direction and theme steer the
// behaviour. Update feeds a frame of runner data straight into UpdatePosition, which also sets the
// follow height and field of view. Since many values are eased, tests either run hundreds of steps
// until they settle or take one large step whose result can be worked out.
constexpr eng::Quat kNorth{1.0f, 0.0f, 0.0f, 0.0f};

struct CameraFixture : CompanionFixture {
    eng::Object* cameraObject = nullptr;
    eng::Camera* camera = nullptr;
    csSmoothFollow* follow = nullptr;
    // Owned by the fixture until the field of view test moves it into the player; from then on
    // Cam, Update and Lift must not be used in that test.
    std::unique_ptr<GameCamera> game_camera;
    // Keeps alive the cell that game.PlayerCurrentCell points at.
    std::unique_ptr<stCell> cell;

    explicit CameraFixture(enCellType type = enCellType::Run, enCellDir direction = enCellDir::North,
                           enCellTheme theme = enCellTheme::Suburb, int variation = 0) {
        cameraObject = &scene->CreateObject("Main Camera");
        camera = &cameraObject->AddComponent<eng::Camera>();
        follow = &cameraObject->AddComponent<csSmoothFollow>();
        game_camera = std::make_unique<GameCamera>(world);
        // The target has to exist before the follow component can be given it on the next line.
        game_camera->CreateNewCameraTarget({0.0f, 0.0f, 0.0f}, cameraObject);
        follow->SetNewTarget(game_camera->Target());
        SetCell(type, direction, theme, variation);
        // Inside the time window in which exits and entrances make the camera duck: the duck test
        // shows that 0.3 is too early and 0.5 too late.
        player->PlayerTimer = 0.4f;
    }
    void SetCell(enCellType type, enCellDir direction, enCellTheme theme = enCellTheme::Suburb,
                 int variation = 0) {
        auto tile = std::make_shared<WFTile>();
        tile->variation = variation;
        // The assignment destroys the previous cell, so the pointer in the game data is renewed in
        // the same call, before another update can read it. Note that the constructor takes
        // direction before type.
        cell = std::make_unique<stCell>(world, eng::Vec3{0.0f}, direction, type, nullptr, tile);
        cell->CellTheme = theme;
        game.PlayerCurrentCell = cell.get();
    }
    GameCamera& Cam() { return *game_camera; }
    // One frame of the runner at `position`; the target's height above its base is returned.
    void Update(eng::Vec3 position, bool onGround = true, float slide = 0.0f, bool inPipe = false,
                PlayerState state = PlayerState::Running, float dt = kStep) {
        Cam().UpdatePosition(position, kNorth, onGround, slide, dt, state, follow, inPipe);
    }
    // Taking away the followed height leaves just the lift, so the result does not depend on how
    // high the runner is.
    float Lift() const { return game_camera->Target()->Position().y - game_camera->currentCameraHeight; }
};

TEST(GameCamera, AnOrdinaryJumpHoldsTheHeightUntilTheRunnerIsWellAboveIt) {
    struct Case {
        float apex, cameraTop;
    };
    // A hop of 0.5 does not move the camera at all; at an apex of 2.0 it reaches 1.3, trailing the
    // runner by 0.7.
    for (const Case c : {Case{0.5f, 0.0f}, Case{2.0f, 1.3f}}) {
        CameraFixture f;
        f.Update({0.0f, 0.0f, 0.0f});
        float top = 0.0f;
        for (int i = 0; i <= 20; ++i) { // up to the apex and back down
            // A straight climb and fall: with an apex of 2, frame 5 gives 2 * (1 - 0.5) = 1, frame
            // 10 gives 2 and frame 20 is back at 0.
            const float y = c.apex * (1.0f - std::abs(i - 10) / 10.0f);
            // Grounded on the first and last frames alone, since a grounded runner's height is
            // taken over at once.
            f.Update({0.0f, y, 0.0f}, i == 0 || i == 20);
            top = std::max(top, f.Cam().currentCameraHeight);
        }
        EXPECT_NEAR(top, c.cameraTop, 1e-5f) << "apex " << c.apex;
        EXPECT_NEAR(f.Cam().currentCameraHeight, 0.0f, 1e-5f) << "follows a drop at once";
    }
}

TEST(GameCamera, AQueuedJumpOnLandingLeavesTheHeightForThatFrame) {
    CameraFixture f;
    f.Update({0.0f, 0.0f, 0.0f});
    // The next two updates are identical, so the difference between 0 and 0.4 comes from this
    // flag, which the first of them uses up.
    f.Cam().SetJumpUp(true);
    f.Update({0.0f, 0.4f, 0.0f}, true);
    EXPECT_FLOAT_EQ(f.Cam().currentCameraHeight, 0.0f);
    EXPECT_FALSE(f.Cam().jumpUp) << "for one frame only";
    f.Update({0.0f, 0.4f, 0.0f}, true);
    EXPECT_FLOAT_EQ(f.Cam().currentCameraHeight, 0.4f);
}

TEST(GameCamera, PipesSlidesAndDucksSinkTheTargetButNoMoreThanItsLimit) {
    struct Case {
        const char* name;
        float slide;
        bool inPipe;
        float duckTime;
        float lift;
    };
    // MaxSink is added because it is negative: sinking makes the lift smaller.
    const float limit = GameCamera::BaseLift + GameCamera::MaxSink;
    // The "all" case ends at the same limit as each single cause, which shows that the sum is
    // clamped. With just 0.1 of the slide left the sink is partial and the lift settles at 1.5.
    for (const Case c :
         {Case{"none", 0.0f, false, 0.0f, GameCamera::BaseLift}, Case{"slide", 0.5f, false, 0.0f, limit},
          Case{"pipe", 0.0f, true, 0.0f, limit}, Case{"duck", 0.0f, false, 1.0f, limit},
          Case{"all", 0.5f, true, 1.0f, limit}, Case{"slideNearlyOver", 0.1f, false, 0.0f, 1.5f}}) {
        CameraFixture f;
        f.player->CameraDuckTime = c.duckTime;
        // Enough steps for the eased lift to settle within the tolerance.
        for (int i = 0; i < 300; ++i)
            f.Update({0.0f, 0.0f, 0.0f}, true, c.slide, c.inPipe);
        EXPECT_NEAR(f.Lift(), c.lift, 1e-3f) << c.name;
    }
    // Together the offsets reach the limit sooner than one alone.
    CameraFixture one, all;
    all.player->CameraDuckTime = 1.0f;
    // Five frames only, because both settle at the same limit and a later comparison would find no
    // difference.
    for (int i = 0; i < 5; ++i) {
        one.Update({0.0f, 0.0f, 0.0f}, true, 0.5f);
        all.Update({0.0f, 0.0f, 0.0f}, true, 0.5f, true);
    }
    EXPECT_LT(all.Lift(), one.Lift());
}

TEST(GameCamera, DucksUnderBridgesAndLowSuburbExitsAndEntrancesOnly) {
    struct Case {
        const char* name;
        enCellType type;
        enCellTheme theme;
        int variation;
        float timer;
        bool onGround;
        PlayerState state;
        bool ducks;
    };
    const PlayerState run = PlayerState::Running;
    // The pairs pin down the edges: suburb exits duck at variation 3 but not at 4, suburb
    // entrances at 2 but not at 3. The bridge ducks in another theme too, but not with the runner
    // in the air.
    for (const Case c :
         {Case{"bridge", enCellType::Bridge_Under, enCellTheme::ArmyBase, 0, 0.4f, true, run, true},
          Case{"bridgeInTheAir", enCellType::Bridge_Under, enCellTheme::Suburb, 0, 0.4f, false, run, false},
          Case{"lowExit", enCellType::Exit, enCellTheme::Suburb, 3, 0.4f, true, run, true},
          Case{"highExit", enCellType::Exit, enCellTheme::Suburb, 4, 0.4f, true, run, false},
          Case{"forestExit", enCellType::Exit, enCellTheme::Forest, 0, 0.4f, true, run, false},
          Case{"lowEntrance", enCellType::Entrance, enCellTheme::Suburb, 2, 0.4f, true, run, true},
          Case{"highEntrance", enCellType::Entrance, enCellTheme::Suburb, 3, 0.4f, true, run, false},
          Case{"tooEarly", enCellType::Exit, enCellTheme::Suburb, 0, 0.3f, true, run, false},
          Case{"tooLate", enCellType::Exit, enCellTheme::Suburb, 0, 0.5f, true, run, false},
          Case{"boosting", enCellType::Exit, enCellTheme::Suburb, 0, 0.4f, true, PlayerState::Boosting,
               false},
          Case{"plainRun", enCellType::Run, enCellTheme::Suburb, 0, 0.4f, true, run, false}}) {
        CameraFixture f(c.type, enCellDir::North, c.theme, c.variation);
        f.player->PlayerTimer = c.timer;
        // Long enough for bridgeMod to ease to -1.5; the cases that must not duck run just as
        // long, so their 0 is not a matter of too little time.
        for (int i = 0; i < 120; ++i)
            f.Update({0.0f, 0.0f, 0.0f}, c.onGround, 0.0f, false, c.state);
        EXPECT_EQ(f.Cam().isDucking, c.ducks) << c.name;
        EXPECT_NEAR(f.Cam().bridgeMod, c.ducks ? -1.5f : 0.0f, 1e-3f) << c.name;
    }
}

TEST(GameCamera, FollowsExactlyAlongTheTrackSmoothlyAcrossAndJumpsOnTurns) {
    CameraFixture f;
    f.Update({0.0f, 0.0f, 0.0f});
    // A single step of 0.05 s makes the easing easy to work out: 1.5 across the track at rate 8.8
    // gives 1.5 * 8.8 * 0.05 = 0.66, while z arrives at 2 in full.
    f.Update({1.5f, 0.0f, 2.0f}, true, 0.0f, false, PlayerState::Running, 0.05f);
    const eng::Vec3 target = f.Cam().camPosition;
    EXPECT_FLOAT_EQ(target.z, 2.0f) << "along a north cell: exact";
    EXPECT_NEAR(target.x, 1.5f * 8.8f * 0.05f, 1e-4f) << "across it: eased";

    // Turning the cell swaps the axes: x is now taken over exactly, and z eases from 2 towards 3
    // and so stays below it.
    f.SetCell(enCellType::Run, enCellDir::East);
    f.Update({4.0f, 0.0f, 3.0f}, true, 0.0f, false, PlayerState::Running, 0.05f);
    EXPECT_FLOAT_EQ(f.Cam().camPosition.x, 4.0f) << "along an east cell: exact";
    EXPECT_LT(f.Cam().camPosition.z, 3.0f);

    // On a turn neither axis is eased; x jumps from 4 to -7 within one short frame.
    f.SetCell(enCellType::Junction_Turn_Left, enCellDir::North);
    f.Update({-7.0f, 0.0f, 9.0f});
    EXPECT_FLOAT_EQ(f.Cam().camPosition.x, -7.0f);
    EXPECT_FLOAT_EQ(f.Cam().camPosition.z, 9.0f);
}

TEST(GameCamera, TheFieldOfViewWidensFromTheStartAndWithTheBoardsBoost) {
    CameraFixture f;
    auto& board = f.model->AddComponent<HoverboardController>(&f.world);
    // The player owns the camera from here, leaving the fixture's pointer empty; that is why this
    // test has its own cam and run helpers.
    f.player->GameCameraController = std::move(f.game_camera);
    GameCamera& cam = *f.player->GameCameraController;
    EXPECT_FLOAT_EQ(cam.currentFOV, GameCamera::StartFOV);
    auto run = [&](int frames, PlayerState state = PlayerState::Running) {
        for (int i = 0; i < frames; ++i)
            cam.UpdatePosition({0.0f, 0.0f, 0.0f}, kNorth, true, 0.0f, CompanionFixture::kStep, state,
                               f.follow, false);
    };
    run(900);
    EXPECT_NEAR(cam.currentFOV, GameCamera::RunningFOV, 0.01f);
    // The eased value has to reach the engine's camera as well, not just the controller's own
    // field.
    EXPECT_FLOAT_EQ(f.camera->Settings().fieldOfView, cam.currentFOV);
    board.EnableBoost();
    run(900);
    EXPECT_NEAR(cam.currentFOV, 80.0f, 0.01f);
    board.Hide(); // ends the boost too
    run(900);
    EXPECT_NEAR(cam.currentFOV, GameCamera::RunningFOV, 0.01f);
    // The board was hidden before this, so the flying value is reached from the plain running one
    // with no boost mixed in.
    run(900, PlayerState::Flying);
    EXPECT_NEAR(cam.currentFOV, GameCamera::FlyingFOV, 0.01f);
}

TEST(GameCamera, HillsAndRacingSectionsLiftTheFollowCamera) {
    CameraFixture f(enCellType::Mega_Ramp_Hill);
    f.game.inRacingPortal = true;
    // The height is eased slowly enough to need a long run before a tolerance of 0.001 holds.
    for (int i = 0; i < 1200; ++i)
        f.Update({0.0f, 0.0f, 0.0f});
    // A base of 1 plus lifts of 1 and 0.3 for the hill and the racing section, which add up to
    // 2.3.
    EXPECT_NEAR(f.follow->height, 1.0f + 1.0f + 0.3f, 1e-3f);
    // Both causes are removed together, and the height must come back to its base of 1.
    f.SetCell(enCellType::Run, enCellDir::North);
    f.game.inRacingPortal = false;
    for (int i = 0; i < 1200; ++i)
        f.Update({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(f.follow->height, 1.0f, 1e-3f);
}

TEST(SmoothFollow, SitsBehindAndAboveTheTargetAndTurnsWithItTheShorterWay) {
    CameraFixture f;
    f.follow->targetDistance = 3.0f;
    f.follow->height = 2.0f;
    eng::Object& target = *f.Cam().Target();
    // Placed by hand, and UpdatePosition is not called in this test, so the target stays still.
    // Three behind z 10 gives 7, and two above y 1 gives 3.
    target.SetPosition({0.0f, 1.0f, 10.0f});
    for (int i = 0; i < 600; ++i)
        f.follow->Follow(CompanionFixture::kStep);
    const eng::Vec3 p = f.cameraObject->Position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, 3.0f, 1e-3f);
    EXPECT_NEAR(p.z, 7.0f, 1e-3f);

    target.SetRotation(eng::EulerDegrees(0.0f, -90.0f, 0.0f)); // facing west
    f.follow->rotationDamping = 5.0f;
    // Rate 5 over 0.1 s covers half of the remaining angle: from 0 to -90 that is -45. Turning the
    // long way, through 270, would give 135.
    f.follow->Follow(0.1f);
    EXPECT_NEAR(f.follow->currentRotationAngle, -45.0f, 0.5f) << "half way at rate 5 over 0.1 s";
    for (int i = 0; i < 600; ++i)
        f.follow->Follow(CompanionFixture::kStep);
    const eng::Vec3 q = f.cameraObject->Position();
    EXPECT_NEAR(q.x, 3.0f, 1e-2f) << "east of a target that faces west";
    EXPECT_NEAR(q.z, 10.0f, 1e-2f);

    // Asks for more than maxDistance; the exact comparison below shows that the distance is held
    // at that cap.
    f.follow->targetDistance = 8.0f;
    for (int i = 0; i < 600; ++i)
        f.follow->Follow(CompanionFixture::kStep);
    EXPECT_FLOAT_EQ(f.follow->distance, f.follow->maxDistance);
}

TEST(GameCamera, CleanupTakesTheTargetAway) {
    CameraFixture f;
    // A Ref notices when its object is destroyed, so it can tell the camera letting go of the
    // target from the target itself going away.
    eng::Ref<eng::Object> target = f.Cam().Target();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Name(), "Camera Lookat");
    f.Cam().Cleanup();
    EXPECT_EQ(f.Cam().Target(), nullptr);
    // The target object goes with the next engine frame, while the camera's own pointer is empty
    // straight after Cleanup.
    f.engine.Frame(CompanionFixture::kStep);
    EXPECT_FALSE(target);
}

} // namespace
} // namespace fq::test
