// The run HUD inside the whole game, headless: the main scene's run starts by itself and the
// HUD is pushed over it as a run start does.
#include "app/application.h"
#include "app/game_probe.h"
#include "app/headless_game.h"
#include "app/services/game_services.h"
#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/death/menu_death_new.h"
#include "menus/hud/hud_text.h"
#include "menus/hud/menu_play.h"
#include "menus/revive/menu_resurrection.h"
#include "platform/local_analytics.h"
#include "platform/local_game_services.h"
#include "platform/temp_folder.h"
#include "player/combat/boss_fight_manager.h"
#include "player/runner/player_state.h"
#include "progression/rewards/in_game_notification_manager.h"
#include "progression/tasks/daily_task.h"
#include "progression/tasks/daily_tasks_manager.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace fq {
namespace {

// Lets the game start its own run without a window, opens the run HUD over it and then calls the
// HUD's methods directly, checking labels, visible objects, saved values and logged events. Start
// leaves the game state at Pause, which stops the track and the runner while the HUD's own timed
// routines go on; tests of behaviour that needs a moving run set the state to Playing themselves.
// Values are usually written to the shared game data or the save first, then the HUD is asked to
// update or given time through Step. The same game data feeds the revive prompt and the
// notification banner tested further down.
constexpr float kFrame = 1.0f / 60.0f;

// The application, the folder, the menus, Step and Events come from the headless base. The three
// pointers do not own what they point to and are null until Start has filled them.
struct MenusHudTest : ::testing::Test, apptest::HeadlessGame {
    MenuPlay* hud = nullptr;
    GameData* game = nullptr;
    XPData* xp = nullptr;

    // Starts the game with these saved values and runs until the run plays under the HUD.
    void Start(const std::string& prefs = R"({"CompletedTutorial": 1, "OnboardingStage": 14})") {
        // A failed ASSERT leaves only the function it stands in. This wrapper passes the failure
        // on, so Start ends here instead of using a game that was not built; the tests wrap Start
        // for the same reason.
        ASSERT_NO_FATAL_FAILURE(StartGame(apptest::HeadlessOptions(folder.path, prefs)));
        game = &app->Services().Game();
        xp = &app->Services().XP();
        // At most 600 frames, 10 seconds of game time, for the run to begin by itself; the
        // assertion below reports a run that never did.
        for (int i = 0; i < 600 && game->GameState != GameState::Playing; ++i)
            app->Frame(kFrame);
        ASSERT_EQ(game->GameState, GameState::Playing);
        hud = menus->menuPlay.Get();
        ASSERT_TRUE(hud);
        menus->PushMenu(AsMenu(menus->menuPlay));
        ASSERT_TRUE(hud->IsPanelShowing());
        // The track and the runner stand still (no death, no run-end pay-out); the HUD runs on.
        game->GameState = GameState::Pause;
    }
    // A missing label reads as a question mark, so a comparison fails with a message instead of
    // dereferencing null.
    static std::string TextOf(const eng::Ref<eng::ui::Text>& label) {
        return label.Get() ? label->Value() : "?";
    }
    // Looks at the object's own switch only: an object switched on under a hidden holder still
    // counts as shown.
    static bool Shown(const eng::Ref<eng::Object>& object) { return object.Get() && object->ActiveSelf(); }
};

// --- XP: every gain is stored once and every level is announced and paid once, by whichever
// path reaches it, and never beyond the level the total gives.

TEST_F(MenusHudTest, XPGainsAnnounceEachLevelOnceWhetherTheHudShowsOrNot) {
    ASSERT_NO_FATAL_FAILURE(Start());
    app->Services().Analytics().ClearRecent();
    const int level = xp->XPLevel();
    // One point past the second threshold: with 150 XP and a threshold of 400 the gain is 251, for
    // a total of 401.
    const int twoLevels = xp->LevelMaxXP(level + 2) - xp->XP() + 1;

    // Shown: the bar animates the two levels one after another.
    xp->AddXP(twoLevels, "test");
    Step(10.0f);
    EXPECT_EQ(xp->XPLevel(), level + 2);
    EXPECT_EQ(hud->xpLevel, level + 2);
    EXPECT_EQ(Events("UserLevel"), 2);
    EXPECT_FALSE(hud->running);

    // A gain starts the bar, the HUD is hidden mid-way and a second gain arrives: the hidden path
    // catches up and the bar's routine must not announce the same level again.
    xp->AddXP(xp->LevelMaxXP(level + 3) - xp->XP() + 1, "test");
    // Half a second is too short for the bar to finish, so its routine is still under way when the
    // HUD is hidden.
    Step(0.5f);
    hud->Hide();
    xp->AddXP(xp->LevelMaxXP(level + 4) - xp->XP() + 1, "test");
    // No frame has run since the second gain, so the hidden path has to raise the HUD's level
    // inside AddXP itself.
    EXPECT_EQ(hud->xpLevel, level + 4);
    Step(10.0f); // the bar's routine goes on under the hidden panel
    EXPECT_EQ(xp->XPLevel(), level + 4);
    EXPECT_EQ(hud->xpLevel, level + 4);
    // Counted since the log was cleared: two levels from the first gain and one from each of the
    // later two.
    EXPECT_EQ(Events("UserLevel"), 4);
}

TEST_F(MenusHudTest, TheLevelAchievementFollowsTheGainThatReachesTheLevel) {
    ASSERT_NO_FATAL_FAILURE(Start());
    LocalGameServices& services = app->Services().GameServicesPlatform();
    services.SignIn([](bool) {});
    // Signing in is not immediate; frames run until it is done, for 10 seconds of game time at
    // most.
    for (int i = 0; i < 600 && !services.SignedIn(); ++i)
        app->Frame(kFrame);
    ASSERT_TRUE(services.SignedIn());
    // Hidden, so that the level is reached without waiting for the bar's animation; a single frame
    // after the gain is then enough.
    hud->Hide();
    xp->SetXP(xp->LevelMaxXP(9) - 1); // one short of the shown level 10
    xp->AddXP(1, "test");
    app->Frame(kFrame);
    EXPECT_EQ(xp->XPLevelUser(), 10);
    EXPECT_TRUE(services.Unlocked("achievement_level_10"));
}

TEST_F(MenusHudTest, AtTheTopLevelAGainFillsTheBarAndTheAnimationEnds) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const int top = static_cast<int>(xp->LevelCumulativeMaxXPList().size()) - 1;
    xp->SetXP(xp->LevelMaxXP(top) + 10);
    hud->Hide();
    // A gain of zero under the hidden HUD brings its level up to the new total. The log is cleared
    // only afterwards, so the levels jumped over on the way are not counted below.
    xp->AddXP(0, "read the level");
    hud->Show(false);
    app->Services().Analytics().ClearRecent();
    const int reached = xp->XPLevel();
    // There is no further level to reach, so the bar has to stop by itself: the level stays, the
    // routine ends and nothing is announced.
    xp->AddXP(5000, "test");
    Step(8.0f);
    EXPECT_FALSE(hud->running);
    EXPECT_EQ(hud->xpLevel, reached);
    EXPECT_EQ(Events("UserLevel"), 0);
}

