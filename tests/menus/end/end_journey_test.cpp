// Journeys through the whole game, headless: a death, the revive prompt and the end-of-run
// screens, pausing, resuming and abandoning a run, with the balances checked at each step.
#include "app/application.h"
#include "app/game_probe.h"
#include "app/services/game_services.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_device.h"
#include "engine/core/culture.h"
#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/darkening_probe.h"
#include "menus/death/item_details.h"
#include "menus/death/menu_death.h"
#include "menus/death/menu_death_new.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/render_tex_cam_manager.h"
#include "menus/panels/rate_me_panel.h"
#include "menus/pause/menu_pause.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "menus/revive/menu_resurrection.h"
#include "platform/local_adverts.h"
#include "platform/local_review.h"
#include "platform/temp_folder.h"
#include "player/runner/game_player.h"
#include "progression/rewards/menu_highscore_panel.h"
#include "progression/tasks/daily_task_panel.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/gdpr_consent.h"
#include "shop/store/menu_not_enough_currency.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "state/game_data.h"
#include "state/items/item_data_base.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace fq {
namespace {

// Game time moves only in these fixed steps, so the seconds the tests wait for are simulated ones
// and do not depend on how fast the machine runs.
constexpr float kFrame = 1.0f / 60.0f;

// Runs a headless game per test and plays it through its menus. The members prefs, remote,
// assetRoot, width_ and height_ must be set before Start, which reads them once. After that a test
// kills the runner with Die, presses buttons, steps time and compares the screen stack, labels and
// saved balances. The accessors look everything up through the running app on each call, so they
// hold only between a successful Start and app.reset().
struct EndJourney : ::testing::Test {
    // Declared before app, so it is destroyed after it: the game shuts down while its data folder
    // still exists.
    platformtest::TempFolder folder;
    std::unique_ptr<Application> app;
    // A player past the onboarding. The 12 gems pay for the first revive at 5, which leaves 7, too
    // few for the second at 10.
    std::string prefs = R"({"CompletedTutorial": 1, "OnboardingStage": 14, "CompletedSupplyDropTutorial": 1,
                            "Gems": 12})";
    std::string remote = "{}";
    std::string assetRoot; // empty: next to the program, where a test finds no models
    int width_ = 540, height_ = 960;

    // Starts the game and lets its first run get going.
    void Start() {
        // The temporary stream is closed at the end of its statement, so the text is fully written
        // before the path is handed to the game. A second Start in the same test overwrites both
        // files.
        const auto write = [&](const char* name, const std::string& text) {
            std::ofstream(folder.path / name) << text;
            return (folder.path / name).string();
        };
        AppOptions options;
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        options.seed = 7;
        options.memoryMb = 4096;
        options.width = width_;
        options.height = height_;
        options.prefsFile = write("prefs.json", prefs);
        options.remoteFile = write("remote.json", remote);
        options.assetRoot = assetRoot;
        std::string error;
        // Failures are reported with ASSERT, which needs a function returning void; this is why
        // Start and Die hand nothing back.
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        // Scene() stays null until the main scene with its menu manager is active, so this waits
        // at most 600 frames, ten seconds of game time, and stops at the first frame where the
        // other accessors work.
        for (int i = 0; i < 600 && !Scene(); ++i)
            app->Frame(kFrame);
        ASSERT_TRUE(Scene());
        // No interstitial can come up over the screens by default. A test that wants one switches
        // the service to "show" after Start, since a change made earlier would be undone here.
        app->Probe().service("interstitial", "unready");
        // A run starts from the hub's Play, or by itself where the game opens straight into one.
        if (!StepUntilPlaying(12.0f))
            Menus().PlayGame(false);
        ASSERT_TRUE(StepUntilPlaying(6.0f)) << Top();
        // These journeys follow the end screens: no new best score stacks its panel over them.
        SaveData::SetBestScore(1.0e9f);
        Step(1.0f);
    }
    // The state is checked before each frame, so a run already going costs no time. The check
    // after the loop counts a run that began on the last frame.
    bool StepUntilPlaying(float seconds) {
        for (float t = 0.0f; t < seconds && Game().GameState != GameState::Playing; t += kFrame)
            app->Frame(kFrame);
        return Game().GameState == GameState::Playing;
    }
    // True for a screen anywhere in the stack, also under others. Top() sees only the uppermost
    // one, so the two differ when a popup or a crate opening lies over a screen.
    bool OnStack(const std::string& screen) const {
        const std::vector<std::string> names = Menus().ScreenNames();
        return std::find(names.begin(), names.end(), screen) != names.end();
    }
    // Null while another scene is active or the menu manager is not there yet. Start uses that as
    // its sign of readiness; the accessors below dereference the result without a check.
    eng::Scene* Scene() const {
        eng::Scene* scene = app->Engine().Scenes().Active();
        return scene && scene->Name() == "main" && scene->FindComponent<NMenuManager>() ? scene : nullptr;
    }
    NMenuManager& Menus() const { return *Scene()->FindComponent<NMenuManager>(); }
    GameData& Game() const { return app->Services().Game(); }
    GamePlayer& Player() const { return *Scene()->FindComponent<GamePlayer>(); }
    // The menus are reached through the manager's references, not through the stack, so a screen's
    // fields can be read while it is not showing. The developer mode test reads the end screen's
    // labels this way while the prompt is still up.
    MenuResurrection& Prompt() const { return *Menus().menuResurrection.Get(); }
    MenuDeathNew& EndScreen() const { return *Menus().menuDeathNew.Get(); }
    MenuPause& Pause() const { return *Menus().menuPause.Get(); }
    // An empty stack gives an empty name, which equals no screen name, so the waits and
    // comparisons need no null check.
    std::string Top() const {
        const IMenu* top = Menus().Top();
        return top ? top->ScreenName() : "";
    }
    // Time is rounded up to whole frames: 0.4 seconds run about 24 of them. Zero seconds run none,
    // which lets a caller pass 0 for no extra wait.
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            app->Frame(kFrame);
    }
    // Stops at the first frame on which the screen is on top, so a countdown or tally that starts
    // with the screen has hardly advanced when the test goes on. A screen already on top takes no
    // frame at all.
    bool StepUntil(const std::string& screen, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (Top() == screen)
                return true;
            app->Frame(kFrame);
        }
        return Top() == screen;
    }
    // The runner runs into something solid; the prompt follows its fall.
    void Die() {
        // Die expects the prompt to come up and stay. Tests in which the death leads past it call
        // KillPlayer themselves and wait for the later screen.
        Player().KillPlayer(false, nullptr, true);
        ASSERT_TRUE(StepUntil("MenuResurrection", 3.0f)) << Top();
        Step(0.4f); // the prompt's own show
    }
    static void Press(const eng::Ref<eng::ui::Button>& button) {
        ASSERT_TRUE(button.Get());
        // Checks the whole chain of parents, so a button switched on inside a hidden panel still
        // counts as hidden. The click goes to the widget itself and not to a point on the screen,
        // so a cover over it does not matter here; the layout tests compare rectangles for that.
        ASSERT_TRUE(button->GetObject().ActiveInHierarchy()) << button->fieldName << " is hidden";
        button->Click();
    }
    // A reference that is not set counts as not shown, the same as a hidden button.
    static bool Shown(const eng::Ref<eng::ui::Button>& button) {
        return button.Get() && button->GetObject().ActiveInHierarchy();
    }
    // The message box's answer button of that name.
    eng::ui::Button* Answer(const std::string& field) const {
        std::vector<eng::ui::Button*> buttons;
        // Looks through every loaded scene and not only the active one that Scene() returns, so
        // the box is found whichever scene holds it.
        for (eng::Scene* scene : app->Engine().Scenes().All())
            scene->FindComponents(buttons);
        // Inactive buttons of the same name are passed over. With no box open the result is null,
        // so callers assert it before they click.
        for (eng::ui::Button* b : buttons)
            if (b->fieldName == field && b->GetObject().ActiveInHierarchy())
                return b;
        return nullptr;
    }
    static std::string TextOf(const eng::Ref<eng::ui::Text>& label) {
        return label.Get() ? label->Value() : "";
    }
};

