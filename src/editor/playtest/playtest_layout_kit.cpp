/*
 * Composes the labels, bars and backdrops of the play-test screens from theme widgets, so that
 * their touch behaviour and sizing are settled in one place. Each helper adds its objects under
 * the given parent and returns the component that the caller goes on to set.
 */
#include "editor/playtest/playtest_layout_kit.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"

namespace fq::playtest {

using namespace eng::ui::theme;

eng::ui::Text& PlacedLabel(eng::Object& parent, const std::string& text, float size, eng::Vec2 anchor,
                           eng::Vec2 position, eng::Vec2 box, eng::ui::HAlign align) {
    eng::ui::Text& label = Label(parent, text, size, Surface::World, align);
    label.settings.autoShrink = true;
    label.raycastTarget = false;
    // The same anchor serves as both corners, which pins the label to one point of the parent,
    // with `box` as its size.
    Place(label.GetObject(), anchor, anchor, position, box);
    return label;
}

eng::ui::Slider& DisplayBar(eng::Object& parent, const char* name, eng::Rgba8 color, float height) {
    eng::Object& o = Node(parent, name);
    eng::ui::Image& track = o.AddComponent<eng::ui::Image>();
    track.SetBox(TrackBox(height));
    track.raycastTarget = false;
    eng::ui::Slider& slider = o.AddComponent<eng::ui::Slider>();
    slider.interactable = false;
    eng::Object& area = Node(o, "FillArea");
    Stretch(area, eng::Vec4(3.0f));
    eng::Object& fill = Node(area, "Fill");
    eng::ui::Image& fillImage = fill.AddComponent<eng::ui::Image>();
    // The area is inset by 3 on each side, so the fill is 6 lower than the track: a bar of height
    // 20 has a fill of 14. The two numbers have to change together.
    fillImage.SetBox(FillBox(color, height - 6.0f));
    fillImage.raycastTarget = false;
    eng::ui::RectTransform& fillRect = *fill.GetComponent<eng::ui::RectTransform>();
    fillRect.sizeDelta = eng::Vec2(0.0f);
    fillRect.pivot = eng::Vec2(0.0f, 0.5f);
    slider.fill = eng::Ref<eng::ui::RectTransform>(fillRect);
    // The fill is assigned first, so the starting value already has a rect to act on.
    slider.SetValue(0.0f, false);
    return slider;
}

// Unlike the label and the bar, this image keeps its default raycastTarget, since it is meant to
// take touches.
eng::ui::Image& Backdrop(eng::Object& parent, const char* name, eng::Rgba8 color) {
    eng::Object& o = Panel(parent, name);
    eng::ui::Image& image = o.AddComponent<eng::ui::Image>();
    image.color = color;
    return image;
}

} // namespace fq::playtest
