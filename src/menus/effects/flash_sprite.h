#pragma once
// Shows one of several objects at a time, each in turn for just over TimeBetweenFlashes.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

class FlashSprite final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Object>> ButtonsToFlashBetween;
    float TimeBetweenFlashes = 0.5f; // seconds
    float timeSinceFlash = 0.0f;     // game time of the last change
    int currentFrame = 0;

    void Start() override;
    void Update() override;

private:
    void Show(int index, bool shown);
};

} // namespace fq
