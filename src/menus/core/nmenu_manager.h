#pragma once
// The menu stack and the one place through which any code opens a screen. The top of the stack
// is the screen the player sees and the only one that gets the per-frame call, the back key and
// the application's pause and resume; a pop shows the screen below again through its full Show,
// and an empty stack falls back to the main menu. Openers prepare a screen (a tab, an amount, an
// item, a crate) and push it, lay it over the current one, or stack it unseen for a chain that
// plays out one pop at a time (the end of a run, the rewards of a purchase).
//
// The manager is a scene singleton: it publishes itself as Manager while it lives.

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "state/items/unlock_screens.h"
#include "state/save_enums.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Animator;
class Object;
namespace ui {
class Slider;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class IMenu;
class ItemUpgradePanel;
class csHobbin;
class CharacterRecord;
class HoverboardRecord;
class WeaponRecord;
class ParachuteRecord;
struct MenuWorld;
enum class PlayerState;
enum class NotifSpriteType;

// The screens, each specified with its own class.
class MenuAgeVerification;
class MenuCareerHub;
class MenuChallenges;
class MenuCharacterUnlocked;
class MenuCollections;
class MenuDailyTasks;
class MenuDeath;
class MenuDeathNew;
class MenuHoverboardUnlocked;
class MenuLevelRewards;
class MenuLevelUpPanel;
class MenuMain;
class MenuMain2New;
class MenuMysteryBox;
class MenuNotEnoughCoins;
class MenuNotEnoughGems;
class MenuPause;
class MenuPlay;
class MenuResurrection;
class MenuOptions;
class MenuShop;
class MenuSupplyDropNew;
class MenuSupplyDropOpening;
class MenuWeaponUnlocked;
class MenuItemSelect;
class MenuHighscorePanel;
class MenuTrialCharacter;
class MenuTrialComplete;
class MenuWeaponOnboardingChoice;
class MenuInbox;
class MenuEventHub;
class MenuEventLobby;
class MenuEventShop;
class MenuEventComplete;
class MenuParachuteUnlocked;
class MenuSeasonalEvents;
class RateMePanel;
class InGameNotificationManager;
class NotificationManager;
class NoInternetPopup;

enum class ShopNavigation { NEITHER = 0, COINS = 1, GEMS = 2 };

// The screen a reference names, as the stack holds it, without needing the screen's class: every
// screen is an IMenu. Null when the screen is not there.
template <class T> IMenu* AsMenu(const eng::Ref<T>& screen) {
    return dynamic_cast<IMenu*>(eng::slots::Resolve(screen.Id()));
}

// The screen a reference names when it really is of the reference's class (a stand-in of
// another class in its slot reads as absent).
template <class T> T* ScreenOf(const eng::Ref<T>& screen) {
    return dynamic_cast<T*>(eng::slots::Resolve(screen.Id()));
}

// Whether `latestVersion` is a later release than `applicationVersion`: both with everything but
// digits and dots removed, as dotted versions (major.minor, optionally build and revision). A
// text that does not parse gives false.
bool IsNewerRelease(std::string_view applicationVersion, std::string_view latestVersion);

class NMenuManager final : public eng::Behaviour, public UnlockScreens {
public:
    // One queued item-unlocked popup.
    struct ItemUnlockMenuData {
        using ItemMenuType = fq::ItemMenuType;
        ItemMenuType menuType = ItemMenuType::Character;
        eng::Ref<IMenu> menu; // the popup that shows this kind
        int itemID = 0;
    };

    explicit NMenuManager(MenuWorld& world);
    ~NMenuManager() override;

    static NMenuManager* Manager();

    // --- state ---
    std::vector<eng::Ref<IMenu>> MenuStack; // bottom first
    std::deque<ItemUnlockMenuData> itemsUnlockedQueue;
    eng::Ref<csHobbin> systemControl;

