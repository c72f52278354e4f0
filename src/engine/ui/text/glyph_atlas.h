#pragma once
// Glyph bitmaps in alpha textures, rasterised on demand at the pixel sizes in use. Plain glyphs
// and their outlines (the same glyph grown by a stroke) are separate entries of the same pages,
// so a label with an outline still draws from one texture.

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/ui/image/shelf_packer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng::ui {

class FontFace;

struct AtlasGlyph {
    TextureId texture = 0;
    Vec4 uv{0.0f};     // u0, v0, u1, v1
    Vec2 offset{0.0f}; // pixels from pen on the baseline to the bitmap's top left (y down)
    Vec2 size{0.0f};   // pixels
    bool Empty() const { return size.x <= 0.0f || size.y <= 0.0f; }
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(Renderer& renderer, int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // `outline` is in pixels and is kept to quarter pixels.
    const AtlasGlyph& Get(const FontFace& face, uint32_t glyph, int pixelSize, float outline = 0.0f);

    size_t PageCount() const { return pages_.size(); }
    size_t GlyphCount() const { return glyphs_.size(); }
    // The pages' pixels as kept on this side (tests, debugging).
    const std::vector<uint8_t>& PagePixels(size_t page) const { return pages_[page].pixels; }
    TextureId PageTexture(size_t page) const { return pages_[page].texture; }

private:
    struct Page {
        TextureId texture = 0;
        ShelfPacker packer;
        std::vector<uint8_t> pixels;
    };
    Page& NewPage();

    Renderer& renderer_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    std::unordered_map<const FontFace*, uint32_t> faceIds_;
};

} // namespace eng::ui
