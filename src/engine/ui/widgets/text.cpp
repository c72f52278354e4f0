/*
 * Parses text into runs when it is set, lays them out when drawing finds the old layout out of
 * date, and draws a quad per visible glyph. Layout is done in reference pixels and scaled only
 * when glyphs are placed. Settings are a public field that can change without a call, so each draw
 * compares them with those last used.
 */
#include "engine/ui/widgets/text.h"

#include "engine/scene/scene.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/ui_resources.h"

#include <cmath>

namespace eng::ui {
namespace {
// Templates of interface pieces (page dots, list rows) are copied with their objects.
[[maybe_unused]] const bool kTextCopyable = (Scene::RegisterCopyable<Text>(), true);
} // namespace

namespace {
// A setting left out of this comparison would not cause a new layout when it changes.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.size == b.size && a.wrap == b.wrap && a.autoShrink == b.autoShrink && a.minSize == b.minSize &&
           a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.lineSpacing == b.lineSpacing;
}
} // namespace

Text::Text() {
    raycastTarget = false;
}

void Text::SetText(std::string text) {
    // The mode is compared as well, because the same string can give different runs as rich text
    // and as literal text.
    if (text == text_ && !literal_)
        return;
    text_ = std::move(text);
    literal_ = false;
    runs_ = ParseRichText(text_);
    dirty_ = true;
}

void Text::SetLiteral(std::string text) {
    if (text == text_ && literal_)
        return;
    text_ = std::move(text);
    literal_ = true;
    runs_ = LiteralText(text_);
    dirty_ = true;
}

Vec2 Text::PreferredSize(const FontSet& fonts, float maxWidth) const {
    return PreferredTextSize(runs_, fonts, settings, maxWidth);
}

void Text::Populate(DrawContext& ctx) {
    const FontSet& fonts = ctx.resources.Fonts();
    if (!fonts.regular || runs_.empty())
        return;
    const float k = ctx.pixelScale;
    const Vec2 box = ctx.rect.size / k;
    if (dirty_ || box != laidBox_ || !SameSettings(settings, laidSettings_)) {
        layout_ = LayoutText(runs_, fonts, settings, box);
        laidBox_ = box;
        laidSettings_ = settings;
        dirty_ = false;
    }
    GlyphAtlas& atlas = ctx.resources.Glyphs();
    const Rgba8 base = WithAlpha(color, ctx.alpha);
    const float outlinePx = outlineWidth * k;

    // Points into layout_.glyphs, which must not change until the drawing below is done.
    struct Placed {
        const LaidGlyph* g;
        Vec2 pen;
        int pixelSize;
    };
    std::vector<Placed> placed;
    placed.reserve(layout_.glyphs.size());
    for (const LaidGlyph& g : layout_.glyphs) {
        // Pens are rounded to whole pixels, and the glyph size is at least 1 pixel.
        const Vec2 pen = glm::round(ctx.rect.min + g.pen * k);
        placed.push_back({&g, pen, std::max(1, static_cast<int>(std::lround(g.size * k)))});
    }
    auto emit = [&](const Placed& p, float outline, Vec2 shift, Rgba8 c) {
        const AtlasGlyph& a = atlas.Get(*p.g->face, p.g->glyph, p.pixelSize, outline);
        if (a.Empty())
            return;
        ctx.batch.AddRect(a.texture, true, {p.pen + shift + a.offset, a.size}, a.uv, c);
    };
    auto glyphColor = [&](const Placed& p) {
        // A run's own colour replaces the label's but still fades with it: a label alpha of 128
        // and a context alpha of 0.5 pass on about 0.25.
        return p.g->hasColor ? WithAlpha(p.g->color, ctx.alpha * static_cast<float>(color >> 24) / 255.0f)
                             : base;
    };
    // The outline takes its glyph's alpha, so both fade together.
    auto outlineFor = [&](const Placed& p) {
        const float a = static_cast<float>(glyphColor(p) >> 24) / 255.0f;
        return WithAlpha(outlineColor, a);
    };
    // All shadows come first, then all outlines, then all faces, so that one glyph's outline does
    // not cover its neighbour's face. The shadow is made from the outline, so it is drawn only
    // when there is one.
    if (outlinePx > 0.0f) {
        const Vec2 shadow = glm::round(shadowOffset * k);
        if (shadow != Vec2(0.0f))
            for (const Placed& p : placed)
                emit(p, outlinePx, shadow, outlineFor(p));
        for (const Placed& p : placed)
            emit(p, outlinePx, Vec2(0.0f), outlineFor(p));
    }
    for (const Placed& p : placed)
        emit(p, 0.0f, Vec2(0.0f), glyphColor(p));
}

} // namespace eng::ui
