// Manager entries whose screens or rules arrive with the rest of the front end. Each is replaced
// by the full one as its screen becomes part of the program.
#include "engine/engine.h"
#include "engine/input/input.h"
#include "menus/core/imenu.h"
#include "menus/core/nmenu_manager.h"
#include "services/msgbox/wf_msgbox.h"
#include "state/save_data.h"

#include <string>

namespace fq {

void NMenuManager::SetHubGoStraightToRun(bool /*value*/) {}

bool NMenuManager::QuestionnaireShowing() const {
    return false;
}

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

void NMenuManager::DisplaySupplyDropMenu() {
    MenuNotImplemented();
}

// Without a store no currency can be bought, so a shortfall is told in a plain message.
bool NMenuManager::CanAfford(bool coinsNotGems, int price, bool /*onFailShowNotEnoughPopup*/) {
    const bool coins = coinsNotGems && price >= 0;
    const int needed = price < 0 ? -price : price;
    if ((coins ? SaveData::Coins() : SaveData::Gems()) >= needed)
        return true;
    const char* currency = coins ? "COINS" : "GEMS";
    WFMsgBox::Show(std::string("Not Enough ") + currency,
                   std::string("You do not have enough ") + currency + " for this action!", WFMsgBoxType::OK,
                   [](WFMsgBoxResponse) {});
    return false;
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
