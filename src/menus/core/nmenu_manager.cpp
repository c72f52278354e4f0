#include "menus/core/nmenu_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_world.h"
#include "services/audio/game_audio_controller.h"

#include <algorithm>

namespace fq {

namespace {

eng::Ref<NMenuManager>& Published() {
    static eng::Ref<NMenuManager> manager;
    return manager;
}

// Whether a stack entry is that screen; by slot, so that the screen's class need not be known here.
template <class T> bool IsScreen(const eng::Ref<IMenu>& entry, const eng::Ref<T>& screen) {
    return screen.Id() != eng::SlotId{} && entry.Id() == screen.Id();
}

} // namespace

NMenuManager::NMenuManager(MenuWorld& world) : world_(world) {}

NMenuManager::~NMenuManager() = default;

NMenuManager* NMenuManager::Manager() {
    return Published().Get();
}

void NMenuManager::Awake() {
    Published() = this;
}

void NMenuManager::OnDestroy() {
    if (Published().Get() == this)
        Published().Reset();
}

IMenu* NMenuManager::Top() const {
    return MenuStack.empty() ? nullptr : MenuStack.back().Get();
}

std::vector<std::string> NMenuManager::ScreenNames() const {
    std::vector<std::string> names;
    for (const eng::Ref<IMenu>& entry : MenuStack)
        names.emplace_back(entry ? entry->ScreenName() : "(none)");
    return names;
}

void NMenuManager::ShowMenu(IMenu* menu, bool animate) {
    GameAudioController::ResumeMusic();
    if (menu)
        menu->Show(animate);
}

void NMenuManager::PushMenu(IMenu* menu) {
    if (!MenuStack.empty() && MenuStack.back() == eng::Ref<IMenu>(menu))
        return;
    if (IMenu* top = Top())
        top->Hide();
    MenuStack.emplace_back(menu);
    ShowMenu(menu, true);
}

void NMenuManager::PushMenuNoHide(IMenu* menu) {
    if (!MenuStack.empty() && MenuStack.back() == eng::Ref<IMenu>(menu))
        return;
    MenuStack.emplace_back(menu);
    ShowMenu(menu, true);
}

void NMenuManager::StackMenu(IMenu* menu, bool show) {
    MenuStack.emplace_back(menu);
    if (show && menu)
        menu->Show(true);
}

void NMenuManager::PopMenu(bool showNextMenu, bool animateShow) {
    if (MenuStack.empty())
        return;
    const eng::Ref<IMenu> popped = MenuStack.back();
    MenuStack.pop_back();
    if (IMenu* menu = popped.Get())
        menu->Hide();
    if (!showNextMenu)
        return;
    if (MenuStack.empty())
        DisplayMainMenu();
    else if (IMenu* top = Top())
        ShowMenu(top, animateShow);
}

void NMenuManager::ClearToMainMenu(bool showMainMenu, bool shouldGoStraightToRun) {
    while (!MenuStack.empty()) {
        const eng::Ref<IMenu> popped = MenuStack.back();
        MenuStack.pop_back();
        if (IMenu* menu = popped.Get(); menu && menu->IsPanelShowing())
            menu->Hide();
    }
    SetHubGoStraightToRun(shouldGoStraightToRun);
    if (showMainMenu)
        DisplayMainMenu();
}

void NMenuManager::ClearMenuStackDontHideCurrent(bool showMainMenu) {
    if (MenuStack.empty()) {
        ClearToMainMenu(showMainMenu, false);
        return;
    }
    const eng::Ref<IMenu> current = MenuStack.back();
    MenuStack.pop_back();
    ClearToMainMenu(showMainMenu, false);
    MenuStack.push_back(current);
}

void NMenuManager::ShowMenuTopOfStack() {
    if (MenuStack.empty()) {
        DisplayMainMenu();
        return;
    }
    if (IMenu* top = Top())
        top->Show(true);
}

void NMenuManager::HideMenuTopOfStack() {
    if (MenuStack.empty())
        return;
    const eng::Ref<IMenu> popped = MenuStack.back();
    MenuStack.pop_back();
    if (IMenu* menu = popped.Get())
        menu->Hide();
}

void NMenuManager::HideAgeSelect() {
    if (!MenuStack.empty() && IsScreen(MenuStack.back(), ageVerificationMenu))
        MenuStack.pop_back();
}

void NMenuManager::ReShowTopBar() {
    if (IMenu* top = Top())
        top->ReShowTopBar();
}

void NMenuManager::CheckShop() {
    if (MenuStack.size() <= 1)
        return;
    const eng::Ref<IMenu> top = MenuStack.back();
    MenuStack.pop_back();
    const eng::Ref<IMenu> below = MenuStack.back();
    if (below && (IsScreen(below, menuShop) || IsScreen(below, menuItemSelect)))
        below->Show(true);
    MenuStack.push_back(top);
}

} // namespace fq