TEST_F(EndJourney, ALapsedReviveEndsTheRunOnceAndTheEndScreenCountsUpWhatWasPaid) {
    Start();
    Die();
    // Taken while the prompt is up, before the run is paid out, so the later difference is exactly
    // what the end of the run paid.
    const int coinsBefore = SaveData::Coins();
    EXPECT_EQ(Prompt().resurrectionCost, 5);
    EXPECT_EQ(TextOf(Prompt().gemsCostTextFront), "5");
    EXPECT_FALSE(Shown(Prompt().getGemsButton)) << "12 gems pay for a revive";
    EXPECT_TRUE(Shown(Prompt().tapToSkipButton));

    // Nothing is pressed, so only the countdown can end the prompt. The half second over its five
    // is the margin for the change of screens.
    ASSERT_TRUE(StepUntil("MenuDeathNew", 5.5f)) << "the five seconds run out";
    EXPECT_TRUE(OnStack("MenuDeathNew"));
    EXPECT_FALSE(OnStack("MenuResurrection"));
    const int runCoins = Game().CoinsCollectedOnRun;
    EXPECT_EQ(SaveData::Coins(), coinsBefore + runCoins) << "the run's coins are paid once";
    EXPECT_EQ(Game().GameState, GameState::Death);

    // Long enough for the figures to finish counting, so the labels are compared at their final
    // values.
    Step(3.0f);
    EXPECT_EQ(TextOf(EndScreen().scoreValue),
              eng::culture::FormatThousands(static_cast<int>(Game().ScoreThisRun)));
    EXPECT_EQ(TextOf(EndScreen().coinsValue), eng::culture::FormatThousands(runCoins));
    EXPECT_EQ(TextOf(EndScreen().xpGainedText), "+" + eng::culture::FormatThousands(Game().xpGainedThisRun));
    // The same sum as before the tally: the counting is display only, and a second payment during
    // it would show here.
    EXPECT_EQ(SaveData::Coins(), coinsBefore + runCoins) << "counting up pays nothing more";
}

TEST_F(EndJourney, TheEndScreensVideoAmountsStayClearOfTheShopBannerAndTheScreenInEveryShape) {
    Start();
    Die();
    ASSERT_TRUE(StepUntil("MenuDeathNew", 5.5f));
    Step(3.0f);
    // Switched on by hand, so the check covers the tightest layout whether or not this run would
    // show the banner.
    eng::SetActive(EndScreen().shopButtonBanner, true);
    const auto rect = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->LayoutRect();
    };
    for (const auto& [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The running game is resized in place; the few frames after it let the layout follow
        // before any rectangle is read.
        app->Engine().SetFrameSize(width, height);
        Step(0.1f);
        const eng::ui::Rect banner = rect(*EndScreen().shopButtonBanner);
        for (const auto* amount : {&EndScreen().doubleCoinsAmountText, &EndScreen().doubleXpAmountText}) {
            // The text's parent is the pill drawn around the amount, so the whole pill is measured
            // and not just its figures.
            const eng::ui::Rect pill = rect(*(*amount)->GetObject().Parent());
            // The y axis grows downwards. A pill is apart if it ends above the banner or lies
            // wholly to one side of it: with the banner's top at 800, a pill from 700 to 790
            // passes, and one from 760 to 850 passes only if it is beside the banner.
            const bool apart = pill.min.y + pill.size.y <= banner.min.y ||
                               pill.min.x >= banner.min.x + banner.size.x ||
                               pill.min.x + pill.size.x <= banner.min.x;
            EXPECT_TRUE(apart) << "pill bottom " << pill.min.y + pill.size.y << ", banner top "
                               << banner.min.y;
        }
        const eng::ui::Rect play = rect(EndScreen().PlayButton->GetObject());
        EXPECT_LE(play.min.x + play.size.x, static_cast<float>(width));
        EXPECT_LE(play.min.y + play.size.y, static_cast<float>(height));
    }
}

// A run's score of any length up to the largest the screens show reads in one line on both end
// screens, clear of the back button beside it, of the card below it and, on the other screen, of
// the multiplier, at 9:16, 9:21 and 3:4.
TEST_F(EndJourney, AnyScoreReadsInOneLineClearOfTheBackButtonAndTheMultiplierInEveryShape) {
    assetRoot = FQ_ASSETS_DIR; // the fonts
    // The large XP goes with the multiplier of 100 expected below, so the multiplier is checked at
    // three digits wide.
    prefs = R"({"CompletedTutorial": 1, "OnboardingStage": 14, "CompletedSupplyDropTutorial": 1,
                "XP": 200000000})";
    // Where a label's letters stand: its text's extent, placed in its box as it is aligned
    // (one line, centred on its capitals).
    const auto ink = [](const eng::ui::Text& label) {
        const eng::ui::Rect box = label.GetObject().GetComponent<eng::ui::RectTransform>()->LayoutRect();
        const eng::Vec2 extent = label.LastLayout().extent;
        // With a box from 100 to 400 and a text 120 wide, the letters start at 100 when aligned
        // left, at 280 when aligned right and at 190 when centred. The box itself may be much
        // wider than the text, so comparing boxes would report overlaps that nobody sees.
        const float x = label.settings.hAlign == eng::ui::HAlign::Left    ? box.min.x
                        : label.settings.hAlign == eng::ui::HAlign::Right ? box.Max().x - extent.x
                                                                          : box.Center().x - extent.x * 0.5f;
        return eng::ui::Rect{eng::Vec2(x, box.Center().y - extent.y * 0.5f), extent};
    };
    const auto rectOf = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->LayoutRect();
    };
    // Each screen and score gets a game of its own, and each of those games is then looked at in
    // three shapes.
    for (const bool other : {false, true}) {
        for (const float score : {2536.0f, 1549262.0f, 123456789012.0f, 9.0e15f}) {
            SCOPED_TRACE(std::string(other ? "MenuDeath " : "MenuDeathNew ") + std::to_string(score));
            remote = other ? R"({"UseNewDeathMenu": "true"})" : "{}";
            Start();
            // Start's 1.0e9 is below the two largest scores used here, so it would not keep the
            // panel away. This value is near the top of the float range and still above 9.0e15.
            SaveData::SetBestScore(3.0e38f); // no high-score panel over the end screen
            Die();
            // Set while the prompt is up, when the runner no longer adds to the score, and before
            // the end screen reads it for the tally.
            Game().ScoreThisRun = score;
            Press(Prompt().tapToSkipButton);
            const std::string screenName = other ? "MenuDeath" : "MenuDeathNew";
            ASSERT_TRUE(StepUntil(screenName, 1.0f)) << Top();
            Step(4.0f); // the tally
            const eng::ui::Text* figures =
                other ? Menus().deathMenu->scoreText.Get() : EndScreen().scoreValue.Get();
            const eng::ui::Button* back =
                other ? Menus().deathMenu->exitButton.Get() : EndScreen().closeButton.Get();
            // On MenuDeathNew the card is reached from the best score's label, two parents up; on
            // MenuDeath the coins' row is the first thing below the score.
            const eng::Object* below = other ? Menus().deathMenu->coinsHolder.Get()
                                             : EndScreen().bestValue->GetObject().Parent()->Parent();
            // Stays null on MenuDeathNew, and the checks on the multiplier are then skipped.
            const eng::ui::Text* multiplier = other ? Menus().deathMenu->scoreMultiplierText.Get() : nullptr;
            ASSERT_TRUE(figures && back && below);
            // Makes sure that the long scores are really shown at length. Grouped in thousands,
            // 1549262 takes 9 characters and a score of twelve digits takes 15, so 12 separates
            // the two short cases from the two long ones.
            EXPECT_EQ(figures->Value().size() > 12, score > 1.0e11f) << figures->Value();
            eng::ui::Canvas& canvas = *figures->GetObject().GetComponentInParent<eng::ui::Canvas>();
            for (const auto& [width, height] : {std::pair{540, 960}, {540, 1170}, {720, 960}}) {
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
                app->Engine().SetFrameSize(width, height);
                Step(0.1f);
                eng::UiBatch batch;
                // The batch itself is not looked at. Building the canvas lays the texts out for
                // this frame size, which is what LastLayout() reports in the checks that follow.
                canvas.Build(eng::Vec2(static_cast<float>(width), static_cast<float>(height)), batch);
                // An ASSERT, since the extent used by the measurements below says little about a
                // text that did not fit its box.
                ASSERT_TRUE(figures->LastLayout().fits) << figures->Value();
                // A text can be made to fit by shrinking it, so the size needs a lower limit of
                // its own.
                EXPECT_GE(figures->LastLayout().size, 40.0f) << "too small to read";
                const eng::ui::Rect letters = ink(*figures);
                EXPECT_GE(letters.min.x, 8.0f);
                EXPECT_LE(letters.Max().x, static_cast<float>(width) - 8.0f);
                EXPECT_FALSE(letters.Overlaps(rectOf(back->GetObject()))) << "under the back button";
                EXPECT_LE(letters.Max().y, rectOf(*below).min.y) << "into the card below";
                if (multiplier) {
                    EXPECT_EQ(multiplier->Value(), "<size=70%>x</size>100");
                    const eng::ui::Rect times = ink(*multiplier);
                    // A multiplier with no width would overlap nothing and pass the next two
                    // checks without being seen.
                    EXPECT_GT(times.size.x, 20.0f);
                    EXPECT_FALSE(times.Overlaps(letters)) << "the multiplier on the figures";
                    EXPECT_FALSE(times.Overlaps(rectOf(back->GetObject()))) << "under the back button";
                }
            }
            // Ends this game before the next Start. Without it the new Application would be
            // created while the old one is still alive, as the assignment in Start replaces the
            // old one only afterwards.
            app.reset();
        }
    }
}

