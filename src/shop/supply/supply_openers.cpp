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
    MenuMysteryBox* box = ScreenOf(menuMysteryBox);
    if (!box) {
        MenuNotImplemented();
        return;
    }
    // Owed from here until it is opened, in the same flush as what was given for it (the shop's
    // coins, the gift's video): a game closed first opens it at the next start.
    MenuMysteryBox::OweBox();
    PushMenu(box);
}

} // namespace fq
