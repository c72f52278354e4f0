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

void NMenuManager::DisplayNotEnoughCoinsMenu(int /*coinsNeeded*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplayNotEnoughCoinsMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayNotEnoughGemsMenu(int /*gemsNeeded*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplayNotEnoughGemsMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity crateRarity,
                                                const std::string& reason) {
    // The crate has been paid for: it waits on the list, to be opened once there is an opening
    // screen.
    SaveData::AddUnopenedCrates(crateRarity, reason);
    MenuNotImplemented();
}

void NMenuManager::StackSupplyDropOpeningMenu(SupplyDropCrateRarity crateRarity, const std::string& reason,
                                              bool /*andShow*/) {
    // The end of a run takes each crate off the waiting list as it stacks its opening; with no
    // opening screen the crate goes back on the list, to be opened once there is one.
    SaveData::AddUnopenedCrates(crateRarity, reason);
    eng::Log::Info("NMenuManager:: no crate opening screen; the crate waits");
}

void NMenuManager::DisplayNextSupplyDropOpeningMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayLevelUpPanelMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayLevelRewardsMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayHighscorePanelMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayEventsHub() {
    MenuNotImplemented();
}

void NMenuManager::DisplayEventsLobby() {
    MenuNotImplemented();
}

void NMenuManager::DisplayEventsShop() {
    MenuNotImplemented();
}

void NMenuManager::DisplayEventsCompleteMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayCharacterUnlockedMenu(CharacterRecord& /*item*/, bool /*hidePlayButton*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplayHoverboardUnlockedMenu(HoverboardRecord& /*item*/, bool /*hidePlayButton*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplayWeaponUnlockedMenu(WeaponRecord& /*item*/, bool /*hidePlayButton*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplayParachuteUnlockedMenu(ParachuteRecord& /*item*/, bool /*hidePlayButton*/) {
    MenuNotImplemented();
}

void NMenuManager::ShowUnlockedNow(ItemMenuType /*type*/, int /*itemId*/, bool /*hidePlayButton*/) {
    // The item is unlocked and saved already; its popup arrives with the item-unlocked popups.
    eng::Log::Info("NMenuManager:: an item unlocked; its popup is not part of the program yet");
}

void NMenuManager::DisplayTrialCharacterMenu(bool /*fromPlayButton*/) {
    MenuNotImplemented();
}

} // namespace fq