TEST_F(EndJourney, DeveloperModeGivesTwentySecondsAndCarriesTheReadoutsToTheEndScreen) {
    Start();
    // Switched on before the death, so that it is in force when the prompt comes up.
    Game().DeveloperModeEnabled = true;
    Die();
    EXPECT_TRUE(Prompt().testingBox->ActiveSelf());
    // The end screen's readout is already filled in while the prompt is on top. The next check is
    // needed too, as two empty labels would also be equal.
    EXPECT_EQ(TextOf(Prompt().speedText), TextOf(EndScreen().testingRunSpeed));
    EXPECT_FALSE(TextOf(EndScreen().testingRunSpeed).empty());
    // Twice the usual five seconds, so the prompt would be gone by now without developer mode. The
    // wait of 10.5 seconds further down then reaches just past twenty in total.
    Step(10.0f);
    EXPECT_EQ(Top(), "MenuResurrection");
    EXPECT_TRUE(StepUntil("MenuDeathNew", 10.5f));
    EXPECT_TRUE(EndScreen().testingBox->ActiveSelf());
}

TEST_F(EndJourney, GemRevivesChargeOnceAndDoubleInPrice) {
    // 17 gems cover exactly two revives: 17 - 5 = 12, then 12 - 10 = 2, and the third at 20 is out
    // of reach.
    prefs =
        R"({"CompletedTutorial": 1, "OnboardingStage": 14, "CompletedSupplyDropTutorial": 1, "Gems": 17})";
    Start();
    Die();
    // Two presses in one frame still charge one price.
    Press(Prompt().gemsReviveButton);
    // No frame runs between the two presses, so the prompt is still up for the second. It goes to
    // the large button where that one shows, so that two different buttons are also covered, and
    // otherwise to the same button again.
    Press(Prompt().gemsReviveLargeButton.Get() && Shown(Prompt().gemsReviveLargeButton)
              ? Prompt().gemsReviveLargeButton
              : Prompt().gemsReviveButton);
    Step(0.3f);
    EXPECT_EQ(SaveData::Gems(), 12);
    EXPECT_NE(Top(), "MenuResurrection");
    EXPECT_EQ(Game().BoughtResurrectionsThisRun, 1);
    // Time for the runner to get going again; the next death has to start from a proper run.
    Step(1.5f);
    EXPECT_EQ(Player().currentPlayerState, PlayerState::Running) << "the runner carries on";

    Die();
    // The price starts at 5 and doubles with each revive counted in BoughtResurrectionsThisRun: 5,
    // 10, 20.
    EXPECT_EQ(Prompt().resurrectionCost, 10);
    Press(Prompt().gemsReviveButton);
    Step(0.3f);
    EXPECT_EQ(SaveData::Gems(), 2);
    Step(1.5f);

    // Short of the third price: the player is told, the countdown waits, and nothing is charged.
    Die();
    EXPECT_EQ(Prompt().resurrectionCost, 20);
    EXPECT_TRUE(Shown(Prompt().getGemsButton));
    Press(Prompt().getGemsButton);
    Step(0.5f);
    ASSERT_EQ(Top(), "MenuNotEnoughGems") << "with the store up, the gems popup offers its packs";
    // Read once the popup is up. The six seconds after it are longer than the whole countdown, so
    // a clock that went on running would both change this value and end the run.
    const float counted = Prompt().timeInCountdown;
    Step(6.0f);
    EXPECT_EQ(Top(), "MenuNotEnoughGems");
    EXPECT_FLOAT_EQ(Prompt().timeInCountdown, counted) << "the countdown is frozen under the popup";
    // Closing the popup lets the countdown go on from where it stood, and with nothing more
    // pressed it runs out and ends the run.
    NMenuManager::Manager()->menuNotEnoughGems->CloseOnClick();
    // The run ends: the end-of-run screen, under the openings of any crates the run picked up.
    for (float t = 0.0f; t < 8.0f && !OnStack("MenuDeathNew"); t += kFrame)
        app->Frame(kFrame);
    EXPECT_TRUE(OnStack("MenuDeathNew")) << Top();
    EXPECT_EQ(SaveData::Gems(), 2);
}

// Closing the prompt stops its countdown sound at more than one step; the revive-complete sound
// follows once.
TEST_F(EndJourney, ARevivedAndADeclinedPromptEachPlayTheReviveCompleteSoundOnce) {
    assetRoot = FQ_ASSETS_DIR; // the sounds
    Start();
    // Counts the sounds recorded since the last call, so each count covers just the step before
    // it. The clip is matched by part of its name, as the recorded name may carry more than that.
    const auto completes = [this] {
        int n = 0;
        for (const eng::PlayedSound& s : app->Engine().Audio().TakePlayed())
            n += s.clip.find("revive_complete") != std::string::npos ? 1 : 0;
        return n;
    };
    Die();
    EXPECT_EQ(completes(), 0);
    Press(Shown(Prompt().gemsReviveButton) ? Prompt().gemsReviveButton : Prompt().gemsReviveLargeButton);
    Step(0.3f);
    ASSERT_NE(Top(), "MenuResurrection");
    EXPECT_EQ(completes(), 1) << "a revive for gems";
    Step(1.5f);

    Die();
    // Called only to clear the record, so that the count after the decline has nothing left over
    // from the revive or the second death.
    completes();
    Press(Prompt().tapToSkipButton);
    // Waits for the screen anywhere on the stack, since crate openings may lie over it at the end
    // of a run.
    for (float t = 0.0f; t < 2.0f && !OnStack("MenuDeathNew"); t += kFrame)
        app->Frame(kFrame);
    ASSERT_TRUE(OnStack("MenuDeathNew")) << Top();
    EXPECT_EQ(completes(), 1) << "a decline";
}

