/*
 * Swaps the character's hair or hat for the magnet helmet and back. Setup hangs the helmet hidden
 * on its bone, and the show and hide calls then toggle both objects.
 */
#include "player/equipment/helmet_controller.h"

#include "engine/scene/object.h"
#include "run/run_world.h"
#include "state/game_data.h"

namespace fq {

void HelmetController::Setup(eng::Object* helmet, eng::Object* /*characterTransform*/) {
    // Set before the null check, so it holds even without a helmet.
    if (world_ && world_->game)
        world_->game->CanUseShield = true;
    magnetHelmet = helmet;
    if (!helmet)
        return;
    helmet->SetParent(HelmetBone.Get(), false);
    helmet->SetLocalPosition(eng::Vec3{0.0f});
    if (useCustomRotation)
        helmet->SetLocalEulerAngles(helmetRotation);
    helmet->SetLocalScale(helmetScale);
    helmet->SetActive(false);
}

void HelmetController::ShowMagnetHelmet() {
    IsMagnetActive = true;
    if (magnetHelmet)
        magnetHelmet->SetActive(true);
    if (HatHair)
        HatHair->SetActive(false);
}

void HelmetController::HideMagnetHelmet() {
    IsMagnetActive = false;
    if (magnetHelmet)
        magnetHelmet->SetActive(false);
    // The hair stays hidden if IsActive is true.
    if (HatHair && !IsActive)
        HatHair->SetActive(true);
}

} // namespace fq
