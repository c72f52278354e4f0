/*
 * Builds the themed controls as small object trees. The box functions turn a colour and a size
 * into a BoxStyle; the widget functions create child objects, give them images with those boxes,
 * lay out their parts with insets and anchors, and connect the parts to the control through Refs.
 * Most start from Child, which stretches the new object over its parent, so a caller that wants
 * another rectangle places the result afterwards. Inner sizes are fixed numbers that depend on
 * each other, such as a fill's height and its track's inset.
 */
#include "engine/ui/theme/widgets.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

#include <algorithm>
#include <cmath>

namespace eng::ui::theme {
namespace {

// Adds the RectTransform at once, so that Place and Stretch later adjust this one and code here
// can fetch it without a null check.
Object& Child(Object& parent, const char* name) {
    Object& o = parent.GetScene().CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Stretch();
    return o;
}

// Alpha is the top byte of the packed colour; the old alpha is dropped, not multiplied.
Rgba8 WithAlpha8(Rgba8 c, uint8_t a) {
    return (c & 0x00FFFFFFu) | static_cast<Rgba8>(a) << 24;
}

} // namespace

// Works on the three colour bytes alike and leaves the top byte alone. For a channel of 100, k =
// 0.68 gives 68 and k = 1.22 gives 100 + 155 * 0.22, rounded to 134. Above 2 the result stays
// white.
Rgba8 Shade(Rgba8 color, float k) {
    Rgba8 out = color & 0xFF000000u;
    for (int s = 0; s < 24; s += 8) {
        const float c = static_cast<float>((color >> s) & 0xFF);
        const float v = k <= 1.0f ? c * k : c + (255.0f - c) * std::min(1.0f, k - 1.0f);
        out |= static_cast<Rgba8>(std::lround(std::clamp(v, 0.0f, 255.0f))) << s;
    }
    return out;
}

// The lighter band and the darker lip are both derived from `face`, so one palette colour is
// enough for a whole button.
BoxStyle ButtonBox(Rgba8 face, float radius) {
    BoxStyle b;
    b.radius = radius;
    b.outline = kOutline;
    b.lip = kLip;
    b.bandHeight = radius * 0.9f;
    b.face = face;
    b.band = Shade(face, 1.22f);
    b.lipColor = Shade(face, 0.68f);
    b.outlineColor = kInk;
    return b;
}

// Face and band share one colour, so the card looks flat apart from its lip.
BoxStyle CardBox(float radius) {
    BoxStyle b;
    b.radius = radius;
    b.outline = kOutline;
    b.lip = 5.0f;
    b.face = kPaper;
    b.band = kPaper;
    b.lipColor = PackRgba(0xdf, 0xd2, 0xbd);
    b.outlineColor = kInk;
    return b;
}

// A radius of half the height gives round ends, provided the object is really given that height.
// The band copies the face, so it has to be set after it.
BoxStyle PillBox(float height) {
    BoxStyle b;
    b.radius = height * 0.5f;
    b.face = WithAlpha8(Shade(kInk, 0.9f), 215);
    b.band = b.face;
    return b;
}

BoxStyle TrackBox(float height) {
    BoxStyle b;
    b.radius = height * 0.5f;
    // Thin tracks get a thinner outline: at a height of 20 it is at most 4, which leaves room for
    // the fill.
    b.outline = std::min(kOutline, height * 0.2f);
    b.face = Shade(kInk, 1.25f);
    b.band = b.face;
    b.outlineColor = kInk;
    return b;
}

BoxStyle FillBox(Rgba8 color, float height) {
    BoxStyle b;
    b.radius = height * 0.5f;
    b.face = color;
    b.band = Shade(color, 1.35f);
    b.bandHeight = height * 0.35f;
    return b;
}

BoxStyle SlotBox(float radius) {
    BoxStyle b;
    b.radius = radius;
    b.face = WithAlpha8(kInk, 60);
    b.band = b.face;
    return b;
}

// Gives the object a RectTransform if it has none, so it works on any object, and returns it for
// further changes.
RectTransform& Place(Object& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt)
        rt = &object.AddComponent<RectTransform>();
    rt->Place(anchor, pivot, position, size);
    return *rt;
}

RectTransform& Stretch(Object& object, Vec4 insets) {
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt)
        rt = &object.AddComponent<RectTransform>();
    rt->Stretch(insets);
    return *rt;
}

Object& Panel(Object& parent, const char* name) {
    return Child(parent, name);
}

