#pragma once
// One font file opened through FreeType: glyph lookup, unscaled metrics (in ems, so layout is
// exact at any size), kerning, and glyph bitmaps rasterised at a real pixel size, optionally as
// the glyph grown by a stroked outline.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng::ui {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;               // pixels from the pen to the bitmap's left edge
    int top = 0;                // pixels from the baseline up to the bitmap's top edge
    std::vector<uint8_t> alpha; // width * height, rows from the top
};

class FontFace {
public:
    // nullptr (and a logged error) when the file cannot be read as a font.
    static std::unique_ptr<FontFace> Load(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // 0 for a character the font lacks.
    uint32_t GlyphIndex(char32_t c) const;
    // Metrics in ems: multiply by the size in pixels.
    float Advance(uint32_t glyph) const;
    float Kerning(uint32_t left, uint32_t right) const;
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; } // negative: below the baseline
    float CapHeight() const { return capHeight_; }
    float LineHeight() const { return lineHeight_; }

    // Rasterises `glyph` at `pixelSize` pixels per em. With outline > 0 the bitmap is the glyph
    // grown by a stroke of that many pixels (its ink outline), drawn under the plain glyph.
    bool Rasterise(uint32_t glyph, int pixelSize, float outline, GlyphBitmap& out) const;

private:
    struct Impl;
    FontFace() = default;

    std::unique_ptr<Impl> impl_;
    mutable std::vector<float> advances_; // ems; negative until read
    float ascender_ = 0.8f;
    float descender_ = -0.2f;
    float capHeight_ = 0.7f;
    float lineHeight_ = 1.2f;
};

} // namespace eng::ui
