// The play-test's real screens and menu stack in a scene without a run: what the stack does on
// pushes, pops and the back key, the pause button after a resume, the revive prompt's sounds, and
// the coins of a test run.

#include "editor/playtest/playtest_character.h"
#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/re_menu_death.h"
#include "editor/playtest/re_menu_main.h"
#include "editor/playtest/re_menu_main2.h"
#include "editor/playtest/re_menu_pause.h"
#include "editor/playtest/re_menu_play.h"
#include "editor/playtest/re_menu_resurrection.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "services/audio/audio_fixture.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/msgbox/wf_msgbox_layout.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fq::test {
namespace {

struct PlaytestScreensTest : ::testing::Test {
    eng::MemoryKeyValueStore prefs;
    std::unique_ptr<eng::Engine> engine;
    GameData game;
    MenuWorld world;
    eng::Scene* scene = nullptr;
    RENMenuManager* manager = nullptr;
    int sentToBack = 0;

    PlaytestScreensTest() {
        SaveData::Init(prefs);
        eng::EngineConfig config;
        config.clock = std::make_unique<eng::SimulatedClock>(eng::MakeCalendarTime(2026, 3, 1, 12));
        engine = std::make_unique<eng::Engine>(std::move(config));
    }
    ~PlaytestScreensTest() override { SaveData::DeleteAllData(); }

    void SetUp() override {
        engine->Scenes().Register("TestingEnvironment", [](eng::Scene&) {});
        scene = engine->Scenes().LoadNow("TestingEnvironment");
        engine->Scenes().SetActive(*scene);
        eng::Object& box = scene->CreateObject("MessageBoxCanvas");
        box.AddComponent<eng::ui::Canvas>(engine->Ui().Resources()).sortOrder = 50;
        box.AddComponent<eng::ui::RectTransform>();
        BuildMsgBox(box);
        world.engine = engine.get();
        world.scene = scene;
        world.random = &engine->random;
        world.game = &game;
        manager = &BuildPlaytestMenus(*scene, world, nullptr);
        manager->moveTaskToBack = [this] { ++sentToBack; };
    }

    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine->Frame(1.0f / 60.0f);
    }
    void PressBack() {
        engine->GetInput().OnKey("escape", true);
        Frames(1.0f / 60.0f);
        engine->GetInput().OnKey("escape", false);
        Frames(1.0f / 60.0f);
    }
    std::vector<std::string> Stack() const { return manager->ScreenNames(); }
    static bool Shown(const eng::Ref<eng::ui::Button>& button) {
        const eng::ui::Button* b = button.Get();
        return b && b->GetObject().ActiveSelf();
    }
};

TEST_F(PlaytestScreensTest, TheStackStartsAtTheStartMenuAndNeverEmptiesOnAPop) {
    Frames(0.1f);
    EXPECT_EQ(Stack(), std::vector<std::string>{"REMenuMain2"});
    REIMenu* hud = manager->reMenuPlay.Get();
    manager->PushMenu(hud);
    manager->PushMenu(hud); // already on top: nothing happens
    EXPECT_EQ(Stack(), (std::vector<std::string>{"REMenuMain2", "REMenuPlay"}));
    EXPECT_TRUE(hud->IsPanelShowing());
    manager->PopMenu(true, true);
    manager->PopMenu(true, true); // the last screen: the application steps aside, the start menu waits
    EXPECT_EQ(sentToBack, 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"REMenuMain2"});
    EXPECT_TRUE(manager->reMenuMain2->IsPanelShowing());

    // Play again from the death menu: the stack cleared unseen, then only the HUD.
    manager->ClearToMainMenu(false);
    EXPECT_TRUE(Stack().empty());
    PressBack(); // an empty stack ignores the key
    EXPECT_TRUE(Stack().empty());
    game.CoinsCollectedOnRun = 23; // the last run's
    manager->PlayGame();
    EXPECT_EQ(Stack(), std::vector<std::string>{"REMenuPlay"});
    EXPECT_EQ(game.CoinsCollectedOnRun, 0);
}

