#include "app/game_scenes.h"

#include "app/application.h"
#include "app/editor_scene.h"
#include "app/game_run_hooks.h"
#include "app/services/game_services.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/io/http_client.h"
#include "engine/io/key_value_store.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_resource.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/menus_scene.h"
#include "menus/revive/menu_resurrection.h"
#include "online/backend/velmont_manager.h"
#include "online/events/ai_data_generator.h"
#include "online/events/event_no_internet_popup.h"
#include "online/skydive/skydive_ai.h"
#include "online/skydive/skydive_manager.h"
#include "online/skydive/skydive_scene.h"
#include "online/skydive/skydive_world.h"
#include "player/bot/dive_bot.h"
#include "player/bot/run_bot.h"
#include "player/runner/game_player.h"
#include "player/runner/run_state_report.h"
#include "player/runner/runner_specials.h"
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
#include "services/preloader/load_game.h"
#include "services/preloader/preloader_screen.h"
#include "services/ui/menu_sounds.h"
#include "shop/store/billing_instance.h"
#include "shop/store/iap_data.h"
#include "state/items/character_data.h"
#include "state/items/item_hooks.h"
#include "state/items/parachute_data.h"
#include "state/items/unlock_screens.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace fq {

namespace {

using namespace eng;
// What the sound player asks of the rest of the game.
class GameSoundHooks final : public AudioHooks {
public:
    explicit GameSoundHooks(const WFRemoteConfigData& remote) : remote_(remote) {}
    int CoinsSfx() override { return remote_.CoinsSFX(); }
    // Muting the sound effects reaches the obstacles on the track and the rocket.
    void MuteObstacles(bool mute) override {
        if (csHobbin* controller = controller_.Get())
            controller->MuteObstacles(mute);
    }
    void SetRun(csHobbin* controller) { controller_ = controller; }

private:
    const WFRemoteConfigData& remote_;
    Ref<csHobbin> controller_;
};

// The interface's sounds are the sound bank's.
class BankMenuSounds final : public MenuSounds {
public:
    void PlayMenuForward() override { GameAudioController::PlayMenuForward(); }
    void PlayMenuBack() override { GameAudioController::PlayMenuBack(); }
    void PlayCoin() override { GameAudioController::PlayCoin(false); }
    void PlayMenuSpendGems() override { GameAudioController::PlayMenuSpendGems(); }
};

// The catalogues' unlock popups are the menu stack of the scene that plays; none while no menu
// stack exists (the unlock is stored all the same).
class MenuUnlockScreens final : public UnlockScreens {
public:
    void SetMenus(NMenuManager* manager) { menus_ = manager; }
    void ShowUnlockedNow(ItemMenuType type, int itemId, bool hidePlayButton) override {
        if (NMenuManager* menus = menus_.Get())
            menus->ShowUnlockedNow(type, itemId, hidePlayButton);
    }
    void QueueUnlocked(ItemMenuType type, int itemId) override {
        if (NMenuManager* menus = menus_.Get())
            menus->QueueUnlocked(type, itemId);
    }

private:
    Ref<NMenuManager> menus_;
};

BankMenuSounds& BankSounds() {
    static BankMenuSounds sounds;
    return sounds;
}

// The end of the portal's fall: as the holder shows, it stands where the runner's model is and
// drops its character from above onto the ground in half a second.
class PortalLanding final : public Behaviour {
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
    static constexpr float kHeight = 4.0f, kSeconds = 0.5f;
    void Place() {
        const float t = std::min(time_ / kSeconds, 1.0f);
        if (Object* lander = lander_.Get())
            lander->SetLocalPosition({0.0f, kHeight * (1.0f - t * t), 0.0f}); // falls faster as it goes
    }
    Ref<Object> lander_;
    Ref<GamePlayer> player_;
    float time_ = 0.0f;
};

// The runner of the main scene, whose character and parachute models the sky dive copies.
Ref<GamePlayer>& MainRunner() {
    static Ref<GamePlayer> runner;
    return runner;
}

struct SharedServices {
    WFPoolingManager* assetPools = nullptr;
    PoolingManager* templatePools = nullptr;
};

// The shared services of the main scene: the two kinds of pools and the message box.
SharedServices AddSharedServices(Scene& scene) {
    Engine& engine = scene.GetEngine();
    SharedServices shared;
    shared.assetPools =
        &scene.CreateObject("WFPoolingManager").AddComponent<WFPoolingManager>(engine.Assets());
    shared.templatePools = &scene.CreateObject("PoolingManager").AddComponent<PoolingManager>();
    Object& canvas = scene.CreateObject("MessageBoxCanvas");
    canvas.AddComponent<ui::Canvas>(engine.Ui().Resources()).sortOrder = 50; // above the screens
    canvas.AddComponent<ui::RectTransform>();
    BuildMsgBox(canvas).sounds = &BankSounds();
    return shared;
}

// The level content, read once for the process from the level editor's two documents: in the
// levels folder when one is given, else among the built assets. Null when there are none; the
// track is then made of plain straights.
UnpackedLevelData* LevelContent(const AppOptions& options) {
    static std::unique_ptr<UnpackedLevelData> level;
    static bool tried = false;
    if (tried)
        return level.get();
    tried = true;
    const std::filesystem::path folder = !options.levelsDir.empty()
                                             ? std::filesystem::path(options.levelsDir)
                                             : std::filesystem::path(options.assetRoot) / "levels";
    const std::filesystem::path tiles = folder / "tempeditorfile_tiles.json";
    const std::filesystem::path segments = folder / "tempeditorfile_segments.json";
    std::error_code error;
    if (!std::filesystem::exists(tiles, error) || !std::filesystem::exists(segments, error)) {
        Log::Warning("Levels:: no level documents in " + folder.string() + "; the track is plain straights");
        return nullptr;
    }
    level = std::make_unique<UnpackedLevelData>();
    LoadLevelContent(tiles, segments, *level);
    return level.get();
}

// The run: its controller, runner and the rest, over the program's services.
RunScene& AddRun(Scene& scene, Application& app, const SharedServices& shared, Object& camera) {
    // Kept past the scene, whose objects hold its world; the next build of the scene replaces it.
    static std::unique_ptr<RunScene> holder;
    static std::unique_ptr<GameRunHooks> hooks;
    GameServices& services = app.Services();
    auto nextHooks = std::make_unique<GameRunHooks>(services);
    RunSceneServices run;
    run.lent.hooks = nextHooks.get();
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
    run.lent.level = LevelContent(app.Options());
    run.lent.assetPools = shared.assetPools;
    run.lent.templatePools = shared.templatePools;
    run.assetRoot = app.Options().assetRoot;
    holder = BuildRunScene(scene, run);
    hooks = std::move(nextHooks); // the world before went with its scene
    services.AttachRun(&holder->World());
    holder->World().controller->mainCamObject = Ref<Object>(camera);
    holder->World().player->mainCam = Ref<Object>(camera);
    // The portal transition: the view fades to white with the character falling through it, then
    // the character lands where the runner runs on. The set rides on the camera, hidden outside
    // the transition: a white sheet filling the view and the falling character before it.
    RunnerSequenceObjects& sequences = holder->World().player->sequenceObjects;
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
    landing.AddComponent<PortalLanding>(lander, *holder->World().player);
    sequences.portalEndHolder = Ref<Object>(landing);
    sequences.portalEndCharacterHolder = Ref<Object>(lander);
    landing.SetActive(false);

    // The blast door's set piece films from its own camera, which rides on the main one and
    // shows only while the set piece runs.
    Object& blastCamera = scene.CreateObject("Blast Door Camera");
    blastCamera.SetParent(&camera, false);
    if (const Camera* main = camera.GetComponent<Camera>())
        blastCamera.AddComponent<Camera>(main->Settings());
    blastCamera.SetActive(false);
    holder->World().player->sequenceObjects.mainCamera = Ref<Object>(camera);
    holder->World().player->sequenceObjects.blastDoorCamera = Ref<Object>(blastCamera);

    // What the driver sees of the run, and the bot it may switch on.
    RunWorld& world = holder->World();
    Ref<RunBot> bot = &scene.CreateObject("RunBot").AddComponent<RunBot>(world, app.Options().seed + 1);
    app.Probe().run = [&world] { return RunStateReport(world); };
    app.Probe().bot = [bot](bool on) {
        if (RunBot* playing = bot.Get())
            playing->SetEnabled(on);
        DiveBot::enabled = on;
    };
    MainRunner() = holder->World().player;
    return *holder;
}

// The front end over the run: every screen, the top bar and the menu stack.
void AddMenus(Scene& scene, Application& app, RunScene& run, MenuSounds& sounds) {
    // Kept past the scene like the run's world; the next build of the scene replaces it.
    static std::unique_ptr<MenuWorld> holder;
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
    const AppOptions& options = app.Options();
    world->settings.privacyUrl = options.privacyUrl;
    world->settings.termsUrl = options.termsUrl;
    world->settings.supportEmail = options.supportEmail;
    world->settings.ageGatePrivacyUrl = options.privacyUrl;
    world->settings.ageGateTermsUrl = options.termsUrl;
    world->settings.countryLookupHost = options.countryLookupHost;
    world->settings.deviceModel = options.deviceModel;
    world->settings.operatingSystem = options.operatingSystem;
    world->settings.systemLanguage = options.systemLanguage;
    world->deleteAllData = [&services] { services.DeleteAllData(); };
    world->quit = [&app] { app.Quit(); };
    world->createAdverts = [&services] { services.CreateAdMob(); };
    world->isOnline = [&app] { return app.Http().NetworkEnabled(); };
    world->storeReady = [] { return BillingInstance::IsInitialized(); };
    NMenuManager& manager = BuildMenus(scene, *world);
    // The store wrapper outlives the scene; it reaches the menus of whichever scene is built.
    BillingServices billing;
    billing.engine = &scene.GetEngine();
    billing.store = &services.Store();
    billing.game = &services.Game();
    billing.reachable = [&app] { return app.Http().NetworkEnabled(); };
    billing.menus = [] { return NMenuManager::Manager(); };
    billing.saveProgress = [&app] { app.Prefs().Save(); };
    BillingInstance::Connect(std::move(billing));
    IAPGrantServices grants;
    grants.game = &services.Game();
    grants.characters = &services.Characters();
    grants.hoverboards = &services.Hoverboards();
    grants.weapons = &services.Weapons();
    IAPData::Connect(grants);
    holder = std::move(world);
    if (auto* hooks = dynamic_cast<GameRunHooks*>(run.World().hooks)) {
        hooks->SetMenus(&manager);
        services.SetXPBar(hooks);
    }
    static MenuUnlockScreens unlockScreens;
    unlockScreens.SetMenus(&manager);
    services.Items().screens = &unlockScreens;
    Ref<NMenuManager> menus(manager);
    // The bot plays through the screens as the player does: the hub's Play (straight into the
    // run from whatever screen the last run left), the revive prompt's buttons.
    if (RunBot* bot = scene.FindComponent<RunBot>(true)) {
        bot->screens.startRun = [menus] {
            NMenuManager* stack = menus.Get();
            if (!stack)
                return;
            // The event lobby starts its race by itself, and a race's result is read as a player
            // would: the bot closes what covers the result (a prize's unlock) and stops there.
            const std::vector<std::string> names = stack->ScreenNames();
            IMenu* top = stack->Top();
            const std::string topName = top ? top->ScreenName() : std::string();
            if (topName == "MenuEventLobby" || topName == "MenuEventComplete")
                return;
            if (std::find(names.begin(), names.end(), "MenuEventComplete") != names.end()) {
                top->OnBackButtonPressed();
                return;
            }
            stack->ClearToMainMenu(true, true);
        };
        bot->screens.takeRevive = [menus] {
            NMenuManager* stack = menus.Get();
            MenuResurrection* prompt = stack ? stack->menuResurrection.Get() : nullptr;
            if (!prompt)
                return;
            if (SaveData::Gems() >= prompt->resurrectionCost)
                prompt->ButtonSaveMeOnClick();
            else
                prompt->ButtonVideoOnClick();
        };
        bot->screens.declineRevive = [menus] {
            NMenuManager* stack = menus.Get();
            if (MenuResurrection* prompt = stack ? stack->menuResurrection.Get() : nullptr)
                prompt->TapToSkipOnClick();
        };
    }
    app.Probe().screens = [menus] {
        NMenuManager* stack = menus.Get();
        return stack ? stack->ScreenNames() : std::vector<std::string>{};
    };
}

// The sound player: the music source on the camera, the player and the game's sound bank.
GameSoundHooks* AddSound(Scene& scene, Object& camera, Application& app) {
    Engine& engine = scene.GetEngine();
    GameData& game = app.Services().Game();
    // The saved volumes stand for the options screen's until the menus apply them.
    game.OptionSoundVolume = SaveData::Sound();
    game.OptionMusicVolume = SaveData::Music();
    static std::unique_ptr<GameSoundHooks> hooks;
    hooks = std::make_unique<GameSoundHooks>(app.Services().RemoteConfig());
    AudioSource& music = camera.AddComponent<AudioSource>(engine.Audio());
    Object& player = scene.CreateObject("AudioManager");
    player.AddComponent<AudioSource>(engine.Audio());
    player.AddComponent<AudioSource>(engine.Audio());
    player.AddComponent<AudioManager>(game, hooks.get()).SetMusicSource(&music);
    player.AddComponent<GameAudioController>(LoadGameClips(app.Options().assetRoot), &music, hooks.get());
    return hooks.get();
}

// The main scene: the world the runner stands in.
void BuildMain(Scene& scene, Application& app) {
    // The haze closes a little before the default, so that the track ahead stays within the
    // frame's budget of triangles; the camera draws to just past it.
    Environment environment;
    environment.fogEnd = 105.0f;
    scene.CreateObject("Environment").AddComponent<EnvironmentSettings>(environment);
    // The run controller places the camera for the menus and the runner's camera follows it.
    Object& camera = scene.CreateObject("Main Camera");
    CameraSettings settings;
    settings.fieldOfView = 50.0f;
    settings.farClip = 110.0f; // just past the end of the fog: what lies beyond would show as sky
    camera.AddComponent<Camera>(settings);
    GameSoundHooks* sound = AddSound(scene, camera, app);
    const SharedServices shared = AddSharedServices(scene);
    RunScene& run = AddRun(scene, app, shared, camera);
    sound->SetRun(run.World().controller);
    AddMenus(scene, app, run, BankSounds());
}

// The sky dive, loaded over the main scene: the world of its services, the scene, and what the
// driver sees of it.
void BuildSkyDiving(Scene& scene, Application& app) {
    // Kept past the scene like the run's world; the next dive replaces it.
    static std::unique_ptr<SkydiveWorld> holder;
    GameServices& services = app.Services();
    auto world = std::make_unique<SkydiveWorld>();
    world->engine = &scene.GetEngine();
    world->random = &scene.GetEngine().random;
    world->game = &services.Game();
    world->remote = &services.RemoteConfig();
    world->analytics = &services.Firebase();
    world->assetRoot = app.Options().assetRoot;
    if (GamePlayer* runner = MainRunner().Get()) {
        // The main scene is loaded: its catalogues and its models.
        world->characters = &services.Characters();
        world->parachutes = &services.Parachutes();
        Ref<GamePlayer> main(runner);
        auto pick = [main](bool characters, int id) -> const Object* {
            const GamePlayer* player = main.Get();
            if (!player)
                return nullptr;
            const auto& list = characters ? player->templates.characters : player->templates.parachutes;
            return id >= 0 && static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)].Get()
                                                                    : nullptr;
        };
        world->characterModel = [pick](int id) { return pick(true, id); };
        world->parachuteModel = [pick](int id) { return pick(false, id); };
        world->stunStarsModel = [main]() -> const Object* {
            const GamePlayer* player = main.Get();
            return player ? player->templates.stunStars.Get() : nullptr;
        };
        world->characterCount = static_cast<int>(runner->templates.characters.size());
        world->parachuteCount = static_cast<int>(runner->templates.parachutes.size());
    }
    world->isOnline = [&app] { return app.Http().NetworkEnabled(); };
    world->submitScore = [](float seconds) {
        if (VelmontManager* backend = VelmontManager::Instance())
            backend->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, seconds);
    };
    world->roster = []() -> const std::vector<AIDataGenerator::EventPlayerData>& {
        return AIDataGenerator::GetPlayerDataList();
    };
    world->generateOpponents = [](int amount) { AIDataGenerator::GenerateNewPlayer(amount); };
    world->connectionLost = [](const std::string& message) {
        if (EventNoInternetPopup* popup = EventNoInternetPopup::Instance())
            popup->Show(message);
    };
    world->selectedCharacterIsMale = [&services] { return services.Characters().Selected().IsMale(); };
    holder = std::move(world);
    BuildSkydiveScene(scene, *holder);
    app.Probe().dive = [] {
        SkydiveManager* dive = SkydiveManager::Instance();
        if (!dive || dive->exited)
            return nlohmann::json(nullptr);
        const GameData* game = dive->World().game;
        const SkydiveAI* ai = dive->aiManager.Get();
        const char* state = dive->inCutscene ? "ending" : dive->eventLaunching ? "countdown" : "diving";
        return nlohmann::json{{"mode", dive->IsEventRace() ? "race" : "intro"},
                              {"state", state},
                              {"distanceLeft", dive->distanceToFinish},
                              {"place", dive->IsEventRace() && ai ? ai->prevPlayerPos : 0},
                              {"fuel", game ? game->SkyDivingFuel : 0},
                              {"speedMod", game ? game->SkyDivingSpeedMod : 1.0f},
                              {"x", dive->CurrentPlayerPos().x},
                              {"scene", dive->GetScene().Name()}};
    };
}

} // namespace

void RegisterGameScenes(Application& app) {
    SceneManager& scenes = app.Engine().Scenes();
    scenes.Register("preloader", [&app](Scene& scene) {
        LoadGameServices services = app.Services().PreloaderServices();
        if (app.Window())
            services.keepScreenOn = [] { SDL_DisableScreenSaver(); };
        LoadGame& loader = BuildPreloaderScreen(scene, services);
        loader.loadEditor = app.Options().editor;
    });
    scenes.Register("main", [&app](Scene& scene) { BuildMain(scene, app); });
    scenes.Register(kSkydiveSceneName, [&app](Scene& scene) { BuildSkyDiving(scene, app); });
    RegisterEditorScene(app);
    scenes.LoadNow("preloader");
}

} // namespace fq
