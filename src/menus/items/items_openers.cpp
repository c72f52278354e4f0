// The openers of the item screen and its upgrade banner.
#include "menus/core/nmenu_manager.h"
#include "menus/items/item_upgrade_panel.h"
#include "menus/items/menu_item_select.h"

namespace fq {

void NMenuManager::DisplayCharacterSelect() {
    MenuItemSelect* screen = menuItemSelect.Get();
    if (!screen)
        return;
    screen->SetCurrentSelectType(ItemSelectType::Characters);
    screen->canSelectItemForUpgrade = true;
    PushMenu(screen);
}

void NMenuManager::DisplayCharacterSelect(int charID) {
    MenuItemSelect* screen = menuItemSelect.Get();
    if (!screen)
        return;
    screen->SetCurrentSelectType(ItemSelectType::Characters);
    screen->canSelectItemForUpgrade = false;
    PushMenu(screen);
    screen->InitScroll(charID);
}

void NMenuManager::DisplayWeaponSelect() {
    MenuItemSelect* screen = menuItemSelect.Get();
    if (!screen)
        return;
    screen->SetCurrentSelectType(ItemSelectType::Weapons);
    screen->canSelectItemForUpgrade = true;
    PushMenu(screen);
}

void NMenuManager::DisplayHoverboardSelect() {
    MenuItemSelect* screen = menuItemSelect.Get();
    if (!screen)
        return;
    // Used at the onboarding's board lesson, where the screen turns to its boards tab itself.
    screen->canSelectItemForUpgrade = true;
    PushMenu(screen);
}

void NMenuManager::ShowItemUpgradeAnim(const std::string& message) {
    if (ItemUpgradePanel* panel = itemUpgradePanel.Get())
        panel->Enable(message);
}

} // namespace fq
