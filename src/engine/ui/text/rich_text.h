#pragma once
// The one parser of the game's rich text. Tags: <size=N%> (share of the base size),
// <size=N> (reference pixels), <color=#rrggbb>, <color=#rrggbbaa>, <#rrggbb>, <#rrggbbaa>, <b>,
// and their closing tags (</size>, </color>, </b>; </#> also closes a colour). Tags are often
// left open: they then run to the end of the text. A closing tag pops the latest tag of its kind
// and a stray one is dropped. Anything that is not a well-formed tag (an unknown name, a bad
// colour) is kept as text. Outside text (player names, gift texts) goes through LiteralText,
// which shows every character as it is.

#include "engine/render/renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {

struct RunStyle {
    // Size: pixels > 0 wins; otherwise percent of the label's base size.
    float pixels = 0.0f; // reference pixels
    float percent = 100.0f;
    bool hasColor = false;
    Rgba8 color = 0xFFFFFFFFu; // used when hasColor; else the label's colour
    bool bold = false;

    float Size(float baseSize) const { return pixels > 0.0f ? pixels : baseSize * percent / 100.0f; }
    bool operator==(const RunStyle&) const = default;
};

struct TextRun {
    std::string text; // UTF-8
    RunStyle style;
    bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs of one style each; neighbouring runs of equal style are merged and
// empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text);
// The whole text as one plain run.
std::vector<TextRun> LiteralText(std::string_view text);

// "#rrggbb" or "#rrggbbaa" (the '#' included); false for anything else.
bool ParseHexColor(std::string_view text, Rgba8& out);

// Decodes one UTF-8 code point at `i` and advances it; malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, char32_t c);
size_t CodePointCount(std::string_view text);

} // namespace eng::ui
