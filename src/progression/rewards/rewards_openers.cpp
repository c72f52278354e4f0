// The manager's openers of the reward screens, the item-unlocked queue's popups and the
// forwards to the notification banner.
#include "engine/core/log.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "progression/rewards/in_game_notification_manager.h"
#include "progression/rewards/menu_highscore_panel.h"
#include "progression/rewards/menu_item_unlocked.h"
#include "progression/rewards/menu_level_rewards.h"
#include "progression/rewards/menu_level_up_panel.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>

namespace fq {

// The screen is optional: when AsMenu yields null nothing is pushed and the caller is not told.
// The next two openers behave the same way.
void NMenuManager::DisplayLevelUpPanelMenu() {
    if (IMenu* screen = AsMenu(menuLevelUpPanel))
        PushMenu(screen);
}

void NMenuManager::DisplayLevelRewardsMenu() {
    if (IMenu* screen = AsMenu(menuLevelRewards))
        PushMenu(screen);
}

void NMenuManager::DisplayHighscorePanelMenu() {
    if (IMenu* screen = AsMenu(menuHighscorePanel))
        PushMenu(screen);
}

// The popup is handed its item before PushMenu, so it already holds the right record when the menu
// opens. The record is passed on by address, so it must be one that outlives the call, such as a
// catalogue entry.
void NMenuManager::DisplayCharacterUnlockedMenu(CharacterRecord& item, bool hidePlayButton) {
    if (MenuCharacterUnlocked* popup = ScreenOf(menuCharacterUnlocked)) {
        popup->SetCharacterData(&item, hidePlayButton);
        PushMenu(popup);
    }
}

void NMenuManager::DisplayHoverboardUnlockedMenu(HoverboardRecord& item, bool hidePlayButton) {
    if (MenuHoverboardUnlocked* popup = ScreenOf(menuHoverboardUnlocked)) {
        popup->SetHoverboardData(&item, hidePlayButton);
        PushMenu(popup);
    }
}

// The weapon popup has its two fields written directly where the others go through a setter. Both
// must be set each time, since the same popup object is reused and would otherwise keep the
// previous weapon or button choice.
void NMenuManager::DisplayWeaponUnlockedMenu(WeaponRecord& item, bool hidePlayButton) {
    if (MenuWeaponUnlocked* popup = ScreenOf(menuWeaponUnlocked)) {
        popup->unlockedWeapon = &item;
        popup->hidePlayButton = hidePlayButton;
        PushMenu(popup);
    }
}

void NMenuManager::DisplayParachuteUnlockedMenu(ParachuteRecord& item, bool hidePlayButton) {
    if (MenuParachuteUnlocked* popup = ScreenOf(menuParachuteUnlocked)) {
        popup->SetParachuteData(&item, hidePlayButton);
        PushMenu(popup);
    }
}

// Opens a popup at once, bypassing itemsUnlockedQueue. A missing catalogue or an id that the
// catalogue does not know ends in no popup, and unlike a queued entry the request is not kept for
// later.
void NMenuManager::ShowUnlockedNow(ItemMenuType type, int itemId, bool hidePlayButton) {
    switch (type) {
    case ItemMenuType::Character:
        if (CharacterRecord* item = world_.characters ? world_.characters->GetDataForID(itemId) : nullptr)
            DisplayCharacterUnlockedMenu(*item, hidePlayButton);
        break;
    case ItemMenuType::Hoverboard:
        if (HoverboardRecord* item = world_.hoverboards ? world_.hoverboards->GetDataForID(itemId) : nullptr)
            DisplayHoverboardUnlockedMenu(*item, hidePlayButton);
        break;
    case ItemMenuType::Weapon:
        if (WeaponRecord* item = world_.weapons ? world_.weapons->GetDataForID(itemId) : nullptr)
            DisplayWeaponUnlockedMenu(*item, hidePlayButton);
        break;
    case ItemMenuType::Parachute:
        if (ParachuteRecord* item = world_.parachutes ? world_.parachutes->GetDataForID(itemId) : nullptr)
            DisplayParachuteUnlockedMenu(*item, hidePlayButton);
        break;
    }
}

// Stacks at most one popup per call. Entries of one type share a single popup object, so stacking
// two characters in one go would overwrite the first one's data with the second's.
void NMenuManager::StackNextItemUnlockedMenu(bool andShow) {
    // An empty queue stacks nothing (a grant may ask after unlocking only items already owned).
    // An entry whose popup or catalogue the scene lacks waits in the queue; one naming no item of its
    // catalogue is dropped.
    while (!itemsUnlockedQueue.empty()) {
        // Only looked at here, not removed: the entry has to stay at the front until its popup is
        // known to exist.
        const ItemUnlockMenuData entry = itemsUnlockedQueue.front();
        ItemUnlockedPopup* popup = nullptr;
        switch (entry.menuType) {
        case ItemMenuType::Parachute:
            // Needs both the popup and the catalogue; with either missing, popup stays null and
            // the entry is left waiting below. Queued popups always hide their play button, hence
            // the fixed true.
            if (MenuParachuteUnlocked* p = ScreenOf(menuParachuteUnlocked); p && world_.parachutes) {
                p->SetParachuteData(
                    world_.parachutes ? world_.parachutes->GetDataForID(entry.itemID) : nullptr, true);
                popup = p;
            }
            break;
        case ItemMenuType::Hoverboard:
            if (MenuHoverboardUnlocked* p = ScreenOf(menuHoverboardUnlocked); p && world_.hoverboards) {
                p->SetHoverboardData(
                    world_.hoverboards ? world_.hoverboards->GetDataForID(entry.itemID) : nullptr, true);
                popup = p;
            }
            break;
        case ItemMenuType::Character:
            if (MenuCharacterUnlocked* p = ScreenOf(menuCharacterUnlocked); p && world_.characters) {
                p->SetCharacterData(
                    world_.characters ? world_.characters->GetDataForID(entry.itemID) : nullptr, true);
                popup = p;
            }
            break;
        // Handles weapons, and would also take any type without a case above.
        default:
            if (MenuWeaponUnlocked* p = ScreenOf(menuWeaponUnlocked); p && world_.weapons) {
                p->unlockedWeapon = world_.weapons ? world_.weapons->GetDataForID(entry.itemID) : nullptr;
                p->hidePlayButton = true;
                popup = p;
            }
            break;
        }
        // The front entry blocks those behind it even if their own popups exist, so the queue
        // order is kept.
        if (!popup) {
            eng::Log::Info(fmt::format("NMenuManager:: {} unlocked item(s) wait for their popups",
                                       itemsUnlockedQueue.size()));
            return;
        }
        // Removed before the item check so that an unknown id cannot keep the loop on the same
        // entry. With a bad weapon id followed by a valid hoverboard, the first pass drops the
        // weapon with a warning and the second stacks the hoverboard.
        itemsUnlockedQueue.pop_front();
        if (popup->Item()) {
            StackMenu(popup, andShow);
            return;
        }
        eng::Log::Warning("NMenuManager:: an unlocked item is not in its catalogue; its popup is skipped");
    }
}

void NMenuManager::SendNotification(const std::string& title, const std::string& message,
                                    NotifSpriteType spriteType) {
    if (InGameNotificationManager* banner = inGameNotifManager.Get())
        banner->ShowNotification(title, message, spriteType);
}

// The banner and the payout are independent: the level's reward is still given when there is no
// banner to announce it. Each call asks for the reward again, so call it once per level gained.
void NMenuManager::SendLevelUpNotification(int level) {
    if (InGameNotificationManager* banner = inGameNotifManager.Get())
        banner->ShowLevelUpNotification(level);
    if (world_.xp)
        world_.xp->RewardForLevelUp(level);
}

void NMenuManager::ForceHideLevelUpNotification() {
    if (InGameNotificationManager* banner = inGameNotifManager.Get())
        banner->ForceHideLevelUpNotification();
}

} // namespace fq