TEST_F(MenusHudTest, ACappedGainShowsTheUncutFigureAndStoresTheCap) {
    ASSERT_NO_FATAL_FAILURE(Start(R"({"CompletedTutorial": 1, "OnboardingStage": 14})"));
    const int before = xp->XP();
    // The first figure is what gets stored and the last is what the message shows: 40 XP are added
    // while the player reads +400XP.
    hud->AddXP(40, "test", std::nullopt, 400);
    Step(0.1f);
    EXPECT_EQ(xp->XP(), before + 40);
    // The copy of the template that floats up reads the uncut figure.
    const eng::Object* templ = &hud->xpMessage->GetObject();
    bool found = false;
    // The floating message is a copy placed beside its template, so the template's siblings are
    // searched and the template itself is passed over. The component is checked before its text is
    // read, because a sibling need not be a label.
    for (size_t i = 0; i < templ->Parent()->ChildCount(); ++i) {
        const eng::Object* child = templ->Parent()->Child(i);
        if (child != templ && child->GetComponent<eng::ui::Text>() &&
            child->GetComponent<eng::ui::Text>()->Value() == "+400XP")
            found = child->ActiveSelf();
    }
    EXPECT_TRUE(found);
}

// --- score, multiplier, coins and power-ups

TEST_F(MenusHudTest, TheScoreReadsRoundedWithSeparatorsAndTheCoinLabelFlashesOnlyOnAGain) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const auto& [score, text] : {std::pair{1234.4f, "1,234"}, std::pair{1234.6f, "1,235"}}) {
        // The label is not set by hand: the HUD picks up the new score in its own update within
        // three frames.
        game->ScoreThisRun = score;
        Step(3 * kFrame);
        EXPECT_EQ(TextOf(hud->ScoreText), text);
    }
    game->CoinsCollectedOnRun = 1234567;
    hud->UpdateCoinDisplay();
    EXPECT_EQ(TextOf(hud->CoinText), "1,234,567");
    EXPECT_EQ(hud->oldCoin, 1234567);
    // The flash starts inside the call, so the label is already off white before any frame has
    // run; 1.2 seconds later it is white again.
    EXPECT_NE(hud->CoinText->color, eng::PackRgba(255, 255, 255));
    Step(1.2f);
    EXPECT_EQ(hud->CoinText->color, eng::PackRgba(255, 255, 255));
    hud->UpdateCoinDisplay(); // no gain: no flash
    EXPECT_EQ(hud->CoinText->color, eng::PackRgba(255, 255, 255));
}

TEST_F(MenusHudTest, FourBarsShowTheLargestPowerUpsAndTiesKeepTheirOrder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A bar's fill is the time left divided by the full time. With 10 seconds for these four, the
    // magnet's 9 give 0.9, the two tied ones 0.5 and the score doubler 0.1; the double jump below
    // is set to 0.7 of its own full time.
    game->currentCharMagnetTime = game->currentCharScoreDoublerTime = game->currentCharShieldTime =
        game->currentCharDoubleCoinsTime = 10.0f;
    game->MagnetTimeRemaining = 9.0f;
    game->scoreDoublerTimeRemaining = 1.0f; // the smallest: no bar
    game->ShieldTimeRemaining = 5.0f;
    game->DoubleCoinsTimeRemaining = 5.0f; // ties with the shield, and comes first
    game->DoubleJumpTimeRemaining = GameConstants::DoubleJumpValue[0] * 0.7f;
    hud->UpdatePowerups();
    using Type = MenuPlay::PowerFill::PowerType;
    // Sorted by that share, largest first. Only the first four get a bar, so the score doubler
    // stays in the list without one.
    const Type order[] = {Type::Magnet, Type::DoubleJump, Type::DoubleCoins, Type::Shield, Type::DoubleScore};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(hud->powerupvalues[i].type, order[i]) << i;
    for (MenuPlay::PowerFill* bar : {&hud->powerBar1, &hud->powerBar2, &hud->powerBar3, &hud->powerBar4})
        EXPECT_TRUE(Shown(bar->holder));
    EXPECT_NEAR(hud->powerBar1.powerBar->fillAmount, 0.9f, 1e-5f);

    // Two run out: the two last bars hide and forget that they ran.
    game->MagnetTimeRemaining = game->DoubleJumpTimeRemaining = 0.0f;
    hud->UpdatePowerups();
    // Three power-ups are left: double coins, shield and score doubler. They move up into the
    // first three bars.
    EXPECT_FALSE(Shown(hud->powerBar4.holder));
    EXPECT_FALSE(hud->powerBar4.wasActive);
    EXPECT_TRUE(Shown(hud->powerBar3.holder)); // the score doubler moves up into it
}

