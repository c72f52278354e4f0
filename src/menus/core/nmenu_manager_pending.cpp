// Manager entries whose screens or rules arrive with the rest of the front end. Each is replaced
// by the full one as its screen becomes part of the program.
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "services/msgbox/wf_msgbox.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

namespace fq {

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
    if (world_.remote && world_.remote->LobbyInviteEnabled())
        AddHubLobbyInviteTime(Time().deltaTime);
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
    // The first main menu of the process is the first-run menu, every later one the hub.
    IMenu* first = AsMenu(menuMain);
    IMenu* hub = AsMenu(menuMain2New);
    if (!shownMainMenu) {
        shownMainMenu = true;
        if (first) {
            PushMenu(first);
            return;
        }
    }
    if (hub)
        PushMenu(hub);
}

void NMenuManager::LoadGameData() {
    if (world_.game) {
        world_.game->LoadSavedData();
        world_.game->OptionSoundVolume = SaveData::Sound();
        world_.game->OptionMusicVolume = SaveData::Music();
    }
}

namespace {

eng::Routine Preloader(NMenuManager* manager, float time, std::function<void()> pre,
                       std::function<void()> mid, std::function<void()> post) {
    if (eng::Object* events = manager->eventSystem.Get())
        events->SetActive(false);
    if (eng::Object* overlay = manager->preloaderObject.Get())
        overlay->SetActive(true);
    if (pre)
        pre();
    bool midCalled = false;
    for (float waited = 0.0f; waited < time;) {
        co_await eng::EndOfFrame{};
        waited += manager->Time().deltaTime;
        if (!midCalled && waited >= time * 0.5f) {
            midCalled = true;
            if (mid)
                mid();
        }
    }
    if (post)
        post();
    co_await eng::NextFrame{};
    if (eng::Object* events = manager->eventSystem.Get())
        events->SetActive(true);
    if (eng::Object* overlay = manager->preloaderObject.Get())
        overlay->SetActive(false);
}

} // namespace

void NMenuManager::ShowPreloader(float time, std::function<void()> preLoadCallBack,
                                 std::function<void()> midLoadCallback,
                                 std::function<void()> postLoadCallback) {
    StartRoutine(Preloader(this, time, std::move(preLoadCallBack), std::move(midLoadCallback),
                           std::move(postLoadCallback)));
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

// Openers the hub reaches whose screens are not yet part of the program.
void NMenuManager::DisplayCareerHubMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayCharacterSelect() {
    MenuNotImplemented();
}

void NMenuManager::DisplayDailyTasksMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayEventsHub() {
    MenuNotImplemented();
}

void NMenuManager::DisplayEventsLobby() {
    MenuNotImplemented();
}

void NMenuManager::DisplayHoverboardSelect() {
    MenuNotImplemented();
}

void NMenuManager::DisplayInboxMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplaySeasonalEventsMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplaySettingsMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplaySupplyDropMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayTrialCharacterMenu(bool /*fromPlayButton*/) {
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
