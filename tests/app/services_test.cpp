// The app's services: the banner rule of advert creation, the memory reading, the saved values'
// hooks into the sound bank and the run HUD, and clearing all data inside one running game,
// which starts again at the preloader with every value at its default.
#include "app/application.h"
#include "app/services/advert_creation.h"
#include "app/services/device_memory.h"
#include "app/services/game_services.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hud/menu_play.h"
#include "platform/local_adverts.h"
#include "platform/local_game_services.h"
#include "platform/temp_folder.h"
#include "run/controller/cs_hobbin.h"
#include "services/platform/file_secret_store.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_game_services.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace fq {
namespace {

// The two sizes sit on either side of the limit, so a comparison that is off by one fails: 2499
// must lose the banners and 2500 must keep them.
TEST(AdvertCreation, DevicesUnder2500MbGetNoBannersAndTheirOwnUnits) {
    for (const auto& [memory, banners] : {std::pair{2499, false}, std::pair{2500, true}}) {
        LocalAdverts network;
        WFAdMobInterface adverts(network);
        CreateAdMob(adverts, memory, {});
        EXPECT_EQ(adverts.Settings().useBannerAdverts, banners) << memory;
        EXPECT_EQ(adverts.CreationStatus(), WFAdMobCreationStatus::InProgress) << memory;
        // Creation finishes only through ticks: the status is still in progress right after
        // CreateAdMob, and these 100 ticks of 0.05 give it five simulated seconds.
        for (int frame = 0; frame < 100; ++frame)
            adverts.Tick(0.05f);
        ASSERT_EQ(adverts.CreationStatus(), WFAdMobCreationStatus::Created) << memory;
        // Comparing with !banners checks both tiers in one line. At 2499 the banner unit must be
        // empty and the other two must be the low-memory keys; at 2500 each of the three must be
        // the opposite.
        EXPECT_EQ(network.Unit(AdvertKind::Banner).empty(), !banners) << memory;
        EXPECT_EQ(network.Unit(AdvertKind::Rewarded) == kLowMemoryRewardedKey, !banners) << memory;
        EXPECT_EQ(network.Unit(AdvertKind::Interstitial) == kLowMemoryInterstitialKey, !banners) << memory;
    }
}

TEST(DeviceMemory, ReadsMemTotalAndPrefersTheReportedValue) {
    // The reading is in whole megabytes of 1024 kB: 2253824 / 1024 = 2201. The MemFree line in
    // front shows that the value is found by its label and not by its place.
    EXPECT_EQ(MemTotalMb("MemFree: 10 kB\nMemTotal:        2253824 kB\n"), 2201);
    EXPECT_EQ(MemTotalMb("nothing here"), 0);
    // A reported value comes back unchanged, while 0 counts as not reported and falls back to a
    // reading of the machine. That reading differs from host to host, so it need only be positive.
    EXPECT_EQ(DeviceMemoryMb(1234), 1234);
    EXPECT_GT(DeviceMemoryMb(0), 0);
}

// Start may be called again after changing memoryMb or assetRoot, and the new game then runs over
// the same data folder. The folder is declared before the app so that it is destroyed after it,
// and the game never outlives its files.
struct AppTest : ::testing::Test {
    platformtest::TempFolder folder;
    std::unique_ptr<Application> app;
    int memoryMb = 4096;
    std::string assetRoot; // the built assets, for tests that need the sounds; empty: none

    void SetUp() override { Start(); }
    void Start() {
        // Ends the old game before the new one is made. The assignment below would destroy it only
        // after Create had returned, with two games alive over one folder.
        app.reset();
        AppOptions options;
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        options.seed = 5;
        options.memoryMb = memoryMb;
        options.assetRoot = assetRoot;
        std::string error;
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
    }
    std::string Active() const {
        // There may be no active scene yet. The empty name then lets RunUntil go on polling.
        eng::Scene* scene = app->Engine().Scenes().Active();
        return scene ? scene->Name() : "";
    }
    // Runs until `scene` is active and has had its first frame.
    bool RunUntil(const std::string& scene, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            // The scene must be active both before and after the same frame. If it becomes active
            // during frame 10, that frame does not count and frame 11 returns true; a scene left
            // again during its frame does not count either.
            const bool there = Active() == scene;
            app->Frame(1.0f / 60.0f);
            if (there && Active() == scene)
                return true;
        }
        return false;
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            app->Frame(1.0f / 60.0f);
    }
};

