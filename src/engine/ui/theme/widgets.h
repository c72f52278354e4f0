#pragma once
// The theme's widgets, composed from the plain ones: big rounded buttons with a darker lip that
// sink when pressed, icon buttons, currency pills, progress bars, badges, paper cards, labels
// (white with an ink outline over the world, plain ink on paper), check boxes, sliders, text
// fields and scrolling lists. Each returns its object with a rectangle for the caller to place
// (see Place). Icons are SVG names resolved by the resources' asset root.

#include "engine/ui/image/box_shape.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/theme/palette.h"

#include <string>

namespace eng {
class Object;
}

namespace eng::ui {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class TextField;
class Toggle;
} // namespace eng::ui

namespace eng::ui::theme {

// Sizes in reference pixels.
inline constexpr float kOutline = 3.0f;
inline constexpr float kLip = 6.0f;
inline constexpr float kRadius = 16.0f;

BoxStyle ButtonBox(Rgba8 face, float radius = kRadius);
BoxStyle CardBox(float radius = 20.0f);
BoxStyle PillBox(float height);
BoxStyle TrackBox(float height);
BoxStyle FillBox(Rgba8 color, float height);
BoxStyle SlotBox(float radius = kRadius);

enum class Surface { World, Paper };

// Sets the rectangle: a fixed size at an anchor of the parent.
RectTransform& Place(Object& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
RectTransform& Stretch(Object& object, Vec4 insets = Vec4(0.0f));

// A new child with a rectangle stretched over the parent.
Object& Panel(Object& parent, const char* name);
// A new child with a rectangle of its own, for the caller to place.
Object& Node(Object& parent, const char* name);
Text& Label(Object& parent, const std::string& text, float size, Surface surface = Surface::World,
            HAlign align = HAlign::Center);
// Gives a label of a kind of its own the look of Label.
Text& StyleLabel(Text& label, const std::string& text, float size, Surface surface = Surface::World,
                 HAlign align = HAlign::Center);
Image& Icon(Object& parent, const std::string& svg);

// A wide button: a label, optionally after an icon.
Button& BigButton(Object& parent, const char* fieldName, Rgba8 color, const std::string& label,
                  const std::string& icon = "", float fontSize = 34.0f);
// A square button: an icon above a small label.
Button& IconButton(Object& parent, const char* fieldName, Rgba8 color, const std::string& icon,
                   const std::string& label);
// A square red button whose cross fills its face.
Button& CloseButton(Object& parent, const char* fieldName = "closeButton");
// A dark pill with an icon at its left end and a number.
Object& Pill(Object& parent, const std::string& icon, const std::string& text);
// A rounded track with a fill of `color`; returns the fill, whose fillAmount sets the share.
Image& ProgressBar(Object& parent, Rgba8 color, float amount);
// A red disc with "!" (or a short text) on the parent's top-right corner.
Object& Badge(Object& parent, const std::string& text = "!");
Object& Card(Object& parent);
// An empty slot: a translucent ink rounded box.
Object& Slot(Object& parent);
Toggle& CheckBox(Object& parent, const char* fieldName, const std::string& checkIcon);
Slider& ThemedSlider(Object& parent, const char* fieldName, Rgba8 color);
TextField& Field(Object& parent, const char* fieldName, const std::string& placeholder);
// A vertical list clipped to its rectangle; add items under the returned view's content.
ScrollView& List(Object& parent);

} // namespace eng::ui::theme
