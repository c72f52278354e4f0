/*
 * Adds theme widgets to a parent the caller passes in and sets them up the way the celebration
 * screens share, keeping no state between calls.
 */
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

void RaysPanel(eng::Object& panel, eng::ui::UiResources* resources, float centreY) {
    eng::Object& backdrop = Panel(panel, "Backdrop");
    eng::ui::Image& rays = backdrop.AddComponent<eng::ui::Image>();
    // Without resources the backdrop object and its image still exist, but no sprite is set on it
    // here.
    if (resources)
        rays.SetSprite(resources->Sprites().Add(RaysBackdrop(135, 240, centreY)));
}

eng::ui::Text& FitLabel(eng::Object& parent, const std::string& text, float size) {
    eng::ui::Text& label = Label(parent, text, size);
    label.settings.autoShrink = true;
    // A label of size 40 may shrink to 18. Wrapping is off, so longer text does not go on to a
    // second line.
    label.settings.minSize = size * 0.45f;
    label.settings.wrap = false;
    return label;
}

} // namespace fq
