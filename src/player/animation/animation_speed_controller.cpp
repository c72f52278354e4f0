/*
 * Keeps a shared list of AnimationSpeed components and turns changes in the game state into calls
 * on them. Each Update takes at most one branch, in the order pause, resume, new time multiplier,
 * tutorial speed.
 */
#include "player/animation/animation_speed_controller.h"

#include "player/animation/animation_speed.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

void AnimationSpeedController::Register(AnimationSpeed& speed) {
    const eng::Ref<AnimationSpeed> ref(speed);
    if (std::find(animationPauseList_.begin(), animationPauseList_.end(), ref) == animationPauseList_.end())
        animationPauseList_.push_back(ref);
}

void AnimationSpeedController::Unregister(const AnimationSpeed& speed) {
    // Entries whose component has gone are dropped in the same pass.
    std::erase_if(animationPauseList_, [&](const eng::Ref<AnimationSpeed>& r) {
        const AnimationSpeed* target = r.Get();
        return !target || target == &speed;
    });
}

void AnimationSpeedController::Update() {
    // gameData_ must be set before the first Update.
    const GameData& game = *gameData_;
    // A component may be destroyed by a call below only at the end of the frame, so the list
    // holds still while it is walked.
    auto each = [](auto&& call) {
        for (const eng::Ref<AnimationSpeed>& ref : animationPauseList_)
            if (AnimationSpeed* speed = ref.Get())
                call(*speed);
    };
    if (game.GameState == GameState::Pause) {
        // The flag makes the pause act once, on its first frame.
        if (!paused_) {
            paused_ = true;
            each([&](AnimationSpeed& s) { s.PauseAnimations(game.TutorialSpeed); });
        }
    } else if (paused_) {
        paused_ = false;
        each([](AnimationSpeed& s) { s.ResumeAnimations(); });
    } else if (game.UpdateTimeMultiplier != currentSpeed_) {
        // A multiplier changed during a pause is noticed on the update after the resume. With a
        // multiplier of 0.5 and a tutorial factor of 0.2, running clips play at 0.5 for this
        // update and at 0.1 from the next.
        currentSpeed_ = game.UpdateTimeMultiplier;
        each([&](AnimationSpeed& s) { s.SlowMoAnimations(currentSpeed_); });
    } else if (!SaveData::CompletedTutorial()) {
        if (game.TutorialSpeed != 1.0f)
            each([&](AnimationSpeed& s) { s.UpdateTutorialSpeed(game.TutorialSpeed); });
        else
            each([](AnimationSpeed& s) { s.UpdateNormalSpeed(); });
    }
}

} // namespace fq
