/*
 * Finds a glyph's place in the alpha textures, rasterising it on the first request and answering
 * from a map afterwards. A new bitmap goes into the last page, or into a fresh one when that has
 * no room, and is written both to the page's own pixels and to its texture. The renderer must
 * outlive the atlas, whose destructor gives the textures back.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/core/log.h"
#include "engine/ui/text/font_face.h"

#include <cmath>

namespace eng::ui {

GlyphAtlas::GlyphAtlas(Renderer& renderer, int pageSize) : renderer_(renderer), pageSize_(pageSize) {}

GlyphAtlas::~GlyphAtlas() {
    for (Page& p : pages_)
        renderer_.DestroyTexture(p.texture);
}

GlyphAtlas::Page& GlyphAtlas::NewPage() {
    Page page{0, ShelfPacker(pageSize_, 1),
              std::vector<uint8_t>(static_cast<size_t>(pageSize_) * pageSize_, 0)};
    page.texture = renderer_.CreateAlphaTexture(pageSize_, pageSize_, page.pixels.data());
    pages_.push_back(std::move(page));
    return pages_.back();
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, uint32_t glyph, int pixelSize, float outline) {
    auto [faceIt, added] = faceIds_.try_emplace(&face, static_cast<uint32_t>(faceIds_.size()));
    // Rounded before the lookup and used rounded for the bitmap, so close widths share an entry:
    // 0.9 and 1.1 both become 4 quarters.
    const uint32_t quarters = outline > 0.0f ? static_cast<uint32_t>(std::lround(outline * 4.0f)) : 0u;
    const uint64_t key = static_cast<uint64_t>(faceIt->second) << 56 |
                         static_cast<uint64_t>(quarters & 0xFFFF) << 40 |
                         static_cast<uint64_t>(pixelSize & 0xFFFF) << 24 | (glyph & 0xFFFFFF);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;

    // Stays at zero size when there is no bitmap, as for a space, and is stored all the same, so
    // the glyph is not rasterised again.
    AtlasGlyph entry;
    GlyphBitmap bitmap;
    if (face.Rasterise(glyph, pixelSize, static_cast<float>(quarters) / 4.0f, bitmap) && bitmap.width > 0 &&
        bitmap.height > 0) {
        int x = 0, y = 0;
        Page* page = pages_.empty() ? nullptr : &pages_.back();
        if (!page || !page->packer.Insert(bitmap.width, bitmap.height, x, y)) {
            page = &NewPage();
            if (!page->packer.Insert(bitmap.width, bitmap.height, x, y)) {
                Log::Warning("GlyphAtlas:: a {} px glyph does not fit a page", pixelSize);
                return glyphs_[key] = entry;
            }
        }
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(bitmap.alpha.data() + static_cast<size_t>(row) * bitmap.width, bitmap.width,
                        page->pixels.data() + static_cast<size_t>(y + row) * pageSize_ + x);
        renderer_.UpdateAlphaTexture(page->texture, x, y, bitmap.width, bitmap.height, bitmap.alpha.data());
        const float inv = 1.0f / static_cast<float>(pageSize_);
        entry.texture = page->texture;
        entry.uv = Vec4(x * inv, y * inv, (x + bitmap.width) * inv, (y + bitmap.height) * inv);
        // The bitmap's top counts upwards from the baseline, while the offset has y down, hence
        // the minus.
        entry.offset = Vec2(static_cast<float>(bitmap.left), static_cast<float>(-bitmap.top));
        entry.size = Vec2(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    }
    return glyphs_[key] = entry;
}

} // namespace eng::ui
