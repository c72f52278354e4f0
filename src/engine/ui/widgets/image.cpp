/*
 * Turns a picture source and a fill mode into quads or fans in the draw batch. Each source setter
 * clears the other sources first, so at most one is set, and Resolve turns it into a sprite at
 * draw time. Populate wraps the drawing in the image's material, while AddShape fits the rectangle
 * and picks plain, sliced, cut or radial geometry. Cuts are worked out in 0..1 coordinates and
 * mapped through the sprite's uv rectangle, so sprites that cover only part of a texture work too.
 */
#include "engine/ui/widgets/image.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_resources.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {
namespace {
// Templates of interface pieces (page dots, list rows) are copied with their objects.
[[maybe_unused]] const bool kImageCopyable = (Scene::RegisterCopyable<Image>(), true);
} // namespace
namespace {

Vec2 UvAt(const Sprite& s, Vec2 t) {
    return Vec2(glm::mix(s.uv.x, s.uv.z, t.x), glm::mix(s.uv.y, s.uv.w, t.y));
}

// Where a ray from the centre at `angle` (radians, clockwise from up) leaves the unit square,
// in 0..1 coordinates with y down.
Vec2 SquareEdge(float angle) {
    const Vec2 d(std::sin(angle), -std::cos(angle));
    // Scales the direction until its larger component is 0.5. At 45 degrees d is (0.707, -0.707)
    // and k is 0.707, which gives the top right corner (1, 0). The larger component is at least
    // 0.707, so this cannot divide by zero.
    const float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2(0.5f) + d * k;
}

void AddRadial(BatchBuilder& batch, const Sprite& s, const Rect& r, float amount, bool reverse, Rgba8 color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    // The fan starts at the centre, then follows the edge clockwise. An amount of 0.5 gives the
    // centre, (0.5, 0), (1, 0), (1, 1) and (0.5, 1).
    std::vector<Vec2> t{Vec2(0.5f)};
    const float total = amount * 2.0f * kPi;
    // Corners lie at odd multiples of 45 degrees; add each one the sweep passes.
    t.push_back(SquareEdge(0.0f));
    for (int k = 1; k <= 7; k += 2) {
        const float a = static_cast<float>(k) * kPi / 4.0f;
        // Strictly less: a sweep that ends on a corner gets that point from the push after the
        // loop.
        if (a < total)
            t.push_back(SquareEdge(a));
    }
    t.push_back(SquareEdge(total));
    // Mirrors the edge points only; the centre is its own mirror. Positions and uvs are both taken
    // from the mirrored points, so the sweep turns the other way but the picture is not flipped.
    if (reverse)
        for (size_t i = 1; i < t.size(); ++i)
            t[i].x = 1.0f - t[i].x;
    std::vector<Vec2> p, uv;
    for (Vec2 q : t) {
        p.push_back(r.min + q * r.size);
        uv.push_back(UvAt(s, q));
    }
    batch.AddFan(s.texture, p.data(), uv.data(), static_cast<int>(p.size()), color);
}

} // namespace

void AddSliced(BatchBuilder& batch, const Sprite& s, const Rect& rect, float texelToPixel, Rgba8 color) {
    Vec4 b = s.border * texelToPixel; // l, t, r, b in pixels
    // Borders larger than the rectangle shrink together.
    const float kx = b.x + b.z > rect.size.x ? rect.size.x / (b.x + b.z) : 1.0f;
    // Top and bottom borders of 30 pixels in a height of 40 give 40 / 60, so each becomes 20 and
    // the middle row vanishes.
    const float ky = b.y + b.w > rect.size.y ? rect.size.y / (b.y + b.w) : 1.0f;
    b.x *= kx;
    b.z *= kx;
    b.y *= ky;
    b.w *= ky;
    const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.Max().x - b.z, rect.Max().x};
    const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.Max().y - b.w, rect.Max().y};
    const Vec2 px = glm::max(s.pixelSize, Vec2(1.0f));
    // The texture is cut at the unscaled borders, so a shrunken corner is squeezed whole instead
    // of being cropped.
    const float us[4] = {0.0f, s.border.x / px.x, 1.0f - s.border.z / px.x, 1.0f};
    const float vs[4] = {0.0f, s.border.y / px.y, 1.0f - s.border.w / px.y, 1.0f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect cell{Vec2(xs[i], ys[j]), Vec2(xs[i + 1] - xs[i], ys[j + 1] - ys[j])};
            // A side without a border, or a middle that was squeezed out, leaves cells with no
            // area.
            if (cell.size.x <= 0.0f || cell.size.y <= 0.0f)
                continue;
            const Vec2 a = UvAt(s, Vec2(us[i], vs[j]));
            const Vec2 c = UvAt(s, Vec2(us[i + 1], vs[j + 1]));
            batch.AddRect(s.texture, false, cell, Vec4(a.x, a.y, c.x, c.y), color);
        }
}

void Image::SetSprite(const Sprite& sprite) {
    SetPlain();
    sprite_ = sprite;
}

void Image::SetBox(const BoxStyle& style) {
    SetPlain();
    box_ = style;
    // Filled is kept, so a box can serve as a progress bar. SetPlain does not undo this change of
    // type.
    if (type == ImageType::Simple)
        type = ImageType::Sliced;
}

