/*
 * Runs start-up as one routine. Start empties the bar, applies the device tier and picks a tip,
 * then launches StartUp, which goes through attribution, the analytics service, consent with
 * adverts, and the scene load in that order. The waits for the service and for consent count a
 * timer from 0 to 1 and map it onto their own slice of the bar. Once StartUp has stored
 * loadingOperation_, Update moves the bar from the load's progress instead.
 */
#include "services/preloader/load_game.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "services/platform/attribution_instance.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cctype>

namespace fq {

namespace {

constexpr const char* kGameScene = "main";
constexpr const char* kEditorScene = "Editor";

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter too: std::tolower is undefined for a negative char.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

size_t ChooseQualityLevel(std::span<const eng::QualitySettings> levels, std::string_view name) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (SameIgnoringCase(levels[i].name, name))
            return i;
    // An empty list also ends here, so 0 is not proof of a usable index; the caller checks for an
    // empty list before indexing.
    return 0;
}

const std::array<std::string_view, 6>& LoadGame::PreloaderTips() {
    static const std::array<std::string_view, 6> tips = {
        "Tap to shoot!",
        "Shoot doors to blow them up!",
        "Avoid running into things... they hurt!",
        "Upgrade characters to be more powerful!",
        "Running low on ammo? Upgrade your gun!",
        "Upgrade your hoverboard!",
    };
    return tips;
}

LoadGame::LoadGame(LoadGameServices services) : services_(std::move(services)) {}

LoadGame::~LoadGame() = default;

// The value is kept even when there is no bar, so LoadingValue works without a screen.
void LoadGame::SetLoading(float value) {
    loadingValue_ = value;
    if (eng::ui::Image* bar = loadingSlider.Get())
        bar->fillAmount = value;
}

void LoadGame::ApplyDeviceTier() {
    GameData& gameData = services_.gameData;
    const bool potato = gameData.IsDeviceAPotato();
    eng::Log::Info("IS THIS DEVICE A POTATO?? {}. RAM={}", potato ? "True" : "False", gameData.deviceMemory);
    eng::Engine& engine = GetEngine();
    eng::Renderer& renderer = *engine.GetRenderer();
    if (potato) {
        engine.timeSettings.maxFramesPerSecond = kPotatoFrameRate;
        const std::vector<eng::QualitySettings>& levels = eng::QualityLevels();
        eng::QualitySettings quality;
        // With no levels defined, the default-constructed settings stay and only the render scale
        // below is set.
        if (!levels.empty())
            quality = levels[ChooseQualityLevel(levels, kPotatoQuality)];
        // Must follow the choice of level, which replaces the whole struct and would overwrite the
        // scale.
        quality.renderScale = kPotatoRenderScale;
        renderer.SetQuality(quality);
        eng::Log::Info("Set quality settings to [{}]", quality.name);
        // Queued until the service is set up.
        services_.firebase.Analytics().LogEvent("IsPotato", "value", std::string("true"));
    } else {
        // Starts from the renderer's current settings, so this branch changes nothing but the
        // render scale.
        eng::QualitySettings quality = renderer.Quality();
        quality.renderScale = 1.0f;
        renderer.SetQuality(quality);
        engine.timeSettings.maxFramesPerSecond = kFrameRate;
    }
}

void LoadGame::Start() {
    if (services_.keepScreenOn)
        services_.keepScreenOn();
    SetLoading(0.0f);
    ApplyDeviceTier();
    const auto& tips = PreloaderTips();
    // The result indexes the tips directly, so it must stay within 0 to 5.
    const int tip = GetEngine().random.Range(0, static_cast<int>(tips.size()));
    tipText_ = std::string(kTipPrefix) + std::string(tips[static_cast<size_t>(tip)]);
    if (eng::ui::Text* label = loadingTipsText.Get())
        label->SetText(tipText_);
    StartRoutine(StartUp());
}

void LoadGame::Update() {
    // A progress of 0.6 shows as 0.25 + 0.25 * 0.6 = 0.4; a complete load leaves the bar at 0.5.
    if (loadingOperation_)
        SetLoading(0.25f + 0.25f * eng::Clamp01(loadingOperation_->Progress()));
}

eng::Routine LoadGame::StartUp() {
    co_await eng::NextFrame{};

    // Attribution, for new players and those still in the onboarding.
    if (SaveData::GameOpens() < 1 ||
        SaveData::OnboardingStageInt() <= static_cast<int>(OnboardingTutorialStage::OnboardingEnd))
        services_.attribution.Create();
    float timer = 0.0f;
    services_.firebase.Create(services_.remoteConfigData);

    // The service: at most 3 seconds.
    while (timer < 1.0f) {
        // A frame of 1/60 s adds 1/180, so the limit is reached after about 180 frames. Start-up
        // then carries on without the service being ready.
        timer += GetEngine().time.deltaTime / 3.0f;
        SetLoading(0.1f * eng::Clamp01(timer));
        if (services_.firebase.SetUp())
            break;
        co_await eng::NextFrame{};
    }

    // Consent and adverts. The listener stays after this scene: a consent form closed later
    // also creates the adverts.
    WFConsentManagement& consent = services_.consent;
    // The listener captures a copy of the function and not `this`, because it can run after this
    // behaviour is gone. It is registered before the form can be shown below, so that no dismissal
    // is missed.
    services_.consentDismissedListener =
        consent.AddListenerOnConsentDismissed([create = services_.createAdMob] {
            if (create)
                create();
        });
    timer = 0.0f;
    if (consent.CanRequestAds()) {
        if (services_.createAdMob)
            services_.createAdMob();
        while (timer < 1.0f) {
            timer += 2.0f * GetEngine().time.deltaTime;
            SetLoading(0.1f + 0.15f * eng::Clamp01(timer));
            co_await eng::NextFrame{};
        }
    } else {
        // Ends early when a form is ready to show or the status can no longer change.
        while (consent.CanUpdateConsentStatus() && !consent.ShouldShowConsentForm() && timer < 1.0f) {
            timer += GetEngine().time.deltaTime / 3.0f;
            SetLoading(0.1f + 0.15f * eng::Clamp01(timer));
            co_await eng::NextFrame{};
        }
    }
    if (consent.ShouldShowConsentForm())
        consent.ShowConsentForm();
    co_await eng::NextFrame{};

    // The game's scene, held back until no consent form shows.
    eng::SceneManager& scenes = GetEngine().Scenes();
    const char* sceneName = loadEditor ? kEditorScene : kGameScene;
    if (loadEditor && !scenes.IsRegistered(kEditorScene)) {
        eng::Log::Warning("LoadGame:: No scene {} in this program: loading {}", kEditorScene, kGameScene);
        sceneName = kGameScene;
    }
    loadingOperation_ = scenes.LoadAsync(sceneName, eng::LoadMode::Single);
    // Set before the routine first yields, so the scene cannot take over while a form may still
    // open.
    loadingOperation_->allowActivation = false;
    co_await eng::NextFrame{};

    // This wait has no time limit: it lasts as long as the player keeps the form open.
    while (consent.ConsentFormShowing())
        co_await eng::NextFrame{};
    loadingOperation_->allowActivation = true;
    finished_ = true;
}

} // namespace fq
