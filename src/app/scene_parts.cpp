#include "app/scene_parts.h"

#include "app/application.h"
#include "app/services/game_services.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_resource.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/effects/layout_adjusters.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_content_loader.h"
#include "run/levels/unpacked_level_data.h"
#include "run/run_scene.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "services/audio/game_clips.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/msgbox/wf_msgbox_layout.h"
#include "services/platform/wf_game_services.h"
#include "services/pools/pooling_manager.h"
#include "services/pools/wf_pooling_manager.h"
#include "shop/store/billing_instance.h"
#include "shop/store/iap_data.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

int SceneSoundHooks::CoinsSfx() {
    return remote_.CoinsSFX();
}

void SceneSoundHooks::MuteObstacles(bool mute) {
    if (csHobbin* controller = controller_.Get())
        controller->MuteObstacles(mute);
}

void SceneSoundHooks::SetRun(csHobbin* controller) {
    controller_ = controller;
}

namespace {

class BankMenuSounds final : public MenuSounds {
public:
    void PlayMenuForward() override { GameAudioController::PlayMenuForward(); }
    void PlayMenuBack() override { GameAudioController::PlayMenuBack(); }
    void PlayCoin() override { GameAudioController::PlayCoin(false); }
    void PlayMenuSpendGems() override { GameAudioController::PlayMenuSpendGems(); }
};

// The end of the portal's fall: as the holder shows, it stands where the runner's model is and
// drops its character onto the ground from just above, low enough that the run's camera sees the
// whole drop, and lands it with time to stand before the runner takes over.
class PortalLanding final : public eng::Behaviour {
    using Object = eng::Object;
    template <class T> using Ref = eng::Ref<T>;

public:
    PortalLanding(Object& lander, GamePlayer& player) : lander_(lander), player_(player) {}
    void OnEnable() override {
        if (const GamePlayer* player = player_.Get())
            if (const Object* model = player->playerObject.Get())
                GetObject().SetPositionAndRotation(model->Position(), model->Rotation());
        time_ = 0.0f;
        Place();
    }
    void Update() override {
        time_ += Time().deltaTime;
        Place();
    }

private:
    static constexpr float kHeight = 1.5f, kSeconds = 0.35f; // units above the ground, seconds
    void Place() {
        const float t = std::min(time_ / kSeconds, 1.0f);
        if (Object* lander = lander_.Get())
            lander->SetLocalPosition({0.0f, kHeight * (1.0f - t * t), 0.0f}); // falls faster as it goes
    }
    Ref<Object> lander_;
    Ref<GamePlayer> player_;
    float time_ = 0.0f;
};

} // namespace

MenuSounds& BankSounds() {
    static BankMenuSounds sounds;
    return sounds;
}

eng::Object& AddSceneCamera(eng::Scene& scene) {
    // The haze closes a little before the default, so that the track ahead stays within the
    // frame's budget of triangles; the camera draws to just past it.
    eng::Environment environment;
    environment.fogEnd = 105.0f;
    scene.CreateObject("Environment").AddComponent<eng::EnvironmentSettings>(environment);
    // The run controller places the camera for the menus and the runner's camera follows it.
    eng::Object& camera = scene.CreateObject("Main Camera");
    eng::CameraSettings settings;
    settings.fieldOfView = 50.0f;
    settings.farClip = 110.0f; // just past the end of the fog: what lies beyond would show as sky
    camera.AddComponent<eng::Camera>(settings);
    return camera;
}

std::unique_ptr<SceneSoundHooks> AddSceneSound(eng::Scene& scene, eng::Object& camera, Application& app) {
    eng::Engine& engine = scene.GetEngine();
    GameData& game = app.Services().Game();
    // The saved volumes stand for the options screen's until the menus apply them.
    game.OptionSoundVolume = SaveData::Sound();
    game.OptionMusicVolume = SaveData::Music();
    auto hooks = std::make_unique<SceneSoundHooks>(app.Services().RemoteConfig());
    eng::AudioSource& music = camera.AddComponent<eng::AudioSource>(engine.Audio());
    eng::Object& player = scene.CreateObject("AudioManager");
    player.AddComponent<eng::AudioSource>(engine.Audio());
    player.AddComponent<eng::AudioSource>(engine.Audio());
    player.AddComponent<AudioManager>(game, hooks.get()).SetMusicSource(&music);
    player.AddComponent<GameAudioController>(LoadGameClips(app.Options().assetRoot, engine.Audio().Audible()),
                                             &music, hooks.get());
    return hooks;
}

