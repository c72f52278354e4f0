// The lesson tiles of the first run: where the runner halts, which swipes act, which obstacles
// count.

#include "player/specials_fixture.h"
#include "run/levels/wf_tile.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

using Dir = Swipe::SwipeDirection;

// Puts the runner on a tile with a given name at a given point of the cell, then asks the player
// how the lesson reacts. UpdateTutorial turns name and PlayerTimer into a speed factor and a
// prompt, while TutorialAllowsSwipe judges a swipe and notes the tile whose lesson is done, which
// the next UpdateTutorial reads to let the runner go. Once the saved tutorial flag is set, these
// rules no longer hold the runner back.
struct TutorialTest : test::SpecialsFixture {
    void OnTile(const std::string& name, float t) {
        auto tile = std::make_shared<WFTile>();
        tile->Name = name;
        cell->TileDefinition = tile;
        player->PlayerTimer = t;
    }
};

TEST_F(TutorialTest, EachLessonSlowsTheRunnerToAHaltUntilItsSwipe) {
    struct Case {
        const char* tile;
        float t;
        float factor;
    };
    // The factor falls with progress along the tile: on the switch tile it is 0.5 at 0.25 and 0 at
    // 0.31. The ranges differ by lesson, as the wall run already halts the runner at 0.21.
    const Case cases[] = {
        {"Tutorial Switch", 0.25f, 0.5f},    {"Tutorial Switch", 0.31f, 0.0f},
        {"Tutorial Swipe Left", 0.3f, 0.5f}, {"Tutorial Swipe Right", 0.51f, 0.0f},
        {"Tutorial Jump", 0.34f, 0.4f},      {"Tutorial Slide", 0.36f, 0.4f},
        {"Tutorial Wall Run", 0.1f, 0.5f},   {"Tutorial Wall Run", 0.21f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " at " + std::to_string(c.t));
        // The factor carries over between calls, so each row has to start from full speed.
        player->tutorialMult = 1;
        OnTile(c.tile, c.t);
        player->UpdateTutorial();
        EXPECT_NEAR(player->tutorialMult, c.factor, 1e-5f);
        EXPECT_EQ(game.TutorialSpeed, player->tutorialMult);
    }
    // Below the slow-down range the factor stays as it was.
    player->tutorialMult = 0.7f;
    OnTile("Tutorial Jump", 0.1f);
    player->UpdateTutorial();
    EXPECT_EQ(player->tutorialMult, 0.7f);
    EXPECT_TRUE(hooks.tutorialPrompt);
    // The wall run's prompt shows only until its stop point.
    OnTile("Tutorial Wall Run", 0.25f);
    player->UpdateTutorial();
    EXPECT_FALSE(hooks.tutorialPrompt);
}

TEST_F(TutorialTest, TheJumpActsOnlyPastItsPointAndThenReleasesTheRunner) {
    OnTile("Tutorial Jump", 0.31f);
    EXPECT_FALSE(player->TutorialAllowsSwipe(Dir::Up));
    player->PlayerTimer = 0.33f;
    // A wrong direction past the point is refused without using up the lesson, as the right one
    // still acts next.
    EXPECT_FALSE(player->TutorialAllowsSwipe(Dir::Left));
    EXPECT_TRUE(player->TutorialAllowsSwipe(Dir::Up));
    EXPECT_EQ(player->swipeTutorialLastCellName, "Tutorial Jump");
    player->tutorialMult = 0.1f;
    // The timer is still in the jump's range, but the noted tile name marks the lesson as done, so
    // the factor jumps from 0.1 back to 1.
    player->UpdateTutorial();
    EXPECT_EQ(player->tutorialMult, 1.0f);
    EXPECT_FALSE(hooks.tutorialPrompt);
    EXPECT_FALSE(player->TutorialAllowsSwipe(Dir::Up)); // done: nothing more acts
}

TEST_F(TutorialTest, SwipesActOnlyAsTheTileAllows) {
    OnTile("Tutorial Swipe Left", 0.4f);
    EXPECT_FALSE(player->TutorialAllowsSwipe(Dir::Right));
    // A refused swipe must not be noted, or the lesson would count as done.
    EXPECT_TRUE(player->swipeTutorialLastCellName.empty());
    OnTile("Tutorial Swipe Right", 0.4f);
    EXPECT_TRUE(player->TutorialAllowsSwipe(Dir::Right));
    // The first swipe used up this tile's lesson, so even the right direction is refused now.
    EXPECT_FALSE(player->TutorialAllowsSwipe(Dir::Right));
    OnTile("Tutorial Wall Run", 0.05f);
    EXPECT_TRUE(player->TutorialAllowsSwipe(Dir::Right));
    // The coin tile has no swipe of its own to teach, so one swipe does not block the next.
    OnTile("Tutorial Coins", 0.5f);
    EXPECT_TRUE(player->TutorialAllowsSwipe(Dir::Down));
    EXPECT_TRUE(player->TutorialAllowsSwipe(Dir::Up));
    OnTile("Army Base Straight", 0.5f);
    // A tile outside the lessons refuses swipes as long as the tutorial is unfinished.
    EXPECT_FALSE(player->TutorialAllowsSwipe(Dir::Left));
    SaveData::SetCompletedTutorial(true);
    EXPECT_TRUE(player->TutorialAllowsSwipe(Dir::Left));
}

TEST_F(TutorialTest, ObstaclesCountOnlyOnTheEnemyAndSwitchTiles) {
    eng::Object& robot = scene->CreateObject("Robot");
    robot.SetTag("Enemy");
    OnTile("Tutorial Coins", 0.5f);
    EXPECT_TRUE(player->TutorialIgnoresObstacle(&robot));
    OnTile("tutorial enemy", 0.5f);
    EXPECT_FALSE(player->TutorialIgnoresObstacle(&robot));
    // Without a tile there is no lesson in which the obstacle could count, so it is ignored until
    // the tutorial is complete.
    cell->TileDefinition = nullptr;
    EXPECT_TRUE(player->TutorialIgnoresObstacle(&robot));
    SaveData::SetCompletedTutorial(true);
    EXPECT_FALSE(player->TutorialIgnoresObstacle(&robot));
}

TEST_F(TutorialTest, TheEndTileCompletesTheTutorialForGood) {
    player->tutorialMult = 0.2f;
    OnTile("Tutorial End", 0.1f);
    player->UpdateTutorial();
    EXPECT_TRUE(SaveData::CompletedTutorial());
    EXPECT_EQ(game.TutorialSpeed, 1.0f);
    // At this point the jump tile would slow an unfinished tutorial's runner; it already does at
    // 0.34.
    OnTile("Tutorial Jump", 0.5f);
    player->UpdateTutorial();
    EXPECT_EQ(player->tutorialMult, 1.0f); // nothing happens any more
}

} // namespace
} // namespace fq
