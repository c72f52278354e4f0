// The hub's hand-off into the sky dive and back, in the whole game, headless: an event race
// won, which pays the gold parachute over the result, and an event race abandoned offline, which
// goes back to the hub with no event; neither starts a run.
#include "app/application.h"
#include "app/services/game_services.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main.h"
#include "online/events/menu_event_complete.h"
#include "online/skydive/skydive_manager.h"
#include "platform/temp_folder.h"
#include "run/controller/cs_hobbin.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/items/parachute_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fq {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct HubDiveTest : ::testing::Test {
    platformtest::TempFolder folder;
    std::unique_ptr<Application> app;

    void SetUp() override {
        AppOptions options;
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        options.seed = 7;
        options.assetRoot = FQ_ASSETS_DIR;
        std::string error;
        MenuMain::ShownMenuBefore = false;
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        SaveData::SetPlayedBefore(true);
        SaveData::SetCompletedTutorial(true);
        SaveData::SetOnboardingStageInt(14);
        for (int i = 0; i < 600 && !NMenuManager::Manager(); ++i)
            app->Frame(kFrame);
        ASSERT_NE(NMenuManager::Manager(), nullptr);
        Step(3.5f);
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            app->Frame(kFrame);
    }
    GameData& Game() { return app->Services().Game(); }
    NMenuManager& Manager() { return *NMenuManager::Manager(); }
    // The lobby's end: the race starts from the hub at once.
    void EnterRace() {
        Game().EventType = GameData::EventTypeEnum::SkyDiving;
        Manager().ClearToMainMenu(true, true);
        for (int i = 0; i < 600 && !Game().IsInSkyDiving; ++i)
            app->Frame(kFrame);
        ASSERT_TRUE(Game().IsInSkyDiving);
        ASSERT_NE(SkydiveManager::Instance(), nullptr);
        EXPECT_TRUE(SkydiveManager::Instance()->IsEventRace());
    }
    bool OnStack(const char* screen) {
        const std::vector<std::string> names = Manager().ScreenNames();
        return std::find(names.begin(), names.end(), screen) != names.end();
    }
};

TEST_F(HubDiveTest, ARaceWonPaysTheGoldParachuteOverTheResult) {
    ParachuteRecord* gold = app->Services().Parachutes().GetDataForID(10);
    ASSERT_NE(gold, nullptr);
    ASSERT_FALSE(gold->IsUnlocked());
    const int runs = SaveData::RunsStarted();
    EnterRace();
    Step(4.5f);                                        // past "GO!"
    SkydiveManager::Instance()->DeployGliderOnClick(); // the player first over the line
    for (int i = 0; i < 1200 && Game().IsInSkyDiving; ++i)
        app->Frame(kFrame);
    Step(1.5f);
    EXPECT_FALSE(Game().IsInSkyDiving);
    EXPECT_FALSE(Game().DidFailSkyDiving);
    EXPECT_EQ(MenuEventComplete::playerFinishPosition, 1);
    EXPECT_TRUE(gold->IsUnlocked());
    ASSERT_FALSE(Manager().ScreenNames().empty());
    EXPECT_EQ(Manager().ScreenNames().back(), "MenuParachuteUnlocked") << "the prize shows first";
    EXPECT_EQ(app->Engine().Scenes().Active()->Name(), "main");
    EXPECT_EQ(SaveData::RunsStarted(), runs) << "a race is not followed by a run";
}

TEST_F(HubDiveTest, ARaceAbandonedOfflineGoesBackToTheHubWithNoEvent) {
    const int runs = SaveData::RunsStarted();
    EnterRace();
    Step(1.0f);
    app->Http().SetNetworkEnabled(false);
    for (int i = 0; i < 600 && Game().IsInSkyDiving; ++i)
        app->Frame(kFrame);
    Step(1.5f);
    EXPECT_FALSE(Game().IsInSkyDiving);
    EXPECT_TRUE(Game().DidFailSkyDiving);
    EXPECT_EQ(Game().EventType, GameData::EventTypeEnum::None);
    EXPECT_TRUE(OnStack("MenuMain2New"));
    EXPECT_EQ(SaveData::RunsStarted(), runs);
    EXPECT_EQ(app->Engine().Scenes().Get("SkyDiving"), nullptr) << "the dive's scene is unloaded";
}

// While the dive films with its own cameras and takes its own touches, the main scene's camera,
// its interface's camera and its screens' touches are off; when the dive is over they come back
// and the main music plays again.
TEST_F(HubDiveTest, TheMainScenesCamerasRestDuringTheDiveAndTheMainMusicFollowsIt) {
    ASSERT_TRUE(Manager().systemControl);
    csHobbin& run = *Manager().systemControl;
    ASSERT_TRUE(run.mainCamObject && run.uiCamObject && Manager().eventSystem);
    const auto on = [](const eng::Ref<eng::Object>& object) { return object->ActiveSelf(); };
    EnterRace();
    Step(1.0f);
    EXPECT_FALSE(on(run.mainCamObject));
    EXPECT_FALSE(on(run.uiCamObject));
    EXPECT_FALSE(on(Manager().eventSystem));
    ASSERT_NE(GameAudioController::audioSrc(), nullptr);
    EXPECT_FALSE(GameAudioController::audioSrc()->IsPlaying());

    app->Http().SetNetworkEnabled(false); // the race is abandoned
    for (int i = 0; i < 600 && Game().IsInSkyDiving; ++i)
        app->Frame(kFrame);
    Step(1.5f);
    EXPECT_TRUE(on(run.mainCamObject));
    EXPECT_TRUE(on(run.uiCamObject));
    EXPECT_TRUE(on(Manager().eventSystem));
    EXPECT_TRUE(GameAudioController::audioSrc()->IsPlaying());
}

} // namespace
} // namespace fq
