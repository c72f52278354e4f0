#pragma once
// Every frame sets the speed of every registered clip (AnimationSpeed) from the game's state: it
// freezes them in the first frame of a pause and puts them back in the first frame after one,
// follows the global animation factor, and while the first-run tutorial is not yet completed
// plays them at the tutorial's time factor. One lives in the main scene.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace fq {

struct GameData;
class AnimationSpeed;

class AnimationSpeedController final : public eng::Behaviour {
public:
    explicit AnimationSpeedController(const GameData& gameData) : gameData_(&gameData) {}

    // Every AnimationSpeed that has started and is not yet destroyed, in the order they started.
    static const std::vector<eng::Ref<AnimationSpeed>>& Registered() { return animationPauseList_; }

    bool Paused() const { return paused_; }
    float CurrentSpeed() const { return currentSpeed_; }

    void Update() override;

private:
    friend class AnimationSpeed;
    static void Register(AnimationSpeed& speed);
    static void Unregister(const AnimationSpeed& speed);

    // Kept for the whole process, as the components on pooled templates outlive any one scene;
    // each component leaves it when destroyed.
    static inline std::vector<eng::Ref<AnimationSpeed>> animationPauseList_;

    const GameData* gameData_;
    bool paused_ = false;
    float currentSpeed_ = 1.0f;
};

} // namespace fq
