/*
 * Loads the fonts and makes sprites on demand, keeping each one in a cache so that a repeated
 * request does no drawing or file reading. Box, Svg and Png share one path: look up the key, make
 * the image, add it to the sprite atlas and remember the sprite.
 */
#include "engine/ui/ui_resources.h"

#include "engine/core/image.h"
#include "engine/core/log.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/image/svg.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/glyph_atlas.h"

#include <cmath>

namespace eng::ui {

UiResources::UiResources(Renderer& renderer, UiResourceSettings settings)
    : renderer_(renderer), settings_(std::move(settings)), glyphs_(std::make_unique<GlyphAtlas>(renderer)),
      sprites_(std::make_unique<SpriteAtlas>(renderer)) {
    regular_ = FontFace::Load(settings_.fontPath);
    if (!settings_.boldFontPath.empty())
        bold_ = FontFace::Load(settings_.boldFontPath);
    fonts_.regular = regular_.get();
    // FontSet gets plain pointers into regular_ and bold_, which own the faces. Without a bold
    // face, bold text uses the regular one.
    fonts_.bold = bold_ ? bold_.get() : regular_.get();
}

UiResources::~UiResources() = default;

std::string UiResources::Resolve(const std::string& name) const {
    if (settings_.assetRoot.empty() || name.starts_with('/'))
        return name;
    return settings_.assetRoot + "/" + name;
}

Sprite UiResources::Box(const BoxStyle& style, float scale) {
    // Scales kept to 1/64 so a window resize does not make a new texture every pixel.
    const int key = static_cast<int>(std::lround(scale * 64.0f));
    for (const auto& [k, sprite] : boxes_)
        if (k.second == key && k.first == style)
            return sprite;
    Vec4 border;
    // The box is drawn at the rounded scale, not the one asked for, so that nearby requests can
    // share it: 1.3 gives key 83 and a scale of 83 / 64 = 1.296875.
    const float s = static_cast<float>(key) / 64.0f;
    const Image image = RenderBox(style, s, border);
    Sprite sprite = sprites_->Add(image, border, s);
    boxes_.push_back({{style, key}, sprite});
    return sprite;
}

Sprite UiResources::Svg(const std::string& name, int width, int height) {
    const auto key = std::make_tuple(name, width, height);
    if (auto it = svgs_.find(key); it != svgs_.end())
        return it->second;
    Sprite sprite;
    const Image image = RasteriseSvgFile(Resolve(name), width, height);
    if (!image.Empty())
        sprite = sprites_->Add(image);
    // An empty sprite is stored too, so an icon that failed to load is not tried again on each
    // request.
    return svgs_[key] = sprite;
}

Sprite UiResources::Png(const std::string& name, Vec4 border) {
    // The key is the name alone, so the border given on the first call stays with the sprite.
    if (auto it = pngs_.find(name); it != pngs_.end())
        return it->second;
    Sprite sprite;
    const Image image = ReadImage(Resolve(name));
    if (!image.Empty())
        sprite = sprites_->Add(image, border);
    return pngs_[name] = sprite;
}

Sprite UiResources::White() {
    return sprites_->White();
}

void UiResources::Upload() {
    sprites_->Upload();
}

} // namespace eng::ui
