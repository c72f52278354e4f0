/*
 * Declares one free function per reward screen or notification manager, all returning a reference,
 * so a builder cannot report failure through its result. The types are only forward-declared, so a
 * caller that uses more than the reference must include that screen's own header.
 */
#pragma once
// The builders of the reward screens: each makes its screen under its layer, hidden, and
// returns it for the menu manager's reference.

namespace eng {
class Object;
}

namespace fq {

class InGameNotificationManager;
class MenuCharacterUnlocked;
class MenuHighscorePanel;
class MenuHoverboardUnlocked;
class MenuLevelRewards;
class MenuLevelUpPanel;
class MenuParachuteUnlocked;
class MenuWeaponOnboardingChoice;
class MenuWeaponUnlocked;
class NotificationManager;
struct MenuWorld;

InGameNotificationManager& BuildInGameNotificationManager(eng::Object& layer, MenuWorld& world);
// The one builder here that takes no world; giving it world state means changing this signature
// and its callers.
NotificationManager& BuildNotificationManager(eng::Object& layer);
MenuLevelUpPanel& BuildMenuLevelUpPanel(eng::Object& layer, MenuWorld& world);
MenuLevelRewards& BuildMenuLevelRewards(eng::Object& layer, MenuWorld& world);
MenuCharacterUnlocked& BuildMenuCharacterUnlocked(eng::Object& layer, MenuWorld& world);
MenuHoverboardUnlocked& BuildMenuHoverboardUnlocked(eng::Object& layer, MenuWorld& world);
MenuParachuteUnlocked& BuildMenuParachuteUnlocked(eng::Object& layer, MenuWorld& world);
MenuWeaponUnlocked& BuildMenuWeaponUnlocked(eng::Object& layer, MenuWorld& world);
MenuWeaponOnboardingChoice& BuildMenuWeaponOnboardingChoice(eng::Object& layer, MenuWorld& world);
MenuHighscorePanel& BuildMenuHighscorePanel(eng::Object& layer, MenuWorld& world);

} // namespace fq
