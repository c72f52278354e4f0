// Start-up through the engine at a fixed frame time of 1/32 second (exact in binary, so the
// step timers land on whole frames): device tiers, the bar's ranges, the service and consent
// waits, and the consent gate in front of the game's scene.
#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "platform/local_analytics.h"
#include "platform/local_consent.h"
#include "platform/local_remote_values.h"
#include "platform/native_utilities.h"
#include "platform/temp_folder.h"
#include "services/platform/attribution_instance.h"
#include "services/platform/gdpr_consent.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "services/preloader/load_game.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

constexpr float kFrame = 1.0f / 32.0f;

struct MemoryHooks final : GameDataHooks {
    // Well above the 2200 MB limit of the lowest device tier, so a test that doesn't choose a
    // value runs as an ordinary device.
    int memory = 4096;
    int DeviceMemoryMb() override { return memory; }
};

struct NoRemoteData final : WFRemoteConfigDataBase {
    const std::vector<std::string>& ConfigKeys() const override { return keys; }
    const std::map<std::string, RemoteConfigDefault>& ConfigDefaults() const override { return defaults; }
    void ReloadData() override {}
    std::vector<std::string> keys;
    std::map<std::string, RemoteConfigDefault> defaults;
};

// The order of the members matters, as later ones are built from earlier ones: the folder before
// the analytics, the engine before the wrapper that takes its clock, and `platform` and `gdpr`
// before `consent`.
struct LoadGameTest : ::testing::Test {
    platformtest::TempFolder folder;
    eng::MemoryKeyValueStore prefs;
    eng::Engine engine;
    MemoryHooks hooks;
    GameData gameData{&hooks};
    LocalAnalytics analytics{folder.path};
    LocalRemoteValues remoteValues{folder.path / "remote_config.json"};
    WFFirebaseInterface firebase{{analytics, remoteValues, prefs, engine.GetClock(), engine.random}};
    NoRemoteData remoteData;
    GDPRConsent gdpr{prefs};
    LocalConsent platform{prefs};
    WFConsentManagement consent{platform, gdpr};
    LocalAttribution tracker{&analytics};
    AttributionInstance attribution{tracker, gdpr};
    // The listener's subscription is kept here and not in the loader, so it is still active after
    // the preloader's scene has gone.
    eng::Subscription dismissed;
    int advertCreations = 0;
    bool tickFirebase = true;
    bool loadEditor = false;
    LoadGame* loader = nullptr;

    LoadGameTest() { SaveData::Init(prefs); }
    // SaveData is reached through static calls, so its contents are wiped between tests. The
    // destructor body runs before the members are destroyed, so `prefs` still exists at this
    // point.
    ~LoadGameTest() override { SaveData::DeleteAllData(); }

    void Begin(int memory) {
        hooks.memory = memory;
        // The builder runs inside LoadNow at the end of Begin, so `loadEditor` has to be set
        // before Begin is called. `loader` points into this scene and must not be used once
        // another scene has replaced it.
        engine.Scenes().Register("preloader", [this](eng::Scene& scene) {
            loader = &scene.CreateObject("Loader").AddComponent<LoadGame>(
                LoadGameServices{gameData,
                                 firebase,
                                 remoteData,
                                 consent,
                                 attribution,
                                 [this] { ++advertCreations; },
                                 {},
                                 dismissed});
            loader->loadEditor = loadEditor;
        });
        engine.Scenes().Register("main", [](eng::Scene&) {});
        engine.Scenes().Register("Editor", [](eng::Scene&) {});
        engine.Scenes().LoadNow("preloader");
    }
    // One frame as the app runs it: the services tick first.
    void Frame() {
        // With the ticks before the engine's frame, anything the loader starts in one frame is
        // completed at the earliest at the beginning of the next.
        if (tickFirebase)
            firebase.Tick();
        platform.Tick();
        engine.Frame(kFrame);
    }
    std::string Active() const { return engine.Scenes().Active() ? engine.Scenes().Active()->Name() : ""; }
    bool OnPreloader() const { return Active() == "preloader"; }
    // Frames until the game's scene is active; -1 past `limit`.
    int FramesUntilLoaded(int limit) {
        // Counting starts at 1, so a result of 1 means that the very next frame brought the new
        // scene.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (!OnPreloader())
                return i;
        }
        return -1;
    }
};

