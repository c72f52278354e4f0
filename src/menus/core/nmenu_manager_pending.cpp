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

void NMenuManager::DisplayShopMenu(ShopNavigation /*navigation*/, const std::string& /*screenFrom*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplaySupplyDropMenu(LootCrateStatus /*status*/, int /*dataIndex*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplaySupplyDropMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity /*crateRarity*/,
                                                const std::string& /*reason*/) {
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

void NMenuManager::DisplayDailyTasksMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayMysteryBoxMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayCareerHubMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayChallengesMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplayCollectionsMenu() {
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

void NMenuManager::DisplayTrialCharacterMenu(bool /*fromPlayButton*/) {
    MenuNotImplemented();
}

void NMenuManager::DisplayInboxMenu() {
    MenuNotImplemented();
}

void NMenuManager::DisplaySeasonalEventsMenu() {
    MenuNotImplemented();
}

} // namespace fq