// --- glider

TEST_F(MenusHudTest, SixTapsFillTheGliderAndTheGlideDrainsIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Tapping and gliding belong to a live run, so the state goes back from the Pause that Start
    // left.
    game->GameState = GameState::Playing;
    hud->ShowGliderMeter();
    // Each tap is followed by an update with no time passing, so nothing drains between the taps.
    for (int tap = 0; tap < 6; ++tap) {
        hud->TapGlider(PlayerState::OnHill);
        hud->UpdateGliderBar(PlayerState::OnHill, 0.0f);
    }
    EXPECT_TRUE(Shown(hud->MaxBoostText));
    EXPECT_FLOAT_EQ(hud->gliderFillAmount, 1.0f);
    EXPECT_FLOAT_EQ(hud->timeTick, 15.0f);
    // A full charge lasts 15 seconds, so 7.5 seconds in the air leave one half.
    hud->UpdateGliderBar(PlayerState::Flying, 7.5f);
    EXPECT_FLOAT_EQ(hud->gliderFillAmount, 0.5f);
    EXPECT_FALSE(Shown(hud->MaxBoostText));
    // Back on the ground the charge is gone at the next update.
    game->GliderPower = 0.5f;
    hud->UpdateGliderBar(PlayerState::Running, 0.0f);
    EXPECT_FLOAT_EQ(game->GliderPower, 0.0f);
    // The charge was emptied by the update on the ground; a tap in the air must not start it
    // again.
    hud->TapGlider(PlayerState::Flying); // no charge while gliding
    EXPECT_FLOAT_EQ(game->GliderPower, 0.0f);
}

TEST_F(MenusHudTest, TheTiltPromptShowsOncePerGlideAndWaitsOutAPause) {
    ASSERT_NO_FATAL_FAILURE(Start());
    game->GameState = GameState::Playing;
    hud->ShowGliderTutorial();
    EXPECT_TRUE(Shown(hud->TiltGliderCenter));
    // Four seconds in Pause would be enough for the prompt to go, as the 3.5 seconds further down
    // show. The scale staying at 0.8 proves that its clock stands still.
    game->GameState = GameState::Pause;
    Step(4.0f);
    EXPECT_FLOAT_EQ(hud->TiltGliderCenter->LocalScale().x, 0.8f);
    game->GameState = GameState::Playing;
    game->IsPaused = true; // the runner stands still while the prompt's clock runs
    Step(3.5f);
    EXPECT_LT(hud->TiltGliderCenter->LocalScale().x, 0.01f);
    hud->ShowGliderTutorial(); // the same glide: nothing again
    EXPECT_LT(hud->TiltGliderCenter->LocalScale().x, 0.01f);
    // Hiding switches the object off; until then a finished prompt is only shrunk to almost
    // nothing.
    hud->HideGliderTutorial();
    EXPECT_FALSE(Shown(hud->TiltGliderCenter));
}

// --- portal sections

TEST(MenusHudMedals, EqualToATargetEarnsThatMedal) {
    // Targets run from the best medal to the lowest. A time earns a medal at or under its target,
    // a kill count at or over it: 20.0 takes three stars and 20.01 only two, 12 kills take three
    // and 11 two.
    const std::vector<float> times = {20.0f, 25.0f, 30.0f}, kills = {12.0f, 8.0f, 4.0f};
    for (const auto& [time, stars] :
         {std::pair{20.0f, 3}, std::pair{20.01f, 2}, std::pair{30.0f, 1}, std::pair{31.0f, 0}})
        EXPECT_EQ(MenuPlay::RaceStars(time, times), stars) << time;
    for (const auto& [k, stars] : {std::pair{12, 3}, std::pair{11, 2}, std::pair{4, 1}, std::pair{3, 0}})
        EXPECT_EQ(MenuPlay::ShootingStars(k, kills), stars) << k;
    // The slider reads a third at 4 kills, a half at 6, two thirds at 8 and full at 12; beyond the
    // top target it stays full.
    for (const auto& [k, fill] : {std::pair{0, 0.0f}, std::pair{4, 1.0f / 3}, std::pair{6, 0.5f},
                                  std::pair{8, 2.0f / 3}, std::pair{12, 1.0f}, std::pair{20, 1.0f}})
        EXPECT_NEAR(MenuPlay::ShootingSliderValue(k, kills), fill, 1e-5f) << k;
}

