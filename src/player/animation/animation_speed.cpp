/*
 * Keeps one record per clip state and uses it to stop, slow and restore that clip's speed.
 * prevSpeed is the base that the operations share, with 0 meaning not yet learnt, and
 * animationPaused keeps a second pause from overwriting it. Start must build the records before
 * the controller's calls have any effect.
 */
#include "player/animation/animation_speed.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/animation/animation_speed_controller.h"

namespace fq {
namespace {
// The comma expression is there for its side effect: the type is registered during static
// initialization.
[[maybe_unused]] const bool kCopyable = (eng::Scene::RegisterCopyable<AnimationSpeed>(), true);
}

AnimationSpeed::~AnimationSpeed() {
    AnimationSpeedController::Unregister(*this);
}

eng::ClipPlayer* AnimationSpeed::Animation() {
    // The search happens once, so a missing player is remembered too and not looked for again.
    if (!searched_) {
        searched_ = true;
        m_Animation = GetObject().GetComponent<eng::ClipPlayer>();
    }
    return m_Animation.Get();
}

void AnimationSpeed::Start() {
    if (eng::ClipPlayer* player = Animation()) {
        const size_t count = player->StateCount();
        animationStates_.reserve(count);
        for (size_t i = 0; i < count; ++i)
            animationStates_.push_back({false, i, 0.0f});
    }
    // Registers even without a player; the operations then walk an empty list.
    AnimationSpeedController::Register(*this);
}

void AnimationSpeed::OnDestroy() {
    // The destructor unregisters as well; a second call finds nothing left to remove.
    AnimationSpeedController::Unregister(*this);
}

float* AnimationSpeed::SpeedOf(const InternalAnimationStates& record) {
    eng::ClipPlayer* player = m_Animation.Get();
    eng::ClipState* state = player ? player->State(record.state) : nullptr;
    return state ? &state->speed : nullptr;
}

// For example, a clip at 1.5 slowed by 0.2 plays at 0.3. Pausing then keeps 1.5, not 0.3, so the
// slowdown isn't taken for the clip's own speed.
void AnimationSpeed::PauseAnimations(float tutorialSpeed) {
    for (InternalAnimationStates& record : animationStates_) {
        float* speed = SpeedOf(record);
        if (!speed || record.animationPaused)
            continue;
        record.animationPaused = true;
        // A clip that has not learnt its speed yet learns it even during a slowdown, or the
        // resume would stop it for good.
        if (tutorialSpeed == 1.0f || record.prevSpeed == 0.0f)
            record.prevSpeed = *speed;
        *speed = 0.0f;
    }
}

void AnimationSpeed::ResumeAnimations() {
    for (InternalAnimationStates& record : animationStates_) {
        float* speed = SpeedOf(record);
        if (!speed || !record.animationPaused)
            continue;
        record.animationPaused = false;
        *speed = record.prevSpeed;
    }
}

void AnimationSpeed::SlowMoAnimations(float multiplier) {
    for (InternalAnimationStates& record : animationStates_) {
        float* speed = SpeedOf(record);
        if (!speed)
            continue;
        // The multiplier replaces the kept speed and doesn't scale it: a clip at 1.5 given 0.5
        // plays at 0.5. Stopped clips store it without starting.
        record.prevSpeed = multiplier;
        if (!record.animationPaused && *speed != 0.0f)
            *speed = record.prevSpeed;
    }
}

void AnimationSpeed::UpdateTutorialSpeed(float tutorialSpeed) {
    for (InternalAnimationStates& record : animationStates_) {
        float* speed = SpeedOf(record);
        if (!speed)
            continue;
        // A clip that registered during the slowdown learns its own speed first; otherwise it
        // would play at 0 x the factor now and learn 0 as its speed afterwards.
        if (record.prevSpeed == 0.0f)
            record.prevSpeed = *speed;
        *speed = record.prevSpeed * tutorialSpeed;
    }
}

void AnimationSpeed::UpdateNormalSpeed() {
    for (InternalAnimationStates& record : animationStates_) {
        float* speed = SpeedOf(record);
        if (!speed)
            continue;
        // A kept 0 can't be told from an unlearnt speed, so the current speed is taken as the base
        // instead.
        if (record.prevSpeed != 0.0f)
            *speed = record.prevSpeed;
        else
            record.prevSpeed = *speed;
    }
}

} // namespace fq
