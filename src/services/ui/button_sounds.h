#pragma once
// Plays the menu's forward or back sound when the button on the same object is clicked. The
// button must be on the object before this is added.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng::ui {
class Button;
}

namespace fq {

class MenuSounds;

class ButtonSounds final : public eng::Behaviour {
public:
    enum class Sound { BUTTON_FORWARD = 0, BUTTON_BACK = 1 };

    Sound whichSound = Sound::BUTTON_FORWARD;
    MenuSounds* sounds = nullptr; // optional; see MenuSounds

    eng::ui::Button* button() const { return button_.Get(); }

    void Awake() override;

private:
    void OnClick();
    eng::Ref<eng::ui::Button> button_;
    eng::Subscription click_;
};

} // namespace fq
