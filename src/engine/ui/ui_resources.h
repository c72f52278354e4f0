#pragma once
// What the canvases of one engine share: fonts, the glyph and sprite atlases, and the caches of
// rasterised icons and generated shapes. The program makes one, next to its renderer, and hands
// it to every canvas it builds.

#include "engine/render/renderer.h"
#include "engine/ui/image/box_shape.h"
#include "engine/ui/image/sprite.h"
#include "engine/ui/text/text_layout.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

namespace eng::ui {

class FontFace;
class GlyphAtlas;
class SpriteAtlas;

struct UiResourceSettings {
    // The label face and the heavier one used for <b>.
    std::string fontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
    std::string boldFontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf";
    std::string assetRoot; // folder that icon and picture names are relative to
};

class UiResources {
public:
    UiResources(Renderer& renderer, UiResourceSettings settings = {});
    ~UiResources();
    UiResources(const UiResources&) = delete;
    UiResources& operator=(const UiResources&) = delete;

    Renderer& GetRenderer() const { return renderer_; }
    const FontSet& Fonts() const { return fonts_; }
    GlyphAtlas& Glyphs() const { return *glyphs_; }
    SpriteAtlas& Sprites() const { return *sprites_; }

    // A generated box at `scale` texels per reference pixel.
    Sprite Box(const BoxStyle& style, float scale);
    // An SVG icon rasterised to width x height texels (its scale is left to the caller).
    Sprite Svg(const std::string& name, int width, int height);
    // A PNG read once through ReadImage.
    Sprite Png(const std::string& name, Vec4 border = Vec4(0.0f));
    Sprite White();

    // Uploads changed atlas pages; the canvas calls it before handing out its batch.
    void Upload();

private:
    std::string Resolve(const std::string& name) const;

    Renderer& renderer_;
    UiResourceSettings settings_;
    std::unique_ptr<FontFace> regular_;
    std::unique_ptr<FontFace> bold_;
    FontSet fonts_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<SpriteAtlas> sprites_;
    std::vector<std::pair<std::pair<BoxStyle, int>, Sprite>> boxes_;
    std::map<std::tuple<std::string, int, int>, Sprite> svgs_;
    std::unordered_map<std::string, Sprite> pngs_;
};

} // namespace eng::ui
