/*
 * Builds the whole play-test interface in one pass: a canvas with three panels, the currency bar,
 * the five screens, and the manager that holds references to them. The bar comes before the
 * screens are wired because all five share it. The run is optional, and what depends on it is left
 * unset without one.
 */
#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/re_menu_death.h"
#include "editor/playtest/re_menu_main2.h"
#include "editor/playtest/re_menu_pause.h"
#include "editor/playtest/re_menu_play.h"
#include "editor/playtest/re_menu_resurrection.h"
#include "editor/playtest/re_menu_top_bar.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_system.h"
#include "menus/core/menu_world.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"

namespace fq {

namespace {
// Above the game's screens (10), under the message box (50).
constexpr int kPlaytestCanvasOrder = 20;
} // namespace

RENMenuManager& BuildPlaytestMenus(eng::Scene& scene, MenuWorld& world, eng::Object* startTile) {
    eng::Engine& engine = scene.GetEngine();
    eng::Object& canvas = scene.CreateObject("PlaytestCanvas");
    canvas.AddComponent<eng::ui::Canvas>(engine.Ui().Resources()).sortOrder = kPlaytestCanvasOrder;
    canvas.AddComponent<eng::ui::RectTransform>();
    eng::Object& screens = eng::ui::theme::Panel(canvas, "Screens");
    eng::Object& bar = eng::ui::theme::Panel(canvas, "TopBar");
    // Only the start menu is given this panel; the other four screens are built on the screens
    // panel alone.
    eng::Object& overlays = eng::ui::theme::Panel(canvas, "Overlays");

    REMenuTopBar& topBar = BuildREMenuTopBar(bar);
    REMenuMain2& start = BuildREMenuMain2(screens, overlays, world, startTile);
    REMenuPlay& hud = BuildREMenuPlay(screens, world);
    REMenuPause& pause = BuildREMenuPause(screens, world);
    REMenuResurrection& revive = BuildREMenuResurrection(screens, world);
    REMenuDeath& death = BuildREMenuDeath(screens, world);
    for (REIMenu* menu : std::initializer_list<REIMenu*>{&start, &hud, &pause, &revive, &death})
        menu->reTopBar = topBar;
    // The runner pays the run's coins out when its run ends; the death menu then only shows them.
    eng::Ref<GamePlayer> runner = world.run ? world.run->player : nullptr;
    // The lambda keeps a reference to the runner and resolves it at each call, so the answer
    // follows the runner's current flag. With no run, or once the runner is gone, it answers
    // false, meaning that nothing has been paid out.
    death.runPaidOut = [runner] {
        const GamePlayer* player = runner.Get();
        return player && player->alreadySentToDeathMenu;
    };

    // The manager sits on an object of its own in the scene, not under the canvas.
    RENMenuManager& manager = scene.CreateObject("RENMenuManager").AddComponent<RENMenuManager>(world);
    if (world.run)
        manager.gRun = world.run->controller;
    // PlaytestRunHooks reaches the HUD and the death menu through these references, so they have
    // to be set before the run's events can show anything.
    manager.reMenuMain2 = start;
    manager.reMenuPlay = hud;
    manager.reMenuPause = pause;
    manager.reMenuResurrection = revive;
    manager.reMenuDeath = death;
    return manager;
}

} // namespace fq