TEST_F(EndJourney, AVideoRevivesEvenPastTheCountdownAndAFailedOneStillRaisesThePrice) {
    Start();
    // The press goes through and the video starts, but it brings no reward.
    app->Probe().service("rewarded", "fail");
    Die();
    ASSERT_TRUE(Shown(Prompt().videoReviveButton));
    Press(Prompt().videoReviveButton);
    Step(1.0f);
    EXPECT_EQ(Top(), "MenuResurrection") << "a failed video leaves the prompt";
    EXPECT_EQ(Game().BoughtResurrectionsThisRun, 1) << "counted at the press";
    EXPECT_FALSE(Game().WatchingVid);

    app->Probe().service("rewarded", "earn");
    // Read after the failed video and before the good one, so the increase of one expected below
    // belongs to the video that paid.
    const int watched = SaveData::RewardedAdvertsWatched();
    Press(Prompt().videoReviveButton);
    // Since the prompt came up, 0.4 + 1.0 + 4.5 = 5.9 seconds have passed, more than the five
    // allowed. The end screen would be up if the countdown had gone on during the video.
    Step(4.5f); // the video lasts three seconds; the countdown does not run meanwhile
    EXPECT_NE(Top(), "MenuResurrection");
    EXPECT_NE(Top(), "MenuDeathNew");
    EXPECT_TRUE(SaveData::Revived());
    EXPECT_EQ(SaveData::RewardedAdvertsWatched(), watched + 1);
    EXPECT_EQ(SaveData::Gems(), 12);
    Step(1.5f);
    Die();
    // Both presses count, the failed one as well, so the price has doubled twice from 5.
    EXPECT_EQ(Prompt().resurrectionCost, 20) << "two revives taken, one of them failed";
}

TEST_F(EndJourney, TheReviveLessonOffersOnlyTheFreeReviveAndWaitsForIt) {
    // Stage 7 is the revive lesson. The remote value on the next line selects the version that
    // waits for the player; the test after this one leaves it out and gets the other behaviour.
    prefs = R"({"CompletedTutorial": 1, "OnboardingStage": 7, "CompletedSupplyDropTutorial": 1, "Gems": 12})";
    remote = R"({"MenuTutorialVersion": "0"})";
    Start();
    const int gems = SaveData::Gems();
    Die();
    EXPECT_TRUE(Shown(Prompt().freeReviveButton));
    EXPECT_FALSE(Shown(Prompt().gemsReviveButton) || Shown(Prompt().gemsReviveLargeButton) ||
                 Shown(Prompt().videoReviveButton));
    // Longer than the normal countdown, which would have ended the run outside the lesson.
    Step(6.0f);
    EXPECT_EQ(Top(), "MenuResurrection") << "the lesson's clock runs out without ending the run";
    Prompt().OnBackButtonPressed();
    Step(0.2f);
    EXPECT_EQ(Top(), "MenuResurrection") << "the back key is ignored in the lesson";
    Press(Prompt().freeReviveButton);
    Step(0.2f);
    EXPECT_NE(Top(), "MenuResurrection");
    EXPECT_EQ(SaveData::OnboardingStageEnum(), OnboardingTutorialStage::Run2CapXPPostRevive);
    EXPECT_EQ(SaveData::Gems(), gems) << "the lesson's revive is free";
}

TEST_F(EndJourney, WithTheDefaultTutorialVersionTheLessonDeclinesByItself) {
    prefs = R"({"CompletedTutorial": 1, "OnboardingStage": 7, "CompletedSupplyDropTutorial": 1})";
    Start();
    // Die is not used here, because it requires the prompt to come up and stay on top. Three
    // seconds are fewer than the countdown's five, so a countdown running out cannot be what
    // brings the end screen.
    Player().KillPlayer(false, nullptr, true);
    ASSERT_TRUE(StepUntil("MenuDeathNew", 3.0f)) << Top();
    // The run's end moves the stage on to the crate lesson.
    EXPECT_EQ(SaveData::OnboardingStageEnum(), OnboardingTutorialStage::Death2CrateTutorial);
}

// The end-of-run screen's interstitial: none before the run that the remote value "FirstAdDeath"
// names, then one on the screen's first show after a run, and none when the screen shows again
// in that run on the way back from the shop.
TEST_F(EndJourney, TheEndScreensInterstitialComesOncePerRunFromTheRunRemoteConfigurationNames) {
    remote = R"({"FirstAdDeath": "2"})";
    Start();
    app->Probe().service("interstitial", "show");
    // DateTime::Min() stands for no interstitial so far. The check asks whether the time has been
    // set, so it also holds after the advert has closed.
    const auto shown = [&] { return Game().lastInterstitialTime != eng::DateTime::Min(); };
    Die();
    Press(Prompt().tapToSkipButton);
    ASSERT_TRUE(StepUntil("MenuDeathNew", 1.0f)) << Top();
    // Gives an advert time to come up, so its absence means something.
    Step(4.0f);
    EXPECT_FALSE(shown()) << "the first run after start is below FirstAdDeath";

    Menus().ClearToMainMenu(true, true); // the hub goes straight into the next run
    ASSERT_TRUE(StepUntilPlaying(8.0f)) << Top();
    Step(1.0f);
    Die();
    Press(Prompt().tapToSkipButton);
    ASSERT_TRUE(StepUntil("MenuDeathNew", 1.0f)) << Top();
    Step(0.5f);
    EXPECT_TRUE(shown()) << "the second run's end";
    Step(8.0f); // the advert closes and the tally runs

    // This also puts shown() back to false, so that the last check sees only an advert from the
    // second showing.
    Game().lastInterstitialTime = eng::DateTime::Min(); // no distance from the last one holds it back
    Press(EndScreen().shopButton);
    ASSERT_TRUE(StepUntil("MenuShop", 2.0f)) << Top();
    Menus().Top()->OnBackButtonPressed();
    ASSERT_TRUE(StepUntil("MenuDeathNew", 1.0f)) << Top();
    Step(4.0f);
    EXPECT_FALSE(shown()) << "one advert a run, however often the screen shows";
}

