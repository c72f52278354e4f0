// The seasonal event's screen in the whole game, headless: the rows by state, the claim window's
// double-up (paid once more, or a message when the video fails), and the screen closing when the
// last event ends while it shows.
#include "app/application.h"
#include "app/game_probe.h"
#include "app/onboarded_game.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main.h"
#include "menus/hud/menu_play.h"
#include "platform/temp_folder.h"
#include "progression/seasonal/menu_seasonal_events.h"
#include "services/msgbox/wf_msgbox.h"
#include "state/save_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace fq {
namespace {

// Runs each test against a started headless game: saved values such as the level, the event index
// or the end date are set, the game's own menus are opened or clicked, and Step lets time pass
// before coins, rows and the HUD are read back. Screen, Row and Shown fetch live menu objects
// through NMenuManager, while the checks on money and event state go through SaveData and
// SeasonalEventManager. SetUp must leave an event active, since the tests build on it. The row
// tests set the level before Open(), so the screen is first shown with that state.
struct SeasonalScreenTest : ::testing::Test, apptest::OnboardedGame {
    void SetUp() override {
        StartGame();
        // A fatal assertion inside StartGame returns from that function alone, so SetUp has to ask
        // for it and stop here before it touches the game.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(SeasonalEventManager::IsEventActive);
    }
    MenuSeasonalEvents& Screen() { return *NMenuManager::Manager()->seasonalEventsMenu.Get(); }
    SeasonalEventLevelItem& Row(size_t i) { return *Screen().levelItemsList.at(i).Get(); }
    // An unset reference counts as hidden, so a row without this holder can be asked without a
    // crash.
    static bool Shown(const eng::Ref<eng::Object>& o) { return o && o->ActiveSelf(); }
    static bool Shown(const eng::Ref<eng::ui::Button>& b) { return b && b->GetObject().ActiveSelf(); }
    void Open() {
        NMenuManager::Manager()->DisplaySeasonalEventsMenu();
        Step(0.5f);
        ASSERT_TRUE(Screen().IsPanelShowing());
    }
};

TEST_F(SeasonalScreenTest, RowsShowClaimedReachedCurrentAndLaterLevels) {
    // Level 3 means that rows 0 to 2 are reached. With the first two flagged as collected, row 2
    // is left to claim, row 3 is the one in progress and rows from 4 on have not started.
    SaveData::SetSeasonalEventLevel(3);
    SeasonalEventManager::Instance()->levels[0].SetCollectedReward(true);
    SeasonalEventManager::Instance()->levels[1].SetCollectedReward(true);
    Open();
    // Five rows guarantee that Row(3) exists and that the last loop checks at least one later
    // level.
    ASSERT_GE(Screen().levelItemsList.size(), 5u);
    for (size_t i : {0u, 1u}) {
        EXPECT_TRUE(Shown(Row(i).claimedHolder)) << i;
        EXPECT_FALSE(Shown(Row(i).claimButton)) << i;
    }
    EXPECT_TRUE(Shown(Row(2).claimButton));
    EXPECT_FALSE(Shown(Row(2).progressHolder));
    EXPECT_TRUE(Shown(Row(3).progressHolder));
    EXPECT_FALSE(Shown(Row(3).notStartedHolder));
    for (size_t i = 4; i < Screen().levelItemsList.size(); ++i)
        EXPECT_TRUE(Shown(Row(i).notStartedHolder)) << i;
}

TEST_F(SeasonalScreenTest, TheDoubleUpPaysTheLevelAgainOnceAndAFailedVideoSaysSo) {
    SaveData::SetSeasonalEventLevel(1);
    const int coins = SaveData::Coins();
    Open();
    Row(0).claimButton->Click();
    // The payment is measured, not written down, so the test holds whatever coins the real first
    // level gives; the double-up is then compared with the same amount.
    const int paid = SaveData::Coins() - coins;
    EXPECT_GT(paid, 0);
    ASSERT_TRUE(Shown(Screen().claimWindow));
    EXPECT_TRUE(Shown(Row(0).claimedHolder));

    app->Probe().service("rewarded", "fail");
    Screen().claimPanelDoubleUpButton->Click();
    Step(5.0f);
    EXPECT_EQ(SaveData::Coins(), coins + paid);
    EXPECT_TRUE(WFMsgBox::IsShowingDialog());
    EXPECT_TRUE(Shown(Screen().claimPanelDoubleUpButton)) << "another try is offered";

    app->Probe().service("rewarded", "earn");
    // Calls the click handler directly for the second try. The total becomes the claim plus one
    // equal payment, coins + 2 * paid, so the failed try added nothing.
    Screen().ClaimPanelDoubleRewardsOnClick();
    Step(5.0f);
    EXPECT_EQ(SaveData::Coins(), coins + 2 * paid);
    EXPECT_FALSE(Shown(Screen().claimPanelDoubleUpButton));
    Screen().OnBackButtonPressed();
    EXPECT_FALSE(Shown(Screen().claimWindow)) << "the back key closes the claim window first";
    EXPECT_TRUE(Screen().IsPanelShowing());
}

TEST_F(SeasonalScreenTest, ADoubleUpWhoseVideoEndsAfterTheEventRolledOverPaysNothing) {
    SaveData::SetSeasonalEventLevel(1);
    const int coins = SaveData::Coins();
    Open();
    Row(0).claimButton->Click();
    const int paid = SaveData::Coins() - coins;
    ASSERT_GT(paid, 0);

    app->Probe().service("rewarded", "earn");
    Screen().claimPanelDoubleUpButton->Click();
    // The event ends while the video plays: the screen shows the next event, its window closed.
    SaveData::SetSeasonalEventEndDate(eng::DateTime::Min());
    Step(5.0f);
    EXPECT_EQ(SaveData::SeasonalEventIndex(), 2);
    EXPECT_FALSE(Shown(Screen().claimWindow));
    EXPECT_EQ(SaveData::Coins(), coins + paid) << "the ended event's level is not paid again";
    // The collected flags belong to the level and not to the event, so a late double-up that
    // marked level 0 would use up the new event's first claim.
    EXPECT_FALSE(SeasonalEventManager::Instance()->levels[0].CollectedReward())
        << "the new event's first level stays to be claimed";
    EXPECT_EQ(SaveData::RewardedAdvertsWatched(), 1) << "the video still counts as watched";
}

TEST_F(SeasonalScreenTest, TheLastEventEndingClosesTheScreen) {
    Open();
    // Index 3 is the last event, and an end date of Min is already past, so the check that runs
    // during the step moves the index to 4, where no event is active.
    SaveData::SetSeasonalEventIndex(3);
    SaveData::SetSeasonalEventEndDate(eng::DateTime::Min());
    Step(1.5f);
    EXPECT_EQ(SaveData::SeasonalEventIndex(), 4);
    EXPECT_FALSE(SeasonalEventManager::IsEventActive);
    EXPECT_FALSE(Screen().IsPanelShowing());
    EXPECT_EQ(NMenuManager::Manager()->ScreenNames(), std::vector<std::string>{"MenuMain2New"});
}

TEST_F(SeasonalScreenTest, TheRunCounterShowsTokensOfTheGoalAndHidesOnceEveryLevelIsReached) {
    SeasonalEventManager& manager = *SeasonalEventManager::Instance();
    MenuPlay& hud = *NMenuManager::Manager()->menuPlay.Get();
    const int goal = manager.levels[0].tokenGoal;
    // Starting two short lets the first token show goal - 1 of goal, and the second reach the goal
    // and restart the counter at 0 of the next level's goal.
    SaveData::SetSeasonalTokensCollected(goal - 2);
    manager.CollectedToken();
    EXPECT_TRUE(Shown(hud.seasonalEventTokenHolder));
    EXPECT_EQ(hud.seasonalEventTokenCount->Value(), fmt::format("{}/{}", goal - 1, goal));

    manager.CollectedToken();
    EXPECT_EQ(hud.seasonalEventTokenCount->Value(), fmt::format("0/{}", manager.levels[1].tokenGoal));
    EXPECT_TRUE(Shown(hud.seasonalLevelHolder));
    EXPECT_EQ(hud.seasonalLevelName->Value(), "Banana Event");

    // A level equal to the number of levels means that none is left to fill, so the next token
    // hides the counter.
    SaveData::SetSeasonalEventLevel(static_cast<int>(manager.levels.size()));
    manager.CollectedToken();
    EXPECT_FALSE(Shown(hud.seasonalEventTokenHolder));
}

} // namespace
} // namespace fq
