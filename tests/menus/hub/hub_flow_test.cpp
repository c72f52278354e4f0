// The hub and the first-run menu in the whole game, headless: which main menu a player gets,
// the first run that starts by itself, Play pressed twice, the go-straight-to-run flag, and the
// XP video button's daily limit, and the upgrade badge.
#include "app/application.h"
#include "app/services/game_services.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/hub/start_tile_sequence.h"
#include "menus/revive/menu_resurrection.h"
#include "menus/widgets/image_looper.h"
#include "online/backend/velmont_manager.h"
#include "platform/temp_folder.h"
#include "player/runner/game_player.h"
#include "progression/inbox/inbox_data.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <gtest/gtest.h>
#include <set>

namespace fq {
namespace {

// Runs the complete game without a window or sound, in frames of a fixed sixtieth of a second, and
// checks the hub and the first-run menu through the live menu objects, the saved values and the
// game state. A test first calls Start, which builds the application, writes the player's progress
// and waits for the menu manager. After that Step, or one of the StepUntil helpers, lets game time
// pass, and buttons are pressed by calling Click on them. A step of 3.5 seconds after Start gets
// past the loading overlay. Saved counters such as the runs started are compared with a reading
// taken earlier in the same test.
constexpr float kFrame = 1.0f / 60.0f;

// Googletest builds a new fixture for each test, so each one has its own folder and its own
// application. The accessors below go through the static menu manager and may be used only once
// Start has succeeded.
struct HubAppTest : ::testing::Test {
    platformtest::TempFolder folder;
    // Declared after the folder, so it is destroyed before it: the application's data directory
    // lies inside that folder. It is null until Start.
    std::unique_ptr<Application> app;