TEST_F(MenusHudTest, ASectionKeepsItsBestStarsAndPaysItsMedal) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<float> times = {20.0f, 25.0f, 30.0f};
    // Runs one section from start to finish with a chosen time and returns only the XP it added.
    // The short step lets the payment arrive before the total is read.
    auto race = [&](float time) {
        hud->StartRaceMode("Canyon Dash", times);
        game->currentRaceModeTime = time;
        const int before = xp->XP();
        hud->EndRaceMode();
        Step(0.1f);
        return xp->XP() - before;
    };
    // 29 seconds beat only the 30 second target, 18 beat all three and 24 the last two, for 50,
    // 200 and 100 XP. The third race is paid although a better one came before it.
    EXPECT_EQ(race(29.0f), 50);
    EXPECT_EQ(race(18.0f), 200);
    EXPECT_EQ(race(24.0f), 100);
    // The best result is stored under the section's name, and the two-star race that came last
    // does not lower it.
    EXPECT_EQ(app->Prefs().GetInt("RacingSegmentStars_Canyon Dash", -1), 3);
    int shown = 0;
    for (const eng::Ref<eng::Object>& star : hud->racingExitStars)
        shown += Shown(star);
    // The exit panel shows the stars of the race just finished, while the intro below shows the
    // three stored as the best.
    EXPECT_EQ(shown, 2);
    hud->StartRaceMode("Canyon Dash", times);
    shown = 0;
    for (const eng::Ref<eng::Object>& star : hud->racingIntroStars)
        shown += Shown(star);
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(Shown(hud->racingIntroHolder));
    EXPECT_FALSE(Shown(hud->universalItemsHolder));
    // With the portal's cutscene marked as over, the intro gives way within 2.2 seconds to the
    // race's own counters and brings back the items it had hidden.
    game->portalCutsceneActive = false;
    Step(2.2f);
    EXPECT_TRUE(Shown(hud->racingMainHolder));
    EXPECT_TRUE(Shown(hud->universalItemsHolder));
}

TEST_F(MenusHudTest, TheBossFightsEndPaysItsXPAndShowsTheStarsInTurn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    hud->SetBossFightStarted();
    EXPECT_TRUE(Shown(hud->bossFightHolder));
    EXPECT_FALSE(Shown(hud->xpBarHolder));
    // 37.9 out of 100 reads as 37%: the fraction is cut off and not rounded, so the boss never
    // seems healthier than it is.
    hud->UpdateBossFight(0.0f, 1.0f, 37.9f, 100.0f, false);
    EXPECT_EQ(TextOf(hud->bossFightHealthPercentText), "37%");
    const int before = xp->XP();
    // The stars follow a timetable from this call: none after 0.1 seconds, the first but not the
    // second at 0.6, the third by 1.6, and the panel gone by 4.7. The game state leaves the fight
    // right away.
    hud->SetBossFightEnded(false, true);
    Step(0.1f);
    EXPECT_EQ(xp->XP(), before + 100);
    EXPECT_FALSE(game->InBossFight);
    EXPECT_FALSE(Shown(hud->bossEndedDefeatedStarOne));
    Step(0.5f);
    EXPECT_TRUE(Shown(hud->bossEndedDefeatedStarOne));
    EXPECT_FALSE(Shown(hud->bossEndedDefeatedStarTwo));
    Step(1.0f);
    EXPECT_TRUE(Shown(hud->bossEndedDefeatedStarThree));
    Step(3.1f);
    EXPECT_FALSE(Shown(hud->bossFightEndedPanel));
    // Clearing a fight that never was still pays the escape and shows no panel.
    const int cleared = xp->XP();
    hud->SetBossFightEnded(true, false);
    Step(0.1f);
    EXPECT_EQ(xp->XP(), cleared + 50);
    EXPECT_FALSE(Shown(hud->bossFightEndedPanel));
}

TEST_F(MenusHudTest, AmmunitionReadsClipAndReserveAndTheLastShotShowsTheSign) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The saved figure is the total including the clip, so 30 with 12 in the clip leaves 18 in
    // reserve.
    SaveData::SetAmmo(30);
    game->SetCurrentGunAmmoInClip(12);
    hud->UpdateAmmoText();
    EXPECT_EQ(TextOf(hud->ammoClipCapacityText), "12<size=50%>/18");
    SaveData::SetAmmo(0);
    // No update of the HUD is called after this, so setting the clip has to bring the sign up by
    // itself. The total is emptied first, and the clip then reports nothing left.
    game->SetCurrentGunAmmoInClip(0);
    EXPECT_TRUE(hud->ammoBarExclamationImage->GetObject().ActiveSelf());
}

TEST_F(MenusHudTest, TheFifthCrateFliesToTheFifthSlotAfterTheFourHeldShowAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The count is saved before the pickup is announced and already includes the new crate: four
    // of the five show at once and the fifth slot waits for the flying picture.
    SaveData::SetLootCrates(5);
    hud->LootCratePickedUp();
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Shown(hud->pickedUpCrateIcons[i]), i < 4) << i;
    Step(2.2f);
    EXPECT_TRUE(Shown(hud->pickedUpCrateIcons[4]));
    EXPECT_FALSE(hud->pickeupUpCrateImage->GetObject().ActiveSelf());
    Step(3.2f);
    EXPECT_FALSE(Shown(hud->pickedUpCrateHolder));
}

// --- the first run's lessons

