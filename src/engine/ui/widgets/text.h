#pragma once
// A label: rich text (or literal outside text) laid out in its rectangle, drawn from the glyph
// atlas at the pixel size it appears at, with an optional ink outline and a shadow of that
// outline below it. Not a touch target by default.

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

#include <string>

namespace eng::ui {

class Text : public Graphic {
public:
    Text();

    TextSettings settings;
    float outlineWidth = 0.0f; // reference pixels; 0: none
    Rgba8 outlineColor = 0xFF000000u;
    Vec2 shadowOffset{0.0f}; // reference pixels; the outline drawn again here, under it

    // Rich text, parsed for tags.
    void SetText(std::string text);
    // Shown exactly as given (player names, gift texts).
    void SetLiteral(std::string text);
    const std::string& Value() const { return text_; }
    bool Literal() const { return literal_; }

    Vec2 PreferredSize(const FontSet& fonts, float maxWidth = 1e9f) const;
    // The layout of the last draw (reference pixels from the rectangle's top left).
    const TextLayout& LastLayout() const { return layout_; }

    void Populate(DrawContext& ctx) override;

private:
    std::string text_;
    bool literal_ = false;
    std::vector<TextRun> runs_;
    TextLayout layout_;
    // What layout_ was made for.
    Vec2 laidBox_{-1.0f};
    TextSettings laidSettings_;
    bool dirty_ = true;
};

// Sets the text of the label a reference names; nothing when it is gone.
inline void SetText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.Get())
        t->SetText(std::move(text));
}

} // namespace eng::ui
