#pragma once
// Opens and closes the game's own full-screen promotion panel: the panel drops in from twice
// its offset while its background fades in, and leaves the same way before its object is
// switched off. Times in seconds of game time; the moves and fades are the shared tweens.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace eng {
class Object;
namespace ui {
class Image;
}
} // namespace eng

namespace fq {

class HouseAdAnimations final : public eng::Behaviour {
public:
    static constexpr float kMoveTime = 0.2f;
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kFadeLead = 0.1f; // wait between a fade's start and the move

    eng::Ref<eng::ui::Image> backgroundImage; // may be absent: no fades then
    eng::Ref<eng::Object> window;
    eng::Vec3 upOffset{0.0f, 1000.0f, 1.0f}; // local units of the panel
    bool fromDisable = false;

    // Bound to the panel's close control.
    void Close();

    void OnEnable() override;

private:
    eng::Routine Open();
    eng::Routine Leave();
};

// Fits the promotion picture on its own object into its parent, keeping the picture's aspect.
class HouseAdResizer final : public eng::Behaviour {
public:
    void OnEnable() override;
};

} // namespace fq
