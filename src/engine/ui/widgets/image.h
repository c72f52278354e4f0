#pragma once
// A picture filling its rectangle: simple (stretched, or fitted with preserveAspect), sliced
// (nine-slice: corners kept, edges and centre stretched) or filled (a share shown, cut
// horizontally, vertically or radially clockwise from the top). A sliced picture that is filled
// horizontally or vertically shrinks as a whole, so a progress bar keeps its rounded end.
// The picture comes from a sprite, a generated box (made at the real pixel scale), an SVG
// (rasterised at the size shown) or a PNG; without any, the image is a plain colour. Its
// material says how the renderer shades it (plain by default; greyscale; additive).

#include "engine/ui/graphic.h"
#include "engine/ui/image/box_shape.h"
#include "engine/ui/image/sprite.h"

#include <optional>
#include <string>

namespace eng::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1
    bool fillFromEnd = false; // right to left, bottom to top, or counter-clockwise
    bool preserveAspect = false;
    float sink = 0.0f; // reference pixels a box's face is pressed down (buttons set it)
    UiMaterial material = UiMaterial::Plain;

    void SetSprite(const Sprite& sprite);
    void SetBox(const BoxStyle& style); // also makes the image sliced
    void SetSvg(std::string name);
    void SetPng(std::string name, Vec4 border = Vec4(0.0f));
    // An SVG or a PNG, by the name's extension (icons and item pictures share fields). A PNG
    // keeps its aspect, as an SVG icon does.
    void SetPicture(std::string name);
    // The SVG or PNG it shows; empty for a sprite, a box or a plain fill.
    const std::string& PictureName() const { return png_.empty() ? svg_ : png_; }
    void SetPlain();
    const std::optional<BoxStyle>& Box() const { return box_; }

    void Populate(DrawContext& ctx) override;

    // The picture for a canvas scale and a shown size in window pixels.
    Sprite Resolve(UiResources& resources, float canvasScale, Vec2 shownPixels) const;

private:
    void AddShape(DrawContext& ctx);

    Sprite sprite_;
    std::optional<BoxStyle> box_;
    std::string svg_;
    std::string png_;
    Vec4 pngBorder_{0.0f};
};

// Draws a nine-slice of `sprite` into `rect` (border texels scaled by texelToPixel).
void AddSliced(BatchBuilder& batch, const Sprite& sprite, const Rect& rect, float texelToPixel, Rgba8 color);

} // namespace eng::ui
