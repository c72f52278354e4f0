/*
 * Opens a font with FreeType and answers in two ways: metrics read in font units and divided by
 * the em, and bitmaps rendered at a pixel size. Load reads the face-wide metrics and the kerning
 * table once, while advances are read on first request and kept. Advance and Rasterise share the
 * face's one glyph slot and change kept state although they are const, so calls on one font must
 * not run at the same time.
 */
#include "engine/ui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include "engine/core/log.h"
#include "engine/ui/text/gpos_kerning.h"

#include <cmath>

namespace eng::ui {

struct FontFace::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    float unitsPerEm = 1000.0f;
    GposKerning kerning;
    // Pixel size last set on the face, so that Rasterise sets it again only when it changes.
    mutable int currentSize = 0;

    // The stroker and the face belong to the library, so it goes last. The null checks cover a
    // Load that stopped halfway.
    ~Impl() {
        if (stroker)
            FT_Stroker_Done(stroker);
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) {
        Log::Error("Font:: FreeType did not start");
        return nullptr;
    }
    if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) != 0) {
        Log::Error("Font:: cannot open {}", path);
        return nullptr;
    }
    FT_Stroker_New(impl->library, &impl->stroker);
    FT_Face face = impl->face;
    impl->unitsPerEm = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;

    FT_ULong length = 0;
    // The call without a buffer only asks for the table's length; the next one fills it. A font
    // without GPOS keeps the empty kerning, which gives 0.
    if (FT_Load_Sfnt_Table(face, FT_MAKE_TAG('G', 'P', 'O', 'S'), 0, nullptr, &length) == 0 && length > 0) {
        std::vector<uint8_t> table(length);
        if (FT_Load_Sfnt_Table(face, FT_MAKE_TAG('G', 'P', 'O', 'S'), 0, table.data(), &length) == 0)
            impl->kerning = GposKerning(std::move(table));
    }

    std::unique_ptr<FontFace> font(new FontFace());
    const float em = impl->unitsPerEm;
    font->ascender_ = static_cast<float>(face->ascender) / em;
    font->descender_ = static_cast<float>(face->descender) / em;
    font->lineHeight_ = static_cast<float>(face->height) / em;
    font->capHeight_ = font->ascender_ * 0.75f;
    // The OS/2 table's cap height wins, then the top of an unscaled H; with neither, three
    // quarters of the ascender stays.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->sCapHeight > 0) {
        font->capHeight_ = static_cast<float>(os2->sCapHeight) / em;
    } else if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) {
        font->capHeight_ = static_cast<float>(face->glyph->metrics.horiBearingY) / em;
    }
    font->advances_.assign(static_cast<size_t>(face->num_glyphs), -1.0f);
    font->impl_ = std::move(impl);
    return font;
}

FontFace::~FontFace() = default;

uint32_t FontFace::GlyphIndex(char32_t c) const {
    return FT_Get_Char_Index(impl_->face, c);
}

float FontFace::Advance(uint32_t glyph) const {
    if (glyph >= advances_.size())
        return 0.0f;
    float& cached = advances_[glyph];
    if (cached < 0.0f) {
        // Set before the load, so a glyph that fails counts as zero wide and is not tried again.
        cached = 0.0f;
        if (FT_Load_Glyph(impl_->face, glyph, FT_LOAD_NO_SCALE) == 0)
            cached = static_cast<float>(impl_->face->glyph->advance.x) / impl_->unitsPerEm;
    }
    return cached;
}

float FontFace::Kerning(uint32_t left, uint32_t right) const {
    return static_cast<float>(impl_->kerning.Kerning(left, right)) / impl_->unitsPerEm;
}

bool FontFace::Rasterise(uint32_t glyph, int pixelSize, float outline, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    FT_Face face = impl_->face;
    if (pixelSize <= 0)
        return false;
    if (impl_->currentSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
            return false;
        impl_->currentSize = pixelSize;
    }
    // Unhinted, so the bitmaps agree with the unscaled advances used by layout.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return false;
    FT_Glyph ftGlyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &ftGlyph) != 0)
        return false;
    if (outline > 0.0f && ftGlyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The stroker takes its radius in 64ths of a pixel: an outline of 1.5 becomes 96.
        FT_Stroker_Set(impl_->stroker, static_cast<FT_Fixed>(std::lround(outline * 64.0f)),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border alone, which fills as a grown glyph rather than a ring, and frees
        // the glyph it replaces.
        FT_Glyph_StrokeBorder(&ftGlyph, impl_->stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&ftGlyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(ftGlyph);
        return false;
    }
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(ftGlyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    // Copied by row, since FreeType's pitch may differ from the width.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * out.width + x] = bitmap.buffer[y * bitmap.pitch + x];
    FT_Done_Glyph(ftGlyph);
    return true;
}

} // namespace eng::ui
