/*
 * Tears the finished run down as a coroutine: flags and menu camera at once, run tasks and data a
 * frame later, the screens a frame after that.
 */
#include "progression/rewards/onboarding_restart.h"

#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "state/game_data.h"

namespace fq {

// `world` stays a raw pointer across both waits, so it must outlive the routine.
eng::Routine OnboardingRestart(MenuWorld* world, std::function<void()> afterClear) {
    csHobbin* controller = world && world->run ? world->run->controller : nullptr;
    if (world && world->game) {
        world->game->HasSeenDeathScreenThisRun = true;
        world->game->JustRun = false;
    }
    if (controller)
        controller->ApplyInstantCameraTransform(controller->MenuCamTransforms.MainMenu, false);
    co_await eng::NextFrame{};
    if (world && world->run && world->run->hooks)
        world->run->hooks->ResetOneRunTasks();
    // Looked up again because the run or its controller may have changed during the wait.
    controller = world && world->run ? world->run->controller : nullptr;
    if (controller) {
        controller->DestroyAllCells();
        controller->ResetData();
    }
    co_await eng::NextFrame{};
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->ClearToMainMenu(true, true);
    if (afterClear)
        afterClear();
}

} // namespace fq
