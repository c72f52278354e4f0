#pragma once
// Keeps the animation from carrying the character away during the jump: in the character
// controller's "Jump" state the model's root stays where it rests, so that the runner's own
// jump arc alone lifts it; in every other state the clips move the root as they key it.
// A behaviour on the character model, stepped after its animator.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <string>

namespace eng {
class Animator;
class Object;
} // namespace eng

namespace fq {

class RootMotionController final : public eng::Behaviour {
public:
    static constexpr const char* JumpState = "Jump";
    static constexpr const char* RootName = "Root";

    eng::Ref<eng::Animator> anim; // the character's, found before the first frame
    std::string stateInfo;        // the state read at the last step
    bool applyRootMotion = true;

    void Awake() override;
    void LateUpdate() override;

private:
    eng::Ref<eng::Object> root_;
    eng::Vec3 restPosition_{0.0f};
};

} // namespace fq
