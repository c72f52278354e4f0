/*
 * Offers two guns side by side in onboarding and restarts the run with the one picked. Show
 * chooses which gun goes above and which below from a remote setting, looks up their records and
 * renders a picture of each. A press on either gun goes through Choose, which unlocks and selects
 * it, and then Continue, which starts the restart. The restarting_ flag, cleared by Show and set
 * by Continue, lets one choice through per showing.
 */
#include "progression/rewards/menu_weapon_onboarding_choice.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/render_tex_cam_manager.h"
#include "progression/rewards/onboarding_restart.h"
#include "progression/rewards/preview_framing.h"
#include "services/platform/wf_firebase.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

constexpr int kPicturePixels = 360;

// The gun's model, turned side-on and centred in its picture.
void ShowGun(MenuWorld* world, const eng::Ref<RenderTexCamManager>& picture, WeaponRecord* gun) {
    RenderTexCamManager* camera = picture.Get();
    MenuItemSelect* items = world && world->manager ? world->manager->menuItemSelect.Get() : nullptr;
    if (!camera || !gun || !items)
        return;
    eng::Object* model = items->ModelTemplate(ItemSelectType::Weapons, gun->ItemId());
    if (!model)
        return;
    // The order matters: Enable sets up the copy, the copy is then centred by its bounds, and the
    // camera is framed on the result.
    camera->Enable(*model, kPicturePixels);
    eng::Object* copy = camera->objectInstance.Get();
    const eng::Object* holder = camera->objectHolder.Get();
    if (eng::MeshRenderer* renderer = camera->GetRendererComponent(); copy && holder && renderer) {
        const eng::Vec3 centre = renderer->WorldBounds().Center() - holder->Position();
        // The offset of the middle is cancelled on all three axes: a middle at (0.2, 0.1, 0.6)
        // from the holder gives (-0.2, -0.1, -0.6).
        copy->SetLocalPosition(eng::Vec3(-centre.x, -centre.y, -centre.z));
    }
    // The fill asked for is 1.5, where the unlock popups ask for at most 1.
    FramePreview(*camera, eng::Vec3(1.0f, -0.35f, 0.25f), 1.5f);
}

} // namespace

// The pair is upper gun, then lower gun. Only the value 3 puts the starter gun on top; any other
// value, including the 1 that Show uses without remote settings, puts the onboarding gun there.
std::pair<int, int> MenuWeaponOnboardingChoice::GunsFor(int realisticWeaponOnboarding) {
    if (realisticWeaponOnboarding == 3)
        return {kStarterGun, kOnboardingGun};
    return {kOnboardingGun, kStarterGun};
}

// Each gun has two press targets, its button and its background, bound to the same handler.
void MenuWeaponOnboardingChoice::Start() {
    auto bind = [this](const eng::Ref<eng::ui::Button>& button,
                       void (MenuWeaponOnboardingChoice::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(upperGunButton, &MenuWeaponOnboardingChoice::UpperGunOnClick);
    bind(upperGunBackgroundButton, &MenuWeaponOnboardingChoice::UpperGunOnClick);
    bind(lowerGunButton, &MenuWeaponOnboardingChoice::LowerGunOnClick);
    bind(lowerGunBackgroundButton, &MenuWeaponOnboardingChoice::LowerGunOnClick);
}

void MenuWeaponOnboardingChoice::Show(bool animate) {
    const int remote = world && world->remote ? world->remote->RealisticWeaponOnboarding() : 1;
    const auto [upper, lower] = GunsFor(remote);
    WeaponData* guns = world ? world->weapons : nullptr;
    // A record that is not found leaves an empty name and no new picture, and Choose ignores
    // presses on that gun.
    upperWeaponData = guns ? guns->GetDataForID(upper) : nullptr;
    lowerWeaponData = guns ? guns->GetDataForID(lower) : nullptr;
    const std::string upperName = upperWeaponData ? upperWeaponData->Name() : "";
    const std::string lowerName = lowerWeaponData ? lowerWeaponData->Name() : "";
    SetText(upperGunBoxText, upperName);
    SetText(upperGunButtonText, upperName);
    SetText(lowerGunBoxText, lowerName);
    SetText(lowerGunButtonText, lowerName);
    ShowGun(world, upperGunImage, upperWeaponData);
    ShowGun(world, lowerGunImage, lowerWeaponData);
    // Cleared on each showing; left set from an earlier choice, it would make both guns ignore
    // presses.
    restarting_ = false;
    // The stage moves on when the choice is shown, not when a gun is picked.
    SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::NewGunUnlockedForcePlay);
    IMenu::Show(animate);
}

void MenuWeaponOnboardingChoice::Hide() {
    for (const eng::Ref<RenderTexCamManager>* picture : {&upperGunImage, &lowerGunImage})
        if (RenderTexCamManager* camera = picture->Get())
            camera->Disable();
    IMenu::Hide();
}

// A missing gun returns before the flag is set, so the other gun can still be chosen.
void MenuWeaponOnboardingChoice::Choose(WeaponRecord* gun) {
    // One choice per showing: the restart is already under way after the first.
    if (restarting_ || !gun)
        return;
    // The chosen gun is the player's own: a gun selected but not owned would run this once and
    // then be taken away again at the next start. Given quietly, with no popup of its own.
    gun->Unlock(false, false, false);
    SaveData::SetWeaponSelected(gun->ItemId());
    Continue();
}

void MenuWeaponOnboardingChoice::UpperGunOnClick() {
    Choose(upperWeaponData);
}

void MenuWeaponOnboardingChoice::LowerGunOnClick() {
    Choose(lowerWeaponData);
}

void MenuWeaponOnboardingChoice::Continue() {
    // Set before the routine starts, so a press that arrives while the restart runs is already
    // refused.
    restarting_ = true;
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("Onboarding", "value", "GunUnlocked_2");
    // The callback is empty because the two pictures are switched off in Hide.
    StartRoutine(OnboardingRestart(world, {}));
}

} // namespace fq