// A new best score at level 4 asks for a rating after the high-score panel; once the review
// sheet is closed the end-of-run screen comes up without an interstitial.
TEST_F(EndJourney, AfterTheRatingRequestTheEndScreenShowsNoInterstitial) {
    Start();
    // An advert is there to be shown, so its absence at the end is the game's choice and not a
    // lack of adverts.
    app->Probe().service("interstitial", "show");
    XPData& xp = app->Services().XP();
    // Index 3 counts from zero; the next line confirms that this amount puts the player at level
    // 4.
    xp.SetXP(xp.LevelCumulativeMaxXPList()[3]);
    ASSERT_EQ(xp.XPLevelUser(), 4);
    // Undoes the high best score that Start sets, so this run beats it and the high-score panel
    // appears.
    SaveData::SetBestScore(0.0f);
    RateMePanel& panel = *Menus().rateMePanel;
    // The review sheet can open only once its flow has been fetched. If the game has not done so
    // by now, the test asks for it and gives it a few frames.
    if (!panel.IsRateFlowReady()) {
        panel.TryGetRateFlow();
        Step(0.1f);
    }
    ASSERT_TRUE(panel.IsRateFlowReady());
    Die();
    Press(Prompt().tapToSkipButton);
    ASSERT_TRUE(StepUntil("MenuHighscorePanel", 1.0f)) << Top();
    MenuHighscorePanel& best = *Menus().menuHighscorePanel;
    // The panel brings in its continue button only after its own animation, and Press would fail
    // on a hidden button.
    for (float t = 0.0f; t < 8.0f && !Shown(best.continueButton); t += kFrame)
        app->Frame(kFrame);
    Press(best.continueButton);
    Step(0.2f);
    ASSERT_TRUE(panel.reviewManager->SheetOpen()) << Top();
    panel.reviewManager->CloseSheet();
    ASSERT_TRUE(StepUntil("MenuDeathNew", 1.0f)) << Top();
    Step(4.0f);
    // Two separate signs: no interstitial was ever recorded, and none is on the screen at this
    // moment.
    EXPECT_EQ(Game().lastInterstitialTime, eng::DateTime::Min());
    EXPECT_FALSE(app->Services().AdvertNetwork().Current().has_value());
}

TEST_F(EndJourney, TheEndScreenIsChosenByRemoteConfiguration) {
    // Mind the direction: the value "true" for UseNewDeathMenu leads to MenuDeath, and without it
    // the game uses MenuDeathNew.
    for (const auto& [value, screen] :
         {std::pair{"{}", "MenuDeathNew"}, std::pair{R"({"UseNewDeathMenu": "true"})", "MenuDeath"}}) {
        SCOPED_TRACE(value);
        remote = value;
        Start();
        Die();
        Press(Prompt().tapToSkipButton);
        EXPECT_TRUE(StepUntil(screen, 1.0f)) << Top();
        app.reset();
    }
}

TEST_F(EndJourney, BothEndScreensLightTheCharacterInItsRarityAndHoldTheGunOut) {
    struct Case {
        const char* remote;
        const char* screen;
    };
    for (const Case& c : {Case{"{}", "MenuDeathNew"}, Case{R"({"UseNewDeathMenu": "true"})", "MenuDeath"}}) {
        SCOPED_TRACE(c.screen);
        remote = c.remote;
        assetRoot = FQ_ASSETS_DIR; // the character's model
        Start();
        // Chosen after Start, which writes the prefs anew, and before the end screen sets up its
        // character.
        SaveData::SetCharacterSelected(3); // Armstrong, a rare character
        Die();
        Press(Prompt().tapToSkipButton);
        ASSERT_TRUE(StepUntil(c.screen, 1.0f)) << Top();
        Step(0.5f);
        const bool isNew = std::string(c.screen) == "MenuDeathNew";
        MenuDeath& other = *Menus().deathMenu.Get();
        eng::ui::Image* spotlight = isNew ? EndScreen().spotlightImage.Get() : other.spotlightImage.Get();
        eng::MeshRenderer* shadow = isNew ? EndScreen().shadowRenderer.Get() : other.shadowRenderer.Get();
        RenderTexCamManager* camera = isNew ? EndScreen().charCamManager.Get() : other.charCamManager.Get();
        // The expected colour comes from the item screen, so the test follows a change of palette
        // and checks that the screens agree. The check for zero after it keeps two unset colours
        // from passing as equal.
        const eng::Rgba8 rare = Menus().menuItemSelect->rareColour;
        ASSERT_NE(rare, 0u);
        ASSERT_TRUE(spotlight && shadow && camera);
        EXPECT_TRUE(spotlight->GetObject().ActiveInHierarchy());
        EXPECT_EQ(spotlight->color, rare);
        const eng::Vec4 tint = shadow->Material().tint;
        // The colour is packed with red in the lowest byte, then green, then blue, while the tint
        // runs from 0 to 1: a byte of 128 becomes about 0.502.
        EXPECT_NEAR(tint.r, static_cast<float>(rare & 0xFFu) / 255.0f, 1e-3f);
        EXPECT_NEAR(tint.g, static_cast<float>((rare >> 8) & 0xFFu) / 255.0f, 1e-3f);
        EXPECT_NEAR(tint.b, static_cast<float>((rare >> 16) & 0xFFu) / 255.0f, 1e-3f);
        // The shadow takes its colour from the rarity but not its opacity: it has to stay visible
        // and see-through.
        EXPECT_GT(tint.a, 0.0f);
        EXPECT_LT(tint.a, 1.0f);
        const eng::Animator* animator = camera->GetAnimatorComponent(true);
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->IsInState("HoldingGun")) << animator->CurrentStateName();
        app.reset();
    }
}

TEST_F(EndJourney, TheOtherEndScreenCountsTheCratesRowOnlyForARunThatFoundSome) {
    remote = R"({"UseNewDeathMenu": "true"})";
    for (const int crates : {0, 3}) {
        SCOPED_TRACE(crates);
        Start();
        // Set before the death, as the end screen reads it when it decides which rows to show.
        Game().LootCratesCollectedInRun = crates;
        Die();
        Press(Prompt().tapToSkipButton);
        ASSERT_TRUE(StepUntil("MenuDeath", 1.0f)) << Top();
        MenuDeath& screen = *Menus().deathMenu.Get();
        // The row's own switch is compared, so the result does not depend on whether its parents
        // are showing.
        EXPECT_EQ(screen.lootCratesHolder->ActiveSelf(), crates > 0);
        EXPECT_TRUE(screen.animating) << "the buttons wait for the tally";
        Step(3.2f); // three or four rows of half a second, the pause after them, the crate picture
        // The crates need extra time for their flight to the button; without crates the wait is
        // zero and runs no frame.
        Step(crates > 0 ? 2.5f : 0.0f);
        EXPECT_FALSE(screen.animating);
        EXPECT_TRUE(Shown(screen.continueButton));
        EXPECT_EQ(screen.continueButton->GetObject().LocalScale().x, 1.0f);
        // The label is filled in even when its row is hidden, hence "+0" for a run without crates.
        EXPECT_EQ(TextOf(screen.lootCratesText), crates > 0 ? "+3" : "+0");
        EXPECT_EQ(TextOf(screen.coinsText), "+" + eng::culture::FormatThousands(Game().CoinsCollectedOnRun));
        app.reset();
    }
}

// The character's details show its token at the head of the tokens' row, clear of its preview,
// and offer the crates, which bring more of its tokens.
TEST_F(EndJourney, TheDetailsShowTheTokenAndTheirCrateButtonOpensTheCrates) {
    assetRoot = FQ_ASSETS_DIR; // the pictures
    Start();
    Die();
    Press(Prompt().tapToSkipButton);
    ASSERT_TRUE(StepUntil("MenuDeathNew", 1.0f)) << Top();
    // The details can be read only after the tally has run its course.
    Step(8.0f);
    ItemDetails& details = *EndScreen().characterDetails.Get();
    ASSERT_NE(details.thisData, nullptr);
    ASSERT_FALSE(details.thisData->TokenSprite().empty()) << "the character has its token picture";
    EXPECT_EQ(details.iconImage->PictureName(), details.thisData->TokenSprite());
    const auto rectOf = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->LayoutRect();
    };
    // The picture's parent is measured, so the token's whole frame counts. Its width is checked
    // first, because an empty rectangle would overlap nothing.
    const eng::ui::Rect token = rectOf(*details.iconImage->GetObject().Parent());
    ASSERT_GT(token.size.x, 0.0f);
    for (const eng::Object* other : {&details.iconHolder->GetObject(), &details.tokenSlider->GetObject(),
                                     &details.upgradeButton->GetObject(),
                                     &details.supplyDropButton->GetObject(), &details.nameText->GetObject()})
        EXPECT_FALSE(token.Overlaps(rectOf(*other))) << other->Name();
    Press(details.supplyDropButton);
    Step(0.5f);
    EXPECT_EQ(Top(), "MenuSupplyDropNew");
    // The crates open over the end screen and do not replace it, so there is a screen to come back
    // to.
    EXPECT_TRUE(OnStack("MenuDeathNew"));
}

