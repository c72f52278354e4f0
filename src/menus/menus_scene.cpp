/*
 * Assembles the front end of the main scene: a canvas with its layers, the interface camera, the
 * menu manager and then the screens. The MenuWorld goes to nearly all the builders as their shared
 * context, and the manager collects references to most of what they return. The order of calls
 * carries dependencies: the world learns of the scene and the manager before the screens are
 * built, and the hub and the end-of-run screen must exist before the crate row they share. Some
 * parts are wired to the hub instead of the manager.
 */
#include "menus/menus_scene.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_system.h"
#include "menus/core/menu_core_layout.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/death/death_layout.h"
#include "menus/death/menu_death.h"
#include "menus/death/menu_death_new.h"
#include "menus/hub/hub_layout.h"
#include "menus/hub/menu_main.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/hud/menu_play.h"
#include "menus/hud/menu_play_layout.h"
#include "menus/items/item_upgrade_panel.h"
#include "menus/items/item_upgrade_panel_layout.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/menu_item_select_layout.h"
#include "menus/panels/no_internet_popup.h"
#include "menus/panels/panels_layout.h"
#include "menus/panels/rate_me_panel.h"
#include "menus/panels/update_available_panel.h"
#include "menus/pause/menu_pause.h"
#include "menus/pause/pause_layout.h"
#include "menus/questionnaire/menu_age_verification.h"
#include "menus/questionnaire/questionnaire_layout.h"
#include "menus/revive/menu_resurrection.h"
#include "menus/revive/resurrection_layout.h"
#include "menus/settings/menu_options.h"
#include "menus/settings/menu_options_layout.h"
#include "online/events/event_hub_layout.h"
#include "online/events/event_race_layout.h"
#include "online/events/event_widgets.h"
#include "online/events/menu_event_complete.h"
#include "online/events/menu_event_hub.h"
#include "online/events/menu_event_lobby.h"
#include "online/events/menu_event_shop.h"
#include "progression/gifts/gifts_layout.h"
#include "progression/gifts/video_reward_decider.h"
#include "progression/inbox/inbox_layout.h"
#include "progression/inbox/menu_inbox.h"
#include "progression/rewards/in_game_notification_manager.h"
#include "progression/rewards/menu_highscore_panel.h"
#include "progression/rewards/menu_item_unlocked.h"
#include "progression/rewards/menu_level_rewards.h"
#include "progression/rewards/menu_level_up_panel.h"
#include "progression/rewards/menu_weapon_onboarding_choice.h"
#include "progression/rewards/rewards_layout.h"
#include "progression/seasonal/menu_seasonal_events.h"
#include "progression/seasonal/seasonal_layout.h"
#include "progression/tasks/menu_career_hub.h"
#include "progression/tasks/menu_challenges.h"
#include "progression/tasks/menu_collections.h"
#include "progression/tasks/menu_daily_tasks.h"
#include "progression/tasks/tasks_layout.h"
#include "progression/trial/menu_trial.h"
#include "progression/trial/trial_layout.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "shop/crates/menu_supply_drop_opening.h"
#include "shop/crates/supply_drop_opening_layout.h"
#include "shop/screen/menu_shop.h"
#include "shop/screen/shop_layout.h"
#include "shop/store/menu_not_enough_currency.h"
#include "shop/store/not_enough_layout.h"
#include "shop/supply/menu_mystery_box.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "shop/supply/mystery_box_layout.h"
#include "shop/supply/supply_drop_new_layout.h"
#include "shop/supply/supply_drop_row_layout.h"
#include "shop/supply/supply_drop_row_manager.h"

