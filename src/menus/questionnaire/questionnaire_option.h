#pragma once
// One answer row of the country questionnaire: a name, a background that changes with the
// selection and a tick. Touching it tells the questionnaire first, then selects itself.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

#include <functional>
#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class QuestionnaireOption final : public eng::Behaviour {
public:
    static constexpr eng::Rgba8 selectedColour = eng::PackRgba(0, 174, 239);
    static constexpr eng::Rgba8 unselectedColour = eng::PackRgba(104, 104, 104);

    // --- set with the scene ---
    eng::Ref<eng::ui::Text> optionNameText;
    eng::Ref<eng::ui::Image> backgroundImage;
    eng::Rgba8 selectedBackground = 0xFFFFFFFFu;   // the selected row's face
    eng::Rgba8 unselectedBackground = 0xFFFFFFFFu; // every other row's
    eng::Ref<eng::Object> selectedCheckbox;
    eng::Ref<eng::ui::Button> thisButton;

    std::function<void(int)> onClicked;
    int thisIndex = 0;

    void Start() override;
    void SetUp(int index, const std::string& optionName, std::function<void(int)> clicked);
    void SelectOnClick();
    void ChangeSelectedState(bool selected);

private:
    eng::Subscription click_;
};

} // namespace fq