    // --- the screens, set with the scene ---
    eng::Ref<MenuAgeVerification> ageVerificationMenu;
    eng::Ref<MenuCareerHub> menuCareer;
    eng::Ref<MenuChallenges> menuChallenges;
    eng::Ref<MenuCharacterUnlocked> menuCharacterUnlocked;
    eng::Ref<MenuCollections> menuCollections;
    eng::Ref<MenuDailyTasks> menuDailyTasks;
    eng::Ref<MenuDeath> deathMenu;
    eng::Ref<MenuDeathNew> menuDeathNew;
    eng::Ref<MenuHoverboardUnlocked> menuHoverboardUnlocked;
    eng::Ref<MenuLevelRewards> menuLevelRewards;
    eng::Ref<MenuLevelUpPanel> menuLevelUpPanel;
    eng::Ref<MenuMain> menuMain;
    eng::Ref<MenuMain2New> menuMain2New;
    eng::Ref<MenuMysteryBox> menuMysteryBox;
    eng::Ref<MenuNotEnoughCoins> menuNotEnoughCoins;
    eng::Ref<MenuNotEnoughGems> menuNotEnoughGems;
    eng::Ref<MenuPause> menuPause;
    eng::Ref<MenuPlay> menuPlay;
    eng::Ref<MenuResurrection> menuResurrection;
    eng::Ref<MenuOptions> menuSettings;
    eng::Ref<MenuShop> menuShop;
    eng::Ref<MenuSupplyDropNew> menuSupplyDropNew;
    eng::Ref<MenuSupplyDropOpening> menuSupplyDropOpening;
    eng::Ref<MenuWeaponUnlocked> menuWeaponUnlocked;
    eng::Ref<MenuItemSelect> menuItemSelect;
    eng::Ref<MenuHighscorePanel> menuHighscorePanel;
    eng::Ref<MenuTrialCharacter> trialCharacterMenu;
    eng::Ref<MenuTrialComplete> trialCompleteMenu;
    eng::Ref<MenuWeaponOnboardingChoice> weaponOnboardingChoiceMenu;
    eng::Ref<MenuInbox> inboxMenu;
    eng::Ref<MenuEventHub> eventsHubMenu;
    eng::Ref<MenuEventLobby> eventsLobbyMenu;
    eng::Ref<MenuEventShop> eventsShopMenu;
    eng::Ref<MenuEventComplete> eventCompleteMenu;
    eng::Ref<MenuParachuteUnlocked> menuParachuteUnlocked;
    eng::Ref<MenuSeasonalEvents> seasonalEventsMenu;
    eng::Ref<RateMePanel> rateMePanel;
    eng::Ref<InGameNotificationManager> inGameNotifManager;
    eng::Ref<NotificationManager> notificationManager;
    eng::Ref<NoInternetPopup> noInternetRewardedPopup;

    // --- overlays and blockers, set with the scene ---
    eng::Ref<eng::Object> consentFormObj;
    eng::Ref<eng::Object> advertBlocker;
    eng::Ref<eng::Object> iapBlocker;
    eng::Ref<eng::Object> gameServicesBlocker;
    eng::Ref<eng::Object> genericBlocker;
    eng::Ref<eng::Object> eventSystem; // off: no touch reaches the screens
    eng::Ref<eng::Object> preloaderObject;
    eng::Ref<eng::Object> updateReadyPanel;
    eng::Ref<eng::ui::Slider> preloaderSlider;
    eng::Ref<eng::ui::Text> preloaderTipsText;
    eng::Event<eng::Animator*> onIdleStateEntered;
    eng::Ref<ItemUpgradePanel> itemUpgradePanel;

    bool leftAppForNotifPermission = false;
    bool wasInEventLobby = false;
    bool leftForAdvert = false;
    bool shownMainMenu = false;
    bool shouldRecompareVersions = true;
    eng::DateTime timePaused = eng::DateTime::Max();

    // --- engine entries ---
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The per-frame tick, from the run controller's late step.
    void OnUpdate();
    void OnApplicationPause(bool paused) override;

    // --- the stack ---
    void PushMenu(IMenu* menu);
    void PushMenuNoHide(IMenu* menu);
    void StackMenu(IMenu* menu, bool show);
    void PopMenu(bool showNextMenu, bool animateShow);
    void PopMenu() { PopMenu(true, true); }
    void PopMenu(bool animateShow) { PopMenu(true, animateShow); }
    void ClearToMainMenu(bool showMainMenu, bool shouldGoStraightToRun);
    void ClearMenuStackDontHideCurrent(bool showMainMenu);
    void ShowMenuTopOfStack();
    void HideMenuTopOfStack();
    void ShowMenu(IMenu* menu, bool animate);
    void DisplayMainMenu();
    void HideAgeSelect();
    void ReShowTopBar();
    void CheckShop();
    IMenu* Top() const;
    // Class names of the screens on the stack, bottom first (for the driver).
    std::vector<std::string> ScreenNames() const;

