/*
 * Checks kerning, wrapping, alignment, shrinking and the glyph atlas against a real font. Lay
 * parses the text as rich text and lays it out in a box, with the same face in both slots of the
 * font set. Most checks compare results with each other or with the face's own metrics, so few
 * pixel values are tied to the font. The atlas test needs no graphics device, as a fake renderer
 * counts the uploads.
 */
#include "../fake_renderer.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace eng::ui;

namespace {

// An absolute path: where this font is not installed, the tests of this fixture fail and are not
// skipped.
constexpr const char* kFont = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";

struct TextLayoutTest : ::testing::Test {
    // Must stay declared above fonts, which is initialised from it and holds plain pointers to the
    // face.
    std::unique_ptr<FontFace> face = FontFace::Load(kFont);
    FontSet fonts{face.get(), face.get()};
    // A fatal failure in SetUp keeps the test body from running, so the bodies use face without a
    // check.
    void SetUp() override { ASSERT_TRUE(face); }

    TextLayout Lay(const std::string& text, TextSettings s, Vec2 box) {
        return LayoutText(ParseRichText(text), fonts, s, box);
    }
};

} // namespace

TEST_F(TextLayoutTest, KerningComesFromTheFontsPositioningTable) {
    const uint32_t a = face->GlyphIndex('A'), v = face->GlyphIndex('V'), t = face->GlyphIndex('T'),
                   o = face->GlyphIndex('o');
    EXPECT_LT(face->Kerning(a, v), 0.0f);
    EXPECT_LT(face->Kerning(t, o), 0.0f);
    EXPECT_EQ(face->Kerning(face->GlyphIndex('H'), face->GlyphIndex('H')), 0.0f);
    // And layout uses it: "AV" is narrower than its two advances.
    TextSettings s;
    s.wrap = false;
    const TextLayout l = Lay("AV", s, Vec2(500, 100));
    ASSERT_EQ(l.glyphs.size(), 2u);
    // The pen moves by advance plus kerning. Advances are per unit of size, hence the
    // multiplication; the pair must close up by more than half a pixel.
    EXPECT_LT(l.glyphs[1].pen.x - l.glyphs[0].pen.x, face->Advance(a) * s.size - 0.5f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOverlongWords) {
    TextSettings s;
    s.size = 20.0f;
    s.hAlign = HAlign::Left;
    const TextLayout words = Lay("one two three four", s, Vec2(80, 200));
    EXPECT_GE(words.lineCount, 2);
    EXPECT_TRUE(words.fits);
    for (const LaidGlyph& g : words.glyphs)
        EXPECT_LE(g.pen.x, 80.0f);
    // Each line starts at the left edge.
    int starts = 0;
    // Adds one for each glyph at x 0. Only the first glyph of a line stands there, so the sum must
    // equal the line count.
    for (const LaidGlyph& g : words.glyphs)
        starts += g.pen.x == 0.0f;
    EXPECT_EQ(starts, words.lineCount);

    const TextLayout longWord = Lay("Supercalifragilistic", s, Vec2(60, 400));
    EXPECT_GT(longWord.lineCount, 1);
    // A word broken across lines counts as not fitting, even in a box this high.
    EXPECT_FALSE(longWord.fits);

    const TextLayout breaks = Lay("a\nb\n\nc", s, Vec2(500, 500));
    // The empty line between the two breaks counts: a, b, nothing, c.
    EXPECT_EQ(breaks.lineCount, 4);
    s.wrap = false;
    EXPECT_EQ(Lay("one two three four", s, Vec2(80, 200)).lineCount, 1);
}

TEST_F(TextLayoutTest, AlignsHorizontallyAndCentresOnCapitals) {
    TextSettings s;
    s.size = 40.0f;
    s.wrap = false;
    const Vec2 box(400, 100);
    s.hAlign = HAlign::Left;
    const float left = Lay("Hi", s, box).glyphs[0].pen.x;
    s.hAlign = HAlign::Center;
    const TextLayout centred = Lay("Hi", s, box);
    s.hAlign = HAlign::Right;
    const float right = Lay("Hi", s, box).glyphs[0].pen.x;
    EXPECT_EQ(left, 0.0f);
    // Left starts at 0 and right at 400 minus the width, so the centred start is their midpoint.
    EXPECT_NEAR(centred.glyphs[0].pen.x, (left + right) * 0.5f, 0.01f);
    EXPECT_NEAR(right + centred.extent.x, 400.0f, 0.01f);

    // Middle: the capitals' top and the baseline sit evenly about the box's centre, and
    // descenders do not move it.
    const float cap = face->CapHeight() * 40.0f;
    const float baseline = centred.glyphs[0].pen.y;
    // With y growing downwards, the capitals reach from baseline - cap to baseline; the middle of
    // that span must be 50 in a box 100 high.
    EXPECT_NEAR((baseline - cap + baseline) * 0.5f, 50.0f, 0.01f);
    s.hAlign = HAlign::Center;
    EXPECT_NEAR(Lay("gjpq", s, box).glyphs[0].pen.y, baseline, 0.01f);

    s.vAlign = VAlign::Top;
    EXPECT_NEAR(Lay("Hi", s, box).glyphs[0].pen.y, cap, 0.01f);
    s.vAlign = VAlign::Bottom;
    EXPECT_LT(Lay("Hi", s, box).glyphs[0].pen.y, 100.0f);
    EXPECT_GT(Lay("Hi", s, box).glyphs[0].pen.y, 80.0f);
}

TEST_F(TextLayoutTest, ShrinksToFitTheBox) {
    TextSettings s;
    s.size = 60.0f;
    s.autoShrink = true;
    s.minSize = 12.0f;
    const Vec2 box(200, 50);
    const TextLayout fitted = Lay("Double coins", s, box);
    EXPECT_LT(fitted.size, 60.0f);
    EXPECT_GE(fitted.size, 12.0f);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LE(fitted.extent.x, 200.0f);
    // Half a pixel more would not fit.
    TextSettings bigger = s;
    // Shows that shrinking stops close to the largest size that fits. Shrinking must be off here,
    // or this layout would shrink to fit as well.
    bigger.size = fitted.size + 0.5f;
    bigger.autoShrink = false;
    EXPECT_FALSE(Lay("Double coins", bigger, box).fits);

    // Text that fits keeps its size; text that cannot fit stops at the smallest size.
    EXPECT_EQ(Lay("Hi", s, Vec2(400, 100)).size, 60.0f);
    EXPECT_EQ(Lay("A very long sentence that cannot fit in such a small box at all", s, Vec2(40, 20)).size,
              12.0f);
    // Rich sizes scale with the shrinking base.
    const TextLayout rich = Lay("<size=50%>small</size>BIG", s, box);
    ASSERT_FALSE(rich.glyphs.empty());
    // The 50% applies to the size after shrinking, not to the 60 asked for.
    EXPECT_NEAR(rich.glyphs.front().size, rich.size * 0.5f, 0.01f);
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedOnceAtTheirPixelSizeWithOutlines) {
    uitest::FakeRenderer renderer;
    GlyphAtlas atlas(renderer, 256);
    const uint32_t h = face->GlyphIndex('H');
    // These references are read after later Get calls, so the atlas must not move its entries when
    // it adds more.
    const AtlasGlyph& small = atlas.Get(*face, h, 20);
    const AtlasGlyph& big = atlas.Get(*face, h, 80);
    EXPECT_NEAR(big.size.y / small.size.y, 4.0f, 0.4f); // rasterised at size, not scaled
    const AtlasGlyph& outlined = atlas.Get(*face, h, 80, 4.0f);
    // An outline of 4 adds about 4 pixels on both sides, so 8 in width.
    EXPECT_NEAR(outlined.size.x - big.size.x, 8.0f, 2.0f);
    EXPECT_EQ(outlined.texture, big.texture);
    const int uploads = renderer.alphaUploads;
    atlas.Get(*face, h, 80);
    // The same face, glyph, size and outline again must come from the atlas without an upload.
    EXPECT_EQ(renderer.alphaUploads, uploads);
    // A full page opens another.
    for (uint32_t g = 30; g < 90; ++g)
        atlas.Get(*face, face->GlyphIndex(static_cast<char32_t>(g)), 60);
    EXPECT_GT(atlas.PageCount(), 1u);
}
