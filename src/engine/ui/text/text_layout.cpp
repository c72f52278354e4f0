/*
 * Lays out styled runs as positioned glyphs in a box. Flatten turns the runs into one list of
 * items with scaled advances, BreakLines cuts that list into index ranges, and Measure adds up the
 * block's size and decides whether it fits. LayoutText repeats Measure at smaller base sizes when
 * shrinking is on, then walks the chosen lines to place the glyphs. PreferredTextSize stops after
 * measuring. Line breaks stay in the list as items, since they end lines and give empty ones their
 * height.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font_face.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {
namespace {

struct Item {
    char32_t c;
    const FontFace* face;
    uint32_t glyph;
    float size;
    float advance; // pixels, kerning with the previous item folded in at layout time
    bool hasColor;
    Rgba8 color;
};

struct Line {
    size_t begin, end; // items [begin, end), trailing spaces excluded from `width`
    float width;
    float size; // largest size on the line
};

std::vector<Item> Flatten(const std::vector<TextRun>& runs, const FontSet& fonts, float baseSize) {
    std::vector<Item> items;
    for (const TextRun& run : runs) {
        const FontFace* face = fonts.Face(run.style.bold);
        if (!face)
            continue;
        const float size = run.style.Size(baseSize);
        for (size_t i = 0; i < run.text.size();) {
            const char32_t c = NextCodePoint(run.text, i);
            if (c == '\r')
                continue;
            // A line break keeps glyph 0, which LayoutText does not draw. A tab is measured as one
            // space, and a character the face lacks is replaced by '?'.
            uint32_t glyph = c == '\n' ? 0 : face->GlyphIndex(c == '\t' ? U' ' : c);
            if (glyph == 0 && c != '\n')
                glyph = face->GlyphIndex(U'?');
            items.push_back(
                {c, face, glyph, size, face->Advance(glyph) * size, run.style.hasColor, run.style.color});
        }
    }
    // Kerning between neighbours of one face and size.
    for (size_t i = 1; i < items.size(); ++i) {
        // The kerning of a pair is added to the left item's advance, so the pen is already right
        // when it reaches the second glyph. Pairs of different face or size are left alone because
        // their font units do not share a scale.
        Item& prev = items[i - 1];
        if (prev.face == items[i].face && prev.size == items[i].size && prev.c != '\n')
            prev.advance += prev.face->Kerning(prev.glyph, items[i].glyph) * prev.size;
    }
    return items;
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Greedy breaking: each pass takes items until one overflows, then goes back to the last space or,
// without one, cuts the word and sets brokeWord. Empty text still gives one line, and text ending
// in a line break gives an empty last line, because begin may equal items.size().
std::vector<Line> BreakLines(const std::vector<Item>& items, float width, bool wrap, bool& brokeWord) {
    std::vector<Line> lines;
    brokeWord = false;
    size_t begin = 0;
    while (begin <= items.size()) {
        float x = 0.0f;
        size_t i = begin;
        size_t lastSpace = SIZE_MAX;
        size_t end = items.size();
        // One past the size ends the outer loop; a value equal to the size would add another empty
        // line.
        size_t next = items.size() + 1;
        for (; i < items.size(); ++i) {
            const Item& it = items[i];
            if (it.c == '\n') {
                end = i;
                next = i + 1;
                break;
            }
            if (IsSpace(it.c))
                lastSpace = i;
            // Spaces never cause a wrap, so they may hang over the edge. i > begin keeps at least
            // one item on each line; without it a glyph wider than the box would loop forever. The
            // 0.01 absorbs float rounding when the text fits exactly.
            if (wrap && !IsSpace(it.c) && x + it.advance > width + 0.01f && i > begin) {
                // A space that opens the line is no break point, as breaking there would leave an
                // empty line.
                if (lastSpace != SIZE_MAX && lastSpace > begin) {
                    end = lastSpace;
                    next = lastSpace + 1;
                } else {
                    end = i;
                    next = i;
                    brokeWord = true;
                }
                break;
            }
            x += it.advance;
        }
        Line line{begin, end, 0.0f, 0.0f};
        size_t last = end;
        while (last > begin && IsSpace(items[last - 1].c))
            --last;
        for (size_t k = begin; k < end; ++k) {
            // The last visible item counts with its plain advance, because its stored one may hold
            // kerning with a trailing space or with a glyph on the next line.
            if (k < last)
                line.width +=
                    k + 1 < last ? items[k].advance : items[k].face->Advance(items[k].glyph) * items[k].size;
            line.size = std::max(line.size, items[k].size);
        }
        // An empty line has no items to take a size from, so it borrows that of the line break
        // ending it or, at the end of the text, of the item before it.
        if (line.size == 0.0f && end < items.size())
            line.size = items[end].size;
        else if (line.size == 0.0f && begin > 0)
            line.size = items[begin - 1].size;
        lines.push_back(line);
        begin = next;
    }
    return lines;
}

struct Measured {
    std::vector<Item> items;
    std::vector<Line> lines;
    Vec2 extent{0.0f};
    float descent = 0.0f;
    bool fits = true;
};

Measured Measure(const std::vector<TextRun>& runs, const FontSet& fonts, const TextSettings& s,
                 float baseSize, Vec2 box) {
    Measured m;
    m.items = Flatten(runs, fonts, baseSize);
    bool brokeWord = false;
    m.lines = BreakLines(m.items, box.x, s.wrap, brokeWord);
    const FontFace* face = fonts.regular;
    const float cap = face ? face->CapHeight() : 0.7f;
    const float line = face ? face->LineHeight() : 1.2f;
    const float desc = face ? -face->Descender() : 0.2f;
    float y = 0.0f;
    for (size_t i = 0; i < m.lines.size(); ++i) {
        const float size = m.lines[i].size > 0.0f ? m.lines[i].size : baseSize;
        // The first line adds only its capital height, later ones a full line height. With
        // capitals of 0.7 and a line height of 1.2, two lines at size 32 are 22.4 + 38.4 = 60.8
        // high.
        y += i == 0 ? cap * size : line * size * s.lineSpacing;
        m.extent.x = std::max(m.extent.x, m.lines[i].width);
        m.descent = desc * size;
    }
    m.extent.y = y;
    // Half of the last line's descent must fit as well. A word broken between letters counts as
    // not fitting, which lets auto-shrink look for a size that keeps words whole.
    m.fits = !brokeWord && m.extent.x <= box.x + 0.01f && m.extent.y + m.descent * 0.5f <= box.y + 0.01f;
    return m;
}

} // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, const FontSet& fonts, const TextSettings& s,
                      Vec2 box) {
    TextLayout out;
    if (!fonts.regular)
        return out;
    float size = s.size;
    Measured m = Measure(runs, fonts, s, size, box);
    if (!m.fits && s.autoShrink && s.minSize < s.size) {
        // Largest size in half pixels that fits; the smallest allowed when none does.
        int lo = static_cast<int>(std::ceil(s.minSize * 2.0f));
        // The full size has just failed, so the search starts half a pixel below it. For sizes 10
        // to 32 it covers 20 to 63 and tries 41, or 20.5 pixels, first. Halving the range relies
        // on smaller sizes fitting wherever a larger one does. Runs with their own pixel size do
        // not shrink.
        int hi = static_cast<int>(std::floor(s.size * 2.0f)) - 1;
        int best = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (Measure(runs, fonts, s, mid * 0.5f, box).fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best * 0.5f;
        m = Measure(runs, fonts, s, size, box);
    }
    out.size = size;
    out.extent = m.extent;
    out.fits = m.fits;
    out.lineCount = static_cast<int>(m.lines.size());

    // Only bottom alignment reserves the descent, so descenders stay inside the box. In a box 64
    // high, one line with an extent of 22.4 and a descent of 6.4 gets top 20.8 in the middle and
    // 35.2 at the bottom.
    float top = 0.0f;
    if (s.vAlign == VAlign::Middle)
        top = (box.y - m.extent.y) * 0.5f;
    else if (s.vAlign == VAlign::Bottom)
        top = box.y - m.extent.y - m.descent;
    const FontFace* face = fonts.regular;
    float baseline = top;
    for (size_t li = 0; li < m.lines.size(); ++li) {
        const Line& line = m.lines[li];
        const float lineSize = line.size > 0.0f ? line.size : size;
        // Must step exactly as Measure does, or the block drifts from the extent used to align it.
        baseline += li == 0 ? face->CapHeight() * lineSize : face->LineHeight() * lineSize * s.lineSpacing;
        float x = 0.0f;
        if (s.hAlign == HAlign::Center)
            x = (box.x - line.width) * 0.5f;
        else if (s.hAlign == HAlign::Right)
            x = box.x - line.width;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Item& it = m.items[k];
            if (!IsSpace(it.c) && it.glyph != 0)
                out.glyphs.push_back({it.face, it.glyph, Vec2(x, baseline), it.size, it.hasColor, it.color});
            x += it.advance;
        }
    }
    return out;
}

Vec2 PreferredTextSize(const std::vector<TextRun>& runs, const FontSet& fonts, const TextSettings& s,
                       float maxWidth) {
    if (!fonts.regular)
        return Vec2(0.0f);
    TextSettings plain = s;
    // Wrapping is switched off for the huge default width, so only explicit breaks split lines.
    // The size is the one asked for; auto-shrink plays no part here.
    plain.wrap = s.wrap && maxWidth < 1e8f;
    const Measured m = Measure(runs, fonts, plain, s.size, Vec2(maxWidth, 1e9f));
    return Vec2(m.extent.x, m.extent.y + m.descent);
}

} // namespace eng::ui