    // --- openers ---
    void DisplaySettingsMenu();
    void DisplayCharacterSelect();
    void DisplayCharacterSelect(int charID);
    void DisplayWeaponSelect();
    void DisplayHoverboardSelect();
    void DisplayNotEnoughCoinsMenu(int coinsNeeded);
    void DisplayNotEnoughCoinsMenu();
    void DisplayNotEnoughGemsMenu(int gemsNeeded);
    void DisplayNotEnoughGemsMenu();
    void HideNotEnoughCoinsMenu();
    void HideNotEnoughGemsMenu();
    void DisplayShopMenu(ShopNavigation navigation, const std::string& screenFrom);
    void DisplaySupplyDropMenu(LootCrateStatus status, int dataIndex);
    void DisplaySupplyDropMenu();
    void DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity crateRarity, const std::string& reason);
    void StackSupplyDropOpeningMenu(SupplyDropCrateRarity crateRarity, const std::string& reason,
                                    bool andShow);
    void DisplayNextSupplyDropOpeningMenu();
    void DisplayDailyTasksMenu();
    void DisplayLevelUpPanelMenu();
    void DisplayLevelRewardsMenu();
    void DisplayMysteryBoxMenu();
    void DisplayHighscorePanelMenu();
    void DisplayPauseMenu();
    void DisplayPlayMenu();
    void OpenResurrectionMenu();
    void DisplayCareerHubMenu();
    void DisplayChallengesMenu();
    void DisplayCollectionsMenu();
    void DisplayEventsHub();
    void DisplayEventsLobby();
    void DisplayEventsShop();
    void DisplayEventsCompleteMenu();
    void DisplayCharacterUnlockedMenu(CharacterRecord& item, bool hidePlayButton);
    void DisplayHoverboardUnlockedMenu(HoverboardRecord& item, bool hidePlayButton);
    void DisplayWeaponUnlockedMenu(WeaponRecord& item, bool hidePlayButton);
    void DisplayParachuteUnlockedMenu(ParachuteRecord& item, bool hidePlayButton);
    void DisplayTrialCharacterMenu(bool fromPlayButton);
    void DisplayInboxMenu();
    void DisplaySeasonalEventsMenu();
    void ShowRateMe();
    void DisplayLevelEndMenu();
    void OnDeathMenuShow();
    // Shows "Under Construction" for a screen the program does not have; its answer shows the
    // top screen again.
    void MenuNotImplemented();

    // --- the item-unlocked queue ---
    void QueueItemUnlockedMenu(ItemUnlockMenuData itemData);
    void StackNextItemUnlockedMenu(bool andShow);
    ItemUnlockMenuData MakeItemUnlockMenuData(ItemMenuType type, int itemID) const;
    // UnlockScreens: what the catalogues ask when an item unlocks.
    void ShowUnlockedNow(ItemMenuType type, int itemId, bool hidePlayButton) override;
    void QueueUnlocked(ItemMenuType type, int itemId) override;

    // --- the run hand-off ---
    void PlayGame(bool fadeToGamePlay);
    void EndGame();
    void ResetPlay();
    void SetPlayResumeCountdown();
    void LoadGameData();

    // --- forwards to the HUD and the notification banner ---
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining);
    void ShowGliderDisplay();
    void HideGliderMeter();
    void TapGlider(PlayerState currentState);
    void ShowTapGlider();
    void HideTapGlider();
    void ShowTiltGlider();
    void HiderTiltGlider();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    void OnHideStartingConsumables();
    void OnDeathOccurred();
    void SendNotification(const std::string& title, const std::string& message, NotifSpriteType spriteType);
    void SendLevelUpNotification(int level);
    void ForceHideLevelUpNotification();
    void ShowItemUpgradeAnim(const std::string& message);

    // --- other ---
    bool CanAfford(bool coinsNotGems, int price, bool onFailShowNotEnoughPopup);
    bool IsVersionOlderThanConfigVersion();
    bool IsLoadingOrBlockerActive() const;
    void ShowPreloader(float time, std::function<void()> preLoadCallBack,
                       std::function<void()> midLoadCallback, std::function<void()> postLoadCallback);

    MenuWorld& World() { return world_; }
    // The application's version text the release check compares (settable for tests).
    std::string applicationVersion;

    // The hub's wait before it offers a lobby invitation grows by this (defined with the hub).
    void AddHubLobbyInviteTime(float seconds);
    // Whether the back key is ignored now (no screen, a loading, consent or sign-in overlay, the
    // onboarding's darkening, the country questionnaire).
    bool BackKeyBlocked() const;
    void BackButtonPressed();
    // Whether the consent form is up: its overlay in the scene, or the consent platform's form.
    bool ConsentFormUp() const;

private:
    // The hub's go-straight-to-run flag (defined with the hub's screen).
    void SetHubGoStraightToRun(bool value);
    // Whether the country questionnaire shows or is on its way (defined with its screen).
    bool QuestionnaireShowing() const;
    eng::Routine PreloaderRoutine(float time, std::function<void()> preLoadCallBack,
                                  std::function<void()> midLoadCallback,
                                  std::function<void()> postLoadCallback);

    MenuWorld& world_;
    eng::Subscription advertSubscription_;
    eng::Subscription bannerLabelSubscription_;
};

} // namespace fq
