// The manager's entries that belong to the crate opening: each queues the crate on the opening
// screen, then pushes the screen or stacks it unseen for a chain (the screens stacked later show
// first).
#include "engine/core/log.h"
#include "menus/core/nmenu_manager.h"
#include "shop/crates/menu_supply_drop_opening.h"
#include "state/save_data.h"

namespace fq {

void NMenuManager::DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity crateRarity,
                                                const std::string& reason) {
    MenuSupplyDropOpening* screen = ScreenOf(menuSupplyDropOpening);
    if (!screen) {
        // No opening screen in this scene: the crate waits on the list for the next run's end.
        SaveData::AddUnopenedCrates(crateRarity, reason);
        eng::Log::Warning("NMenuManager:: no crate opening screen; the crate waits");
        return;
    }
    screen->SetCrateToOpen(crateRarity, reason);
    PushMenu(screen);
}

void NMenuManager::StackSupplyDropOpeningMenu(SupplyDropCrateRarity crateRarity, const std::string& reason,
                                              bool andShow) {
    MenuSupplyDropOpening* screen = ScreenOf(menuSupplyDropOpening);
    if (!screen) {
        SaveData::AddUnopenedCrates(crateRarity, reason);
        eng::Log::Warning("NMenuManager:: no crate opening screen; the crate waits");
        return;
    }
    screen->SetCrateToOpen(crateRarity, reason);
    StackMenu(screen, andShow);
}

void NMenuManager::DisplayNextSupplyDropOpeningMenu() {
    if (MenuSupplyDropOpening* screen = ScreenOf(menuSupplyDropOpening))
        PushMenu(screen);
}

} // namespace fq