TEST_F(MenusHudTest, LessonTilesShowTheirHintAndTheIntroIsLoggedOnce) {
    ASSERT_NO_FATAL_FAILURE(Start(R"({"CompletedTutorial": 0, "OnboardingStage": 0})"));
    app->Services().Analytics().ClearRecent();
    ASSERT_TRUE(game->PlayerCurrentCell && game->PlayerCurrentCell->TileDefinition);
    WFTile& tile = *game->PlayerCurrentCell->TileDefinition;
    // The lesson is chosen by the tile's name, so the test renames the definition under the runner
    // and puts the old name back at the end.
    const std::string original = tile.Name;
    struct Case {
        const char* tile;
        // A pointer to the HUD's member that should be on show; null means the arrows are not
        // checked for that row.
        eng::Ref<eng::Object> MenuPlay::*hint;
        const char* text;
    };
    const Case cases[] = {
        {"Tutorial Intro", nullptr, "TRAINING SIMULATION STARTED"},
        {"Tutorial Wall Run", &MenuPlay::TutorialRightArrow, ""},
        {"Tutorial Jump", &MenuPlay::TutorialUpArrow, ""},
        {"Tutorial Coins", &MenuPlay::TutorialUpArrow, "Collect Coins!"}, // a text keeps the hint
        {"Tutorial Intro", &MenuPlay::TutorialUpArrow, "TRAINING SIMULATION STARTED"},
        // The switch waits for a swipe left: its text comes with the left arrow, the only one.
        {"Tutorial Switch", &MenuPlay::TutorialLeftArrow, "Run over switches to activate hidden paths!"},
        // The enemy is shot with a tap: the hand shows in place of the arrow.
        {"Tutorial Enemy", &MenuPlay::FingerTap, "Destroy Aliens!"},
        {"Tutorial Coins", nullptr, "Collect Coins!"},
    };
    // The order of the rows matters, because each lesson starts from the hints the one before it
    // left: the coins and the second intro keep the jump's up arrow, while the switch and the
    // enemy replace it.
    for (const Case& c : cases) {
        tile.Name = c.tile;
        hud->activateTutorial = true;
        hud->TutorialStep(false);
        EXPECT_TRUE(Shown(hud->tutorial)) << c.tile;
        EXPECT_EQ(TextOf(hud->tutorialText), c.text) << c.tile;
        if (c.hint) {
            EXPECT_TRUE(Shown(hud->*c.hint)) << c.tile;
            // The other four hints must be off, so a lesson that forgets to clear the previous
            // arrow fails here.
            for (eng::Ref<eng::Object> MenuPlay::*other :
                 {&MenuPlay::TutorialLeftArrow, &MenuPlay::TutorialRightArrow, &MenuPlay::TutorialUpArrow,
                  &MenuPlay::TutorialDownArrow, &MenuPlay::FingerTap})
                if (other != c.hint) {
                    EXPECT_FALSE(Shown(hud->*other)) << c.tile;
                }
        }
        EXPECT_FALSE(Shown(hud->normalRunHolder)) << c.tile;
    }
    EXPECT_FALSE(Shown(hud->FingerTap)); // the hand went with its lesson
    // The intro tile came up twice in the table, yet its start is logged once.
    EXPECT_EQ(Events("Tutorial_Begin"), 1);
    hud->activateTutorial = false;
    hud->TutorialStep(false);
    EXPECT_FALSE(Shown(hud->tutorial));
    tile.Name = original;
}

TEST_F(MenusHudTest, AfterTheLastLessonTheOrdinaryLayoutReturnsTwoSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(Start(R"({"CompletedTutorial": 0, "OnboardingStage": 0})"));
    // Only the saved flag changes; the HUD notices it during its own frames and shows the closing
    // text.
    SaveData::SetCompletedTutorial(true);
    Step(0.1f);
    EXPECT_TRUE(Shown(hud->tutorial));
    EXPECT_EQ(TextOf(hud->tutorialText), "TRAINING COMPLETE.\nTime to Battle!");
    Step(2.1f);
    EXPECT_FALSE(Shown(hud->tutorial));
    EXPECT_TRUE(Shown(hud->normalRunHolder));
    EXPECT_TRUE(Shown(hud->universalItemsHolder));
}

// --- the developer overlay

// The revive prompt reads where the runner is as the HUD's overlay does: the tile and its
// segments, and "Unknown" while the runner stands on no tile.
TEST_F(MenusHudTest, TheRevivePromptsTrackReadoutsNameTheTileOrReadUnknown) {
    ASSERT_NO_FATAL_FAILURE(Start());
    game->DeveloperModeEnabled = true;
    MenuResurrection& prompt = *menus->menuResurrection.Get();
    stCell* const cell = game->PlayerCurrentCell;
    ASSERT_TRUE(cell && cell->TileDefinition);
    const std::string caption = std::string(hud::kTileCaption);
    // The runner is taken off the tile by clearing the current cell; the cast gives the list one
    // pointer type. The real cell is put back at the end of each pass because the run goes on
    // using it.
    for (stCell* where : {cell, static_cast<stCell*>(nullptr)}) {
        SCOPED_TRACE(where ? "on a tile" : "on no tile");
        game->PlayerCurrentCell = where;
        menus->OpenResurrectionMenu();
        ASSERT_EQ(menus->Top(), AsMenu(menus->menuResurrection));
        if (where) {
            EXPECT_EQ(TextOf(prompt.tileName), caption + cell->TileDefinition->Name);
        } else {
            EXPECT_EQ(TextOf(prompt.segmentName), std::string(hud::kSegmentCaption) + "Unknown");
            EXPECT_EQ(TextOf(prompt.previousSegmentName), std::string(hud::kPrevSegCaption) + "Unknown");
            EXPECT_EQ(TextOf(prompt.tileName), caption + "Unknown");
        }
        // Closing the prompt makes the next pass open it anew, with texts worked out from the
        // changed cell.
        menus->PopMenu();
        game->PlayerCurrentCell = cell;
    }
}

