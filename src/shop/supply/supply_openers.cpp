// The manager's entries that belong to the supply-drop hub and the mystery box.
#include "menus/core/nmenu_manager.h"
#include "shop/supply/menu_mystery_box.h"
#include "shop/supply/menu_supply_drop_new.h"

namespace fq {

void NMenuManager::DisplaySupplyDropMenu(LootCrateStatus status, int dataIndex) {
    MenuSupplyDropNew* hub = ScreenOf(menuSupplyDropNew);
    if (!hub) {
        MenuNotImplemented();
        return;
    }
    hub->lootCrateStatus = status;
    hub->lootCrateDataIndex = dataIndex;
    PushMenuNoHide(hub);
}

void NMenuManager::DisplaySupplyDropMenu() {
    DisplaySupplyDropMenu(LootCrateStatus::None, -1);
}

void NMenuManager::DisplayMysteryBoxMenu() {
    if (MenuMysteryBox* box = ScreenOf(menuMysteryBox))
        PushMenu(box);
    else
        MenuNotImplemented();
}

} // namespace fq