TEST_F(AppTest, BothDeviceTiersReachTheMainSceneAndOnlyTheLowOneGoesWithoutBanners) {
    // One size on each side of the banner limit. Start replaces the game that SetUp made, since
    // the memory size is read only when the options are filled.
    for (const int memory : {4096, 2000}) {
        SCOPED_TRACE(memory);
        memoryMb = memory;
        Start();
        ASSERT_TRUE(RunUntil("main"));
        EXPECT_EQ(app->Services().Adverts().Settings().useBannerAdverts, memory >= kBannerMemoryMb);
    }
}

// The end-of-run screen puts the camera at the run controller's main-menu preset: the scene sets
// it to where the hub films from, not the origin at the ground (a gate on bare grass).
TEST_F(AppTest, TheRunControllersMenuPresetIsTheHubsCameraPlace) {
    ASSERT_TRUE(RunUntil("main"));
    eng::Scene* scene = app->Engine().Scenes().Active();
    csHobbin* controller = scene->FindComponent<csHobbin>(true);
    ASSERT_NE(controller, nullptr);
    eng::Object* camera = controller->mainCamObject.Get();
    ASSERT_NE(camera, nullptr);
    // Moves the camera away first, so that the comparison cannot pass just because the camera
    // already stood at the hub's place.
    camera->SetPosition(eng::Vec3(5.0f, 5.0f, 5.0f));
    controller->ApplyInstantCameraTransform(controller->MenuCamTransforms.MainMenu, false);
    const eng::Vec3 at = camera->Position();
    const eng::Vec3 hub = CutsceneCameraTransform::MainMenu.CamPosition;
    EXPECT_NEAR(at.x, hub.x, 1e-4f);
    EXPECT_NEAR(at.y, hub.y, 1e-4f);
    EXPECT_NEAR(at.z, hub.z, 1e-4f);
}

// The advert network moves on once a frame: a rewarded video in the running game lasts its
// three seconds.
TEST_F(AppTest, ARewardedVideoPlaysItsWholeLength) {
    ASSERT_TRUE(RunUntil("main"));
    WFAdMobInterface& adverts = app->Services().Adverts();
    // The main scene can be active before the adverts are created, so this waits up to 600 frames,
    // ten simulated seconds, before a video is shown.
    for (int frame = 0; frame < 600 && adverts.CreationStatus() != WFAdMobCreationStatus::Created; ++frame)
        app->Frame(1.0f / 60.0f);
    ASSERT_EQ(adverts.CreationStatus(), WFAdMobCreationStatus::Created);
    bool rewarded = false;
    adverts.Rewarded().Show(
        "revive", [&] { rewarded = true; }, [] {});
    // The two steps straddle the end of the video: at 2.5 seconds the reward must still be out,
    // and at 4 seconds it must have been given.
    Step(2.5f);
    EXPECT_FALSE(rewarded) << "over too soon";
    Step(1.5f);
    EXPECT_TRUE(rewarded);
}

