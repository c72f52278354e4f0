#include "app/game_scenes.h"

#include "app/application.h"
#include "app/editor_scene.h"
#include "app/game_run_hooks.h"
#include "app/playtest_scene.h"
#include "app/scene_parts.h"
#include "app/services/game_services.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main.h"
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
#include "progression/rewards/menu_item_unlocked.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/unpacked_level_data.h"
#include "run/run_scene.h"
#include "services/preloader/load_game.h"
#include "services/preloader/preloader_screen.h"
#include "services/ui/menu_sounds.h"
#include "shop/store/billing_instance.h"
#include "state/items/character_data.h"
#include "state/items/item_hooks.h"
#include "state/items/parachute_data.h"
#include "state/items/unlock_screens.h"
#include "state/save_data.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace fq {

namespace {

using namespace eng;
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

// The runner of the main scene, whose character and parachute models the sky dive copies.
Ref<GamePlayer>& MainRunner() {
    static Ref<GamePlayer> runner;
    return runner;
}

// The level content, read once for the process from the level editor's two documents: in the
// levels folder when one is given, else among the built assets. Null when there are none; the
// track is then made of plain straights.
UnpackedLevelData* LevelContent(const AppOptions& options) {
    static std::unique_ptr<UnpackedLevelData> level;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const std::filesystem::path folder = !options.levelsDir.empty()
                                                 ? std::filesystem::path(options.levelsDir)
                                                 : std::filesystem::path(options.assetRoot) / "levels";
        level = LoadLevelDocuments(folder, false, "Levels");
    }
    return level.get();
}

// The run: its controller, runner and the rest, over the program's services.
RunScene& AddRun(Scene& scene, Application& app, const ScenePools& pools, Object& camera) {
    // Kept past the scene, whose objects hold its world; the next build of the scene replaces it.
    static std::unique_ptr<RunScene> holder;
    static std::unique_ptr<GameRunHooks> hooks;
    GameServices& services = app.Services();
    auto nextHooks = std::make_unique<GameRunHooks>(services);
    RunSceneServices run = RunServicesOf(scene, app, pools, LevelContent(app.Options()));
    run.lent.hooks = nextHooks.get();
    holder = BuildRunScene(scene, run);
    hooks = std::move(nextHooks); // the world before went with its scene
    services.AttachRun(&holder->World());
    holder->World().controller->mainCamObject = Ref<Object>(camera);
    // The end-of-run screens and a restart put the camera back where the hub films from.
    holder->World().controller->MenuCamTransforms.MainMenu = CutsceneCameraTransform::MainMenu;
    holder->World().player->mainCam = Ref<Object>(camera);
    AddRunnerSequenceSet(scene, camera, *holder->World().player);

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
    std::unique_ptr<MenuWorld> world = MenuWorldOf(scene, app, run, sounds);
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
    world->storeReady = [] { return BillingInstance::IsInitialized(); };
    NMenuManager& manager = BuildMenus(scene, *world);
    // The store wrapper outlives the scene; it reaches the menus of whichever scene is built.
    ConnectStore(scene, app, [&app] { app.Prefs().Save(); });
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
            // The first-open menu starts a new player's first run by itself, and a run its Play
            // started is on its way: the hub opened over it would start a second run under it.
            if (const auto* first = dynamic_cast<MenuMain*>(top);
                first && (first->selectedChar || !SaveData::PlayedBefore()))
                return;
            const std::string topName = top ? top->ScreenName() : std::string();
            if (topName == "MenuEventLobby" || topName == "MenuEventComplete")
                return;
            if (std::find(names.begin(), names.end(), "MenuEventComplete") != names.end()) {
                top->OnBackButtonPressed();
                return;
            }
            // The panels of a run's end (high score, level-up, an unlock) lie over the death
            // screen, which ends the run when it shows: tapped away one at a time first, as a
            // player does, or the next run would start over the last one's track.
            if (top && topName != "MenuDeathNew" &&
                std::find(names.begin(), names.end(), "MenuDeathNew") != names.end()) {
                // An unlock goes by its own buttons: Play where it shows one (the first gun's
                // starts the next run itself), else Close.
                if (auto* unlock = dynamic_cast<ItemUnlockedPopup*>(top)) {
                    const eng::ui::Button* play = unlock->playButton.Get();
                    if (play && play->GetObject().ActiveSelf())
                        unlock->PlayOnClick();
                    else
                        unlock->CloseOnClick();
                } else {
                    top->OnBackButtonPressed();
                }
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

// The main scene: the world the runner stands in.
void BuildMain(Scene& scene, Application& app) {
    static std::unique_ptr<SceneSoundHooks> sound; // kept past the scene like the run's world
    Object& camera = AddSceneCamera(scene);
    sound = AddSceneSound(scene, camera, app);
    const ScenePools pools = AddPoolsAndMessageBox(scene);
    RunScene& run = AddRun(scene, app, pools, camera);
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
    RegisterPlaytestScene(app);
    scenes.LoadNow("preloader");
}

} // namespace fq