// The crates found fly from their picture, wherever the screen's shape puts it, to the continue
// button on a curve, starting one frame after they show. Their row takes room from the
// character, who shows whole under the cards, smaller where the screen is short, with the
// crate picture beside it.
TEST_F(EndJourney, TheOtherEndScreensCrateFliesFromItsPictureOnACurve) {
    remote = R"({"UseNewDeathMenu": "true"})";
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1170}, {720, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Every shape gets a fresh game instead of a resize, since the flight has to start and end
        // in that shape.
        width_ = width;
        height_ = height;
        Start();
        Game().LootCratesCollectedInRun = 5;
        Die();
        Press(Prompt().tapToSkipButton);
        ASSERT_TRUE(StepUntil("MenuDeath", 1.0f)) << Top();
        MenuDeath& screen = *Menus().deathMenu.Get();
        eng::Object& particle = *screen.lootCrateParticle.Get();
        // Stops on the very frame the crate appears, before it has moved, so its position is still
        // the starting point.
        for (float t = 0.0f; t < 8.0f && !particle.ActiveSelf(); t += kFrame)
            app->Frame(kFrame);
        ASSERT_TRUE(particle.ActiveSelf()) << "no crate flew";
        const auto centre = [](const eng::Object& o) {
            return o.GetComponent<eng::ui::RectTransform>()->LayoutRect().Center();
        };
        const eng::Vec2 start = centre(particle);
        const eng::Vec2 picture = centre(*screen.lootCrateRenderHolder.Get());
        EXPECT_NEAR(start.x, picture.x, 1.0f);
        EXPECT_NEAR(start.y, picture.y, 1.0f);
        const auto rectOf = [](const eng::Object& o) {
            return o.GetComponent<eng::ui::RectTransform>()->LayoutRect();
        };
        // The parent of the character's image is the space left for it, which shrinks when the
        // crates' row is shown.
        const eng::ui::Rect room = rectOf(*screen.charCamManager->targetImage->GetObject().Parent());
        const eng::ui::Rect crate = rectOf(*screen.lootCrateRenderHolder.Get());
        for (const eng::Object* card :
             {screen.coinsHolder.Get(), screen.xpHolder.Get(), screen.lootCratesHolder.Get()})
            EXPECT_LE(rectOf(*card).Max().y, room.min.y) << card->Name() << " over the character";
        EXPECT_GE(room.size.y, 100.0f) << "the character too small";
        // The crate's left edge keeps a fifth of the character's height from the middle, with the
        // height capped at 172: a room 150 high asks for 30, and one 300 high for 34.4.
        EXPECT_GE(crate.min.x, room.Center().x + 0.2f * std::min(room.size.y, 172.0f))
            << "the crate on the character";
        EXPECT_LE(crate.Max().x, static_cast<float>(width));
        EXPECT_LE(crate.Max().y, rectOf(screen.continueButton->GetObject()).min.y);
        // A single frame by hand, so that a flight starting one frame late is noticed.
        app->Frame(kFrame);
        EXPECT_NE(centre(particle), start) << "the flight waits one frame, not two";
        // Part of the way through the flight, where a curve is well off its chord; near either end
        // even a curved path lies close to the straight line.
        Step(0.45f);
        const eng::Vec2 mid = centre(particle), end = centre(screen.continueButton->GetObject());
        // Off the straight line from the picture to the button.
        const eng::Vec2 chord = end - start, off = mid - start;
        // The distance of a point from a line: the cross product over the chord's length. With a
        // chord of (300, 400) and an offset of (200, 200) this is 20000 / 500 = 40, and a straight
        // flight gives about 0.
        const float away = std::abs(chord.x * off.y - chord.y * off.x) / glm::length(chord);
        EXPECT_GT(away, 5.0f) << "the crate flies straight";
        Step(1.0f);
        EXPECT_FALSE(particle.ActiveSelf());
        app.reset();
    }
}

// The onboarding's second run ends on the way to the crates: both screens show only that way.
TEST_F(EndJourney, TheCrateLessonLeavesOnlyItsOwnWayOn) {
    prefs = R"({"CompletedTutorial": 1, "OnboardingStage": 8, "CompletedSupplyDropTutorial": 0})";
    for (const char* value : {"{}", R"({"UseNewDeathMenu": "true"})"}) {
        SCOPED_TRACE(value);
        remote = value;
        Start();
        // The lesson's death is not expected to settle on the prompt, so the runner is killed
        // directly and eight seconds cover the way to the end screen and its tally.
        Player().KillPlayer(false, nullptr, true);
        Step(8.0f);
        ASSERT_EQ(SaveData::OnboardingStageEnum(), OnboardingTutorialStage::Death2CrateTutorial);
        // The two screens lead on in different ways. The first keeps its controls and darkens all
        // but the crates, the other swaps its buttons for a single one.
        if (Top() == "MenuDeathNew") {
            EXPECT_TRUE(EndScreen().supplyDropTutorial->ActiveInHierarchy());
            EXPECT_TRUE(Shown(EndScreen().supplyDropTutorialButton));
            EXPECT_TRUE(EndScreen().topBar->IsTutorialDarkenActive());
        } else {
            ASSERT_EQ(Top(), "MenuDeath");
            MenuDeath& screen = *Menus().deathMenu.Get();
            EXPECT_FALSE(screen.animating);
            EXPECT_TRUE(Shown(screen.tutorialContinueButton));
            EXPECT_FALSE(Shown(screen.continueButton) || Shown(screen.exitButton) ||
                         Shown(screen.doubleCoinsButton));
            Press(screen.tutorialContinueButton);
            Step(0.2f);
            EXPECT_FALSE(OnStack("MenuDeath")) << "on to the hub and the next run";
        }
        app.reset();
    }
}

TEST_F(EndJourney, TheVideosPayTheRunsCoinsAndXpOnceMore) {
    Start();
    app->Probe().service("rewarded", "earn");
    Die();
    Press(Prompt().tapToSkipButton);
    ASSERT_TRUE(StepUntil("MenuDeathNew", 1.0f));
    Step(3.0f);
    // Read after the run itself has been paid and counted, so everything added from here on comes
    // from the videos.
    const int coins = SaveData::Coins(), xp = app->Services().XP().XP();
    // A run without coins still earns one from the video: 0 gives 1, while 37 gives 37. The XP has
    // no such minimum.
    const int runCoins = std::max(1, Game().CoinsCollectedOnRun), runXp = Game().xpGainedThisRun;
    Press(EndScreen().doubleCoinsButton);
    Step(4.0f);
    EXPECT_EQ(SaveData::Coins(), coins + runCoins);
    EXPECT_FALSE(Shown(EndScreen().doubleCoinsButton));
    // The reward's message box would otherwise lie over the end screen for the rest of the test.
    WFMsgBox::CloseOpenMessageBox();
    Step(0.5f);

    // Back from a screen laid over it, the totals show at once and the claimed offer stays gone.
    Menus().PushMenu(AsMenu(Menus().menuPause));
    Step(0.2f);
    Menus().PopMenu();
    // Three frames are far too few for the tally, so the full totals can be there only if it is
    // skipped on the way back.
    Step(3.0f * kFrame);
    ASSERT_EQ(Top(), "MenuDeathNew");
    EXPECT_EQ(TextOf(EndScreen().scoreValue), eng::culture::FormatThousands(EndScreen().scoreThisRun));
    EXPECT_EQ(TextOf(EndScreen().coinsValue),
              eng::culture::FormatThousands(EndScreen().coinsCollectedThisRun));
    // The claim outlasts the new showing: the coins' offer stays away while the XP offer, not yet
    // taken, is back.
    EXPECT_FALSE(Shown(EndScreen().doubleCoinsButton));
    EXPECT_TRUE(Shown(EndScreen().doubleXpButton));
    EXPECT_EQ(SaveData::Coins(), coins + runCoins);

    Press(EndScreen().doubleXpButton);
    Step(4.0f);
    EXPECT_EQ(app->Services().XP().XP(), xp + runXp);
    EXPECT_FALSE(Shown(EndScreen().doubleXpButton));
    EXPECT_TRUE(Game().ClaimedDoubleCoinsThisRun && Game().ClaimedDoubleXpThisRun);
}

