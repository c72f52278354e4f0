/*
 * Puts a character's model in front of a preview camera and supplies the rarity colours that go
 * with it. ShowCharacterPreview takes the model template from the item screen, has the camera make
 * its own copy, then dresses and animates that copy. ItemRarityColour and LightPreview are
 * separate steps joined by one convention: a colour of 0 means there is none, so the result of the
 * first can go straight into the second.
 */
#include "menus/items/character_preview.h"

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/image.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/item_select_scrolling.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/menu_item_select_stage.h"
#include "menus/items/render_tex_cam_manager.h"
#include "player/animation/player_animation.h"
#include "services/utility/wf_utility.h"

#include <fmt/format.h>

namespace fq {

namespace {

// A copy of the gun's model in the hand of the preview's character, on the preview layer. The
// preview only shows it: nothing fires.
void PutGunInHand(eng::Object& character, int gunId, float pitchDegrees) {
    eng::Object* hand = character.FindDeep("Attach.Gun");
    if (!hand)
        return;
    eng::AssetStore& assets = character.GetScene().GetEngine().Assets();
    // The id is padded to two digits, so gun 7 loads "models/items/guns/07.glb" and gun 12 loads
    // "models/items/guns/12.glb".
    eng::ModelAsset* model = assets.Load({fmt::format("models/items/guns/{:02}.glb", gunId), ""});
    if (!model)
        return;
    eng::Object& gun = assets.Instantiate(*model, character.GetScene(), hand);
    gun.SetLocalPositionAndRotation(eng::Vec3(0.0f), eng::EulerDegrees(pitchDegrees, 0.0f, 0.0f));
    // The preview cameras draw only this layer, so a gun left on its own layer would not appear in
    // the hand.
    WFUtility::MoveToLayer(gun, kPreviewLayer);
    assets.Release(model); // the copy keeps what it needs
}

} // namespace

void ShowCharacterPreview(RenderTexCamManager* camera, const MenuWorld* world,
                          const CharacterPreview& preview) {
    if (!camera)
        return;
    MenuItemSelect* items = world && world->manager ? world->manager->menuItemSelect.Get() : nullptr;
    eng::Object* model =
        items ? items->ModelTemplate(ItemSelectType::Characters, preview.characterId) : nullptr;
    if (!model) {
        camera->Disable();
        return;
    }
    camera->Enable(*model, preview.renderTexturePixels);
    camera->SetLocalRotation(eng::EulerDegrees(0.0f, preview.yawDegrees, 0.0f));
    // The gun goes into the camera's copy, not into the template, which the item screen goes on
    // using.
    eng::Object* copy = camera->objectInstance.Get();
    if (copy && preview.gunId >= 0)
        PutGunInHand(*copy, preview.gunId, preview.gunPitchDegrees);
    // The hub's idle controller drives the preview.
    eng::Animator* animator = camera->GetAnimatorComponent(true);
    // A model was found above, which takes a non-null world, so world needs no check of its own
    // here.
    if (!animator && world->engine && copy)
        animator = PlayerAnimation::CharacterAnimator(*copy, world->engine->Assets().Settings().root);
    if (animator)
        animator->SetTrigger(preview.trigger);
}

eng::Rgba8 ItemRarityColour(const MenuWorld* world, Rarity rarity) {
    const MenuItemSelect* items = world && world->manager ? world->manager->menuItemSelect.Get() : nullptr;
    if (!items)
        return 0;
    switch (rarity) {
    case Rarity::COMMON:
        return items->commonColour;
    case Rarity::RARE:
        return items->rareColour;
    case Rarity::EPIC:
        return items->epicColour;
    default:
        return 0;
    }
}

void LightPreview(eng::Rgba8 colour, eng::ui::Image* spotlight, eng::MeshRenderer* shadow) {
    if (colour == 0)
        return;
    if (spotlight)
        spotlight->color = colour;
    if (shadow)
        TintPreviewShadow(*shadow, colour);
}

} // namespace fq
