// Manager entries whose screens or rules arrive with the rest of the front end. Each is replaced
// by the full one as its screen becomes part of the program.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/audio_manager.h"
#include "services/msgbox/wf_msgbox.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <cstdlib>

namespace fq {

void NMenuManager::SetHubGoStraightToRun(bool /*value*/) {}

bool NMenuManager::QuestionnaireShowing() const {
    return false;
}

void NMenuManager::Start() {
    DisplayMainMenu();
}

void NMenuManager::OnUpdate() {
    if (GetEngine().GetInput().KeyPressed("Escape") || GetEngine().GetInput().KeyPressed("P")) {
        // Until the HUD is on the stack during a run, the run itself answers the key with a pause.
        if (MenuStack.empty() && world_.game && world_.game->GameState == GameState::Playing)
            DisplayPauseMenu();
        else
            BackButtonPressed();
    }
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

// --- The run's screens.

void NMenuManager::DisplayPauseMenu() {
    for (IMenu* popup : {AsMenu(menuNotEnoughGems), AsMenu(menuNotEnoughCoins), AsMenu(menuResurrection)})
        if (popup && popup->IsPanelShowing())
            return;
    if (WFMsgBox::IsShowingDialog())
        return;
    if (IMenu* pause = AsMenu(menuPause))
        PushMenu(pause);
}

void NMenuManager::OpenResurrectionMenu() {
    if (IMenu* prompt = AsMenu(menuResurrection))
        PushMenu(prompt);
}

void NMenuManager::DisplayLevelEndMenu() {
    const bool useOld = world_.remote && world_.remote->UseNewDeathMenu();
    if (IMenu* screen = useOld ? AsMenu(deathMenu) : AsMenu(menuDeathNew))
        PushMenu(screen);
}

void NMenuManager::EndGame() {
    if (csHobbin* controller = systemControl.Get())
        controller->EndGame();
    if (world_.game)
        world_.game->GameState = GameState::MainMenu;
}

void NMenuManager::PlayGame(bool /*fadeToGamePlay*/) {
    if (csHobbin* controller = systemControl.Get())
        controller->StartNewGame();
    if (IMenu* hud = AsMenu(menuPlay))
        PushMenu(hud);
}

// Until the HUD is part of the program there is no countdown to show: the run goes on at once.
void NMenuManager::SetPlayResumeCountdown() {
    if (world_.game)
        world_.game->GameState = GameState::Playing;
    if (AudioManager* audio = AudioManager::Manager())
        audio->ResumeAll();
    if (csHobbin* controller = systemControl.Get())
        controller->PauseObstacleAudio(false);
}

bool NMenuManager::CanAfford(bool coinsNotGems, int price, bool /*onFailShowNotEnoughPopup*/) {
    const bool coins = coinsNotGems && price >= 0;
    const int needed = std::abs(price);
    if ((coins ? SaveData::Coins() : SaveData::Gems()) >= needed)
        return true;
    // The store is not part of the program yet, so nothing can be bought: a plain message.
    if (coins)
        WFMsgBox::Show("Not Enough COINS", "You do not have enough COINS for this action!", WFMsgBoxType::OK);
    else
        WFMsgBox::Show("Not Enough GEMS", "You do not have enough GEMS for this action!", WFMsgBoxType::OK);
    return false;
}

// The screens that open from the end of a run and belong to the rest of the front end.

// Until the item screen is part of the program its play button is not there to press: the next
// run starts at once.
void NMenuManager::DisplayCharacterSelect() {
    ClearToMainMenu(false, false);
    PlayGame(false);
}

void NMenuManager::DisplayCareerHubMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayTrialCharacterMenu(bool /*fromPlayButton*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplaySupplyDropMenu() {
    MenuNotImplemented();
}

void NMenuManager::StackNextItemUnlockedMenu(bool /*andShow*/) {
    // The unlocked popups arrive with their screens; the queue waits for them.
}

void NMenuManager::ShowItemUpgradeAnim(const std::string& message) {
    eng::Log::Info(message);
}

} // namespace fq
