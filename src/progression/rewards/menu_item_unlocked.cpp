/*
 * Drives a popup for one newly unlocked item: a record is set, Show hides the parts, builds and
 * frames the model preview, then starts the Reveal routine that brings the parts back on a timer.
 * The shared base does this work and asks the item's kind for its record, camera direction and
 * extra preview steps through virtual methods. Buttons and the back key lead to CheckQueueHide,
 * which ignores them while animating is set and otherwise moves on to the next queued popup, the
 * main menu or the ordinary back handling. The gun popup departs from this during onboarding,
 * where play restarts the run instead.
 */
#include "progression/rewards/menu_item_unlocked.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/render_tex_cam_manager.h"
#include "player/equipment/hoverboard.h"
#include "progression/rewards/onboarding_restart.h"
#include "progression/rewards/preview_framing.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

namespace {

// The preview texture's height.
constexpr int kPreviewPixels = 850;
constexpr float kLongWait = 0.5f;
constexpr float kShortWait = 0.1f;

// A value outside the four kinds falls out of the switch and gets the character tab, so a new kind
// needs its own case or its model is looked up among the characters.
ItemSelectType TabOf(ItemMenuType kind) {
    switch (kind) {
    case ItemMenuType::Character:
        return ItemSelectType::Characters;
    case ItemMenuType::Hoverboard:
        return ItemSelectType::Hoverboards;
    case ItemMenuType::Weapon:
        return ItemSelectType::Weapons;
    case ItemMenuType::Parachute:
        return ItemSelectType::Parachutes;
    }
    return ItemSelectType::Characters;
}

} // namespace

// --- the family ---

void ItemUnlockedPopup::Start() {
    // The handlers call virtual methods, so the gun popup's own PlayOnClick and CloseOnClick run
    // from these same subscriptions.
    if (eng::ui::Button* b = playButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { PlayOnClick(); }));
    if (eng::ui::Button* b = closeButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { CloseOnClick(); }));
}

void ItemUnlockedPopup::SetShownButton(const eng::Ref<eng::ui::Button>& button, bool shown) {
    if (eng::ui::Button* b = button.Get())
        b->GetObject().SetActive(shown);
}

// A missing button counts as not shown, so a gun popup without a close button does not react to
// the back key.
bool ItemUnlockedPopup::ButtonShown(const eng::Ref<eng::ui::Button>& button) const {
    const eng::ui::Button* b = button.Get();
    return b && b->GetObject().ActiveSelf();
}

void ItemUnlockedPopup::StartPreview() {
    RenderTexCamManager* preview = renderManager.Get();
    ItemDataBase* item = Item();
    MenuItemSelect* items = world && world->manager ? world->manager->menuItemSelect.Get() : nullptr;
    if (!preview || !item || !items)
        return;
    if (eng::Object* model = items->ModelTemplate(TabOf(Kind()), item->ItemId()))
        preview->Enable(*model, kPreviewPixels, PreviewPosition(), PreviewRotation());
}

// The animate argument is ignored. The item must be set beforehand, because its name and model are
// read here; without one the name is empty and no new preview starts.
void ItemUnlockedPopup::Show(bool /*animate*/) {
    ItemDataBase* item = Item();
    if (eng::ui::Text* label = nameLabel.Get())
        label->SetText(item ? item->Name() : "");
    // What Reveal switches on is switched off first, since parts may still be on from an earlier
    // showing.
    eng::SetActive(titleObject, false);
    if (eng::ui::Text* label = nameLabel.Get())
        label->GetObject().SetActive(false);
    SetShownButton(playButton, false);
    SetShownButton(closeButton, false);
    for (auto* stars : {&abilityStarsArray, &abilityStarsBackArray, &abilityStarsInactiveArray})
        for (const eng::Ref<eng::Object>& star : *stars)
            eng::SetActive(star, false);
    // Framing follows StartPreview because the gun's version shifts the copy; framed earlier, the
    // camera would aim at the old place.
    StartPreview();
    if (RenderTexCamManager* preview = renderManager.Get(); preview && preview->objectInstance.Get())
        FramePreview(*preview, PreviewView(), PreviewFill());
    IMenu::Show(true);
    // An earlier reveal still waiting would go on switching on parts of this showing, so it is
    // stopped first.
    StopAllRoutines();
    StartRoutine(Reveal());
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView(PageView());
}