// The gem price doubles with every revive taken: however long it grows, it stays on its button.
TEST_F(MenusHudTest, TheRevivePricesStayOnTheirButtonsHoweverLongTheyGrow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    MenuResurrection& prompt = *menus->menuResurrection.Get();
    const auto rect = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->LayoutRect();
    };
    for (const int revives : {0, 21}) {
        SCOPED_TRACE(std::to_string(revives) + " revives");
        // The price starts at 5 gems and doubles per revive: after 21 it is 5 times 2,097,152, the
        // 10,485,760 checked at the end.
        game->BoughtResurrectionsThisRun = revives;
        menus->OpenResurrectionMenu();
        ASSERT_EQ(menus->Top(), AsMenu(menus->menuResurrection));
        Step(0.1f);
        for (const eng::Ref<eng::ui::Text>* price :
             {&prompt.gemsCostTextFront, &prompt.gemsLargeCostTextFront}) {
            // The button is two levels above its price label, and both edges of the label's layout
            // rectangle have to lie within the button's.
            const eng::Object* button = (*price)->GetObject().Parent()->Parent();
            const eng::ui::Rect face = rect(*button);
            const eng::ui::Rect label = rect((*price)->GetObject());
            EXPECT_GE(label.min.x, face.min.x) << TextOf(*price);
            EXPECT_LE(label.min.x + label.size.x, face.min.x + face.size.x) << TextOf(*price);
        }
        menus->PopMenu();
    }
    EXPECT_EQ(TextOf(prompt.gemsCostTextFront), "10,485,760");
}

// --- boosters

TEST_F(MenusHudTest, BuyingASuperBoostSpendsCoinsUsesItAndKeepsTheWindowOpen) {
    ASSERT_NO_FATAL_FAILURE(Start(R"({"CompletedTutorial": 1, "OnboardingStage": 14, "Coins": 5000})"));
    ASSERT_TRUE(Shown(hud->SuperBoostPowerup.PowerupButtonObject));
    EXPECT_EQ(TextOf(hud->SuperBoostPowerup.PowerupAmount), "BUY");
    // With none owned the button opens the purchase window and pauses the run instead of boosting.
    hud->SuperBoostPowerup.PowerupButton->Click();
    EXPECT_TRUE(game->IsPaused);
    EXPECT_TRUE(Shown(hud->buyBoostWindow));
    EXPECT_EQ(TextOf(hud->boostAmountText), "You have: 0");
    EXPECT_EQ(TextOf(hud->boostCostText), "2,000");
    EXPECT_EQ(TextOf(hud->boostCoinsText), "5,000");
    hud->buyBoostButton->Click();
    // 5,000 coins less the price of 2,000. The bought boost is used at once, so the owned count is
    // still zero and the boosts used have gone up by one.
    EXPECT_EQ(SaveData::Coins(), 3000);
    EXPECT_EQ(SaveData::SuperBoost(), 0);
    EXPECT_TRUE(game->IsSuperBoosting);
    EXPECT_EQ(game->boostsUsedThisRun, 1);
    EXPECT_TRUE(Shown(hud->buyBoostWindow));
    // The purchase does not let the run go on; only closing the window does.
    EXPECT_TRUE(game->IsPaused);
    hud->buyBoostCloseButton->Click();
    EXPECT_FALSE(Shown(hud->buyBoostWindow));
    EXPECT_FALSE(game->IsPaused);
}

TEST_F(MenusHudTest, LosingFocusUnderABuyWindowKeepsTheRunFrozen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    game->GameState = GameState::Playing;
    hud->SuperBoostButtonOnClick(); // none owned: the window opens
    ASSERT_TRUE(Shown(hud->buyBoostWindow));
    game->IsPaused = false; // as if something had let the run go on
    // Losing focus under the window has to freeze the run again, without putting the pause menu on
    // top of the purchase.
    hud->OnApplicationFocus(false);
    EXPECT_TRUE(game->IsPaused);
    EXPECT_EQ(menus->Top(), AsMenu(menus->menuPlay)); // no pause menu asked for
}

TEST_F(MenusHudTest, TheScoreMultiplierWorksOncePerRun) {
    ASSERT_NO_FATAL_FAILURE(
        Start(R"({"CompletedTutorial": 1, "OnboardingStage": 14, "ScoreMultiplier": 2})"));
    EXPECT_EQ(TextOf(hud->scoreMultiplierPowerup.PowerupAmount), "2");
    const int before = game->ScoreMultiplier();
    // The second press must change nothing: the owned count goes from 2 to 1 and not to 0, and the
    // multiplier rises by 10 only once.
    hud->ScoreMultiplierButtonOnClick();
    hud->ScoreMultiplierButtonOnClick();
    EXPECT_EQ(SaveData::ScoreMultiplier(), 1);
    EXPECT_EQ(game->ScoreMultiplier(), before + 10);
    EXPECT_EQ(TextOf(hud->ScoreMultiplierText), "x" + std::to_string(before + 10));
    EXPECT_FALSE(Shown(hud->scoreMultiplierPowerup.PowerupButtonObject));
}

