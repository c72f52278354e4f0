#pragma once
// Lets the clips of a track object, a piece of scenery or an effect freeze while the game is
// paused and slow down with the first-run tutorial, although the time scale never changes for
// them. Before its first frame it makes one record for every clip state of the clip player on its
// object and registers itself with AnimationSpeedController, which calls the operations below;
// it leaves the registry when it is destroyed.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <cstddef>
#include <vector>

namespace eng {
class ClipPlayer;
}

namespace fq {

class AnimationSpeed final : public eng::Behaviour {
public:
    struct InternalAnimationStates {
        bool animationPaused = false;
        size_t state = 0;       // index of the clip state in the clip player
        float prevSpeed = 0.0f; // the speed to return to; 0 until learnt
    };

    AnimationSpeed() = default;
    // A copy (of a template) starts unregistered, with no records.
    AnimationSpeed(const AnimationSpeed& other) : Behaviour(other) {}
    ~AnimationSpeed() override;

    // The clip player on the same object, found on first use; null when there is none.
    eng::ClipPlayer* Animation();
    const std::vector<InternalAnimationStates>& Records() const { return animationStates_; }

    // Each goes over the records in order.
    // Stops every clip not yet paused, first keeping its speed unless the tutorial is slowing
    // time (then the speed kept before the slowdown stays).
    void PauseAnimations(float tutorialSpeed);
    // Puts every paused clip back to its kept speed.
    void ResumeAnimations();
    // Keeps `multiplier` as every clip's speed and plays it on each that is running.
    void SlowMoAnimations(float multiplier);
    // Plays every clip at its kept speed times the tutorial's factor.
    void UpdateTutorialSpeed(float tutorialSpeed);
    // Plays every clip at its kept speed, learning the speed of a clip that has none kept yet.
    void UpdateNormalSpeed();

    void Start() override;
    void OnDestroy() override;

private:
    // The clip speed of a record, or null when the player or its state has gone.
    float* SpeedOf(const InternalAnimationStates& record);

    eng::Ref<eng::ClipPlayer> m_Animation;
    bool searched_ = false;
    std::vector<InternalAnimationStates> animationStates_;
};

} // namespace fq