// Unlike Panel, this does not stretch the object; the caller or a layout gives it its rectangle.
Object& Node(Object& parent, const char* name) {
    Object& o = parent.GetScene().CreateObject(name, &parent);
    o.AddComponent<RectTransform>();
    return o;
}

Text& Label(Object& parent, const std::string& text, float size, Surface surface, HAlign align) {
    Object& o = Child(parent, "Label");
    return StyleLabel(o.AddComponent<Text>(), text, size, surface, align);
}

// Sets up a one-line label that shrinks to as little as half its size instead of wrapping. Callers
// that want something else, such as no outline, change the fields after this call.
Text& StyleLabel(Text& label, const std::string& text, float size, Surface surface, HAlign align) {
    label.SetText(text);
    label.settings.size = size;
    label.settings.autoShrink = true;
    label.settings.minSize = size * 0.5f;
    label.settings.wrap = false;
    label.settings.hAlign = align;
    if (surface == Surface::World) {
        label.color = kWhite;
        label.outlineColor = kInk;
        // Outline and shadow grow with the text but have a floor so that small text keeps them:
        // size 18 would give an outline of 1.53 and gets 2, while size 40 gets 3.4. Paper labels
        // leave these fields as they were.
        label.outlineWidth = std::max(2.0f, size * 0.085f);
        label.shadowOffset = Vec2(0.0f, std::max(1.5f, size * 0.07f));
    } else {
        label.color = kInk;
    }
    return label;
}

Image& Icon(Object& parent, const std::string& svg) {
    Object& o = Child(parent, "Icon");
    Image& image = o.AddComponent<Image>();
    image.SetSvg(svg);
    image.preserveAspect = true;
    // The icon takes no touches, so they reach the control it lies on.
    image.raycastTarget = false;
    return image;
}

// The button's own object carries the box and takes the touches; icon and label sit in a row
// inside it. With a font size of 40 the icon is 46 square, the gap 10 and the label 56 high.
Button& BigButton(Object& parent, const char* fieldName, Rgba8 color, const std::string& label,
                  const std::string& icon, float fontSize) {
    Object& o = Child(parent, fieldName);
    o.AddComponent<Image>().SetBox(ButtonBox(color));
    Button& button = o.AddComponent<Button>();
    button.fieldName = fieldName;
    // The face's area, above the lip; a row centres the icon and the label in it.
    Object& content = Child(o, "Content");
    Stretch(content, Vec4(kOutline + 6.0f, kOutline, kOutline + 6.0f, kOutline + kLip));
    RowLayout& row = content.AddComponent<RowLayout>();
    row.align = LayoutAlign::Center;
    row.spacing = fontSize * 0.25f;
    // No icon object is made for an empty name, so the row centres the label alone, without a gap
    // beside it.
    if (!icon.empty()) {
        Image& i = Icon(content, icon);
        Place(i.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(fontSize * 1.15f));
    }
    Text& text = Label(content, label, fontSize);
    text.settings.vAlign = VAlign::Middle;
    // Replaces the stretched anchors from Child with a fixed corner and size. The width of 10 is
    // only a start, as the fit takes the width from the text; the height stays fixed.
    Place(text.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(10.0f, fontSize * 1.4f));
    text.GetObject().AddComponent<ContentSizeFit>().fitWidth = true;
    text.GetObject().GetComponent<ContentSizeFit>()->fitHeight = false;
    return button;
}

Button& IconButton(Object& parent, const char* fieldName, Rgba8 color, const std::string& icon,
                   const std::string& label) {
    Object& o = Child(parent, fieldName);
    o.AddComponent<Image>().SetBox(ButtonBox(color, 14.0f));
    Button& button = o.AddComponent<Button>();
    button.fieldName = fieldName;
    Object& content = Child(o, "Content");
    Stretch(content, Vec4(kOutline, kOutline, kOutline, kOutline + kLip));
    Image& i = Icon(content, icon);
    // The 26 at the bottom keeps the icon clear of the caption, which is 22 high and raised by 3
    // and so reaches 25 above the bottom edge.
    Stretch(i.GetObject(), Vec4(10.0f, 7.0f, 10.0f, 26.0f));
    Text& text = Label(content, label, 18.0f);
    RectTransform& lr = *text.GetObject().GetComponent<RectTransform>();
    lr.anchorMin = Vec2(0.0f, 1.0f);
    lr.anchorMax = Vec2(1.0f, 1.0f);
    lr.pivot = Vec2(0.5f, 1.0f);
    // The anchors span the full width, so -8 means the parent's width less 8, or 4 free on each
    // side.
    lr.sizeDelta = Vec2(-8.0f, 22.0f);
    lr.anchoredPosition = Vec2(0.0f, -3.0f);
    return button;
}