    // Starts the game; `onboarded` skips the first-run lessons as a returning player, a
    // `midOnboardingStage` of 0 or more makes a player who has played and stopped at that stage.
    void Start(bool onboarded, int midOnboardingStage = -1) {
        AppOptions options;
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        // With the fixed frame length, a fixed seed keeps whatever the game draws from it the same
        // from one test run to the next.
        options.seed = 7;
        options.assetRoot = FQ_ASSETS_DIR;
        std::string error;
        // The flag is static, so it would carry over from an earlier test in the same process; it
        // is cleared before the application exists.
        MenuMain::ShownMenuBefore = false; // each game here is a new process's first
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        // The progress is written after Create and before the first frame, so the choice of main
        // menu already sees it. Stage 14 is the one at which the hub's rules count the onboarding
        // as done; at 13 they still refuse the trial and the ordinary sky dive.
        if (onboarded) {
            SaveData::SetPlayedBefore(true);
            SaveData::SetCompletedTutorial(true);
            SaveData::SetOnboardingStageInt(14);
        } else if (midOnboardingStage >= 0) {
            // The completed-tutorial flag is left as it was, which keeps this player on the
            // first-run menu.
            SaveData::SetPlayedBefore(true);
            SaveData::SetOnboardingStageInt(midOnboardingStage);
        }
        // The manager appears only after some frames. The limit of 600 frames, 10 seconds of game
        // time, turns a start that never gets there into a failure instead of an endless loop.
        for (int i = 0; i < 600 && !NMenuManager::Manager(); ++i)
            app->Frame(kFrame);
        ASSERT_NE(NMenuManager::Manager(), nullptr);
        app->Frame(kFrame);
    }
    // Runs whole frames until the time is covered, so the time is rounded up: 0.1 seconds takes 6
    // frames, or 7 when rounding leaves the sum just short. Zero seconds runs none.
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            app->Frame(kFrame);
    }
    NMenuManager& Manager() { return *NMenuManager::Manager(); }
    MenuMain2New& Hub() { return *Manager().menuMain2New.Get(); }
    MenuMain& FirstRun() { return *Manager().menuMain.Get(); }
    GameData& Game() { return app->Services().Game(); }
    // A null reference counts as not shown, and so does an active button under an inactive parent.
    static bool Shown(const eng::Ref<eng::ui::Button>& button) {
        return button && button->GetObject().ActiveInHierarchy();
    }
    // Runs frames until the local advert service has a rewarded video to offer.
    ::testing::AssertionResult StepUntilAVideoIsReady() {
        WFAdMobInterface& adverts = app->Services().Adverts();
        // 900 frames are 15 seconds of game time. The loop also ends when the frames run out, so
        // readiness is asked once more below to tell the two endings apart.
        for (int i = 0; i < 900 && !adverts.Rewarded().IsReady(); ++i)
            app->Frame(kFrame);
        if (adverts.Rewarded().IsReady())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no rewarded video after 900 frames";
    }
    ::testing::AssertionResult StepUntilTop(const std::string& screen, float seconds) {
        // The last name is the screen on top. It is looked at before each frame, so no frame runs
        // when the screen is already there; the stack must not be empty.
        for (float t = 0.0f; t < seconds && Manager().ScreenNames().back() != screen; t += kFrame)
            app->Frame(kFrame);
        if (Manager().ScreenNames().back() == screen)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "on top: " << Manager().ScreenNames().back();
    }
    // How far the start tile's barrier has turned from `from`, in degrees.
    static float TurnedFrom(const eng::Object& barrier, eng::Quat from) {
        // The dot product of two unit quaternions is the cosine of half the angle between them.
        // Its sign is dropped because a quaternion and its negative are the same rotation, and the
        // cap at 1 keeps a rounding error from making acos return NaN.
        const float dot = std::min(1.0f, std::abs(glm::dot(barrier.LocalRotation(), from)));
        // A dot product of 0.7071 gives 45 degrees for the half angle, so a turn of 90.
        return glm::degrees(2.0f * std::acos(dot));
    }
};

TEST_F(HubAppTest, AnOnboardedPlayerGetsTheHubAndOnePressOfPlayStartsOneRun) {
    Start(true);
    EXPECT_EQ(Manager().ScreenNames(), std::vector<std::string>{"MenuMain2New"});
    Step(3.5f); // the loading overlay
    ASSERT_TRUE(Hub().IsPanelShowing());
    ASSERT_TRUE(Hub().startTile->ActiveSelf());
    EXPECT_TRUE(Hub().playerObject) << "the selected character stands on the tile";

    // Read before Play, because the checks below are on the difference and not on the total.
    const int started = SaveData::RunsStarted();
    Hub().playButton->Click();
    Step(0.5f);
    // The second press lands while the character is still walking off, before the run has begun;
    // it must not queue another start.
    Hub().playButton->Click();
    EXPECT_FALSE(Hub().IsPanelShowing()) << "the menu goes as the character walks off";
    Step(3.0f);
    EXPECT_EQ(SaveData::RunsStarted(), started + 1);
    EXPECT_EQ(Game().GameState, GameState::Playing);
    EXPECT_FALSE(Hub().startTile->ActiveSelf());
    // Waiting on past the start of the run also catches a second run that would begin late, which
    // the repeated count below would show.
    Step(2.0f);
    EXPECT_FALSE(Hub().fadePanel->GetObject().ActiveSelf()) << "the fade lifts once the run has loaded";
    EXPECT_EQ(SaveData::RunsStarted(), started + 1);
}

// A short window, or a banner under the buttons, lifts the crate row up the screen: the camera
// tilts so that the character's feet still stand above it, and keeps its placement otherwise.
TEST_F(HubAppTest, TheCharactersFeetStandAboveTheCrateRowInEveryShapeWithOrWithoutABanner) {
    Start(true);
    Step(3.5f);
    ASSERT_TRUE(Hub().IsPanelShowing());
    const eng::Object& camera = *Hub().world->run->controller->mainCamObject.Get();
    const eng::Camera& lens = *camera.GetComponent<eng::Camera>();
    const eng::Object& row = *Hub().supplyDropRowHolder.Get();
    const eng::ui::Canvas& canvas = *row.GetComponentInParent<eng::ui::Canvas>();
    WFAdMobInterface::WFBanner& banner = Hub().world->adverts->Banner();
    // The pass without the banner comes second, so it also shows that the space the banner took is
    // given back.
    for (const bool withBanner : {true, false}) {
        if (withBanner)
            banner.Show();
        else
            banner.Hide();
        for (const auto& [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) +
                         (withBanner ? " banner" : ""));
            app->Engine().SetFrameSize(width, height);
            Step(0.2f);
            ASSERT_EQ(banner.IsBannerShowing(), withBanner);
            // The row's top edge in pixels from the top of the screen: its layout position is in
            // canvas units, so it is scaled and then moved by the canvas's own corner.
            const float rowTop =
                canvas.Area().min.y +
                row.GetComponent<eng::ui::RectTransform>()->LayoutRect().min.y * canvas.Scale();
            const eng::Vec3 feet = lens.WorldToScreenPoint(Hub().playerObject->Position());
            // The projected point counts y from the bottom and the layout from the top, so it is
            // turned over: on a target 960 high, a y of 300 is 660 from the top. A smaller value
            // therefore stands higher.
            const float feetFromTop = static_cast<float>(lens.TargetSize().y) - feet.y;
            EXPECT_LT(feetFromTop, rowTop);
            EXPECT_GT(feetFromTop, rowTop - 0.25f * static_cast<float>(height)) << "not lifted far off";
            // The pitch may grow from the main menu's value but not fall below it; the 0.01 allows
            // for rounding.
            EXPECT_GE(camera.EulerAngles().x, CutsceneCameraTransform::MainMenu.CamRotation.x - 0.01f);
        }
    }
}

