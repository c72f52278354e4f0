// Manager entries whose screens or rules arrive with the rest of the front end. Each is replaced
// by the full one as its screen becomes part of the program.
#include "engine/engine.h"
#include "engine/input/input.h"
#include "menus/core/imenu.h"
#include "menus/core/nmenu_manager.h"
#include "services/msgbox/wf_msgbox.h"

namespace fq {

void NMenuManager::SetHubGoStraightToRun(bool /*value*/) {}

void NMenuManager::Start() {
    DisplayMainMenu();
}

void NMenuManager::OnUpdate() {
    if (GetEngine().GetInput().KeyPressed("Escape") || GetEngine().GetInput().KeyPressed("P"))
        BackButtonPressed();
    if (IMenu* top = Top())
        top->OnUpdate();
}

void NMenuManager::BackButtonPressed() {
    if (IMenu* top = Top())
        top->OnBackButtonPressed();
}

void NMenuManager::OnApplicationPause(bool paused) {
    if (IMenu* top = Top())
        top->ApplicationPaused(paused);
}

void NMenuManager::DisplayMainMenu() {
    shownMainMenu = true;
}

void NMenuManager::MenuNotImplemented() {
    WFMsgBox::Show("Under Construction", "Menu Not Currently Implemented", WFMsgBoxType::OK,
                   [](WFMsgBoxResponse) {
                       if (NMenuManager* manager = Manager())
                           manager->ShowMenuTopOfStack();
                   });
}

void NMenuManager::DisplayShopMenu(ShopNavigation /*navigation*/, const std::string& /*screenFrom*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplayEventsShop() {
    MenuNotImplemented();
}

void NMenuManager::QueueItemUnlockedMenu(ItemUnlockMenuData itemData) {
    itemsUnlockedQueue.push_back(itemData);
}

NMenuManager::ItemUnlockMenuData NMenuManager::MakeItemUnlockMenuData(ItemMenuType type, int itemID) const {
    ItemUnlockMenuData data;
    data.menuType = type;
    data.itemID = itemID;
    return data;
}

void NMenuManager::QueueUnlocked(ItemMenuType type, int itemId) {
    QueueItemUnlockedMenu(MakeItemUnlockMenuData(type, itemId));
}

void NMenuManager::ShowUnlockedNow(ItemMenuType /*type*/, int /*itemId*/, bool /*hidePlayButton*/) {}

} // namespace fq
