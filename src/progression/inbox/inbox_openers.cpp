// The manager's entry for the inbox.
#include "menus/core/nmenu_manager.h"
#include "progression/inbox/menu_inbox.h"

namespace fq {

void NMenuManager::DisplayInboxMenu() {
    if (IMenu* screen = AsMenu(inboxMenu))
        PushMenuNoHide(screen);
    else
        MenuNotImplemented();
}

} // namespace fq
