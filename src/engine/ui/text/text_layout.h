#pragma once
// Places rich text in a box: kerning, line wrapping at spaces (a word longer than the line
// breaks between letters), explicit line breaks, horizontal and vertical alignment, and
// shrinking to fit. Works in reference pixels from the box's top left; the label scales the
// result to real pixels when it draws, so glyphs are rasterised at the size they appear.
// Vertical alignment places the block from the first line's capitals down to the last line's
// baseline, so a one-line label centres on its capitals and descenders hang below.

#include "engine/core/math.h"
#include "engine/ui/text/rich_text.h"

#include <vector>

namespace eng::ui {

class FontFace;

struct FontSet {
    const FontFace* regular = nullptr;
    const FontFace* bold = nullptr; // <b>; the regular face when null
    const FontFace* Face(bool b) const { return b && bold ? bold : regular; }
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextSettings {
    float size = 32.0f; // base size in reference pixels
    bool wrap = true;
    bool autoShrink = false;
    float minSize = 10.0f; // smallest base size auto-shrink goes to
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    float lineSpacing = 1.0f; // multiple of the font's line height
};

struct LaidGlyph {
    const FontFace* face = nullptr;
    uint32_t glyph = 0;
    Vec2 pen{0.0f}; // baseline origin, reference pixels from the box's top left
    float size = 0.0f;
    bool hasColor = false;
    Rgba8 color = 0;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    float size = 0.0f; // base size used (smaller than asked after shrinking)
    Vec2 extent{0.0f}; // widest line, and capitals of the first line to the last baseline
    int lineCount = 0;
    bool fits = true; // within the box without breaking a word
};

TextLayout LayoutText(const std::vector<TextRun>& runs, const FontSet& fonts, const TextSettings& settings,
                      Vec2 box);

// Width and height the text wants with no box (one line per explicit break), reference pixels;
// the height includes the last line's descenders.
Vec2 PreferredTextSize(const std::vector<TextRun>& runs, const FontSet& fonts, const TextSettings& settings,
                       float maxWidth = 1e9f);

} // namespace eng::ui
