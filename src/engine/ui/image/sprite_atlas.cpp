/*
 * Packs small pictures into square pages, kept both in memory and as textures, and hands out
 * sprites that point into them. Add writes pixels into the in-memory page and only marks it dirty;
 * Upload then sends the dirty pages to the renderer, so it has to run after the last Add and
 * before drawing. Pictures over half a page in either direction skip the packing and get a texture
 * at once.
 */
#include "engine/ui/image/sprite_atlas.h"

#include <algorithm>

namespace eng::ui {
namespace {
constexpr int kPad = 2; // texels of repeated edge around each picture, for smooth filtering
} // namespace

SpriteAtlas::SpriteAtlas(Renderer& renderer, int pageSize) : renderer_(renderer), pageSize_(pageSize) {}

// The atlas owns the page textures and the single ones alike, so the renderer must outlive it.
SpriteAtlas::~SpriteAtlas() {
    for (Page& p : pages_)
        renderer_.DestroyTexture(p.texture);
    for (TextureId t : loose_)
        renderer_.DestroyTexture(t);
}

SpriteAtlas::Page& SpriteAtlas::NewPage() {
    Page page{0, ShelfPacker(pageSize_, kPad), Image(pageSize_, pageSize_), Vec4(0.0f), true};
    int x = 0, y = 0;
    page.packer.Insert(4, 4, x, y);
    for (int j = -kPad; j < 4 + kPad; ++j)
        for (int i = -kPad; i < 4 + kPad; ++i)
            if (x + i >= 0 && y + j >= 0)
                std::fill_n(page.pixels.At(x + i, y + j), 4, uint8_t{255});
    const float inv = 1.0f / static_cast<float>(pageSize_);
    // The corners lie on texel centres inside the white block: with x = 2 they run from 3.5 to 4.5
    // while texels 2 to 5 are white, so filtering blends in no other colour.
    page.whiteUv = Vec4((x + 1.5f) * inv, (y + 1.5f) * inv, (x + 2.5f) * inv, (y + 2.5f) * inv);
    page.texture = renderer_.CreateTexture(page.pixels, true);
    pages_.push_back(std::move(page));
    return pages_.back();
}

Sprite SpriteAtlas::Add(const Image& image, Vec4 border, float scale) {
    Sprite sprite;
    sprite.pixelSize = Vec2(static_cast<float>(image.width), static_cast<float>(image.height));
    sprite.border = border;
    sprite.scale = scale;
    if (image.Empty())
        return sprite;
    if (image.width > pageSize_ / 2 || image.height > pageSize_ / 2) {
        sprite.texture = renderer_.CreateTexture(image, true);
        loose_.push_back(sprite.texture);
        return sprite;
    }
    int x = 0, y = 0;
    // Only the last page is tried, so room left in earlier ones stays unused. A fresh page of 1024
    // has its white block in a shelf 8 high and still takes the largest packed picture, 512 + 4 of
    // padding.
    if (pages_.empty() || !pages_.back().packer.Insert(image.width, image.height, x, y))
        NewPage().packer.Insert(image.width, image.height, x, y);
    Page& page = pages_.back();
    // Copy with the edge texels repeated into the padding.
    for (int j = -kPad; j < image.height + kPad; ++j) {
        const int sy = std::clamp(j, 0, image.height - 1);
        for (int i = -kPad; i < image.width + kPad; ++i) {
            const int sx = std::clamp(i, 0, image.width - 1);
            const int dx = x + i, dy = y + j;
            if (dx < 0 || dy < 0 || dx >= pageSize_ || dy >= pageSize_)
                continue;
            std::copy_n(image.At(sx, sy), 4, page.pixels.At(dx, dy));
        }
    }
    page.dirty = true;
    const float inv = 1.0f / static_cast<float>(pageSize_);
    sprite.texture = page.texture;
    sprite.uv = Vec4(x * inv, y * inv, (x + image.width) * inv, (y + image.height) * inv);
    return sprite;
}

Sprite SpriteAtlas::White() {
    if (pages_.empty())
        NewPage();
    Sprite s;
    s.texture = pages_.back().texture;
    s.uv = pages_.back().whiteUv;
    s.pixelSize = Vec2(1.0f);
    return s;
}

void SpriteAtlas::Upload() {
    for (Page& p : pages_)
        if (p.dirty) {
            renderer_.UpdateTexture(p.texture, p.pixels);
            p.dirty = false;
        }
}

} // namespace eng::ui
