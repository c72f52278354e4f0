// Manager entries whose screens arrive with later parts of the front end (the shop, the supply
// drops, daily tasks, career and challenges, collections, the inbox, seasonal and online events,
// level-up and level rewards, the item-unlocked and not-enough popups, the mystery box, the
// trial, the high-score panel and the weapon choice).
// An opener here tells the player the screen is not there yet (MenuNotImplemented); each is
// replaced by the full one as its screen becomes part of the program.
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "menus/core/imenu.h"
#include "menus/core/nmenu_manager.h"
#include "state/save_data.h"

namespace fq {

// --- screens of later parts ---

void NMenuManager::DisplayEventsLobby() {
    MenuNotImplemented();
}

void NMenuManager::DisplayEventsShop() {
    MenuNotImplemented();
}

void NMenuManager::DisplayEventsCompleteMenu() {
    MenuNotImplemented();
}

} // namespace fq