// The label over the banner shows with it, sits on its upper edge, and the hub's buttons keep clear
// of both; it goes with the banner.
TEST_F(HubAppTest, TheBannersLabelShowsOnItsUpperEdgeWithTheButtonsClearOfIt) {
    Start(true);
    Step(3.5f);
    ASSERT_TRUE(Hub().IsPanelShowing());
    WFAdMobInterface::WFBanner& banner = Hub().world->adverts->Banner();
    const eng::Object* label = Hub().world->run->controller->bannerAdLabel.Get();
    ASSERT_NE(label, nullptr);
    const auto screenRect = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->ScreenRect();
    };
    for (const auto& [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        app->Engine().SetFrameSize(width, height);
        banner.Show();
        Step(0.2f);
        ASSERT_TRUE(banner.IsBannerShowing());
        ASSERT_TRUE(label->ActiveInHierarchy());
        // The banner's card lives in the persistent scene and not among the hub's objects, so it
        // is found by its path.
        const eng::Object* card =
            app->Engine().Scenes().Persistent().Find("ServiceCards/AdvertCards/AdvertBanner");
        ASSERT_NE(card, nullptr);
        const eng::ui::Rect strip = screenRect(*label), ad = screenRect(*card);
        // Measured from the top like the rectangles: a banner 100 pixels high in a window of 960
        // has its upper edge at 860.
        const float bannerTop =
            static_cast<float>(height) -
            banner.GetNonPaddedHeight(static_cast<float>(height), static_cast<float>(height));
        EXPECT_NEAR(strip.Max().y, bannerTop, 2.0f) << "the label stands on the banner";
        EXPECT_LE(strip.Max().y, ad.min.y + 1.0f) << "the label covers none of the banner's card";
        for (const auto* button :
             {Hub().shopButton.Get(), Hub().charactersButton.Get(), Hub().careerButton.Get()}) {
            // Max().y is a lower edge and min.y an upper one, so each button has to end where the
            // label begins, give or take half a pixel.
            const eng::ui::Rect r = screenRect(button->GetObject());
            EXPECT_LE(r.Max().y, strip.min.y + 0.5f) << button->GetObject().Name();
        }
        // Hiding inside the loop makes every window shape start without a banner and checks each
        // time that the label goes with it.
        banner.Hide();
        Step(0.2f);
        EXPECT_FALSE(label->ActiveInHierarchy());
    }
}

// Play lifts the start tile's barrier as the character walks off; back at the hub after the run
// (whose death empties the asset pools) the tile still stands, its barrier down again, and the
// next Play lifts it again.
TEST_F(HubAppTest, PlayLiftsTheStartBarrierAndAfterTheRunTheHubShowsItDownAgain) {
    Start(true);
    Step(3.5f);
    eng::Object* barrier = Hub().startTile->FindDeep("StartBarrier");
    ASSERT_NE(barrier, nullptr);
    // A copy of the resting rotation, taken before Play. The later checks measure against it, even
    // after the barrier has been looked up again.
    const eng::Quat down = barrier->LocalRotation();
    Hub().playButton->Click();
    Step(0.2f);
    eng::ClipPlayer* sequence = FindStartTileSequence(*Hub().startTile);
    ASSERT_NE(sequence, nullptr);
    EXPECT_TRUE(sequence->IsPlaying(kStartSequenceClip));
    Step(1.0f);
    EXPECT_FALSE(sequence->IsPlaying()) << "played once";
    EXPECT_GT(TurnedFrom(*barrier, down), 80.0f) << "raised";

    Step(2.5f);
    ASSERT_EQ(Game().GameState, GameState::Playing);
    app->Engine().Scenes().Active()->FindComponent<GamePlayer>()->KillPlayer(false, nullptr, true);
    ASSERT_TRUE(StepUntilTop("MenuResurrection", 3.0f));
    Step(0.4f);
    Manager().menuResurrection->tapToSkipButton->Click();
    Step(2.0f); // the end-of-run screens, whichever come
    // The second argument is the go-straight-to-run flag; false brings the hub up as usual.
    Manager().ClearToMainMenu(true, false);
    ASSERT_TRUE(StepUntilTop("MenuMain2New", 1.0f));
    Step(1.0f);
    ASSERT_TRUE(Hub().startTile->ActiveSelf());
    // Looked up again and not reused from before the run, because the objects under the tile may
    // have changed when the pools were emptied.
    barrier = Hub().startTile->FindDeep("StartBarrier");
    ASSERT_NE(barrier, nullptr) << "the tile lost its model";
    EXPECT_LT(TurnedFrom(*barrier, down), 0.1f) << "down again";
    Hub().StartRun();
    Step(1.2f);
    EXPECT_GT(TurnedFrom(*barrier, down), 80.0f) << "raised again";
}

