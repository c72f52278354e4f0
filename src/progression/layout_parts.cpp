/*
 * Builds small groups of theme widgets under a parent the caller passes in and returns handles to
 * them, so that the caller can add its own content; no state is kept between calls.
 */
#include "progression/layout_parts.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace fq::progression_layout {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

Window CardWindow(eng::Object& panel, const char* name, float width) {
    eng::Object& main = Node(panel, name);
    Place(main, kTop, kTop, Vec2(0.0f), Vec2(width, 100.0f));
    // As tall as the screen allows, as wide as the card on wide screens too.
    eng::ui::RectTransform& window = Stretch(main, Vec4(0.0f, 84.0f, 0.0f, 18.0f));
    // Stretch has spanned the panel on both axes. Bringing both x anchors to the middle makes
    // sizeDelta.x a plain width, so the width has to be set again here; y keeps its stretched
    // anchors and the insets of 84 and 18.
    window.anchorMin.x = window.anchorMax.x = 0.5f;
    window.sizeDelta.x = width;
    window.anchoredPosition.x = 0.0f;
    eng::Object& card = Card(main);
    Stretch(card);
    return {&main, &card};
}

eng::ui::Image& Picture(eng::Object& parent, const std::string& svg, Vec2 anchor, Vec2 position, float size) {
    eng::ui::Image& icon = Icon(parent, svg);
    icon.preserveAspect = true;
    Place(icon.GetObject(), anchor, anchor, position, Vec2(size));
    return icon;
}

eng::ui::Text& LevelStar(eng::Object& star, const std::string& number, float size, Vec4 insets) {
    Stretch(Icon(star, "level.svg").GetObject());
    eng::ui::Text& text = Label(star, number, size);
    text.settings.wrap = false;
    text.settings.autoShrink = true;
    Stretch(text.GetObject(), insets);
    return text;
}

} // namespace fq::progression_layout