// The saved balances and the ammunition reserve reach the main scene's sound bank and run HUD.
TEST_F(AppTest, SpendingPlaysItsSoundAndTheAmmoTextFollowsTheReserve) {
    // SetUp has already started a game without assets, so the path takes effect only through a
    // second start.
    assetRoot = FQ_ASSETS_DIR;
    Start();
    ASSERT_TRUE(RunUntil("main"));
    Step(0.5f);
    eng::AudioDevice& audio = app->Engine().Audio();
    auto played = [&audio] {
        std::vector<std::string> names;
        for (const eng::PlayedSound& p : audio.TakePlayed())
            names.push_back(p.clip);
        return names;
    };
    // Raises each balance above what its case spends (100 against 40, 10 against 3, 10 against 2),
    // so that no case goes below zero.
    SaveData::SetCoins(SaveData::Coins() + 100);
    SaveData::SetGems(SaveData::Gems() + 10);
    SaveData::SetEventTokens(SaveData::EventTokens() + 10);
    // Discards what has sounded so far; the first case would otherwise find those clips in its
    // list too.
    played();
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas call static functions and
        // capture nothing.
        void (*spend)();
        const char* sound;
    };
    const Case cases[] = {
        {"coins", [] { SaveData::SetCoins(SaveData::Coins() - 40); }, "menu_spend_coin"},
        {"gems", [] { SaveData::SetGems(SaveData::Gems() - 3); }, "menu_spend_gem"},
        {"event tokens", [] { SaveData::SetEventTokens(SaveData::EventTokens() - 2); }, "menu_spend_gem"},
    };
    // No frame runs between the spending and the check, so the sound must be requested within the
    // setter itself. Comparing the whole list also catches a sound played twice.
    for (const Case& c : cases) {
        c.spend();
        EXPECT_EQ(played(), std::vector<std::string>{c.sound}) << c.what;
    }
    // A higher balance is no spending.
    SaveData::SetCoins(SaveData::Coins() + 5);
    EXPECT_TRUE(played().empty());

    const MenuPlay* hud = NMenuManager::Manager() ? NMenuManager::Manager()->menuPlay.Get() : nullptr;
    ASSERT_NE(hud, nullptr);
    // The saved ammunition counts the clip and the reserve together. With 12 in the clip, 49 is
    // saved and the text must read 12, the size tag, then /37.
    const int clip = app->Services().Game().CurrentGunAmmoInClip();
    SaveData::SetAmmo(clip + 37);
    ASSERT_TRUE(hud->ammoClipCapacityText);
    EXPECT_EQ(hud->ammoClipCapacityText->Value(), fmt::format("{}<size=50%>/{}", clip, 37));
}

TEST_F(AppTest, DeletingAllDataStartsAgainAtThePreloaderWithEveryValueAtItsDefault) {
    ASSERT_TRUE(RunUntil("main"));
    GameServices& services = app->Services();
    // The expected values are taken after the first start-up, not written as constants, so
    // whatever a start-up itself changes is included on both sides of the comparison.
    const int coins = SaveData::Coins(), opens = SaveData::GameOpens(),
              stage = SaveData::OnboardingStageInt();
    const int xp = services.XP().XP();

    // Moves each value away from its reference; a reset that did nothing would otherwise pass.
    SaveData::SetCoins(coins + 500);
    SaveData::SetGameOpens(opens + 3);
    SaveData::SetOnboardingStageInt(stage + 2);
    SaveData::SetVelmontAccessToken("secret-token");
    services.XP().SetXP(xp + 40);
    bool signedIn = false;
    services.GameServicesWrapper().SignIn(
        true, [&](GameServicesSignedIn s) { signedIn = s == GameServicesSignedIn::SignedIn; });
    // The sign-in answers through its callback, which is given one frame to arrive. The
    // achievement below is unlocked only once signed in.
    app->Frame(1.0f / 60.0f);
    ASSERT_TRUE(signedIn);
    ASSERT_TRUE(services.GameServicesWrapper().UnlockAchievement(fq::Achievements()[0]));
    // Puts the values and the secret on disk, so that the later check for a missing file proves a
    // deletion.
    SaveData::SaveAll();
    ASSERT_TRUE(std::filesystem::exists(services.Secrets().File()));

    // The same Application and GameServices go on through the reset: the reference taken above is
    // still used afterwards, and only the scenes start again.
    services.DeleteAllData();
    EXPECT_TRUE(RunUntil("preloader", 5));
    EXPECT_TRUE(RunUntil("main"));

    EXPECT_EQ(SaveData::Coins(), coins);
    EXPECT_EQ(SaveData::GameOpens(), opens);
    EXPECT_EQ(SaveData::OnboardingStageInt(), stage);
    EXPECT_EQ(SaveData::VelmontAccessToken(), "");
    EXPECT_EQ(services.XP().XP(), xp);
    EXPECT_FALSE(std::filesystem::exists(services.Secrets().File()));
    EXPECT_TRUE(services.GameServicesPlatform().Achievements().empty());
    // A balance equal to the default is not enough: the key itself must be gone from the store,
    // and the second start-up must not have written it back.
    EXPECT_FALSE(app->Prefs().HasKey("Coins"));

    // The game plays on: adverts were created again by the second start-up.
    EXPECT_GE(services.AdvertCreations(), 2);
}

} // namespace
} // namespace fq