TEST_F(HubAppTest, TheMenuButtonsIconTurnsWhileMailWaitsAndRestsWithout) {
    Start(true);
    Step(3.5f);
    ASSERT_TRUE(Hub().IsPanelShowing());
    ImageLooper* looper = Hub().hamburgerNotifLooper.Get();
    ASSERT_TRUE(looper);
    // Removing the first mail until none is left gives the same start whether or not the new save
    // came with mail. No frame runs before the checks, so the icon has to follow the inbox at
    // once.
    while (InboxData::UnclaimedCount() > 0)
        InboxData::Remove(0);
    EXPECT_FALSE(looper->Enabled());
    EXPECT_EQ(looper->CurrentPicture(), 0);

    InboxData::AddData(InboxItemType::ServerReward, "Gift", "For you", RewardType::Coins, 100);
    std::set<int> pictures;
    // 90 frames are 1.5 seconds, within which both pictures must have been on show; the set drops
    // the repeats.
    for (int i = 0; i < 90; ++i) {
        app->Frame(kFrame);
        pictures.insert(looper->CurrentPicture());
    }
    EXPECT_EQ(pictures, (std::set<int>{0, 1}));

    InboxData::Remove(0);
    EXPECT_FALSE(looper->Enabled());
    EXPECT_EQ(looper->CurrentPicture(), 0);
}

TEST_F(HubAppTest, TheMailCountMovesFromTheMenuButtonToTheInboxButtonWhileTheSidePanelIsOpen) {
    Start(true);
    Step(3.5f);
    ASSERT_TRUE(Hub().IsPanelShowing());
    InboxData::AddData(InboxItemType::ServerReward, "Gift", "For you", RewardType::Coins, 100);
    eng::Object* menuDot = Hub().hamburglerNotificationDot.Get();
    eng::Object* inboxDot = Hub().inboxNotifDot.Get();
    ASSERT_TRUE(menuDot && inboxDot);
    EXPECT_TRUE(menuDot->ActiveSelf());

    Hub().hamburgerButton->Click();
    EXPECT_FALSE(menuDot->ActiveSelf()) << "it would peek out past the panel";
    EXPECT_TRUE(inboxDot->ActiveInHierarchy());
    // A new mail refreshes the counts, and that refresh must respect the open panel instead of
    // switching the dot back on.
    InboxData::AddData(InboxItemType::ServerReward, "Gift", "Another", RewardType::Coins, 100);
    EXPECT_FALSE(menuDot->ActiveSelf()) << "new mail keeps it hidden under the panel";

    Hub().hamburgerCloseButton->Click();
    EXPECT_TRUE(menuDot->ActiveSelf());
}

TEST_F(HubAppTest, ABrandNewPlayerIsSentIntoTheFirstRunWithTheDefaultItemsAndNoUnlockPopups) {
    Start(false);
    EXPECT_EQ(Manager().ScreenNames(), std::vector<std::string>{"MenuMain"});
    FirstRun().OnBackButtonPressed();
    EXPECT_FALSE(WFMsgBox::IsShowingDialog()) << "no quit question before the first play";
    // The casts give the braced list one element type; the three record pointers differ, so the
    // loop could not deduce it without them.
    for (auto* item : {static_cast<ItemDataBase*>(app->Services().Characters().GetDataForID(0)),
                       static_cast<ItemDataBase*>(app->Services().Weapons().GetDataForID(0)),
                       static_cast<ItemDataBase*>(app->Services().Hoverboards().GetDataForID(0))})
        EXPECT_TRUE(item->IsUnlocked()) << item->Name();

    const int started = SaveData::RunsStarted();
    Step(6.0f); // the loading overlay and the wait: Play presses itself, the character walks off
    // By now the press has already been saved, as the next two checks show, while the run itself
    // has not yet been counted. The second press below falls into this gap.
    EXPECT_EQ(SaveData::RunsStarted(), started);
    EXPECT_TRUE(SaveData::PlayedBefore());
    EXPECT_EQ(SaveData::OnboardingStageInt(), 2);
    FirstRun().TapToPlayOnClick(); // a second press starts nothing more
    Step(3.5f);
    EXPECT_EQ(SaveData::RunsStarted(), started + 1);
    EXPECT_TRUE(Manager().itemsUnlockedQueue.empty());
    EXPECT_FALSE(FirstRun().IsPanelShowing());
}