TEST_F(PlaytestScreensTest, QuittingFromTheStartMenuStepsAsideAndComesBackWithTheLoadingBar) {
    REMenuMain::ShownMenuBefore = false;
    Frames(0.1f);
    REMenuMain2& start = *manager->reMenuMain2.Get();
    PressBack(); // ignored while the loading bar is up
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    Frames(10.5f); // a device that tells no memory loads as a weak one: 10 seconds
    EXPECT_FALSE(start.Preloader->ActiveSelf());
    PressBack();
    Frames(0.5f);
    ASSERT_TRUE(WFMsgBox::IsShowingDialog());
    EXPECT_EQ(WFMsgBox::Instance()->CurrentMessage()->Title,
              "ARE YOU SURE?"); // the box shows titles in capitals
    PressBack();                // back answers the question No and does not ask it again
    Frames(0.5f);
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    EXPECT_EQ(sentToBack, 0);
    PressBack();
    Frames(0.5f);
    ASSERT_TRUE(WFMsgBox::IsShowingDialog());
    WFMsgBox::Instance()->ButtonYesOnClick();
    Frames(0.5f);
    EXPECT_EQ(sentToBack, 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"REMenuMain2"});
    EXPECT_TRUE(start.IsPanelShowing());
    EXPECT_TRUE(start.Preloader->ActiveSelf()); // the loading bar again after a quit
}

// The tap to play starts the start tile's closing sequence and the character's exit.
TEST_F(PlaytestScreensTest, TapToPlayPlaysTheStartTilesSequence) {
    REMenuMain::ShownMenuBefore = true;
    Frames(0.1f);
    REMenuMain2& start = *manager->reMenuMain2.Get();
    eng::Object& tile = scene->CreateObject("StartTile");
    eng::Object& model = scene->CreateObject("Model", &tile);
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "StartSequenceEnd";
    clip->length = 3.0f;
    eng::ClipPlayer& sequence = model.AddComponent<eng::ClipPlayer>(eng::ClipSet{{clip}});
    sequence.FindState("StartSequenceEnd")->loop = false;
    start.startTile = tile;
    EXPECT_FALSE(sequence.IsPlaying());
    start.TapToPlayOnClick();
    Frames(0.1f);
    EXPECT_TRUE(sequence.IsPlaying("StartSequenceEnd"));
    EXPECT_FALSE(Shown(start.TapToPlay));
    EXPECT_FALSE(Shown(start.Settings));
    EXPECT_FALSE(start.canIdle);
    eng::ui::Image& fade = *start.fadePanel.Get();
    EXPECT_TRUE(fade.GetObject().ActiveSelf());
    EXPECT_EQ(fade.color, eng::PackRgba(255, 255, 255, 0));

    // The editor's window is landscape: the interface keeps a portrait column, the fade covers
    // the whole window.
    eng::Object* canvasObject = scene->Find("PlaytestCanvas");
    ASSERT_NE(canvasObject, nullptr);
    canvasObject->GetComponent<eng::ui::Canvas>()->Layout(eng::Vec2(1280.0f, 800.0f));
    const eng::ui::Rect covered = fade.GetObject().GetComponent<eng::ui::RectTransform>()->ScreenRect();
    EXPECT_LE(covered.min.x, 0.0f);
    EXPECT_LE(covered.min.y, 0.0f);
    EXPECT_GE(covered.Max().x, 1280.0f);
    EXPECT_GE(covered.Max().y, 800.0f);

    // The tile's sequence, then white, the run started under it, and the white fading away.
    Frames(3.0f);
    EXPECT_EQ(fade.color, eng::PackRgba(255, 255, 255, 255));
    ASSERT_FALSE(Stack().empty());
    EXPECT_EQ(Stack().back(), "REMenuPlay");
    Frames(2.2f);
    EXPECT_FALSE(fade.GetObject().ActiveSelf());
}

TEST_F(PlaytestScreensTest, PauseIsRefusedUnderTheRevivePromptAndUnderADialog) {
    Frames(0.1f);
    SaveData::SetRevived(true); // a player who has revived before is offered the prompt
    manager->OpenResurrectionMenu();
    ASSERT_EQ(Stack().back(), "REMenuResurrection");
    manager->DisplayPauseMenu();
    EXPECT_EQ(Stack().back(), "REMenuResurrection");

    manager->ClearToMainMenu(false);
    manager->PushMenu(manager->reMenuPlay.Get());
    WFMsgBox::Show("Title", "Open", WFMsgBoxType::OK);
    Frames(0.1f);
    ASSERT_TRUE(WFMsgBox::IsShowingDialog());
    manager->DisplayPauseMenu();
    EXPECT_EQ(Stack().back(), "REMenuPlay");
}