TEST_F(MenusHudTest, FreeAndTrialBoostsLeaveTheOwnedCountAlone) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // While boosts are free the label says so in place of the count, and using one leaves the
    // saved 3 untouched.
    game->FreeSuperBoosts = true;
    SaveData::SetSuperBoost(3);
    hud->ShowPowerups();
    EXPECT_EQ(TextOf(hud->SuperBoostPowerup.PowerupAmount), "FREE");
    hud->SuperBoostButtonOnClick();
    EXPECT_EQ(SaveData::SuperBoost(), 3);
    EXPECT_TRUE(game->IsSuperBoosting);

    // A trial run boosts by itself once, without a window, with none owned.
    game->FreeSuperBoosts = game->IsSuperBoosting = false;
    SaveData::SetSuperBoost(0);
    game->TrialActive = true;
    game->UsedTrialSuperBoost = false;
    // Showing the boosters is what sets off the trial's own boost; no button is pressed. Clearing
    // the used flag above is needed, since it works once per run.
    hud->ShowPowerups();
    EXPECT_TRUE(game->IsSuperBoosting);
    EXPECT_FALSE(Shown(hud->buyBoostWindow));
    EXPECT_EQ(SaveData::SuperBoost(), 0);
    game->TrialActive = false;
}

TEST_F(MenusHudTest, ThePauseButtonReplacesTheBoostersOutsideABossFight) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(hud->PauseButton->GetObject().ActiveSelf());
    game->InBossFight = true;
    hud->ShowPause();
    EXPECT_FALSE(hud->PauseButton->GetObject().ActiveSelf());
    game->InBossFight = false;
    hud->ShowPause();
    EXPECT_TRUE(hud->PauseButton->GetObject().ActiveSelf());
    // The boosters shrink away over a moment, so they are checked after 0.6 seconds and not
    // straight after the call.
    Step(0.6f);
    EXPECT_FALSE(Shown(hud->SuperBoostPowerup.PowerupButtonObject));
    EXPECT_FALSE(Shown(hud->scoreMultiplierPowerup.PowerupButtonObject));

    // A boss asked for takes the pause button away at once, even while a super boost's flight
    // holds the boss back, and the end of the fight gives it back.
    BossFightManager* boss = hud->world && hud->world->run ? hud->world->run->boss : nullptr;
    ASSERT_TRUE(boss);
    // This flag says that a fight has been asked for. It is separate from the InBossFight state
    // used above, which is still false here.
    boss->hasStartedBossFight = true;
    for (const bool boosting : {true, false}) {
        game->IsSuperBoosting = boosting;
        hud->ShowPause();
        EXPECT_FALSE(hud->PauseButton->GetObject().ActiveSelf()) << (boosting ? "in the flight" : "on foot");
    }
    boss->hasStartedBossFight = false;
    hud->ShowPause();
    EXPECT_TRUE(hud->PauseButton->GetObject().ActiveSelf());
}

// The closest-task popup names the active task nearest its goal, not the first one, with its
// count and bar; it grows in with the boosters and shrinks away with them; with no task under way
// it stays hidden.
TEST_F(MenusHudTest, TheClosestTaskPopupShowsTheTaskNearestItsGoalUntilThePauseTakesOver) {
    ASSERT_NO_FATAL_FAILURE(Start());
    DailyTasksManager* tasks = DailyTasksManager::Manager();
    ASSERT_TRUE(tasks);
    ASSERT_GE(tasks->ActiveTasks.size(), 2u);
    DailyTask* nearest = nullptr;
    for (DailyTask* task : tasks->ActiveTasks) {
        // Every task goes back to open with no progress, so the one raised below is the only one
        // near its goal.
        task->SetCompleted(false);
        task->SetProgress(0);
        // The first task is passed over so that simply showing the front of the list would fail,
        // and a goal of 1 is left out because one short of it would be no progress at all.
        if (task != tasks->ActiveTasks.front() && task->Goal() >= 2)
            nearest = task;
    }
    ASSERT_TRUE(nearest);
    nearest->SetProgress(nearest->Goal() - 1);
    eng::Object& popup = *hud->closestMissionPopup;
    // Starting from hidden proves that ShowPowerups is what brings the popup up.
    popup.SetActive(false);
    hud->HidePauseButton();
    hud->ShowPowerups();
    ASSERT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(TextOf(hud->closestMissionName), nearest->taskDescription);
    EXPECT_EQ(TextOf(hud->closestMissionCompletion),
              fmt::format("{}/{}", nearest->Goal() - 1, nearest->Goal()));
    // For a goal of 5 the label reads 4/5 and the bar stands at 0.8.
    EXPECT_FLOAT_EQ(hud->closestMissionSlider->Value(),
                    static_cast<float>(nearest->Goal() - 1) / static_cast<float>(nearest->Goal()));
    Step(0.6f);
    EXPECT_NEAR(popup.LocalScale().x, 1.0f, 1e-3f) << "grown in";

    hud->ShowPause();
    Step(0.6f);
    EXPECT_FALSE(popup.ActiveSelf()) << "gone with the boosters";

    // With every task completed none is left to name, so the same calls that showed the popup
    // before now leave it hidden.
    for (DailyTask* task : tasks->ActiveTasks)
        task->SetCompleted(true);
    hud->HidePauseButton();
    hud->ShowPowerups();
    EXPECT_FALSE(popup.ActiveSelf()) << "no task under way";
}

// --- the resume countdown

TEST_F(MenusHudTest, TheResumeCountdownHoldsTheRunForItsThreeBeats) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The pause button comes back only when the run is far enough along: not at a distance of 10,
    // but at 25.
    for (const auto& [distance, pauseAfter] : {std::pair{10, false}, std::pair{25, true}}) {
        SCOPED_TRACE(distance);
        // Hidden before each pass, so that the second does not inherit a button from the first.
        hud->HidePauseButton();
        game->DistanceThisRun = distance;
        game->GameState = GameState::Pause;
        menus->SetPlayResumeCountdown();
        EXPECT_EQ(TextOf(hud->ResumeCountdownLabel), "3");
        // The beats are a little under 0.75 seconds each: the 2 is up by then, the run still waits
        // at 2.05 seconds and goes on by 2.25.
        Step(0.75f);
        EXPECT_EQ(TextOf(hud->ResumeCountdownLabel), "2");
        Step(1.3f);
        EXPECT_EQ(game->GameState, GameState::Pause);
        Step(0.2f);
        EXPECT_EQ(game->GameState, GameState::Playing);
        EXPECT_FALSE(hud->ResumeCountdownLabel->GetObject().ActiveSelf());
        EXPECT_EQ(hud->PauseButton->GetObject().ActiveSelf(), pauseAfter);
    }
}

