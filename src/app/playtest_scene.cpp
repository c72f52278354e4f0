#include "app/playtest_scene.h"

#include "app/application.h"
#include "app/game_run_hooks.h"
#include "app/scene_parts.h"
#include "app/services/game_services.h"
#include "editor/core/re_main.h"
#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/playtest_run_hooks.h"
#include "editor/playtest/playtest_save.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/engine.h"
#include "engine/render/sdl_window.h"
#include "engine/scene/scene_manager.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/menus_scene.h"
#include "player/runner/game_player.h"
#include "player/runner/run_state_report.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/unpacked_level_data.h"
#include "run/run_scene.h"
#include "state/save_data.h"

#include <SDL.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace fq {

namespace {

constexpr const char* kPlaytestScene = "TestingEnvironment";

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

// What lives past the scene, because the scene's objects hold it; the next build replaces it.
struct Kept {
    std::unique_ptr<UnpackedLevelData> level;
    std::unique_ptr<RunScene> run;
    std::unique_ptr<GameRunHooks> gameHooks;
    std::unique_ptr<PlaytestRunHooks> hooks;
    std::unique_ptr<MenuWorld> menus;
    std::unique_ptr<SceneSoundHooks> sound;
};

Kept& Keep() {
    static Kept kept;
    return kept;
}

// The track of a play-test is made of the editor's working files. "ShouldTest" is honoured by
// the level reader in testing mode: when any segment is marked, the marked segments are the
// only ones the run chooses from; with none marked, every segment plays as in the game.
RunScene& AddRun(eng::Scene& scene, Application& app, const ScenePools& pools, eng::Object& camera) {
    GameServices& services = app.Services();
    Kept& kept = Keep();
    auto level = LoadLevelDocuments(app.DataFolder(), true, "Playtest");
    auto gameHooks = std::make_unique<GameRunHooks>(services);
    auto hooks = std::make_unique<PlaytestRunHooks>(*gameHooks);
    RunSceneServices run = RunServicesOf(scene, app, pools, level.get());
    run.lent.hooks = hooks.get();
    kept.run = BuildRunScene(scene, run);
    // The world before went with its scene.
    kept.level = std::move(level);
    kept.gameHooks = std::move(gameHooks);
    kept.hooks = std::move(hooks);
    services.AttachRun(&kept.run->World());

    RunWorld& world = kept.run->World();
    // Every launch draws a new wait before the first glide, as the chooser does after each run.
    if (world.segments != nullptr)
        world.segments->GenerateTimeBetweenGlides();
    world.controller->mainCamObject = eng::Ref<eng::Object>(camera);
    world.controller->MenuCamTransforms.MainMenu = CutsceneCameraTransform::MainMenu;
    world.controller->leaveTestingMode = [] { LeaveTestingMode(); };
    GamePlayer& runner = *world.player;
    runner.mainCam = eng::Ref<eng::Object>(camera);
    AddRunnerSequenceSet(scene, camera, runner); // the portal and blast door film as in the game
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
    std::unique_ptr<MenuWorld> world = MenuWorldOf(scene, app, run, BankSounds());
    NMenuManager& manager = BuildMenus(scene, *world);
    manager.SetEnabled(false); // never starts: no main menu of the game's in a play-test
    // The store wrapper, which the run creates at its first frame, reaches this scene's menus;
    // a play-test entered from the editor has built no other scene that would connect it.
    ConnectStore(scene, app, [] { SaveData::SaveAll(); }); // the play-test's copy: nothing reaches the disk
    Keep().menus = std::move(world);
    Keep().gameHooks->SetMenus(&manager);
    services.SetXPBar(Keep().gameHooks.get());
    return manager;
}

void BuildPlaytest(eng::Scene& scene, Application& app) {
    // The player's real save is left alone from here until the scene goes.
    playtest::PlaytestSave::Begin(app.Prefs());
    scene.CreateObject("PlaytestSave").AddComponent<PlaytestSaveGuard>();

    eng::Object& camera = AddSceneCamera(scene);
    Keep().sound = AddSceneSound(scene, camera, app);
    const ScenePools pools = AddPoolsAndMessageBox(scene);
    RunScene& run = AddRun(scene, app, pools, camera);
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
