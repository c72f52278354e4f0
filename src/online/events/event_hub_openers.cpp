// The menu manager's way into the event hub.
#include "menus/core/nmenu_manager.h"
#include "online/events/menu_event_hub.h"

namespace fq {

void NMenuManager::DisplayEventsHub() {
    // The hub's Show takes it off the stack again when the events cannot be reached.
    if (IMenu* screen = AsMenu(eventsHubMenu))
        PushMenu(screen);
    else
        MenuNotImplemented();
}

} // namespace fq
