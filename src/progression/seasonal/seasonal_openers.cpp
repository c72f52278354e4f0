// The manager's entry for the seasonal event's screen.
#include "menus/core/nmenu_manager.h"
#include "progression/seasonal/menu_seasonal_events.h"

namespace fq {

void NMenuManager::DisplaySeasonalEventsMenu() {
    if (IMenu* screen = AsMenu(seasonalEventsMenu))
        PushMenuNoHide(screen);
    else
        MenuNotImplemented();
}

} // namespace fq
