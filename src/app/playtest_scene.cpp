#include "app/playtest_scene.h"

#include "app/application.h"
#include "app/game_run_hooks.h"
#include "app/services/game_services.h"
#include "editor/core/re_main.h"
#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/playtest_run_hooks.h"
#include "editor/playtest/playtest_save.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/render/sdl_window.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/menus_scene.h"
#include "player/runner/game_player.h"
#include "player/runner/run_state_report.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_content_loader.h"
#include "run/levels/unpacked_level_data.h"
#include "run/run_scene.h"
#include "services/audio/audio_hooks.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "services/audio/game_clips.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/msgbox/wf_msgbox_layout.h"
#include "services/platform/wf_game_services.h"
#include "services/pools/pooling_manager.h"
#include "services/pools/wf_pooling_manager.h"
#include "services/ui/menu_sounds.h"
#include "shop/store/billing_instance.h"
#include "shop/store/iap_data.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace fq {

namespace {

constexpr const char* kPlaytestScene = "TestingEnvironment";
// The editor's working files, in the data folder, where the editor saves them.
constexpr const char* kWorkingTiles = "tempeditorfile_tiles.json";
constexpr const char* kWorkingSegments = "tempeditorfile_segments.json";

// The editor's testing values as the run reads them: a fixed speed unless the editor asks for
// the game's speed steps.
struct TestingValues {
    bool incrementingSpeed = false;
    float speed = 0.0f;
};

TestingValues ReadTestingValues() {
    return TestingValues{REMain::IsIncrementingSpeed, REMain::TestingSpeed};
}

// Leaving the play-test: testing mode off, and the player's real save back.
void LeaveTestingMode() {
    REMain::IsInTestingMode = false;
    playtest::PlaytestSave::End();
}

// The play-test's saved values go back to the player's real store when the scene goes, by
// whatever way it is left.
class PlaytestSaveGuard final : public eng::Behaviour {
public:
    void OnDestroy() override { playtest::PlaytestSave::End(); }
};

class PlaytestSoundHooks final : public AudioHooks {
public:
    explicit PlaytestSoundHooks(const WFRemoteConfigData& remote) : remote_(remote) {}
    int CoinsSfx() override { return remote_.CoinsSFX(); }
    void MuteObstacles(bool mute) override {
        if (csHobbin* controller = controller_.Get())
            controller->MuteObstacles(mute);
    }
    void SetRun(csHobbin* controller) { controller_ = controller; }

private:
    const WFRemoteConfigData& remote_;
    eng::Ref<csHobbin> controller_;
};

class PlaytestMenuSounds final : public MenuSounds {
public:
    void PlayMenuForward() override { GameAudioController::PlayMenuForward(); }
    void PlayMenuBack() override { GameAudioController::PlayMenuBack(); }
    void PlayCoin() override { GameAudioController::PlayCoin(false); }
    void PlayMenuSpendGems() override { GameAudioController::PlayMenuSpendGems(); }
};

// What lives past the scene, because the scene's objects hold it; the next build replaces it.
struct Kept {
    std::unique_ptr<UnpackedLevelData> level;
    std::unique_ptr<RunScene> run;
    std::unique_ptr<GameRunHooks> gameHooks;
    std::unique_ptr<PlaytestRunHooks> hooks;
    std::unique_ptr<MenuWorld> menus;
    std::unique_ptr<PlaytestSoundHooks> sound;
    PlaytestMenuSounds menuSounds;
};

Kept& Keep() {
    static Kept kept;
    return kept;
}

// The track of a play-test is made of the editor's working files. "ShouldTest" is honoured by
// the level reader in testing mode: when any segment is marked, the marked segments are the
// only ones the run chooses from; with none marked, every segment plays as in the game.
std::unique_ptr<UnpackedLevelData> LoadWorkingFiles(const Application& app) {
    const std::filesystem::path tiles = app.DataFolder() / kWorkingTiles;
    const std::filesystem::path segments = app.DataFolder() / kWorkingSegments;
    std::error_code error;
    if (!std::filesystem::exists(tiles, error) || !std::filesystem::exists(segments, error)) {
        eng::Log::Warning("Playtest:: no working files in " + app.DataFolder().string() +
                          "; the track is plain straights");
        return nullptr;
    }
    auto level = std::make_unique<UnpackedLevelData>();
    const LevelContentReport report = LoadLevelContent(tiles, segments, *level, true);
    if (!report.Ok())
        eng::Log::Warning(
            "Playtest:: the working files have values that could not be read; they take their defaults");
    return level;
}

void AddSound(eng::Scene& scene, eng::Object& camera, Application& app) {
    eng::Engine& engine = scene.GetEngine();
    GameData& game = app.Services().Game();
    game.OptionSoundVolume = SaveData::Sound();
    game.OptionMusicVolume = SaveData::Music();
    Keep().sound = std::make_unique<PlaytestSoundHooks>(app.Services().RemoteConfig());
    eng::AudioSource& music = camera.AddComponent<eng::AudioSource>(engine.Audio());
    eng::Object& player = scene.CreateObject("AudioManager");
    player.AddComponent<eng::AudioSource>(engine.Audio());
    player.AddComponent<eng::AudioSource>(engine.Audio());
    player.AddComponent<AudioManager>(game, Keep().sound.get()).SetMusicSource(&music);
    player.AddComponent<GameAudioController>(LoadGameClips(app.Options().assetRoot), &music,
                                             Keep().sound.get());
}

RunScene& AddRun(eng::Scene& scene, Application& app, eng::Object& camera) {
    eng::Engine& engine = scene.GetEngine();
    GameServices& services = app.Services();
    Kept& kept = Keep();
    WFPoolingManager& assetPools =
        scene.CreateObject("WFPoolingManager").AddComponent<WFPoolingManager>(engine.Assets());
    PoolingManager& templatePools = scene.CreateObject("PoolingManager").AddComponent<PoolingManager>();

    auto level = LoadWorkingFiles(app);
    auto gameHooks = std::make_unique<GameRunHooks>(services);
    auto hooks = std::make_unique<PlaytestRunHooks>(*gameHooks);
    RunSceneServices run;
    run.lent.hooks = hooks.get();
    run.lent.random = &engine.random;
    run.lent.game = &services.Game();
    run.lent.remote = &services.RemoteConfig();
    run.lent.xp = &services.XP();
    run.lent.characters = &services.Characters();
    run.lent.hoverboards = &services.Hoverboards();
    run.lent.parachutes = &services.Parachutes();
    run.lent.weapons = &services.Weapons();
    run.lent.analytics = &services.Firebase();
    run.lent.gameServices = &services.GameServicesWrapper();
    run.lent.level = level.get();
    run.lent.assetPools = &assetPools;
    run.lent.templatePools = &templatePools;
    run.assetRoot = app.Options().assetRoot;
    kept.run = BuildRunScene(scene, run);
    // The world before went with its scene.
    kept.level = std::move(level);
    kept.gameHooks = std::move(gameHooks);
    kept.hooks = std::move(hooks);
    services.AttachRun(&kept.run->World());

    RunWorld& world = kept.run->World();
    world.controller->mainCamObject = eng::Ref<eng::Object>(camera);
    world.controller->leaveTestingMode = [] { LeaveTestingMode(); };
    GamePlayer& runner = *world.player;
    runner.mainCam = eng::Ref<eng::Object>(camera);
    runner.sequenceObjects.mainCamera = eng::Ref<eng::Object>(camera);
    const TestingValues testing = ReadTestingValues();
    runner.editorTest.active = true;
    runner.editorTest.incrementing = testing.incrementingSpeed;
    runner.editorTest.speed = testing.speed;
    return *kept.run;
}

// The game's front end is there too, unseen: the run still reaches its menu stack and its HUD
// for what the play-test does not answer itself. Its stack is never started, so it shows
// nothing of its own.
NMenuManager& AddGameMenus(eng::Scene& scene, Application& app, RunScene& run) {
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
    world->sounds = &Keep().menuSounds;
    world->run = &run.World();
    world->gdpr = &services.Gdpr();
    world->http = &app.Http();
    world->isOnline = [&app] { return app.Http().NetworkEnabled(); };
    NMenuManager& manager = BuildMenus(scene, *world);
    manager.SetEnabled(false); // never starts: no main menu of the game's in a play-test
    // The store wrapper, which the run creates at its first frame, reaches this scene's menus;
    // a play-test entered from the editor has built no other scene that would connect it.
    BillingServices billing;
    billing.engine = &scene.GetEngine();
    billing.store = &services.Store();
    billing.game = &services.Game();
    billing.reachable = [&app] { return app.Http().NetworkEnabled(); };
    billing.menus = [] { return NMenuManager::Manager(); };
    billing.saveProgress = [] { SaveData::SaveAll(); }; // the play-test's copy: nothing reaches the disk
    BillingInstance::Connect(std::move(billing));
    IAPGrantServices grants;
    grants.game = &services.Game();
    grants.characters = &services.Characters();
    grants.hoverboards = &services.Hoverboards();
    grants.weapons = &services.Weapons();
    IAPData::Connect(grants);
    Keep().menus = std::move(world);
    Keep().gameHooks->SetMenus(&manager);
    services.SetXPBar(Keep().gameHooks.get());
    return manager;
}

void BuildPlaytest(eng::Scene& scene, Application& app) {
    // The player's real save is left alone from here until the scene goes.
    playtest::PlaytestSave::Begin(app.Prefs());
    scene.CreateObject("PlaytestSave").AddComponent<PlaytestSaveGuard>();

    eng::Environment environment;
    environment.fogEnd = 105.0f;
    scene.CreateObject("Environment").AddComponent<eng::EnvironmentSettings>(environment);
    eng::Object& camera = scene.CreateObject("Main Camera");
    eng::CameraSettings settings;
    settings.fieldOfView = 50.0f;
    settings.farClip = 110.0f;
    camera.AddComponent<eng::Camera>(settings);
    AddSound(scene, camera, app);

    eng::Object& box = scene.CreateObject("MessageBoxCanvas");
    box.AddComponent<eng::ui::Canvas>(scene.GetEngine().Ui().Resources()).sortOrder = 50;
    box.AddComponent<eng::ui::RectTransform>();
    BuildMsgBox(box).sounds = &Keep().menuSounds;

    RunScene& run = AddRun(scene, app, camera);
    Keep().sound->SetRun(run.World().controller);
    NMenuManager& gameMenus = AddGameMenus(scene, app, run);

    // The editor's screens stand the character on the game's start tile.
    eng::Object* startTile = nullptr;
    if (MenuMain2New* hub = ScreenOf(gameMenus.menuMain2New))
        startTile = hub->startTile.Get();
    RENMenuManager& menus = BuildPlaytestMenus(scene, *Keep().menus, startTile);
    // Quitting a play-test puts the window aside, as a phone sends the task to the back.
    menus.moveTaskToBack = [&app] {
        if (eng::SdlWindow* window = app.Window())
            SDL_MinimizeWindow(window->Native());
    };
    Keep().hooks->SetMenus(&menus);

    // What the driver sees: the play-test's stack and its run.
    RunWorld& world = run.World();
    app.Probe().run = [&world] { return RunStateReport(world); };
    eng::Ref<RENMenuManager> stack(menus);
    app.Probe().screens = [stack] {
        RENMenuManager* manager = stack.Get();
        return manager ? manager->ScreenNames() : std::vector<std::string>{};
    };
}

} // namespace

void RegisterPlaytestScene(Application& app) {
    app.Engine().Scenes().Register(kPlaytestScene, [&app](eng::Scene& scene) { BuildPlaytest(scene, app); });
}

} // namespace fq