ScenePools AddPoolsAndMessageBox(eng::Scene& scene) {
    eng::Engine& engine = scene.GetEngine();
    ScenePools pools;
    pools.assetPools =
        &scene.CreateObject("WFPoolingManager").AddComponent<WFPoolingManager>(engine.Assets());
    pools.templatePools = &scene.CreateObject("PoolingManager").AddComponent<PoolingManager>();
    eng::Object& canvas = scene.CreateObject("MessageBoxCanvas");
    canvas.AddComponent<eng::ui::Canvas>(engine.Ui().Resources()).sortOrder = 50; // above the screens
    canvas.AddComponent<eng::ui::RectTransform>();
    BuildMsgBox(canvas).sounds = &BankSounds();
    return pools;
}

void AddRunnerSequenceSet(eng::Scene& scene, eng::Object& camera, GamePlayer& runner) {
    using namespace eng;
    RunnerSequenceObjects& sequences = runner.sequenceObjects;
    // The portal transition: the view fades to white with the character falling through it, then
    // the character lands where the runner runs on. The set rides on the camera, hidden outside
    // the transition: a white sheet filling the view and the falling character before it.
    sequences.mainCamera = Ref<Object>(camera);
    // The set is a small model just before the lens, so that it covers the whole view: scaled to
    // a twentieth, the character holder (which the transition puts at (1.35, 0, -2.5)) stands
    // 0.3 m before the lens, the sheet behind it at 0.5 m.
    constexpr float kSetScale = 0.05f;
    Object& cutscene = scene.CreateObject("PortalCutscene", &camera);
    cutscene.SetLocalScale(Vec3(kSetScale));
    cutscene.SetLocalPosition(Vec3(0.0f, -0.045f, 0.3f) - kSetScale * Vec3(1.35f, 0.0f, -2.5f));
    Object& fade = scene.CreateObject("PortalFade", &cutscene);
    fade.SetLocalPosition({1.35f, 0.9f, 1.5f});
    MaterialParams sheet;
    sheet.tint = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
    sheet.unlit = sheet.transparent = true;
    sheet.depthWrite = sheet.fog = false;
    sheet.doubleSided = true;
    fade.AddComponent<MeshRenderer>(
        MakeMesh(*scene.GetEngine().GetRenderer(),
                 MakeBevelBox({40.0f, 40.0f, 0.001f}, 0.0f, PackRgba(255, 255, 255)), "portal fade"),
        sheet);
    sequences.portalFadeOverlay = Ref<Object>(fade);
    Object& falling = scene.CreateObject("PortalCharacterHolder", &cutscene);
    falling.SetLocalEulerAngles({0.0f, 180.0f, 0.0f}); // the character falls facing the lens
    sequences.portalCutsceneHolder = Ref<Object>(cutscene);
    sequences.portalCharacterHolder = Ref<Object>(falling);
    cutscene.SetActive(false);
    // The landing: a holder at the runner's place whose character drops to the ground.
    Object& landing = scene.CreateObject("PortalEndHolder");
    Object& lander = scene.CreateObject("PortalEndCharacterHolder", &landing);
    landing.AddComponent<PortalLanding>(lander, runner);
    sequences.portalEndHolder = Ref<Object>(landing);
    sequences.portalEndCharacterHolder = Ref<Object>(lander);
    landing.SetActive(false);

    // The blast door's set piece films from its own camera, which rides on the main one, keeps
    // its field of view as that changes, and shows only while the set piece runs.
    Object& blastCamera = scene.CreateObject("Blast Door Camera");
    blastCamera.SetParent(&camera, false);
    if (Camera* main = camera.GetComponent<Camera>()) {
        Camera& blast = blastCamera.AddComponent<Camera>(main->Settings());
        CameraFOVCopier& sameView = blastCamera.AddComponent<CameraFOVCopier>();
        sameView.cameraToAdjust = blast;
        sameView.cameraToCopy = *main;
    }
    blastCamera.SetActive(false);
    sequences.blastDoorCamera = Ref<Object>(blastCamera);
}