TEST_F(PlaytestScreensTest, TheRevivePromptEndsItsCountdownSoundOnceUnderADialogAndOnceAsItCloses) {
    // The sound player and bank as the game has them, each clip a short tone.
    RecordingAudioHooks hooks;
    eng::Object& speaker = scene->CreateObject("AudioManager");
    eng::AudioSource& music = speaker.AddComponent<eng::AudioSource>(engine->Audio());
    speaker.AddComponent<eng::AudioSource>(engine->Audio());
    speaker.AddComponent<AudioManager>(game, &hooks).SetMusicSource(&music);
    speaker.AddComponent<GameAudioController>(ToneClips(), &music, &hooks);
    Frames(0.1f);
    const auto completes = [this] {
        int n = 0;
        for (const eng::PlayedSound& p : engine->Audio().TakePlayed())
            n += p.clip == "revive_complete" ? 1 : 0;
        return n;
    };
    SaveData::SetRevived(true);
    manager->OpenResurrectionMenu();
    Frames(0.5f);
    EXPECT_EQ(completes(), 0);
    WFMsgBox::Show("Title", "Open", WFMsgBoxType::OK);
    Frames(0.5f);
    EXPECT_EQ(completes(), 1) << "as the box opens, not on every frame it stays";
    WFMsgBox::CloseOpenMessageBox();
    Frames(0.1f);
    manager->reMenuResurrection->ButtonFreeReviveOnClick();
    Frames(0.1f);
    ASSERT_NE(Stack().back(), "REMenuResurrection");
    EXPECT_EQ(completes(), 1) << "the revive and the pop's hide end the sound together";
}

TEST_F(PlaytestScreensTest, ResumingAlwaysBringsThePauseButtonBack) {
    // A short run with the lessons done: the countdown offers no boosts, and the pause button
    // still returns.
    SaveData::SetCompletedTutorial(true);
    Frames(0.1f);
    manager->ClearToMainMenu(false);
    game.GameState = GameState::Playing;
    game.DistanceThisRun = 10;
    manager->PushMenu(manager->reMenuPlay.Get());
    REMenuPlay& hud = *manager->reMenuPlay.Get();
    manager->DisplayPauseMenu();
    ASSERT_EQ(Stack().back(), "REMenuPause");
    EXPECT_EQ(game.GameState, GameState::Pause);
    PressBack(); // the back key resumes as the resume button does
    Frames(0.3f);
    EXPECT_EQ(Stack().back(), "REMenuPlay");
    EXPECT_FALSE(Shown(hud.PauseButton)); // counting down
    EXPECT_EQ(game.GameState, GameState::Pause);
    Frames(2.2f);
    EXPECT_EQ(game.GameState, GameState::Playing);
    EXPECT_TRUE(Shown(hud.PauseButton));
}

TEST_F(PlaytestScreensTest, TheDeathMenuCountsTheCoinsUpAndBanksThemOnlyWhenTheRunDidNot) {
    Frames(0.1f);
    SaveData::SetCoins(100);
    REMenuDeath& death = *manager->reMenuDeath.Get();
    bool paidOut = true;
    death.runPaidOut = [&paidOut] { return paidOut; };
    game.CoinsCollectedOnRun = 10;
    manager->ClearToMainMenu(false);
    manager->DisplayLevelEndMenu();
    Frames(3.0f);
    EXPECT_EQ(SaveData::Coins(), 100); // the run's own end paid them already
    EXPECT_EQ(death.CoinsValue->Value(), "10");
    EXPECT_TRUE(game.HasSeenDeathScreenThisRun);

    // A run that ended without paying (nothing of the game's reached it): banked once.
    paidOut = false;
    game.HasSeenDeathScreenThisRun = false;
    manager->ClearToMainMenu(false);
    manager->DisplayLevelEndMenu();
    Frames(3.0f);
    EXPECT_EQ(SaveData::Coins(), 110);
    manager->ClearToMainMenu(false);
    manager->DisplayLevelEndMenu(); // shown again in the same run: no second payment
    Frames(3.0f);
    EXPECT_EQ(SaveData::Coins(), 110);
    EXPECT_EQ(death.CoinsValue->Value(), "10");
}

