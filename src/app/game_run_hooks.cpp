#include "app/game_run_hooks.h"

#include "app/services/game_services.h"
#include "menus/core/imenu.h"
#include "menus/core/nmenu_manager.h"
#include "platform/native_utilities.h"

namespace fq {

void GameRunHooks::MenuLateUpdate() {
    if (NMenuManager* menus = menus_.Get())
        menus->OnUpdate();
}

void GameRunHooks::OpenResurrectionMenu() {
    if (NMenuManager* menus = menus_.Get())
        menus->OpenResurrectionMenu();
}

void GameRunHooks::HideMenuTopOfStack() {
    if (NMenuManager* menus = menus_.Get())
        menus->HideMenuTopOfStack();
}

void GameRunHooks::StackMenu(RunScreen screen, bool show) {
    NMenuManager* menus = menus_.Get();
    if (!menus)
        return;
    IMenu* menu = nullptr;
    switch (screen) {
    case RunScreen::DeathMenu:
        menu = AsMenu(menus->deathMenu);
        break;
    case RunScreen::DeathMenuNew:
        menu = AsMenu(menus->menuDeathNew);
        break;
    case RunScreen::TrialComplete:
        menu = AsMenu(menus->trialCompleteMenu);
        break;
    case RunScreen::SeasonalEvents:
        menu = AsMenu(menus->seasonalEventsMenu);
        break;
    case RunScreen::WeaponOnboardingChoice:
        menu = AsMenu(menus->weaponOnboardingChoiceMenu);
        break;
    case RunScreen::LevelUpPanel:
        menu = AsMenu(menus->menuLevelUpPanel);
        break;
    case RunScreen::RateMe:
        menu = AsMenu(menus->rateMePanel);
        break;
    case RunScreen::HighscorePanel:
        menu = AsMenu(menus->menuHighscorePanel);
        break;
    }
    // A screen that is not part of the program is left out of the chain.
    if (menu)
        menus->StackMenu(menu, show);
}

bool GameRunHooks::HasQueuedItemUnlock() {
    NMenuManager* menus = menus_.Get();
    return menus && !menus->itemsUnlockedQueue.empty();
}

void GameRunHooks::StackNextItemUnlockedMenu(bool andShow) {
    if (NMenuManager* menus = menus_.Get())
        menus->StackNextItemUnlockedMenu(andShow);
}

void GameRunHooks::ShowMenuTopOfStack() {
    if (NMenuManager* menus = menus_.Get())
        menus->ShowMenuTopOfStack();
}

void GameRunHooks::Vibrate(float seconds, int strength) {
    services_.Native().Vibrate(seconds, strength);
}

} // namespace fq
