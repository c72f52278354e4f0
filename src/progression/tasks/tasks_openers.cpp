// The manager's entries of the daily tasks and the career pages.
#include "menus/core/imenu.h"
#include "menus/core/nmenu_manager.h"
#include "progression/tasks/menu_career_hub.h"
#include "progression/tasks/menu_challenges.h"
#include "progression/tasks/menu_collections.h"
#include "progression/tasks/menu_daily_tasks.h"

namespace fq {

namespace {

// Shared by the four openers below. When AsMenu yields null, the manager's MenuNotImplemented
// runs, so a null pointer is never pushed. The screen's type is deduced from the handle, so each
// opener passes only the manager and its own handle.
template <class T> void PushOrReport(NMenuManager& manager, const eng::Ref<T>& screen) {
    if (IMenu* menu = AsMenu(screen))
        manager.PushMenu(menu);
    else
        manager.MenuNotImplemented();
}

} // namespace

void NMenuManager::DisplayDailyTasksMenu() {
    PushOrReport(*this, menuDailyTasks);
}

void NMenuManager::DisplayCareerHubMenu() {
    PushOrReport(*this, menuCareer);
}

void NMenuManager::DisplayChallengesMenu() {
    PushOrReport(*this, menuChallenges);
}

void NMenuManager::DisplayCollectionsMenu() {
    PushOrReport(*this, menuCollections);
}

} // namespace fq
