#include "progression/rewards/celebration_parts.h"

#include "engine/core/image.h"
#include "engine/scene/object.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

namespace {

constexpr int kStars = 6;
constexpr eng::Rgba8 kStarEmpty = eng::PackRgba(0x1b, 0x23, 0x50, 0x90);

} // namespace

void RaysPanel(eng::Object& panel, eng::ui::UiResources* resources, float centreY) {
    eng::Object& backdrop = Panel(panel, "Backdrop");
    eng::ui::Image& rays = backdrop.AddComponent<eng::ui::Image>();
    if (resources)
        rays.SetSprite(resources->Sprites().Add(RaysBackdrop(135, 240, centreY)));
}

eng::ui::Text& FitLabel(eng::Object& parent, const std::string& text, float size) {
    eng::ui::Text& label = Label(parent, text, size);
    label.settings.autoShrink = true;
    label.settings.minSize = size * 0.45f;
    label.settings.wrap = false;
    return label;
}

StarRow Stars(eng::Object& parent, float top, const StarRowLook& look) {
    StarRow row;
    eng::Object& holder = Node(parent, "Stars");
    const float width = look.size * kStars + look.gap * (kStars - 1);
    Place(holder, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, top), Vec2(width, look.size));
    for (int i = 0; i < kStars; ++i) {
        eng::Object& place = Node(holder, "Star");
        Place(place, Vec2(0.0f), Vec2(0.0f), Vec2((look.size + look.gap) * static_cast<float>(i), 0.0f),
              Vec2(look.size));
        if (look.emptySlots) {
            eng::ui::Image& empty = Icon(place, "star.svg");
            Stretch(empty.GetObject(), Vec4(look.size * 0.18f));
            empty.color = kStarEmpty;
            row.empty.push_back(eng::Ref<eng::Object>(empty.GetObject()));
        }
        eng::ui::Image& back = Icon(place, "star.svg");
        Stretch(back.GetObject());
        back.color = look.back;
        eng::ui::Image& front = Icon(place, "star.svg");
        Stretch(front.GetObject());
        row.backs.push_back(eng::Ref<eng::Object>(back.GetObject()));
        row.filled.push_back(eng::Ref<eng::Object>(front.GetObject()));
    }
    return row;
}

} // namespace fq