TEST(ChooseQualityLevel, FindsTheNameIgnoringCaseElseTheFirstLevel) {
    const std::vector<eng::QualitySettings> levels = {{"Low", 1.0f, 0}, {"POOR", 1.0f, 0}, {"poor", 1.0f, 0}};
    // Both spellings match when case is ignored, and the earlier one, index 1, is chosen. No match
    // gives 0, and so does an empty list, so the result alone doesn't prove that a level exists.
    EXPECT_EQ(ChooseQualityLevel(levels, "Poor"), 1u);
    EXPECT_EQ(ChooseQualityLevel(levels, "High"), 0u);
    EXPECT_EQ(ChooseQualityLevel({}, "Poor"), 0u);
}

TEST_F(LoadGameTest, TheDeviceTierSetsFrameRateQualityAndThePotatoEvent) {
    struct Case {
        int memory;
        bool potato;
    };
    // The two sizes lie on either side of the limit: 2200 MB still counts as the low tier and 2201
    // does not.
    for (const Case c : {Case{2200, true}, Case{2201, false}}) {
        SCOPED_TRACE(c.memory);
        // Frame rate and quality are set on the engine, so each case needs its own. The analytics
        // are shared between the cases and are therefore cleared before the frame.
        eng::Engine fresh;
        MemoryHooks tierHooks;
        tierHooks.memory = c.memory;
        GameData data{&tierHooks};
        WFFirebaseInterface service{{analytics, remoteValues, prefs, fresh.GetClock(), fresh.random}};
        eng::Subscription slot;
        fresh.Scenes().Register("preloader", [&](eng::Scene& scene) {
            scene.CreateObject("Loader").AddComponent<LoadGame>(
                LoadGameServices{data, service, remoteData, consent, attribution, {}, {}, slot});
        });
        fresh.Scenes().Register("main", [](eng::Scene&) {});
        fresh.Scenes().LoadNow("preloader");
        analytics.ClearRecent();
        fresh.Frame(kFrame);
        EXPECT_EQ(fresh.timeSettings.maxFramesPerSecond, c.potato ? 30 : 60);
        EXPECT_FLOAT_EQ(fresh.GetRenderer()->Quality().renderScale, c.potato ? 0.6f : 1.0f);
        if (c.potato) {
            EXPECT_EQ(fresh.GetRenderer()->Quality().name, "Poor");
        }
        // The event waits for the service's set-up.
        EXPECT_EQ(service.Analytics().Queued(), c.potato ? 1u : 0u);
        // These ticks let the service finish its set-up, which sends the event queued above. The
        // second case checks that the better device sends none.
        for (int i = 0; i < 4; ++i) {
            service.Tick();
            fresh.Frame(kFrame);
        }
        bool sent = false;
        for (const AnalyticsRecord& r : analytics.Recent())
            sent = sent || r.name == "IsPotato";
        EXPECT_EQ(sent, c.potato);
    }
}

TEST_F(LoadGameTest, TheTipIsOneOfTheSixAfterItsColouredPrefix) {
    Begin(4096);
    Frame();
    const std::string& tip = loader->TipText();
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    ASSERT_EQ(tip.rfind("Top Tip: <#A1A1A1ff>", 0), 0u);
    const std::string rest = tip.substr(std::string("Top Tip: <#A1A1A1ff>").size());
    const auto& tips = LoadGame::PreloaderTips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), rest), tips.end()) << rest;
}