void Image::SetSvg(std::string name) {
    SetPlain();
    svg_ = std::move(name);
}

void Image::SetPng(std::string name, Vec4 border) {
    SetPlain();
    png_ = std::move(name);
    pngBorder_ = border;
}

void Image::SetPicture(std::string name) {
    // The match is case sensitive, and any other name is taken as an SVG. Only the PNG branch
    // touches preserveAspect.
    if (name.ends_with(".png")) {
        SetPng(std::move(name));
        preserveAspect = true;
    } else {
        SetSvg(std::move(name));
    }
}

void Image::SetPlain() {
    sprite_ = {};
    box_.reset();
    svg_.clear();
    png_.clear();
}

Sprite Image::Resolve(UiResources& resources, float canvasScale, Vec2 shownPixels) const {
    if (box_) {
        BoxStyle style = *box_;
        // The face sinks no further than the box's lip: a sink of 4 on a lip of 3 gives 3.
        style.sink = std::min(style.lip, sink);
        return resources.Box(style, canvasScale);
    }
    if (!svg_.empty()) {
        // Rounds up to whole pixels, at least 1, so a very small icon still gets a valid raster
        // size.
        const int w = std::max(1, static_cast<int>(std::ceil(shownPixels.x)));
        const int h = std::max(1, static_cast<int>(std::ceil(shownPixels.y)));
        Sprite s = resources.Svg(svg_, w, h);
        s.scale = canvasScale;
        return s;
    }
    if (!png_.empty())
        return resources.Png(png_, pngBorder_);
    if (sprite_.Valid())
        return sprite_;
    return resources.White();
}

void Image::Populate(DrawContext& ctx) {
    // The outer material is put back so that later graphics in the batch do not inherit this one.
    // AddShape is separate so that its early returns still reach the restore.
    const UiMaterial outer = ctx.batch.Material();
    ctx.batch.SetMaterial(material);
    AddShape(ctx);
    ctx.batch.SetMaterial(outer);
}

void Image::AddShape(DrawContext& ctx) {
    Rect r = ctx.rect;
    if (r.size.x <= 0.0f || r.size.y <= 0.0f)
        return;
    const Rgba8 c = WithAlpha(color, ctx.alpha);
    Sprite s = Resolve(ctx.resources, ctx.canvasScale, r.size * (ctx.canvasScale / ctx.pixelScale));
    if (!s.Valid())
        return;
    if (preserveAspect && type == ImageType::Simple && s.pixelSize.x > 0.0f && s.pixelSize.y > 0.0f) {
        // The smaller ratio fits both sides: a 200x100 sprite in a 100x100 rectangle gives k =
        // 0.5, a size of 100x50 and a gap of 25 above and below.
        const float k = std::min(r.size.x / s.pixelSize.x, r.size.y / s.pixelSize.y);
        const Vec2 size = s.pixelSize * k;
        r = {r.min + (r.size - size) * 0.5f, size};
    }
    if (!svg_.empty()) // snapped so the icon's texels meet the screen's pixels
        r.min = glm::round(r.min);
    const float texelToPixel = ctx.pixelScale / std::max(s.scale, 1e-3f);
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);

    if (type == ImageType::Sliced) {
        AddSliced(ctx.batch, s, r, texelToPixel, c);
        return;
    }
    if (type == ImageType::Simple) {
        ctx.batch.AddRect(s.texture, false, r, s.uv, c);
        return;
    }
    // Filled.
    if (amount <= 0.0f)
        return;
    if (fillMethod == FillMethod::Radial) {
        AddRadial(ctx.batch, s, r, amount, fillFromEnd, c);
        return;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool sliced = s.border != Vec4(0.0f);
    Rect part = r;
    if (sliced) {
        // The bar never gets shorter than its two end borders, unless the rectangle itself is.
        // With borders of 12 and 12 on a length of 200, an amount of 0.05 shows 24 pixels instead
        // of 10, and growth starts above 0.12.
        const float minLength =
            axis == 0 ? (s.border.x + s.border.z) * texelToPixel : (s.border.y + s.border.w) * texelToPixel;
        part.size[axis] = std::max(std::min(minLength, r.size[axis]), r.size[axis] * amount);
        if (fillFromEnd)
            part.min[axis] = r.Max()[axis] - part.size[axis];
        AddSliced(ctx.batch, s, part, texelToPixel, c);
        return;
    }
    part.size[axis] = r.size[axis] * amount;
    Vec2 t0(0.0f), t1(1.0f);
    if (fillFromEnd) {
        part.min[axis] = r.Max()[axis] - part.size[axis];
        // The texture is cut by the same share as the rectangle, so the visible part is not
        // squeezed. An amount of 0.25 from the end shows 0.75..1.
        t0[axis] = 1.0f - amount;
    } else {
        t1[axis] = amount;
    }
    const Vec2 a = UvAt(s, t0), b = UvAt(s, t1);
    ctx.batch.AddRect(s.texture, false, part, Vec4(a.x, a.y, b.x, b.y), c);
}

} // namespace eng::ui
