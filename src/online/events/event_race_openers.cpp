// The manager's openers of the event lobby, the event shop and the event result screen.
#include "menus/core/nmenu_manager.h"
#include "online/events/menu_event_complete.h"
#include "online/events/menu_event_lobby.h"
#include "online/events/menu_event_shop.h"

namespace fq {

void NMenuManager::DisplayEventsLobby() {
    if (MenuEventLobby* lobby = eventsLobbyMenu.Get())
        PushMenu(lobby);
    else
        MenuNotImplemented();
}

void NMenuManager::DisplayEventsShop() {
    if (MenuEventShop* shop = eventsShopMenu.Get())
        PushMenu(shop);
    else
        MenuNotImplemented();
}

void NMenuManager::DisplayEventsCompleteMenu() {
    if (MenuEventComplete* result = eventCompleteMenu.Get())
        PushMenu(result);
    else
        MenuNotImplemented();
}

} // namespace fq