RunSceneServices RunServicesOf(eng::Scene& scene, Application& app, const ScenePools& pools,
                               UnpackedLevelData* level) {
    GameServices& services = app.Services();
    RunSceneServices run;
    run.lent.random = &scene.GetEngine().random;
    run.lent.game = &services.Game();
    run.lent.remote = &services.RemoteConfig();
    run.lent.xp = &services.XP();
    run.lent.characters = &services.Characters();
    run.lent.hoverboards = &services.Hoverboards();
    run.lent.parachutes = &services.Parachutes();
    run.lent.weapons = &services.Weapons();
    run.lent.analytics = &services.Firebase();
    run.lent.gameServices = &services.GameServicesWrapper();
    run.lent.level = level;
    run.lent.assetPools = pools.assetPools;
    run.lent.templatePools = pools.templatePools;
    run.assetRoot = app.Options().assetRoot;
    return run;
}

std::unique_ptr<MenuWorld> MenuWorldOf(eng::Scene& scene, Application& app, RunScene& run,
                                       MenuSounds& sounds) {
    GameServices& services = app.Services();
    auto world = std::make_unique<MenuWorld>();
    world->engine = &scene.GetEngine();
    world->random = &scene.GetEngine().random;
    world->game = &services.Game();
    world->assetRoot = app.Options().assetRoot;
    world->remote = &services.RemoteConfig();
    world->xp = &services.XP();
    world->characters = &services.Characters();
    world->hoverboards = &services.Hoverboards();
    world->parachutes = &services.Parachutes();
    world->weapons = &services.Weapons();
    world->analytics = &services.Firebase();
    world->adverts = &services.Adverts();
    world->gameServices = &services.GameServicesWrapper();
    world->consent = &services.Consent();
    world->native = &services.Native();
    world->attribution = &services.Attribution();
    world->sounds = &sounds;
    world->run = &run.World();
    world->gdpr = &services.Gdpr();
    world->http = &app.Http();
    world->isOnline = [&app] { return app.Http().NetworkEnabled(); };
    return world;
}

void ConnectStore(eng::Scene& scene, Application& app, std::function<void()> saveProgress) {
    GameServices& services = app.Services();
    BillingServices billing;
    billing.engine = &scene.GetEngine();
    billing.store = &services.Store();
    billing.game = &services.Game();
    billing.reachable = [&app] { return app.Http().NetworkEnabled(); };
    billing.menus = [] { return NMenuManager::Manager(); };
    billing.saveProgress = std::move(saveProgress);
    BillingInstance::Connect(std::move(billing));
    IAPGrantServices grants;
    grants.game = &services.Game();
    grants.characters = &services.Characters();
    grants.hoverboards = &services.Hoverboards();
    grants.weapons = &services.Weapons();
    IAPData::Connect(grants);
}

std::unique_ptr<UnpackedLevelData> LoadLevelDocuments(const std::filesystem::path& folder, bool testingMode,
                                                      const std::string& tag) {
    const std::filesystem::path tiles = folder / "tempeditorfile_tiles.json";
    const std::filesystem::path segments = folder / "tempeditorfile_segments.json";
    std::error_code error;
    if (!std::filesystem::exists(tiles, error) || !std::filesystem::exists(segments, error)) {
        eng::Log::Warning(tag + ":: no level documents in " + folder.string() +
                          "; the track is plain straights");
        return nullptr;
    }
    auto level = std::make_unique<UnpackedLevelData>();
    // The readers log each value they could not read, with its file, record and field.
    if (!LoadLevelContent(tiles, segments, *level, testingMode).Ok())
        eng::Log::Warning(tag + ":: some values in " + folder.string() +
                          " could not be read; they take their defaults");
    return level;
}

} // namespace fq