// The run tells its kills to the game's HUD alone: the play-test HUD's shooting and boss
// panels follow the counts themselves while they are up.
TEST_F(PlaytestScreensTest, TheShootingAndBossPanelsFollowTheKills) {
    Frames(0.1f);
    REMenuPlay& hud = *manager->reMenuPlay.Get();
    manager->PushMenu(&hud);
    hud.StartShootingMode({12.0f, 6.0f, 2.0f});
    game.inShootingPortal = true;
    game.SetCurrentShootingModeKills(3);
    Frames(0.1f);
    EXPECT_EQ(hud.shootingModeCurrentTime->Value(), "3<size=50%>kills");
    game.portalCutsceneActive = true; // the way out: the count stays as it was
    game.SetCurrentShootingModeKills(0);
    Frames(0.1f);
    EXPECT_EQ(hud.shootingModeCurrentTime->Value(), "3<size=50%>kills");
    hud.EndShootingMode();

    game.SetEnemiesKilledThisRun(4);
    Frames(0.1f);
    EXPECT_EQ(hud.bossGruntsKilledText->Value(), "0") << "as the HUD showed it; no fight yet";
    hud.SetBossFightStarted();
    game.SetEnemiesKilledThisRun(1234);
    Frames(0.1f);
    EXPECT_EQ(hud.bossGruntsKilledText->Value(), "1,234");
    hud.HideBossFightUI(false);
    game.SetEnemiesKilledThisRun(5);
    Frames(0.1f);
    EXPECT_EQ(hud.bossGruntsKilledText->Value(), "1,234") << "read only while the fight's panel is up";
}

// A boss fight or a section that goes on under the pause menu keeps its panel, in place of the
// ordinary one, when the HUD shows again; once over, the ordinary panel is back.
TEST_F(PlaytestScreensTest, AFightOrSectionGoingOnUnderAPauseKeepsItsPanel) {
    Frames(0.1f);
    REMenuPlay& hud = *manager->reMenuPlay.Get();
    manager->PushMenu(&hud);
    const auto shown = [](const eng::Ref<eng::Object>& holder) {
        const eng::Object* o = holder.Get();
        return o && o->ActiveSelf();
    };
    const auto pauseAndComeBack = [&] {
        manager->PushMenu(manager->reMenuPause.Get());
        manager->PopMenu(true, true);
    };

    game.InBossFight = true;
    hud.SetBossFightStarted();
    pauseAndComeBack();
    EXPECT_TRUE(shown(hud.bossFightHolder));
    EXPECT_FALSE(shown(hud.normalRunHolder));
    game.InBossFight = false; // the fight ended while the screen was away
    pauseAndComeBack();
    EXPECT_FALSE(shown(hud.bossFightHolder));
    EXPECT_TRUE(shown(hud.normalRunHolder));

    struct Section {
        bool GameData::*flag;
        void (REMenuPlay::*start)(const std::vector<float>&);
        eng::Ref<eng::Object> REMenuPlay::*holder;
    };
    for (const Section& section :
         {Section{&GameData::inRacingPortal, &REMenuPlay::StartRaceMode, &REMenuPlay::raceModeHolder},
          Section{&GameData::inShootingPortal, &REMenuPlay::StartShootingMode,
                  &REMenuPlay::shootingModeHolder}}) {
        game.*section.flag = true;
        (hud.*section.start)({10.0f, 20.0f, 30.0f});
        pauseAndComeBack();
        EXPECT_TRUE(shown(hud.*section.holder));
        EXPECT_FALSE(shown(hud.normalRunHolder)) << "the two cards would lie on each other";
        game.*section.flag = false; // left without its end being told (the run ended in it)
        pauseAndComeBack();
        EXPECT_FALSE(shown(hud.*section.holder));
        EXPECT_TRUE(shown(hud.normalRunHolder));
    }
}

// The start menu's character may be given any of the three idle moves and the exit: the
// characters' own controller with the triggers it lacks.
TEST(PlaytestIdleController, HasATriggerForEachIdleMoveAndTheExit) {
    eng::EngineConfig config;
    config.assetRoot = FQ_ASSETS_DIR;
    eng::Engine engine(std::move(config));
    MenuWorld world;
    world.engine = &engine;
    const std::shared_ptr<const eng::AnimatorController> controller = playtest::IdleController(world);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(playtest::IdleController(world), controller) << "made once";
    engine.Scenes().Register("Empty", [](eng::Scene&) {});
    eng::Scene& scene = *engine.Scenes().LoadNow("Empty");
    eng::Animator& animator = scene.CreateObject("Character").AddComponent<eng::Animator>(controller);
    for (const char* trigger : {"Idle1", "Idle2", "Idle3", "Exit"})
        EXPECT_TRUE(animator.HasParameter(trigger)) << trigger;
    animator.Evaluate(0.1f);
    animator.SetTrigger("Idle3");
    animator.Evaluate(0.5f);
    EXPECT_TRUE(animator.IsInState("Idle3"));
}

} // namespace
} // namespace fq::test
