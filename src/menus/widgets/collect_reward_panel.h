#pragma once
// A reward row laid out for one character: the scene's references, nothing more.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "state/items/item_ids.h"

namespace eng {
class Object;
}
namespace eng::ui {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng::ui

namespace fq {

class CollectRewardPanel final : public eng::Behaviour {
public:
    CharacterIDs charID{};
    eng::Ref<eng::ui::Text> charName;
    eng::Ref<eng::ui::Text> completionAmountText;
    eng::Ref<eng::ui::Slider> completionBar;
    eng::Ref<eng::ui::Button> collectButton;
    eng::Ref<eng::ui::Image> charImage;
    eng::Ref<eng::Object> lockIcon;
};

} // namespace fq