// With five objects in each star row, a maximum of 5 and a rating of 3, the title comes at 0.5 s,
// the name at 1.0 s, the stars from 1.5 s to about 2.8 s (13 waits of 0.1 s), play at 3.3 s and
// close at 3.8 s. Until then animating blocks closing.
eng::Routine ItemUnlockedPopup::Reveal() {
    animating = true;
    co_await eng::WaitSeconds{kLongWait};
    eng::SetActive(titleObject, true);
    co_await eng::WaitSeconds{kLongWait};
    if (eng::ui::Text* label = nameLabel.Get())
        label->GetObject().SetActive(true);
    co_await eng::WaitSeconds{kLongWait};
    for (const eng::Ref<eng::Object>& star : abilityStarsInactiveArray) {
        eng::SetActive(star, true);
        co_await eng::WaitSeconds{kShortWait};
    }
    ItemDataBase* item = Item();
    const int maxStars = item ? item->MaxStarRating() : 0;
    // Bounded by the array as well as the item: with five objects, a maximum of 3 lights three and
    // a maximum of 7 lights five.
    for (int i = 0; i < static_cast<int>(abilityStarsBackArray.size()) && i < maxStars; ++i) {
        eng::SetActive(abilityStarsBackArray[static_cast<size_t>(i)], true);
        co_await eng::WaitSeconds{kShortWait};
    }
    item = Item();
    const int stars = item ? item->StarRating() : 0;
    for (int i = 0; i < static_cast<int>(abilityStarsArray.size()) && i < stars; ++i) {
        eng::SetActive(abilityStarsArray[static_cast<size_t>(i)], true);
        co_await eng::WaitSeconds{kShortWait};
    }
    // Ending here leaves close hidden and does not consult hidePlayButton or JustRun, so play is
    // the one button offered.
    if (FinishRevealEarly()) {
        co_await eng::WaitSeconds{kLongWait};
        SetShownButton(playButton, true);
        animating = false;
        co_return;
    }
    const bool skipPlay = (world && world->game && world->game->JustRun) || hidePlayButton;
    co_await eng::WaitSeconds{kLongWait};
    if (!skipPlay) {
        SetShownButton(playButton, true);
        co_await eng::WaitSeconds{kLongWait};
    }
    SetShownButton(closeButton, true);
    animating = false;
}

void ItemUnlockedPopup::PlayOnClick() {
    // The selection is stored even when more popups are queued and the press leads to the next
    // popup instead of a run.
    if (ItemDataBase* item = Item())
        SetSavedSelection(Kind(), item->ItemId());
    CheckQueueHide(true);
}

void ItemUnlockedPopup::CloseOnClick() {
    CheckQueueHide(false);
}

void ItemUnlockedPopup::OnBackButtonPressed() {
    CheckQueueHide(false);
}

// The queue outranks playGame, which counts only once no popup is waiting.
void ItemUnlockedPopup::CheckQueueHide(bool playGame) {
    if (animating)
        return;
    if (RenderTexCamManager* preview = renderManager.Get())
        preview->Disable();
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager)
        return;
    if (!manager->itemsUnlockedQueue.empty()) {
        manager->PopMenu(false, false);
        // Measured after the pop: a stack of 3 falls to 2, and if it is still 2 after the call, no
        // popup was added and the menu now on top is shown.
        const size_t below = manager->MenuStack.size();
        manager->StackNextItemUnlockedMenu(true);
        if (manager->MenuStack.size() == below) // the queue named nothing that can show
            manager->ShowMenuTopOfStack();
    } else if (playGame) {
        manager->ClearToMainMenu(true, true);
    } else {
        // Qualified with the base class: an unqualified call would reach the override, which calls
        // this method again without end.
        IMenu::OnBackButtonPressed();
    }
}

// --- the kinds ---

void MenuCharacterUnlocked::SetCharacterData(CharacterRecord* charData, bool hidePlay) {
    // The popup keeps a bare pointer and never frees it, so the record has to outlive the showing.
    unlockedCharacter = charData;
    hidePlayButton = hidePlay;
}

ItemDataBase* MenuCharacterUnlocked::Item() const {
    return unlockedCharacter;
}

void MenuHoverboardUnlocked::SetHoverboardData(HoverboardRecord* hoverboardData, bool hidePlay) {
    unlockedHoverboard = hoverboardData;
    hidePlayButton = hidePlay;
}

ItemDataBase* MenuHoverboardUnlocked::Item() const {
    return unlockedHoverboard;
}