Button& CloseButton(Object& parent, const char* fieldName) {
    // Reuses IconButton with an empty caption, then gives the icon the space the caption would
    // have taken. The lookup depends on the name "Content" used there, and finds the icon because
    // the content object has no image of its own.
    Button& button = IconButton(parent, fieldName, kWarn, "close.svg", "");
    if (Object* content = button.GetObject().Find("Content"))
        if (auto* icon = content->GetComponentInChildren<Image>(true))
            Stretch(icon->GetObject(), Vec4(12.0f, 8.0f, 12.0f, 8.0f));
    return button;
}

// Meant for a height of 44, which its box is built for. The icon takes 2 to 42 from the left and
// the text starts at 46, leaving a gap of 4.
Object& Pill(Object& parent, const std::string& icon, const std::string& text) {
    Object& o = Child(parent, "Pill");
    Image& back = o.AddComponent<Image>();
    back.SetBox(PillBox(44.0f));
    back.raycastTarget = false;
    Image& i = Icon(o, icon);
    Place(i.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(2.0f, 0.0f), Vec2(40.0f));
    Text& label = Label(o, text, 24.0f, Surface::World, HAlign::Right);
    label.outlineWidth = 0.0f;
    Stretch(label.GetObject(), Vec4(46.0f, 0.0f, 16.0f, 0.0f));
    return o;
}

// Returns the fill, not the track, so the caller can change fillAmount later. The inset of 3 on
// each side of a track 24 high leaves the 18 that the fill's box is made for.
Image& ProgressBar(Object& parent, Rgba8 color, float amount) {
    Object& o = Child(parent, "ProgressBar");
    Image& track = o.AddComponent<Image>();
    track.SetBox(TrackBox(24.0f));
    track.raycastTarget = false;
    Object& f = Child(o, "Fill");
    Stretch(f, Vec4(3.0f));
    Image& fill = f.AddComponent<Image>();
    fill.SetBox(FillBox(color, 18.0f));
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = amount;
    fill.raycastTarget = false;
    return fill;
}

Object& Badge(Object& parent, const std::string& text) {
    Object& o = Child(parent, "Badge");
    // Centred 8 left of and 6 below the parent's top right corner. At 32 across, the disc sticks
    // out 8 to the right and 10 above; its radius of 16 makes it a circle.
    Place(o, Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(-8.0f, 6.0f), Vec2(32.0f));
    Image& disc = o.AddComponent<Image>();
    BoxStyle b;
    b.radius = 16.0f;
    b.outline = 2.5f;
    b.face = kWarn;
    b.band = Shade(kWarn, 1.25f);
    b.bandHeight = 8.0f;
    b.outlineColor = kInk;
    disc.SetBox(b);
    disc.raycastTarget = false;
    Text& t = Label(o, text, 22.0f);
    t.outlineWidth = 0.0f;
    t.shadowOffset = Vec2(0.0f);
    return o;
}

Object& Card(Object& parent) {
    Object& o = Child(parent, "Card");
    o.AddComponent<Image>().SetBox(CardBox());
    return o;
}

Object& Slot(Object& parent) {
    Object& o = Child(parent, "Slot");
    o.AddComponent<Image>().SetBox(SlotBox());
    return o;
}

Toggle& CheckBox(Object& parent, const char* fieldName, const std::string& checkIcon) {
    Object& o = Child(parent, fieldName);
    BoxStyle box = CardBox(10.0f);
    box.lip = 3.0f;
    o.AddComponent<Image>().SetBox(box);
    Toggle& toggle = o.AddComponent<Toggle>();
    toggle.fieldName = fieldName;
    Image& mark = Icon(o, checkIcon);
    // The larger inset at the bottom lifts the mark off the lip, so it looks centred on the face.
    Stretch(mark.GetObject(), Vec4(5.0f, 3.0f, 5.0f, 8.0f));
    toggle.mark = Ref<Object>(mark.GetObject());
    return toggle;
}