// --- notifications

// A dropped banner hides no counter of the run's HUD and no button, in a run and in the menus,
// at the window shapes the layouts hold for.
TEST_F(MenusHudTest, ADroppedBannerMissesTheCountersAndEveryButton) {
    ASSERT_NO_FATAL_FAILURE(Start());
    InGameNotificationManager& notices = *InGameNotificationManager::Instance();
    eng::Object& banner = *notices.notificationObject.Get();
    eng::ui::Canvas* canvas = nullptr;
    // Climbs from the banner to the nearest canvas above it; that canvas does the layout and lists
    // the buttons for the checks.
    for (eng::Object* o = &banner; o && !canvas; o = o->Parent())
        canvas = o->GetComponent<eng::ui::Canvas>();
    ASSERT_TRUE(canvas);
    const auto rectOf = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->ScreenRect();
    };
    const auto check = [&](const std::vector<const eng::Object*>& items, const char* where) {
        for (const eng::Vec2 window : {eng::Vec2(540, 960), eng::Vec2(540, 1260), eng::Vec2(720, 960)}) {
            // The buttons that show with the banner out of the way (it would hide those it covers).
            banner.SetActive(false);
            // Laid out without the banner first, since the list of buttons has to be taken before
            // it covers them; then laid out again with it for the comparison.
            canvas->Layout(window);
            std::vector<const eng::Object*> all = items;
            for (const eng::ui::ButtonInfo& b : canvas->FindButtons())
                all.push_back(&b.button->GetObject());
            banner.SetActive(true);
            canvas->Layout(window);
            // Only the part of the banner inside its lane counts as visible.
            const eng::ui::Rect shown = rectOf(banner).Intersect(notices.notificationLane->ScreenRect());
            // An empty rectangle overlaps nothing, so without a minimum height a banner that never
            // dropped would pass every check.
            EXPECT_GT(shown.size.y, 100.0f) << where << " " << window.x << "x" << window.y;
            for (const eng::Object* item : all)
                EXPECT_FALSE(shown.Overlaps(rectOf(*item)))
                    << where << " " << window.x << "x" << window.y << ": " << item->Name();
        }
    };

    // In a run, with every counter of the ordinary layout and a race's clock and medals showing.
    hud->PauseButton->GetObject().SetActive(true);
    // These holders are normally switched on by their own events; here they are forced on together
    // to give the banner the fullest layout to miss.
    for (const eng::Ref<eng::Object>* holder :
         {&hud->redExoTokensHolder, &hud->seasonalEventTokenHolder, &hud->pickedUpCrateHolder,
          &hud->raceModeHolder, &hud->racingMainHolder, &hud->powerBar1.holder, &hud->powerBar2.holder,
          &hud->powerBar3.holder, &hud->powerBar4.holder})
        (*holder)->SetActive(true);
    hud->racingIntroHolder->SetActive(false);
    notices.ShowNotification("The Merc Tokens", "Collected Token. Progress = 1/100",
                             NotifSpriteType::RedExoToken);
    // Time for the banner to drop into place before it is measured.
    Step(0.5f);
    // Where a label is only one part of a counter, an object above it is taken, so that the whole
    // counter has to stay clear.
    std::vector<const eng::Object*> counters = {&hud->ScoreText->GetObject(),
                                                hud->CoinText->GetObject().Parent(),
                                                &hud->ScoreMultiplierText->GetObject(),
                                                hud->xpBarHolder.Get(),
                                                hud->redExoTokensHolder.Get(),
                                                hud->seasonalEventTokenHolder.Get(),
                                                hud->pickedUpCrateHolder.Get(),
                                                hud->raceModeCurrentTime->GetObject().Parent(),
                                                hud->raceModeGoldTime->GetObject().Parent()->Parent()};
    for (const MenuPlay::PowerFill* bar :
         {&hud->powerBar1, &hud->powerBar2, &hud->powerBar3, &hud->powerBar4})
        counters.push_back(bar->holder.Get());
    check(counters, "run");

    // In the menus: under the top bar, clear of its buttons and the screens' own.
    notices.ForceHideLevelUpNotification();
    game->GameState = GameState::Death;
    menus->ClearToMainMenu(true, false);
    Step(1.0f);
    notices.ShowNotification("Daily Task Completed", "Equip and run with a different Weapon 3 times",
                             NotifSpriteType::DailyTask);
    Step(0.5f);
    check({}, "hub");
    // Makes the interstitial unavailable, so that no advert comes up in front of the end-of-run
    // screen being measured.
    app->Probe().service("interstitial", "unready");
    menus->PushMenu(AsMenu(menus->menuDeathNew));
    Step(3.0f);
    ASSERT_TRUE(menus->menuDeathNew->IsPanelShowing());
    EXPECT_TRUE(menus->menuDeathNew->closeButton->IsInteractable());
    check({&menus->menuDeathNew->closeButton->GetObject()}, "end of run");
}

} // namespace
} // namespace fq
