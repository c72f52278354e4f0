/*
 * Holds the root node at its starting local position while the animator is in JumpState; in other
 * states the root is left alone.
 */
#include "player/equipment/root_motion_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace fq {

void RootMotionController::Awake() {
    if (!anim)
        anim = GetObject().GetComponentInChildren<eng::Animator>(true);
    if (eng::Object* root = GetObject().FindDeep(RootName)) {
        root_ = root;
        // Taken once at Awake, this is the position LateUpdate restores.
        restPosition_ = root->LocalPosition();
    }
}

void RootMotionController::LateUpdate() {
    const eng::Animator* animator = anim.Get();
    if (!animator)
        return;
    stateInfo = animator->CurrentStateName();
    applyRootMotion = stateInfo != JumpState;
    if (!applyRootMotion && root_)
        root_->SetLocalPosition(restPosition_);
}

} // namespace fq
