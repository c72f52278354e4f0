// The item screen itself: its tabs, its showing, and the ways off it.
#include "menus/items/menu_item_select.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/items/item_select_scrolling.h"
#include "player/input/input_manager.h"
#include "progression/seasonal/seasonal_event_manager.h"
#include "run/run_world.h"
#include "services/platform/attribution_instance.h"
#include "services/platform/wf_firebase.h"
#include "services/ui/menu_sounds.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/save_enums.h"

#include <algorithm>

namespace fq {

namespace {

using Stage = OnboardingTutorialStage;

// Kept inside a function so that it is constructed at first use, whatever the order in which other
// statics are set up.
eng::Ref<MenuItemSelect>& InstanceRef() {
    static eng::Ref<MenuItemSelect> instance;
    return instance;
}

} // namespace

// --- the screen ---

MenuItemSelect::~MenuItemSelect() {
    // A newer screen may have put itself here in its Awake, and the destruction of an older one
    // must not clear that.
    if (InstanceRef().Get() == this)
        InstanceRef().Reset();
}

MenuItemSelect* MenuItemSelect::Instance() {
    return InstanceRef().Get();
}

// Changes only the current tab and its highlight. The models and the item's data follow when Show
// runs, so callers set the type first.
void MenuItemSelect::SetCurrentSelectType(ItemSelectType type) {
    currentSelectType_ = type;
    SetButtonSelected();
}

void MenuItemSelect::SetButtonSelected() {
    eng::SetActive(charactersButtonSelected, currentSelectType_ == ItemSelectType::Characters);
    eng::SetActive(hoverboardsButtonSelected, currentSelectType_ == ItemSelectType::Hoverboards);
    eng::SetActive(weaponsButtonSelected, currentSelectType_ == ItemSelectType::Weapons);
    eng::SetActive(parachutesButtonSelected, currentSelectType_ == ItemSelectType::Parachutes);
}

// Gives the ids in the order the carousel shows them, as a copy. Characters and boards give an
// empty list without their data, while parachutes and weapons read shared lists and need no world.
// Weapons leave the switch and are handled by the last line.
std::vector<int> MenuItemSelect::SelectionListSorted() const {
    // The lists hold the families, the running seasonal event's item and the event items owned.
    const bool seasonalEventActive = SeasonalEventManager::IsEventActive;
    switch (currentSelectType_) {
    case ItemSelectType::Characters:
        return world && world->characters
                   ? world->characters->CharacterSelectListSortedVariants(seasonalEventActive)
                   : std::vector<int>{};
    case ItemSelectType::Hoverboards:
        return world && world->hoverboards
                   ? world->hoverboards->HoverboardSelectListSortedVariants(seasonalEventActive)
                   : std::vector<int>{};
    case ItemSelectType::Parachutes:
        return ParachuteData::parachuteSelectListSortedVariants;
    case ItemSelectType::Weapons:
        break;
    }
    return WeaponData::weaponSelectListSortedVariants;
}

// Looks the id up in the catalogue of the given tab, which need not be the one on screen. Null
// means that the world or that catalogue is not there, or that the lookup itself gave null.
ItemDataBase* MenuItemSelect::ItemOfTab(ItemSelectType type, int id) const {
    if (!world)
        return nullptr;
    switch (type) {
    case ItemSelectType::Characters:
        return world->characters ? world->characters->GetDataForID(id) : nullptr;
    case ItemSelectType::Hoverboards:
        return world->hoverboards ? world->hoverboards->GetDataForID(id) : nullptr;
    case ItemSelectType::Parachutes:
        return world->parachutes ? world->parachutes->GetDataForID(id) : nullptr;
    case ItemSelectType::Weapons:
        break;
    }
    return world->weapons ? world->weapons->GetDataForID(id) : nullptr;
}

void MenuItemSelect::Awake() {
    IMenu::Awake();
    InstanceRef() = this;
    BindOnce();
}

void MenuItemSelect::BindOnce() {
    // Bound once the scene has set the references (at creation in a building scene, else at the
    // first show), and before the first frame: the manager's may already open the screen.
    if (bound_ || !Panel.Get())
        return;
    // Both Awake and Show come through here. Without this flag each showing would subscribe the
    // buttons again, and one click would run its handler several times.
    bound_ = true;
    // A button the scene does not have is skipped. The subscriptions are kept in clicks_, since
    // the handlers capture this screen.
    const auto bind = [this](const eng::Ref<eng::ui::Button>& ref, void (MenuItemSelect::*handler)()) {
        if (eng::ui::Button* button = ref.Get())
            clicks_.push_back(button->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(characterButton, &MenuItemSelect::CharactersButtonOnClick);
    bind(boardsButton, &MenuItemSelect::BoardsButtonOnClick);
    bind(gunsButton, &MenuItemSelect::GunsButtonOnClick);
    bind(parachutesButton, &MenuItemSelect::ParachutesButtonOnClick);
    bind(playButton, &MenuItemSelect::PlayButtonOnClick);
    bind(onboardingPlayButton, &MenuItemSelect::PlayButtonOnClick);
    bind(equipButton, &MenuItemSelect::EquipButtonOnClick);
    bind(coinsGemsPurchaseNowButton, &MenuItemSelect::UnlockNowOnClick);
    bind(helpButton, &MenuItemSelect::OpenHelpPanelOnClick);
    bind(abilitiesCloseButton, &MenuItemSelect::CloseHelpPanelOnClick);
    bind(abilitiesCloseGreenButton, &MenuItemSelect::CloseHelpPanelOnClick);
    bind(upgradeButton, &MenuItemSelect::UpgradeItemOnClick);
    bind(onboardingUpgradeButton, &MenuItemSelect::UpgradeItemOnClick);
    bind(supplyDropButton, &MenuItemSelect::SupplyDropMenuOnClick);
    bind(closeButton, &MenuItemSelect::BackButtonOnClick);
    commonVariant.OnStart(*this, 0);
    rareVariant.OnStart(*this, 1);
    epicVariant.OnStart(*this, 2);
    if (ItemSelectScreenScrolling* carousel = scrollingManager.Get()) {
        // The run's own input comes first, and the shared instance serves when the menus have no
        // run.
        InputManager* input =
            world && world->run && world->run->input ? world->run->input : InputManager::Instance();
        carousel->OnStart(input);
        // Whenever the carousel builds a model, its animator is handed to the screen through this
        // event.
        meshMade_ =
            carousel->onMakeMesh.Subscribe([this](eng::Animator* animator) { SetMeshAnimator(animator); });
    }
}

// Checks all four tabs whichever one is open, so a badge can point to an upgrade on another tab.
void MenuItemSelect::RefreshBadges() {
    eng::SetActive(charactersExclamation, CanAffordUpgrade(ItemSelectType::Characters));
    eng::SetActive(boardsExclamation, CanAffordUpgrade(ItemSelectType::Hoverboards));
    eng::SetActive(weaponsExclamation, CanAffordUpgrade(ItemSelectType::Weapons));
    eng::SetActive(parachutesExclamation, CanAffordUpgrade(ItemSelectType::Parachutes));
}

void MenuItemSelect::Log(const std::string& name, const std::string& parameter, const std::string& value) {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent(name, parameter, value);
}

// The common way off the screen: it plays the forward or back sound, destroys the model and
// returns the manager for the caller to open the next menu. Null tells the caller to do nothing;
// while an animation runs it comes before any sound or change, so the screen stays as it was.
NMenuManager* MenuItemSelect::LeaveScreen(bool forward) {
    if (animating)
        return nullptr;
    if (world && world->sounds) {
        if (forward)
            world->sounds->PlayMenuForward();
        else
            world->sounds->PlayMenuBack();
    }
    DestroyItemMesh();
    return NMenuManager::Manager();
}

// Loads the saved selection of the current tab and rebuilds the screen around it. `animate` only
// decides whether MakeMesh is called here; the base class is always given true. The method may
// call itself once more to turn to a tab with an affordable upgrade.
void MenuItemSelect::Show(bool animate) {
    BindOnce();
    IMenu::Show(true);
    RefreshBadges();
    CanSwipeScroll = true;
    if (SaveData::OnboardingStageEnum() == Stage::DirectToHoverboardSelect) {
        // The stage moves on at once, so a second Show does not begin the lesson again. Until then
        // the boards tab is forced and swiping is off, which keeps the player on the selected
        // board.
        SaveData::SetOnboardingStageEnum(Stage::HoverboardSelectForceUpgrade);
        eng::SetActive(onboardingUpgradeTutorialHolder, true);
        SetTutorialDarken(true);
        CanSwipeScroll = false;
        SetCurrentSelectType(ItemSelectType::Hoverboards);
        // Cleared so that the search at the end cannot turn away from the boards tab during the
        // lesson.
        canSelectItemForUpgrade = false;
    }
    PrevVariationSelected = 0;
    itemData = nullptr;
    eng::SetActive(helpButton, false);
    eng::SetActive(noUpgradesHolder, false);

    // The weapons tab keeps this default; the other tabs put their own page name in its place.
    const char* page = "Weapon_Select_Menu";
    switch (currentSelectType_) {
    case ItemSelectType::Characters:
        prevItemSelected = SaveData::CharacterSelected();
        page = "Character_Select_Menu";
        eng::SetActive(helpButton, true);
        break;
    case ItemSelectType::Hoverboards:
        prevItemSelected = SaveData::HoverboardSelected();
        page = "Hoverboard_Select_Menu";
        break;
    case ItemSelectType::Weapons:
        prevItemSelected = SaveData::WeaponSelected();
        break;
    case ItemSelectType::Parachutes:
        prevItemSelected = SaveData::ParachuteSelected();
        page = "Parachute_Select_Menu";
        eng::SetActive(noUpgradesHolder, true);
        break;
    }
    // A saved id that names no item (a damaged store) shows the catalogue's first.
    if (!ItemOfTab(prevItemSelected))
        prevItemSelected = 0;
    itemData = ItemOfTab(prevItemSelected);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView(page);

    FamilyLookup();
    if (animate)
        MakeMesh(prevItemSelected);
    if (ItemSelectScreenScrolling* carousel = scrollingManager.Get()) {
        carousel->OnShow(prevItemSelected);
        // OnShow builds every slot without the chosen variant, so the centre is built again with
        // it. Coming last, it also makes the centre's animator the final one that onMakeMesh
        // reports from the carousel.
        carousel->UpdateCentreMesh();
    }
    SetVariantSelectedOutline();

    if (canSelectItemForUpgrade) {
        // Must be cleared before the nested Show, or that call would search again and never end.
        canSelectItemForUpgrade = false;
        // The first tab with an affordable upgrade wins. If only a board can be upgraded,
        // characters fail the test, the tab turns to boards, Show rebuilds the screen and
        // InitScroll goes to that board's id. Parachutes are not searched.
        for (ItemSelectType type :
             {ItemSelectType::Characters, ItemSelectType::Hoverboards, ItemSelectType::Weapons}) {
            int id = -1;
            if (CanAffordUpgrade(type, id)) {
                SetCurrentSelectType(type);
                Show(animate);
                InitScroll(id);
                break;
            }
        }
    }
}

// Clicks on the open tab, or during an animation, are ignored. The old model goes first and the
// type is set before Show, which reads it to choose the list, the saved item and the camera's
// framing.
void MenuItemSelect::TabOnClick(ItemSelectType type) {
    if (animating || currentSelectType_ == type)
        return;
    if (world && world->sounds)
        world->sounds->PlayMenuForward();
    DestroyItemMesh();
    SetCurrentSelectType(type);
    Show(true);
}

// Closing the help panel here also lifts the darkening, so neither is still there when the screen
// is next shown.
void MenuItemSelect::Hide() {
    CloseHelpPanelOnClick();
    if (ItemSelectScreenScrolling* carousel = scrollingManager.Get())
        carousel->OnHide();
    IMenu::Hide();
}

void MenuItemSelect::CoinClick() {
    if (NMenuManager* manager = LeaveScreen(false))
        manager->DisplayShopMenu(ShopNavigation::COINS, "Item Select");
}

void MenuItemSelect::GemClick() {
    if (NMenuManager* manager = LeaveScreen(false))
        manager->DisplayShopMenu(ShopNavigation::GEMS, "Item Select");
}

void MenuItemSelect::EventTokensOnClick() {
    if (NMenuManager* manager = LeaveScreen(false))
        manager->DisplayEventsShop();
}

void MenuItemSelect::OnBackButtonPressed() {
    BackButtonOnClick();
}

void MenuItemSelect::BackButtonOnClick() {
    // There is no way back until the onboarding has ended. The device's back button comes through
    // here too and obeys the same rule.
    if (SaveData::OnboardingStageEnum() != Stage::OnboardingEnd)
        return;
    if (NMenuManager* manager = LeaveScreen(false))
        manager->PopMenu();
}

void MenuItemSelect::OpenHelpPanelOnClick() {
    eng::SetActive(helpPanel, true);
    SetTutorialDarken(true);
}

// The help panel shares its darkening with the onboarding lesson, so closing the panel lifts it
// for both.
void MenuItemSelect::CloseHelpPanelOnClick() {
    eng::SetActive(helpPanel, false);
    SetTutorialDarken(false);
}

void MenuItemSelect::SupplyDropMenuOnClick() {
    if (NMenuManager* manager = LeaveScreen(true))
        manager->DisplaySupplyDropMenu();
}

// Serves both the normal play button and the onboarding's one, and tells them apart by the saved
// stage, not by the button.
void MenuItemSelect::PlayButtonOnClick() {
    NMenuManager* manager = LeaveScreen(true);
    if (!manager)
        return;
    // Read before the stage is overwritten below, because the trial offer further down still has
    // to know that this play was the forced one.
    const bool forcedPlay = SaveData::OnboardingStageEnum() == Stage::ForcePlay;
    if (forcedPlay) {
        Log("Onboarding", "value", "Play_2");
        Log("Onboarding", "value", "MenuTutorialComplete");
        eng::SetActive(onboardingPlayTutorialHolder, false);
        if (world && world->attribution)
            world->attribution->SetTutorialComplete();
        // Ending the onboarding here is also what lets the back button work from now on.
        SaveData::SetOnboardingStageEnum(Stage::OnboardingEnd);
    }
    // The hub's offer of a trial character comes first, as on the hub's own Play (not after the
    // onboarding's forced play).
    if (!forcedPlay)
        if (MenuMain2New* hub = manager->menuMain2New.Get(); hub && hub->CanShowTrial()) {
            // The trial menu takes the place of the return to the hub, so the call below must not
            // run after it.
            manager->DisplayTrialCharacterMenu(true);
            return;
        }
    manager->ClearToMainMenu(true, true);
}

} // namespace fq
