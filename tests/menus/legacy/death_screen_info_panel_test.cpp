// The end-of-run information panel: news comes before hints, in its order of importance.
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/text.h"
#include "menus/legacy/death_screen_info_panel.h"
#include "state/game_data.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fq {
namespace {

// All three pieces of news are set at the start and cleared one by one, each clearing uncovering
// the next: the highscore board, the weekly board, the award and, with nothing left, a hint.
TEST(DeathScreenInfoPanel, ShowsTheMostImportantNewsOrElseAHint) {
    eng::Engine engine;
    engine.Scenes().Register("info", [](eng::Scene& s) {
        eng::Object& o = s.CreateObject("panel");
        o.AddComponent<eng::ui::Text>();
        o.AddComponent<DeathScreenInfoPanel>();
    });
    eng::Scene* scene = engine.Scenes().LoadNow("info");
    eng::Object& object = *scene->Find("panel");
    DeathScreenInfoPanel& panel = *object.GetComponent<DeathScreenInfoPanel>();
    GameData game;
    eng::Random random(3);
    // The panel's links are filled in by hand, as the small scene only adds the components.
    panel.game = &game;
    panel.random = &random;
    panel.infoText = object.GetComponent<eng::ui::Text>();
    // Shows the panel again before reading it, so each check sees a message chosen from the flags
    // as they are now.
    const auto shown = [&] {
        panel.Show();
        return panel.infoText->Value();
    };

    panel.highscoreLeaderboardReady = panel.weeklyLeaderboardReady = true;
    game.ChallengeRewardReadyToCollect = true;
    EXPECT_EQ(shown(), "Highscore leaderboard updated!");
    panel.highscoreLeaderboardReady = false;
    EXPECT_EQ(shown(), "You beat your Top Run score!");
    panel.weeklyLeaderboardReady = false;
    EXPECT_EQ(shown(), "Award ready to collect!");
    game.ChallengeRewardReadyToCollect = false;
    // The hint is picked at random, so twenty draws are checked for belonging to the list and not
    // for a particular text. The fixed seed makes them repeatable.
    for (int i = 0; i < 20; ++i) {
        const std::string hint = shown();
        EXPECT_NE(std::find(panel.kHints.begin(), panel.kHints.end(), hint), panel.kHints.end()) << hint;
    }
    EXPECT_TRUE(object.ActiveSelf());
    panel.Hide();
    EXPECT_FALSE(object.ActiveSelf());
}

} // namespace
} // namespace fq