TEST_F(EndJourney, PauseFreezesTheRunAndResumeLeavesAfterItsHide) {
    Start();
    Menus().DisplayPauseMenu();
    ASSERT_EQ(Top(), "MenuPause");
    EXPECT_EQ(Game().GameState, GameState::Pause);
    EXPECT_TRUE(Shown(Pause().homeButton));
    const float distance = static_cast<float>(Game().DistanceThisRun);

    Press(Pause().resumeButton);
    // The second press must neither close another screen nor start the resume again.
    Press(Pause().resumeButton); // ignored while the menu leaves
    // After 0.1 seconds the menu is still hiding and the game still paused; 0.2 seconds later it
    // is gone. Leaving at once would cut off the hide.
    Step(0.1f);
    EXPECT_EQ(Top(), "MenuPause");
    EXPECT_EQ(Game().GameState, GameState::Pause);
    Step(0.2f);
    EXPECT_NE(Top(), "MenuPause");
    EXPECT_EQ(static_cast<float>(Game().DistanceThisRun), distance) << "frozen while paused";
    EXPECT_EQ(Game().GameState, GameState::Pause) << "the HUD's countdown is what restarts the run";
}

TEST_F(EndJourney, ThePauseMenuShowsTheDaysFiveTasksWholeInEveryShape) {
    Start();
    Menus().DisplayPauseMenu();
    ASSERT_EQ(Top(), "MenuPause");
    DailyTaskPanel& tasks = *Pause().dailyTaskPanel;
    const auto rect = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->LayoutRect();
    };
    // The tasks sit in a scroll view, so a row can be active and still be cut off. Each row is
    // therefore compared with the view that shows it.
    const eng::ui::ScrollView* list = tasks.GetObject().GetComponentInParent<eng::ui::ScrollView>();
    ASSERT_NE(list, nullptr);
    for (const auto& [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        app->Engine().SetFrameSize(width, height);
        Step(0.1f);
        const eng::ui::Rect view = rect(list->GetObject());
        int shown = 0;
        for (const DailyTaskPanel::TaskTab& tab : tasks.taskTabs) {
            // The panel may hold more rows than are in use; only those on the screen are counted.
            if (!tab.row || !tab.row->ActiveInHierarchy())
                continue;
            ++shown;
            const eng::ui::Rect row = rect(*tab.row);
            // Half a unit of tolerance for rounding in the layout.
            EXPECT_GE(row.min.y, view.min.y - 0.5f);
            EXPECT_LE(row.min.y + row.size.y, view.min.y + view.size.y + 0.5f) << "task " << shown;
        }
        EXPECT_EQ(shown, 5);
        const eng::ui::Rect buttons = rect(*Pause().card);
        // The list must end above the card with the buttons, and the card must end within the
        // screen.
        EXPECT_LE(view.min.y + view.size.y, buttons.min.y);
        EXPECT_LE(buttons.min.y + buttons.size.y, static_cast<float>(height));
    }
}

TEST_F(EndJourney, BeforeTheCrateLessonThePauseMenuHasNoWayHome) {
    // Only the crate tutorial's flag differs from the usual prefs, under which the home button
    // does show, so the flag alone accounts for the missing button.
    prefs = R"({"CompletedTutorial": 1, "OnboardingStage": 14, "CompletedSupplyDropTutorial": 0})";
    Start();
    Menus().DisplayPauseMenu();
    ASSERT_EQ(Top(), "MenuPause");
    EXPECT_FALSE(Shown(Pause().homeButton));
}

TEST_F(EndJourney, AbandoningATrialRunEndsTheTrialAndPaysNothing) {
    Start();
    // A character trial lends its items for the run.
    Game().TrialActive = true;
    // All three differ from 0, so the zeros at the end show that the lent items were really taken
    // back.
    SaveData::SetCharacterSelected(3);
    SaveData::SetHoverboardSelected(2);
    SaveData::SetWeaponSelected(4);
    const int coins = SaveData::Coins(), gems = SaveData::Gems();
    Menus().DisplayPauseMenu();
    ASSERT_EQ(Top(), "MenuPause");

    // No keeps the run.
    Press(Pause().homeButton);
    Step(0.2f);
    // Answer gives null when no box is open, so it is asserted before the click on the next line.
    ASSERT_TRUE(Answer("noButton"));
    Answer("noButton")->Click();
    Step(0.5f);
    EXPECT_EQ(Top(), "MenuPause");
    EXPECT_EQ(Game().GameState, GameState::Pause);

    Press(Pause().homeButton);
    Step(0.2f);
    ASSERT_TRUE(Answer("yesButton"));
    Answer("yesButton")->Click();
    Step(0.5f);
    // Leaving goes straight to the hub, with no payout on the way: the balances below equal those
    // read before the pause.
    EXPECT_EQ(Game().GameState, GameState::MainMenu);
    EXPECT_FALSE(Game().TrialActive);
    EXPECT_EQ(SaveData::CharacterSelected(), 0);
    EXPECT_EQ(SaveData::HoverboardSelected(), 0);
    EXPECT_EQ(SaveData::WeaponSelected(), 0);
    EXPECT_EQ(SaveData::Coins(), coins);
    EXPECT_EQ(SaveData::Gems(), gems);
    EXPECT_FALSE(OnStack("MenuDeathNew") || OnStack("MenuDeath"))
        << "no end-of-run screen for an abandoned run";
    EXPECT_FALSE(OnStack("MenuPause"));
}

// When the country questionnaire is due, a video button opens it instead of the video, and
// finishing it counts as the video: the revive waits for it, frozen, and then revives.
TEST_F(EndJourney, TheQuestionnaireStandsInForTheReviveVideo) {
    remote = R"({"QuestionnaireEnabled": "true"})";
    Start();
    Menus().World().gdpr->SetShowPersonalisedAds(true);
    Menus().World().settings.systemLanguage = "English";
    Menus().World().settings.countryLookupHost.clear();
    // Starts the count at 1, so the 2 at the end shows that the finished questionnaire was counted
    // as one advert.
    SaveData::SetRewardedAdvertsWatched(1);
    app->Probe().service("rewarded", "fail"); // a video, were one played, would not revive
    Die();
    ASSERT_TRUE(Shown(Prompt().videoReviveButton));
    Press(Prompt().videoReviveButton);
    // Looked up straight after the press, without a frame between, so the questionnaire has to
    // open within the click itself.
    MenuQuestionnaire* questionnaire = MenuQuestionnaire::Instance();
    ASSERT_TRUE(questionnaire);
    EXPECT_TRUE(questionnaire->IsPanelShowing());
    // One second more than the prompt allows, so a countdown that was still running would have
    // ended the run.
    Step(MenuResurrection::TIME_ALLOWED + 1.0f);
    EXPECT_EQ(Top(), "MenuResurrection"); // the countdown waits for the questionnaire

    // The close button comes only when the questionnaire has run through, so the test waits up to
    // 40 seconds for it.
    for (float t = 0.0f; t < 40.0f && !Shown(questionnaire->closeButton); t += kFrame)
        app->Frame(kFrame);
    Press(questionnaire->closeButton);
    Step(0.5f);
    EXPECT_FALSE(OnStack("MenuResurrection"));
    EXPECT_FALSE(OnStack("MenuDeathNew"));
    EXPECT_TRUE(SaveData::Revived());
    EXPECT_EQ(SaveData::RewardedAdvertsWatched(), 2);
}

} // namespace
} // namespace fq

