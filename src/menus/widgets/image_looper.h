#pragma once
// A flipbook: an image shows its pictures in turn, each for waitTime real seconds, so it keeps
// going while the game is paused.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace eng::ui {
class Image;
}

namespace fq {

class ImageLooper final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::Image> image;   // the one on the same object when not set
    std::vector<std::string> sprites; // icon names, in order
    float waitTime = 1.0f;            // real seconds per picture

    // Shows the first picture.
    void ResetImage();
    // The picture showing, by its place in `sprites`; -1 before the first.
    int CurrentPicture() const { return shown_; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindImage();
    void ShowPicture(size_t index);
    eng::Routine Loop();
    eng::RoutineHandle loop_;
    float wait_ = 1.0f; // prepared when enabled
    int shown_ = -1;
};

} // namespace fq