// The character on the tile goes on choosing moves, on the hub and on the first-run menu's
// tap-to-play: each time it is back in its idle, the next move follows a few seconds later.
// Counts the dances begun in `seconds`.
int DancesIn(HubAppTest& test, eng::Animator& animator, float seconds) {
    int dances = 0;
    std::string last;
    for (float t = 0.0f; t < seconds; t += kFrame) {
        test.app->Frame(kFrame);
        const std::string& state = animator.CurrentStateName();
        // A dance is counted on the frame its state is entered, not on every frame it lasts: Idle,
        // Dance1, Idle, Dance3 makes two. The name is copied into last because the reference may
        // read differently after the next frame.
        if (state != last && state.starts_with("Dance"))
            ++dances;
        last = state;
    }
    return dances;
}

TEST_F(HubAppTest, TheHubsCharacterGoesOnDancingAfterItsFirstDance) {
    Start(true);
    Step(3.5f);
    ASSERT_TRUE(Hub().playerAnims);
    EXPECT_GE(DancesIn(*this, *Hub().playerAnims, 90.0f), 3) << "one dance, then only the idle";
}

TEST_F(HubAppTest, TheFirstRunMenusCharacterGoesOnDancingAfterItsFirstDance) {
    // At stage 5 with a played save the first-run menu waits for a tap, so the character can be
    // watched for the whole 90 seconds.
    Start(false, 5);
    Step(3.5f);
    ASSERT_EQ(Manager().ScreenNames(), std::vector<std::string>{"MenuMain"});
    ASSERT_TRUE(FirstRun().boyAnims);
    EXPECT_GE(DancesIn(*this, *FirstRun().boyAnims, 90.0f), 3) << "one dance, then only the idle";
}

TEST_F(HubAppTest, TheHubShownWithTheGoStraightFlagStartsARunWithoutShowingItself) {
    Start(true);
    Step(3.5f);
    // A player who has played gets the quit question on the back key.
    Hub().OnBackButtonPressed();
    Step(0.2f);
    EXPECT_TRUE(WFMsgBox::IsShowingDialog());

    const int started = SaveData::RunsStarted();
    // With the flag set the hub still goes on the stack, which is why its name is expected below
    // while its panel stays hidden.
    Manager().ClearToMainMenu(true, true);
    EXPECT_EQ(Manager().ScreenNames(), std::vector<std::string>{"MenuMain2New"});
    EXPECT_FALSE(Hub().IsPanelShowing());
    Step(3.5f);
    EXPECT_EQ(SaveData::RunsStarted(), started + 1);
}

// A player ready for the events hint sees the hub as usual while the backend is not connected:
// with no backend there are no events to point at.
TEST_F(HubAppTest, WithoutABackendTheEventsHintStaysAwayAndTheHubShows) {
    Start(true);
    Step(3.5f);
    XPData& xp = app->Services().XP();
    // Reaching the total at index 1 gives the shown level 2: the list counts from zero and the
    // shown level from one.
    xp.SetXP(xp.LevelCumulativeMaxXPList()[1]);
    ASSERT_EQ(xp.XPLevelUser(), 2);
    SaveData::SetNumberOfRuns(3);
    SaveData::SetCompletedEventOnboarding(false);
    VelmontManager::Connect(nullptr);
    ASSERT_EQ(VelmontManager::Instance(), nullptr);
    EXPECT_FALSE(Hub().CheckShowEventHubTutorial());
    Manager().ClearToMainMenu(true, false);
    Step(0.5f);
    EXPECT_TRUE(Hub().IsPanelShowing());
    EXPECT_FALSE(Hub().eventOnboardingTutorial->ActiveSelf());
}

