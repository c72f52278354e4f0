// The manager's entries that belong to the hub: the run hand-off and the hub's own flags.
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/progress_kinds.h"
#include "state/save_data.h"

namespace fq {

namespace {

// Counts a newly equipped item once per change of the saved selection.
void CountEquipped(MenuWorld& world, int selected, int& previous, DailyTaskType task) {
    // The selection is compared only when a run starts, so going from item 2 to 5 and back to 2
    // between runs counts nothing, and 2 to 5 to 7 counts once.
    if (selected == previous)
        return;
    // Stored through the reference into GameData, and before the hooks are looked at, so a change
    // met without hooks is not counted later.
    previous = selected;
    if (world.run && world.run->hooks)
        world.run->hooks->AddDailyTaskProgress(task, 1);
}

} // namespace

// HubStartRun calls this once its fade is fully white, then waits for LevelLoaded before lifting
// it, so the screen and tile changes here happen out of sight.
void NMenuManager::PlayGame(bool /*fadeToGamePlay*/) {
    MenuWorld& world = world_;
    LoadGameData();
    if (csHobbin* controller = systemControl.Get())
        controller->StartNewGame();
    // After a sky dive the tile is already hidden; hiding it here covers the ordinary start.
    if (MenuMain2New* hub = ScreenOf(menuMain2New)) {
        hub->SetRunnerCamera(true);
        if (eng::Object* tile = hub->startTile.Get())
            tile->SetActive(false);
    }
    PushMenu(AsMenu(menuPlay));
    if (world.analytics)
        world.analytics->Analytics().LogEvent(
            "Run", {WFAnalyticsParameter("Run_Event", "Started"),
                    WFAnalyticsParameter("Count", static_cast<int64_t>(SaveData::RunsStarted()))});
    if (GameData* game = world.game) {
        CountEquipped(world, SaveData::CharacterSelected(), game->previousSelectedCharacter,
                      DailyTaskType::EquipCharacters);
        CountEquipped(world, SaveData::WeaponSelected(), game->previousSelectedWeapon,
                      DailyTaskType::EquipGuns);
        CountEquipped(world, SaveData::HoverboardSelected(), game->previousSelectedHoverboard,
                      DailyTaskType::EquipHoverboards);
    }
}

// Without a hub screen the value is dropped, not kept for later.
void NMenuManager::SetHubGoStraightToRun(bool value) {
    if (MenuMain2New* hub = ScreenOf(menuMain2New))
        hub->shouldGoStraightToRun = value;
}

// Adds to the wait already built up; HubStartRun sets it back to zero after an event race.
void NMenuManager::AddHubLobbyInviteTime(float seconds) {
    if (MenuMain2New* hub = ScreenOf(menuMain2New))
        hub->lobbyInviteWaitTime += seconds;
}

} // namespace fq
