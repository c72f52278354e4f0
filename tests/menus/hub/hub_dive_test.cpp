// The hub's hand-off into the sky dive and back, in the whole game, headless: an event race
// won, which pays the gold parachute over the result, and an event race abandoned offline, which
// goes back to the hub with no event; neither starts a run. An intro dive that crashes still
// starts its run, which ends under the white once it has loaded.
#include "app/application.h"
#include "app/services/game_services.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main.h"
#include "menus/hub/menu_main2_new.h"
#include "online/events/menu_event_complete.h"
#include "online/skydive/skydive_manager.h"
#include "platform/local_analytics.h"
#include "platform/temp_folder.h"
#include "progression/rewards/menu_item_unlocked.h"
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
    // Page views of `page` since the last clear.
    int PageViews(const std::string& page) {
        int count = 0;
        for (const AnalyticsRecord& record : app->Services().Analytics().Recent())
            for (const AnalyticsParam& param : record.params)
                if (const auto* text = std::get_if<std::string>(&param.value))
                    count += record.name == "screen_view" && *text == page;
        return count;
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
    app->Services().Analytics().ClearRecent();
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
    EXPECT_LT(Manager().menuMain2New->lobbyInviteWaitTime, 2.0f)
        << "the invitation's wait starts again when the race ends";
    EXPECT_EQ(PageViews("EventHubSkyDivingEndOfLevel"), 0) << "the result waits under the prize";

    Manager().itemsUnlockedQueue.clear(); // the first items' popups, seen long ago
    MenuParachuteUnlocked& prize = *Manager().menuParachuteUnlocked;
    for (int i = 0; i < 600 && !prize.closeButton->GetObject().ActiveInHierarchy(); ++i)
        app->Frame(kFrame);
    prize.closeButton->Click();
    Step(0.5f);
    EXPECT_EQ(Manager().ScreenNames().back(), "MenuEventComplete");
    EXPECT_EQ(PageViews("EventHubSkyDivingEndOfLevel"), 1) << "the result is shown once";
}

TEST_F(HubDiveTest, ARaceAbandonedOfflineGoesBackToTheHubWithNoEvent) {
    const int runs = SaveData::RunsStarted();
    ASSERT_TRUE(Manager().menuMain2New->playerObject);
    const eng::Vec3 spot = Manager().menuMain2New->playerObject->LocalPosition();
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
    ASSERT_TRUE(Manager().menuMain2New->playerObject);
    EXPECT_LT(glm::length(Manager().menuMain2New->playerObject->LocalPosition() - spot), 0.01f)
        << "the character stands on its tile again";
}

// A crashed intro dive starts its run all the same; the run is sent to its end half a second
// after its first cell has loaded, still under the white, and only once.
TEST_F(HubDiveTest, ACrashedIntroDivesRunEndsHalfASecondAfterItHasLoaded) {
    SaveData::SetNumberOfRuns(3);
    Game().SavedNumberOfRuns = 3;
    Manager().menuMain2New->playButton->Click();
    for (int i = 0; i < 600 && !Game().IsInSkyDiving; ++i)
        app->Frame(kFrame);
    ASSERT_TRUE(Game().IsInSkyDiving);
    for (int i = 0; i < 60 * 60 && Game().IsInSkyDiving; ++i) // left alone, the diver crashes
        app->Frame(kFrame);
    ASSERT_FALSE(Game().IsInSkyDiving);
    ASSERT_TRUE(Game().DidFailSkyDiving);
    app->Services().Analytics().ClearRecent();
    for (int i = 0; i < 600 && !Game().LevelLoaded; ++i)
        app->Frame(kFrame);
    ASSERT_TRUE(Game().LevelLoaded);
    Step(0.4f);
    EXPECT_EQ(Game().GameState, GameState::Playing) << "the run waits half a second under the white";
    Step(0.2f);
    EXPECT_EQ(Game().GameState, GameState::Death);
    EXPECT_EQ(SaveData::NumberOfRuns(), 4);
    int deaths = 0;
    for (const AnalyticsRecord& record : app->Services().Analytics().Recent())
        deaths += record.name == "Death";
    EXPECT_EQ(deaths, 1);
    Step(1.0f);
    EXPECT_FALSE(Manager().menuMain2New->fadePanel->GetObject().ActiveSelf());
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