// The base call comes first because it sets up the copy that is changed here.
void MenuHoverboardUnlocked::StartPreview() {
    ItemUnlockedPopup::StartPreview();
    RenderTexCamManager* preview = renderManager.Get();
    eng::Object* copy = preview ? preview->objectInstance.Get() : nullptr;
    if (!copy)
        return;
    // The board shows whole and still.
    if (Hoverboard* board = copy->GetComponentInChildren<Hoverboard>(true))
        board->SetDissolveMaterialSolid();
    if (eng::Animator* animator = preview->GetAnimatorComponent(true))
        animator->SetEnabled(false);
}

void MenuParachuteUnlocked::SetParachuteData(ParachuteRecord* parachuteData, bool hidePlay) {
    unlockedParachute = parachuteData;
    hidePlayButton = hidePlay;
}

ItemDataBase* MenuParachuteUnlocked::Item() const {
    return unlockedParachute;
}

eng::Vec3 MenuCharacterUnlocked::PreviewView() const {
    // Runners face down the track: the character is looked at from in front, not from behind.
    return eng::Vec3(0.0f, -0.3f, -1.0f);
}

eng::Vec3 MenuHoverboardUnlocked::PreviewView() const {
    // From the front and above, a little to the side: the deck shows as well as the nose.
    return eng::Vec3(0.55f, -0.7f, 1.0f);
}

eng::Vec3 MenuWeaponUnlocked::PreviewView() const {
    // A gun points down the track too, so it is looked at from its side, as on the gun choice.
    return eng::Vec3(1.0f, -0.35f, 0.25f);
}

// A half turn about the y axis; the view direction stays the default, so the model turns and not
// the camera.
eng::Quat MenuParachuteUnlocked::PreviewRotation() const {
    return eng::EulerDegrees(0.0f, 180.0f, 0.0f);
}

void MenuWeaponUnlocked::SetWeaponData(WeaponRecord* weaponData, bool hidePlay) {
    unlockedWeapon = weaponData;
    hidePlayButton = hidePlay;
}

ItemDataBase* MenuWeaponUnlocked::Item() const {
    return unlockedWeapon;
}

void MenuWeaponUnlocked::StartPreview() {
    ItemUnlockedPopup::StartPreview();
    RenderTexCamManager* preview = renderManager.Get();
    eng::Object* copy = preview ? preview->objectInstance.Get() : nullptr;
    const eng::Object* holder = preview ? preview->objectHolder.Get() : nullptr;
    eng::MeshRenderer* renderer = preview ? preview->GetRendererComponent() : nullptr;
    if (!copy || !holder || !renderer)
        return;
    // A gun's model has its grip at the origin: the copy moves so that its middle is in view.
    const eng::Vec3 centre = renderer->WorldBounds().Center() - holder->Position();
    // Only x and z are corrected: a middle at (0.2, 0.1, 0.6) from the holder gives the position
    // (-0.2, 0, -0.6).
    copy->SetLocalPosition(eng::Vec3(-centre.x, 0.0f, -centre.z));
}

// The stage moves on before the base Show, since the reveal started there reads it through
// FinishRevealEarly.
void MenuWeaponUnlocked::Show(bool animate) {
    if (SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Death1ForceXPLevel2)
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::NewGunUnlockedForcePlay);
    ItemUnlockedPopup::Show(animate);
}

bool MenuWeaponUnlocked::FinishRevealEarly() {
    return SaveData::OnboardingStageEnum() == OnboardingTutorialStage::NewGunUnlockedForcePlay;
}

void MenuWeaponUnlocked::OnBackButtonPressed() {
    if (IsPanelShowing() && ButtonShown(closeButton))
        CheckQueueHide(false);
}

void MenuWeaponUnlocked::CloseOnClick() {
    if (!animating)
        CheckQueueHide(false);
}

// In the onboarding step the play button is hidden at once, so a second press cannot start a
// second restart, and the popup queue is not consulted.
void MenuWeaponUnlocked::PlayOnClick() {
    if (animating)
        return;
    if (unlockedWeapon)
        SaveData::SetWeaponSelected(unlockedWeapon->ItemId());
    if (SaveData::OnboardingStageEnum() != OnboardingTutorialStage::NewGunUnlockedForcePlay) {
        CheckQueueHide(true);
        return;
    }
    SetShownButton(playButton, false);
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("Onboarding", "value", "GunUnlocked_2");
    // The callback holds a checked handle to the preview and not this popup, so it does nothing if
    // the preview is gone when it is called.
    eng::Ref<RenderTexCamManager> preview = renderManager;
    StartRoutine(OnboardingRestart(world, [preview] {
        if (RenderTexCamManager* manager = preview.Get())
            manager->Disable();
    }));
}

} // namespace fq