namespace fq {

namespace {

// The interface's camera: while its object is active the menus' canvas draws and takes touches;
// switched off (as during the sky dive, which brings an interface of its own) the screens keep
// running unseen.
class InterfaceCamera final : public eng::Behaviour {
public:
    // Filled in by BuildMenus after the component has been added. Show does nothing while this is
    // empty, so an enable that comes before the assignment has no effect.
    eng::Ref<eng::ui::Canvas> canvas;

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    // Switches the canvas component and not its object, so the objects beneath it stay active.
    void Show(bool shown) {
        if (eng::ui::Canvas* c = canvas.Get())
            c->SetEnabled(shown);
    }
};

// The order of creation is the order of drawing: each panel added here covers the ones before it,
// so swapping two lines changes what lies on top.
MenuLayers AddLayers(eng::Object& canvas) {
    MenuLayers layers;
    layers.screens = &eng::ui::theme::Panel(canvas, "Screens");
    layers.topBar = &eng::ui::theme::Panel(canvas, "TopBar");
    layers.popups = &eng::ui::theme::Panel(canvas, "Popups");
    layers.overlays = &eng::ui::theme::Panel(canvas, "Overlays");
    return layers;
}

} // namespace

// Wires the whole front end in one pass. The run is optional: each use of world.run is guarded, so
// the menus can also be built without one. The hub, first-run and end-of-run screens are kept as
// locals because later steps read their parts or fill in their fields.
NMenuManager& BuildMenus(eng::Scene& scene, MenuWorld& world) {
    eng::Engine& engine = scene.GetEngine();
    world.scene = &scene;

    // One canvas for the screens, under the message box's.
    eng::Object& canvas = scene.CreateObject("MenusCanvas");
    eng::ui::Canvas& screens = canvas.AddComponent<eng::ui::Canvas>(engine.Ui().Resources());
    screens.sortOrder = 10;
    canvas.AddComponent<eng::ui::RectTransform>();
    const MenuLayers layers = AddLayers(canvas);
    eng::Object& interfaceCamera = scene.CreateObject("UICamera");
    interfaceCamera.AddComponent<InterfaceCamera>().canvas = screens;
    // Gives the run's controller the camera's object, whose activation InterfaceCamera turns into
    // the canvas being shown or hidden. It is skipped when there is no run or no controller.
    if (world.run && world.run->controller)
        world.run->controller->uiCamObject = interfaceCamera;

    NMenuManager& manager = scene.CreateObject("NMenuManager").AddComponent<NMenuManager>(world);
    // Set before the builders below receive the world, so that they can reach the manager through
    // it.
    world.manager = &manager;
    if (world.run)
        manager.systemControl = world.run->controller;
    BuildDailyTasksManager(scene, world);

    BuildMenuTopBar(*layers.topBar, world);
    BuildSeasonalEventManager(scene, world);
    // The screens' builders, each under its layer, with the manager's reference to it.
    BuildMenuOverlays(*layers.overlays, manager, world);
    manager.menuPlay = eng::Ref<MenuPlay>(BuildMenuPlay(*layers.screens, world));
    // The hub's builder takes the overlay layer besides its own. The local is needed further down
    // for the start tile, the crate row's holder and manager, the video reward and the event
    // panel.
    MenuMain2New& hub = BuildMenuMain2New(*layers.screens, *layers.overlays, world);
    manager.menuMain2New = hub;
    MenuMain& firstRun = BuildMenuMain(*layers.screens, *layers.overlays, world);
    // The first-run screen refers to the hub's start tile instead of having one made here, which
    // is why the hub is built first.
    firstRun.startTileFirstOpen = hub.startTile;
    // Reads the manager's field at this point, so whatever sets eventSystem has to have done so
    // before this line.
    firstRun.eventSystem = manager.eventSystem;
    manager.menuMain = firstRun;
    // Kept as a local for the crate row, which needs this screen's holder and is handed back to it
    // below.
    MenuDeathNew& endOfRun = BuildMenuDeathNew(*layers.screens, world);
    manager.menuDeathNew = endOfRun;
    manager.deathMenu = BuildMenuDeath(*layers.screens, world);
    manager.menuPause = BuildMenuPause(*layers.popups, world);
    manager.menuResurrection = BuildMenuResurrection(*layers.popups, world);
    manager.menuNotEnoughCoins = BuildMenuNotEnoughCoins(*layers.popups, world);
    manager.menuNotEnoughGems = BuildMenuNotEnoughGems(*layers.popups, world);
    manager.trialCharacterMenu = BuildMenuTrialCharacter(*layers.popups, world);
    // The trial's two menus live in different layers: the character one is a popup, while this one
    // is a screen under the top bar.
    manager.trialCompleteMenu = BuildMenuTrialComplete(*layers.screens, world);
    manager.menuSettings = BuildMenuOptions(*layers.screens, *layers.overlays, world);
    manager.ageVerificationMenu = BuildMenuAgeVerification(*layers.screens, world);
    // The panel's holder goes among the popups, but the review sheet built with it goes in the
    // overlays, above the top bar and the popups.
    manager.rateMePanel = BuildRateMePanel(*layers.popups, *layers.overlays, world);
    // The manager keeps the object here, not the component. The panel's behaviour sits on the
    // screen object itself, so switching this one object shows or hides the whole notice.
    manager.updateReadyPanel =
        eng::Ref<eng::Object>(BuildUpdateAvailablePanel(*layers.popups, world).GetObject());
    // Here the component is kept, because its Show also resets the popup's parts and starts the
    // wait for the close button; activating the object alone would skip that.
    manager.noInternetRewardedPopup = BuildNoInternetPopup(*layers.popups, world);
    BuildMenuQuestionnaire(*layers.overlays, world);
    manager.menuItemSelect = &BuildMenuItemSelect(*layers.screens, world);
    manager.menuSupplyDropOpening = &BuildMenuSupplyDropOpening(*layers.popups, world);
    // This builder gets the layer alone and no MenuWorld, so the panel has no access to the world
    // from here.
    manager.itemUpgradePanel = &BuildItemUpgradePanel(*layers.overlays);
    manager.menuShop = &BuildMenuShop(*layers.screens, world);
    manager.menuSupplyDropNew = BuildMenuSupplyDropNew(*layers.popups, world);
    manager.menuMysteryBox = BuildMenuMysteryBox(*layers.screens, world);
    // One crate row serves two screens. It receives the holder of each, and both screens then get
    // a reference to the same manager, so the hub and the end-of-run screen must already be built.
    SupplyDropRowManager& crateRow =
        BuildSupplyDropRow(scene, world, hub.supplyDropRowHolder.Get(), endOfRun.supplyDropRowHolder.Get());
    hub.supplyDropManager = crateRow;
    endOfRun.supplyDropManager = crateRow;
    manager.seasonalEventsMenu = BuildMenuSeasonalEvents(*layers.popups, world);
    manager.inboxMenu = BuildMenuInbox(*layers.popups, world);
    // The hub holds this reference and the manager gets none, although the decider is built in the
    // popup layer.
    hub.videoRewardManager = BuildVideoRewardDecider(*layers.popups, world);
    manager.menuDailyTasks = &BuildMenuDailyTasks(*layers.screens, world);
    manager.menuChallenges = &BuildMenuChallenges(*layers.screens, world);
    manager.menuCareer = &BuildMenuCareerHub(*layers.screens, world);
    manager.menuCollections = &BuildMenuCollections(*layers.screens, world);
    manager.menuLevelUpPanel = BuildMenuLevelUpPanel(*layers.screens, world);
    manager.menuLevelRewards = BuildMenuLevelRewards(*layers.screens, world);
    // The unlock menus come one per item catalogue, each with a manager field of its own, and lie
    // in the popup layer over the current screen.
    manager.menuCharacterUnlocked = BuildMenuCharacterUnlocked(*layers.popups, world);
    manager.menuHoverboardUnlocked = BuildMenuHoverboardUnlocked(*layers.popups, world);
    manager.menuParachuteUnlocked = BuildMenuParachuteUnlocked(*layers.popups, world);
    manager.menuWeaponUnlocked = BuildMenuWeaponUnlocked(*layers.popups, world);
    manager.weaponOnboardingChoiceMenu = BuildMenuWeaponOnboardingChoice(*layers.screens, world);
    manager.menuHighscorePanel = BuildMenuHighscorePanel(*layers.popups, world);
    manager.inGameNotifManager = BuildInGameNotificationManager(*layers.overlays, world);
    // A separate manager from the in-game one above, built from the layer alone.
    manager.notificationManager = BuildNotificationManager(*layers.overlays);
    manager.eventsLobbyMenu = BuildMenuEventLobby(*layers.screens, world);
    manager.eventsShopMenu = BuildMenuEventShop(*layers.screens, world);
    manager.eventCompleteMenu = BuildMenuEventComplete(*layers.screens, world);
    // The event hub takes the popup layer as well as the screens' layer; the lobby, shop and
    // completion menus above need only the latter.
    manager.eventsHubMenu = BuildMenuEventHub(*layers.screens, *layers.popups, world);
    // Built late but wired to the hub, which is still at hand as a local.
    hub.eventPromoPanel = BuildNewEventPanel(*layers.popups, world);
    // The result is not stored, so neither the manager nor the hub gets a reference to this popup
    // here.
    BuildEventNoInternetPopup(*layers.popups, world);
    // The manager is a component of an object the scene created, so the caller does not own it and
    // the reference holds only while that object lives.
    return manager;
}

} // namespace fq