TEST_F(HubAppTest, TheXpVideoButtonHonoursTheDailyLimitWhileTheGiftButtonOnlyNeedsAVideo) {
    Start(true);
    ASSERT_TRUE(StepUntilAVideoIsReady());
    Step(3.5f);

    // Dating the count today makes it hold. With an older date the daily rule would start again
    // from zero and offer the button in spite of the 4.
    SaveData::SetXpVideosLastDay(app->Engine().GetClock().Now());
    SaveData::SetXpVideosWatchedToday(4); // the default limit
    Manager().ShowMenuTopOfStack();
    EXPECT_TRUE(Shown(Hub().videoRewardButton));
    EXPECT_FALSE(Shown(Hub().xpRewardButton));

    SaveData::SetXpVideosWatchedToday(3);
    Manager().ShowMenuTopOfStack();
    EXPECT_TRUE(Shown(Hub().xpRewardButton));
}

TEST_F(HubAppTest, TheUpgradeBadgeShowsExactlyWhenAnOwnedItemsUpgradeIsAffordable) {
    Start(true);
    Step(3.5f);
    const auto badge = [this] { return Hub().characterExclamation->ActiveInHierarchy(); };
    CharacterRecord& owned = *app->Services().Characters().GetDataForID(0);
    // Exactly the tokens needed, so that only the coins decide. At a price of 500, for example,
    // 499 coins show no badge and 500 do.
    owned.SetTokens(owned.TokensToUpgradeLevel());
    SaveData::SetCoins(owned.GetPriceToUpgrade() - 1);
    Manager().ShowMenuTopOfStack();
    EXPECT_FALSE(badge());
    SaveData::SetCoins(owned.GetPriceToUpgrade());
    Manager().ShowMenuTopOfStack();
    EXPECT_TRUE(badge());
    owned.SetTokens(0); // the coins alone are not enough
    Manager().ShowMenuTopOfStack();
    EXPECT_FALSE(badge());
}

TEST_F(HubAppTest, PlayAtTheTrialsRunCountOffersTheTrialAndDecliningItStartsTheRun) {
    Start(true);
    ASSERT_TRUE(StepUntilAVideoIsReady());
    // The offer comes at particular run counts, 12 and 22 among them; at 11 or 13 Play would start
    // the run directly.
    SaveData::SetNumberOfRuns(12);
    Step(3.5f);
    ASSERT_TRUE(Hub().CanShowTrailCharacter()) << "every other condition of the offer holds";

    const int started = SaveData::RunsStarted();
    Hub().playButton->Click();
    Step(0.5f);
    ASSERT_EQ(Manager().ScreenNames().back(), "MenuTrialCharacter");
    EXPECT_EQ(SaveData::RunsStarted(), started) << "the offer stands in for the run";
    // Back on the offer declines it. It must lead on to the run and not to the hub's quit
    // question, which the check on the message box confirms.
    Manager().Top()->OnBackButtonPressed();
    Step(3.5f);
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    EXPECT_EQ(SaveData::RunsStarted(), started + 1);
}

TEST_F(HubAppTest, TheTrialCharacterStandsOutlinedBesideThePlayersOwn) {
    Start(true);
    ASSERT_TRUE(StepUntilAVideoIsReady());
    // The video became ready after the hub had first been shown, so the menu is shown again to
    // work out the trial anew. No run count is set, since the character on the tile does not
    // depend on it.
    Manager().ShowMenuTopOfStack();
    Step(0.5f);
    ASSERT_TRUE(Hub().trialCharacterObject) << "the trial's conditions hold";
    auto parts = [](const eng::Ref<eng::Object>& object) {
        std::vector<eng::MeshRenderer*> found;
        object->GetComponentsInChildren(found, true);
        return found;
    };
    const std::vector<eng::MeshRenderer*> trial = parts(Hub().trialCharacterObject);
    // Without this check an object with no mesh parts would pass the loop below untested.
    ASSERT_FALSE(trial.empty());
    for (const eng::MeshRenderer* part : trial) {
        ASSERT_TRUE(part->Outline()) << part->GetObject().Name();
        EXPECT_GT(part->Outline()->outlineWidth, 0.0f);
    }
    ASSERT_TRUE(Hub().playerObject);
    for (const eng::MeshRenderer* part : parts(Hub().playerObject))
        EXPECT_FALSE(part->Outline()) << "the player's own " << part->GetObject().Name();
}

} // namespace
} // namespace fq