TEST_F(LoadGameTest, WithAdvertsAllowedTheBarRunsItsRangesAndConsentTakesHalfASecond) {
    Begin(4096);
    Frame(); // first frame: the routine waits
    EXPECT_FLOAT_EQ(loader->LoadingValue(), 0.0f);
    Frame(); // the service starts; set-up comes with the next tick
    // The wait for the service fills the first tenth of the bar over 3 seconds. One frame is 1/96
    // of that, or about 0.001.
    EXPECT_FLOAT_EQ(loader->LoadingValue(), 0.1f * (kFrame / 3.0f));
    EXPECT_EQ(advertCreations, 0);
    Frame(); // set up: adverts are created, consent step frame 1
    EXPECT_EQ(advertCreations, 1);
    // The consent step covers 0.1 to 0.25 in half a second. One frame is 1/16 of it, so the bar
    // stands at 0.1 + 0.15 / 16, about 0.109.
    EXPECT_FLOAT_EQ(loader->LoadingValue(), 0.1f + 0.15f * (2.0f * kFrame));
    int consentFrames = 1;
    // The step is over once the load has begun, which shows as a loading operation. The limit of
    // 100 frames keeps a stuck step from hanging the test.
    while (!loader->LoadingOperation() && consentFrames < 100) {
        EXPECT_LE(loader->LoadingValue(), 0.25f);
        Frame();
        ++consentFrames;
    }
    // 16 frames of the timer (0.5 s), the frame after it and the load's first frame.
    EXPECT_EQ(consentFrames, 18);
    EXPECT_NEAR(16 * kFrame, 0.5f, 1e-6f);
    float last = 0.25f;
    while (OnPreloader()) {
        Frame();
        // The frame just run may have replaced the preloader, and `loader` with it, so the loop
        // has to leave before reading the bar again.
        if (!OnPreloader())
            break;
        EXPECT_GE(loader->LoadingValue(), last);
        EXPECT_LE(loader->LoadingValue(), 0.5f);
        last = loader->LoadingValue();
    }
    EXPECT_EQ(Active(), "main");
    EXPECT_EQ(advertCreations, 1);
}

TEST_F(LoadGameTest, AServiceThatNeverSetsUpIsWaitedForThreeSeconds) {
    tickFirebase = false;
    Begin(4096);
    Frame();
    int serviceFrames = 0;
    while (advertCreations == 0 && serviceFrames < 200) {
        Frame();
        ++serviceFrames;
        // The limit of 0.1 applies only during the wait; in the frame that creates the adverts the
        // bar already moves into the next range.
        if (advertCreations == 0) {
            EXPECT_LE(loader->LoadingValue(), 0.1f);
        }
    }
    // 3 s of frames (96, or one more where the sum of thirds falls short) plus the frame that
    // moves on.
    EXPECT_GE(serviceFrames, 96);
    EXPECT_LE(serviceFrames, 98);
    // Running out of time is not an error for the loader: it goes on without the service and still
    // reaches the game's scene.
    EXPECT_GT(FramesUntilLoaded(60), 0);
}

TEST_F(LoadGameTest, AConsentFormHoldsTheSceneUntilClosedAndItsCloseCreatesTheAdverts) {
    platform.SetAnswer(ConsentAnswer::Ask);
    Begin(4096);
    // These 200 frames are 6.25 seconds, far more than the service and consent steps take
    // together, so what still holds the loader back is the open form.
    for (int i = 0; i < 200; ++i)
        Frame();
    EXPECT_TRUE(consent.ConsentFormShowing());
    EXPECT_TRUE(OnPreloader());
    // The scene's load has already started behind the form; only the switch to it is held back,
    // which is why one frame is enough after the answer.
    ASSERT_TRUE(loader->LoadingOperation());
    EXPECT_EQ(advertCreations, 0);
    EXPECT_GE(loader->LoadingValue(), 0.25f);

    platform.Choose(true);
    // The count rises inside Choose, before another frame runs, so the adverts come from the close
    // listener and not from the loader's own steps.
    EXPECT_EQ(advertCreations, 1);
    EXPECT_EQ(FramesUntilLoaded(3), 1);
    EXPECT_EQ(Active(), "main");

    // The listener outlives the preloader: a later form's close creates the adverts again.
    platform.SetAnswer(ConsentAnswer::Ask);
    // The first answer went into these preferences, so they are emptied before the form is shown a
    // second time.
    prefs.DeleteAll();
    consent.ShowConsentForm();
    platform.Choose(false);
    // This time the answer was no, and the adverts are still created: the listener reacts to the
    // form closing, whatever was chosen.
    EXPECT_EQ(advertCreations, 2);
}

TEST_F(LoadGameTest, TheEditorFlagLoadsTheEditorsScene) {
    loadEditor = true;
    Begin(4096);
    // FramesUntilLoaded gives -1 when the limit passes, so a positive result shows that the
    // preloader was left in time; the name below tells which scene took over.
    EXPECT_GT(FramesUntilLoaded(60), 0);
    EXPECT_EQ(Active(), "Editor");
}

} // namespace
} // namespace fq