Slider& ThemedSlider(Object& parent, const char* fieldName, Rgba8 color) {
    Object& o = Child(parent, fieldName);
    Image& hit = o.AddComponent<Image>(); // the whole height takes touches
    // Fully transparent: the image is there for touches, not to be seen.
    hit.color = 0;
    Slider& slider = o.AddComponent<Slider>();
    slider.fieldName = fieldName;
    Object& track = Child(o, "Track");
    RectTransform& tr = *track.GetComponent<RectTransform>();
    tr.anchorMin = Vec2(0.0f, 0.5f);
    tr.anchorMax = Vec2(1.0f, 0.5f);
    tr.sizeDelta = Vec2(0.0f, 20.0f);
    track.AddComponent<Image>().SetBox(TrackBox(20.0f));
    Object& fillArea = Child(track, "FillArea");
    // Three off each side of the track's 20 leaves 14, the height passed to FillBox below. The
    // fill has its own area so that its rectangle is measured inside the outline.
    Stretch(fillArea, Vec4(3.0f));
    Object& fill = Child(fillArea, "Fill");
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.SetBox(FillBox(color, 14.0f));
    fillImage.raycastTarget = false;
    slider.fill = Ref<RectTransform>(*fill.GetComponent<RectTransform>());
    Object& handleArea = Child(o, "HandleArea");
    Stretch(handleArea, Vec4(0.0f, 6.0f, 0.0f, 6.0f));
    Object& handle = Child(handleArea, "Handle");
    RectTransform& hr = *handle.GetComponent<RectTransform>();
    hr.sizeDelta = Vec2(36.0f, 0.0f);
    hr.anchoredPosition = Vec2(0.0f, 0.0f);
    // ButtonBox supplies the outline and the shape; the lines after it replace the shades it
    // derived from white, so they must follow it.
    BoxStyle knob = ButtonBox(kWhite, 17.0f);
    knob.lip = 4.0f;
    knob.band = kWhite;
    knob.face = PackRgba(0xf1, 0xee, 0xf8);
    knob.lipColor = PackRgba(0xb8, 0xbc, 0xd6);
    Image& handleImage = handle.AddComponent<Image>();
    handleImage.SetBox(knob);
    handleImage.raycastTarget = false;
    slider.handle = Ref<RectTransform>(hr);
    return slider;
}

// Placeholder and typed text are two labels over the same area with the same size and alignment,
// so the first typed letter appears where the hint began.
TextField& Field(Object& parent, const char* fieldName, const std::string& placeholder) {
    Object& o = Child(parent, fieldName);
    BoxStyle box = CardBox(12.0f);
    box.lip = 0.0f;
    box.face = kWhite;
    o.AddComponent<Image>().SetBox(box);
    TextField& field = o.AddComponent<TextField>();
    field.fieldName = fieldName;
    Object& area = Child(o, "TextArea");
    Stretch(area, Vec4(16.0f, 4.0f, 16.0f, 4.0f));
    Text& hint = Label(area, placeholder, 24.0f, Surface::Paper, HAlign::Left);
    hint.color = WithAlpha8(kInk, 110);
    // Label has set the text as rich text; setting it again as a literal makes any tags in the
    // placeholder show as written.
    hint.SetLiteral(placeholder);
    Text& text = Label(area, "", 24.0f, Surface::Paper, HAlign::Left);
    // Typed text keeps its size however long it gets, instead of shrinking as other labels do.
    text.settings.autoShrink = false;
    field.label = Ref<Text>(text);
    field.placeholder = Ref<Text>(hint);
    // A child of the text object, so its position is relative to the text and moves along with it.
    // It starts hidden.
    Object& caret = Child(text.GetObject(), "Caret");
    Place(caret, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(3.0f, 28.0f));
    Image& caretImage = caret.AddComponent<Image>();
    caretImage.color = kInk;
    caretImage.raycastTarget = false;
    caret.SetActive(false);
    field.caret = Ref<Image>(caretImage);
    return field;
}

// The caller adds rows to the content object, which stacks them 10 apart and takes its size from
// them. The transparent image gives the view a touch surface between the rows too.
ScrollView& List(Object& parent) {
    Object& view = Child(parent, "List");
    Image& hit = view.AddComponent<Image>();
    hit.color = 0;
    ScrollView& scroll = view.AddComponent<ScrollView>();
    Object& content = view.GetScene().CreateObject("Content", &view);
    RectTransform& cr = content.AddComponent<RectTransform>();
    // Pinned to the view's top edge at full width, with the pivot on that edge, so the content
    // grows downwards as rows are added and the first row stays in place.
    cr.anchorMin = Vec2(0.0f, 0.0f);
    cr.anchorMax = Vec2(1.0f, 0.0f);
    cr.pivot = Vec2(0.5f, 0.0f);
    cr.sizeDelta = Vec2(0.0f, 0.0f);
    ColumnLayout& column = content.AddComponent<ColumnLayout>();
    column.stretchWidth = true;
    column.spacing = 10.0f;
    content.AddComponent<ContentSizeFit>();
    scroll.content = Ref<RectTransform>(cr);
    return scroll;
}

} // namespace eng::ui::theme
