#pragma once
// RGBA pictures packed into shared textures (icons, generated shapes, loaded PNGs), so that a
// canvas draws them with few commands. Each page also holds a white block that plain colour
// quads use, so they join the same commands as the pictures.

#include "engine/core/image.h"
#include "engine/ui/image/shelf_packer.h"
#include "engine/ui/image/sprite.h"

#include <vector>

namespace eng::ui {

class SpriteAtlas {
public:
    explicit SpriteAtlas(Renderer& renderer, int pageSize = 1024);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Copies `image` into a page; an image larger than a page gets a texture of its own.
    Sprite Add(const Image& image, Vec4 border = Vec4(0.0f), float scale = 1.0f);
    // A white texel region for plain colour, in the page most recently added to.
    Sprite White();
    // Uploads the pages changed since the last call; call once before drawing.
    void Upload();

    size_t PageCount() const { return pages_.size(); }

private:
    struct Page {
        TextureId texture = 0;
        ShelfPacker packer;
        Image pixels;
        Vec4 whiteUv{0.0f};
        bool dirty = false;
    };
    Page& NewPage();

    Renderer& renderer_;
    int pageSize_;
    std::vector<Page> pages_;
    std::vector<TextureId> loose_; // own textures of oversized images
};

} // namespace eng::ui
