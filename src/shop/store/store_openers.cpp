// The manager's openers of the not-enough-currency popups.
#include "menus/core/nmenu_manager.h"
#include "shop/store/menu_not_enough_currency.h"

#include <cstdlib>
#include <limits>

namespace fq {

namespace {

// Turns a shortfall of either sign into the positive figure the popup shows, so -250 becomes 250.
int Magnitude(int amount) {
    // The smallest int has no positive counterpart and std::abs would overflow on it, so it maps
    // to the largest int.
    return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(amount);
}

} // namespace

void NMenuManager::DisplayNotEnoughCoinsMenu(int coinsNeeded) {
    if (MenuNotEnoughCoins* popup = menuNotEnoughCoins.Get()) {
        popup->CoinsNeeded = Magnitude(coinsNeeded);
        PushMenuNoHide(popup);
    } else {
        MenuNotImplemented();
    }
}

// Leaves CoinsNeeded untouched, so the popup keeps whatever figure it last held.
void NMenuManager::DisplayNotEnoughCoinsMenu() {
    if (MenuNotEnoughCoins* popup = menuNotEnoughCoins.Get())
        PushMenuNoHide(popup);
    else
        MenuNotImplemented();
}

void NMenuManager::DisplayNotEnoughGemsMenu(int gemsNeeded) {
    if (MenuNotEnoughGems* popup = menuNotEnoughGems.Get()) {
        popup->GemsNeeded = Magnitude(gemsNeeded);
        PushMenuNoHide(popup);
    } else {
        MenuNotImplemented();
    }
}

void NMenuManager::DisplayNotEnoughGemsMenu() {
    if (MenuNotEnoughGems* popup = menuNotEnoughGems.Get())
        PushMenuNoHide(popup);
    else
        MenuNotImplemented();
}

// PopMenu isn't told which popup to take off, so this relies on the coins popup being the current
// menu.
void NMenuManager::HideNotEnoughCoinsMenu() {
    PopMenu(true, false);
}

void NMenuManager::HideNotEnoughGemsMenu() {
    PopMenu(true, false);
}

} // namespace fq