namespace fq {
namespace {

using test::AboveTheDarkening;

// The lesson test compares places on the screen, so this reads ScreenRect, where the earlier tests
// read LayoutRect.
eng::ui::Rect RectOf(const eng::Object& o) {
    return o.GetComponent<eng::ui::RectTransform>()->ScreenRect();
}

// What a lesson shows over the darkened screen, its hand and its text, and what it points at
// stand above the darkening; the hand covers none of the text.
TEST_F(EndJourney, LessonsStandAboveTheDarkeningWithTheirHandAndText) {
    prefs = R"({"CompletedTutorial": 1, "OnboardingStage": 8, "CompletedSupplyDropTutorial": 0})";
    Start();
    Player().KillPlayer(false, nullptr, true);
    Step(8.0f);
    ASSERT_EQ(Top(), "MenuDeathNew");
    const MenuTopBar& bar = *EndScreen().topBar.Get();
    ASSERT_TRUE(bar.IsTutorialDarkenActive());
    eng::Object& lesson = *EndScreen().supplyDropTutorial.Get();
    eng::Object& crates = *EndScreen().supplyDropRowHolder.Get();
    eng::Object* hand = lesson.FindDeep("Hand");
    ASSERT_TRUE(hand) << "the crate lesson points with a hand";
    EXPECT_TRUE(AboveTheDarkening(bar, EndScreen().supplyDropTutorialButton->GetObject()));
    EXPECT_TRUE(AboveTheDarkening(bar, *hand));
    EXPECT_TRUE(AboveTheDarkening(bar, lesson.GetComponentInChildren<eng::ui::Text>()->GetObject()));
    // The row has to have a child before Child(0) is used on the next line.
    ASSERT_GT(crates.ChildCount(), 0u);
    EXPECT_TRUE(AboveTheDarkening(bar, *crates.Child(0)));
    // The counterpart to the checks before it: something outside the lesson has to be under the
    // darkening, or being above it would mean nothing.
    EXPECT_FALSE(AboveTheDarkening(bar, EndScreen().PlayButton->GetObject())) << "the rest is darkened";

    // The crate hub it leads to goes on with the lesson, over the darkened end-of-run screen.
    Press(EndScreen().supplyDropTutorialButton);
    ASSERT_TRUE(StepUntil("MenuSupplyDropNew", 2.0f)) << Top();
    Step(0.5f);
    MenuSupplyDropNew& crateHub = *Menus().menuSupplyDropNew.Get();
    // This is still the end screen's bar: its darkening stays on under the crate hub, and the
    // hub's lesson must stand above that same layer.
    ASSERT_TRUE(bar.IsTutorialDarkenActive());
    eng::Object& step = *crateHub.tutorialStepOne.Get();
    ASSERT_TRUE(step.FindDeep("Hand"));
    EXPECT_TRUE(AboveTheDarkening(bar, crateHub.tutorialStartUnlockButton->GetObject()));
    EXPECT_TRUE(AboveTheDarkening(bar, *step.FindDeep("Hand")));
    EXPECT_TRUE(AboveTheDarkening(bar, step.GetComponentInChildren<eng::ui::Text>()->GetObject()));

    // The hub's first-time events hint points at the Events button.
    Menus().ClearToMainMenu(true, false);
    Step(1.0f);
    MenuMain2New& hub = *Menus().menuMain2New.Get();
    ASSERT_EQ(Top(), hub.ScreenName());
    // The hint is switched on by hand together with its darkening, so the test does not depend on
    // what brings it up in play.
    hub.eventOnboardingTutorial->SetActive(true);
    hub.SetTutorialDarken(true);
    eng::Object& hint = *hub.eventOnboardingTutorial.Get();
    eng::ui::Text& text = *hint.GetComponentInChildren<eng::ui::Text>();
    eng::Object* hubHand = hint.FindDeep("Hand");
    ASSERT_TRUE(hubHand);
    EXPECT_TRUE(AboveTheDarkening(*hub.topBar.Get(), hub.eventsHubButton->GetObject()));
    EXPECT_TRUE(AboveTheDarkening(*hub.topBar.Get(), hub.eventOnboardingButton->GetObject()));
    EXPECT_TRUE(AboveTheDarkening(*hub.topBar.Get(), text.GetObject()));
    EXPECT_TRUE(AboveTheDarkening(*hub.topBar.Get(), *hubHand));
    EXPECT_FALSE(RectOf(*hubHand).Overlaps(RectOf(text.GetObject()))) << "the hand covers the text";
    EXPECT_FALSE(RectOf(hub.eventsHubButton->GetObject()).Overlaps(RectOf(*hint.Child(0))))
        << "the hint's card covers the button it points at";
    EXPECT_FALSE(AboveTheDarkening(*hub.topBar.Get(), hub.playButton->GetObject()));
    EXPECT_FALSE(AboveTheDarkening(*hub.topBar.Get(), hub.topBar->coinsButton->GetObject())) << "the bar too";
    // The side panel, opened over the hint, covers it.
    hub.hamburglerPanel->SetActive(true);
    // The hint is still active here, so this shows that the order on the screen decides, and not
    // merely whether a lesson is on.
    EXPECT_FALSE(AboveTheDarkening(*hub.topBar.Get(), hub.eventOnboardingButton->GetObject()));
    EXPECT_TRUE(AboveTheDarkening(*hub.topBar.Get(), hub.settingsButton->GetObject()));
    // Both are put away again so that nothing of the hub's hint is left when the item screen
    // opens.
    hub.hamburglerPanel->SetActive(false);
    hub.eventOnboardingTutorial->SetActive(false);

    // The item screen's upgrade lesson: its copy of the upgrade button and its text.
    SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::DirectToHoverboardSelect);
    Menus().DisplayHoverboardSelect();
    Step(1.0f);
    MenuItemSelect& items = *Menus().menuItemSelect.Get();
    ASSERT_EQ(Top(), items.ScreenName());
    ASSERT_TRUE(items.topBar->IsTutorialDarkenActive());
    eng::Object& upgrade = *items.onboardingUpgradeTutorialHolder.Get();
    EXPECT_TRUE(AboveTheDarkening(*items.topBar.Get(), items.onboardingUpgradeButton->GetObject()));
    EXPECT_TRUE(AboveTheDarkening(
        *items.topBar.Get(), upgrade.FindDeep("Hint")->GetComponentInChildren<eng::ui::Text>()->GetObject()));
    EXPECT_FALSE(AboveTheDarkening(*items.topBar.Get(), items.closeButton->GetObject()));
    // Out of the lesson, the abilities' help comes with the darkening too.
    upgrade.SetActive(false);
    items.OpenHelpPanelOnClick();
    EXPECT_TRUE(AboveTheDarkening(*items.topBar.Get(), items.abilitiesCloseGreenButton->GetObject()));
}

} // namespace
} // namespace fq
