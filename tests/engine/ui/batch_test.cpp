#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/text.h"
#include "ui_fixture.h"

using namespace eng;
using namespace eng::ui;

namespace {
struct Batching : uitest::UiFixture {};

size_t Quads(const UiBatch& b) {
    return b.indices.size() / 6;
}
} // namespace

TEST_F(Batching, RunsWithOneTextureAndClipShareACommand) {
    BoxStyle box;
    box.radius = 12;
    box.outline = 3;
    box.lip = 6;
    // Twenty cards, each with a plain bar and a box: all from the sprite atlas.
    for (int i = 0; i < 20; ++i) {
        Object& card = Node("card", nullptr, Vec2(0, 0), Vec2(10, 10 + i * 44), Vec2(200, 42), Vec2(0, 0));
        card.AddComponent<ui::Image>().SetBox(box);
        Object& bar = Node("bar", &card, Vec2(0.5f), Vec2(0), Vec2(100, 4));
        Solid(bar, 0xFF00FF00u);
    }
    Build();
    EXPECT_EQ(batch.commands.size(), 1u);
    EXPECT_EQ(Quads(batch), 20u * 10u); // nine slices and a bar each

    // Labels come from the glyph atlas: one more command for a run of them.
    for (int i = 0; i < 5; ++i) {
        Object& label = Node("label", nullptr, Vec2(0, 0), Vec2(300, 10 + i * 40), Vec2(200, 36), Vec2(0, 0));
        auto& text = label.AddComponent<Text>();
        text.SetText("Coins 236");
        text.outlineWidth = 2;
    }
    Build();
    ASSERT_EQ(batch.commands.size(), 2u);
    EXPECT_TRUE(batch.commands[1].textureIsAlphaOnly);
    for (const UiCommand& c : batch.commands) {
        EXPECT_EQ(c.indexCount % 3, 0u);
        EXPECT_LE(c.firstIndex + c.indexCount, batch.indices.size());
    }
    for (uint32_t i : batch.indices)
        EXPECT_LT(i, batch.vertices.size());
}

TEST_F(Batching, ClipsSplitCommandsAndDropHiddenQuads) {
    Object& mask = Node("mask", nullptr, Vec2(0, 0), Vec2(0), Vec2(100, 100), Vec2(0, 0));
    mask.AddComponent<RectMask>();
    Object& seen = Node("seen", &mask, Vec2(0, 0), Vec2(10, 10), Vec2(20, 20), Vec2(0, 0));
    Solid(seen);
    Object& hidden = Node("hidden", &mask, Vec2(0, 0), Vec2(300, 300), Vec2(20, 20), Vec2(0, 0));
    Solid(hidden);
    Object& after = Node("after", nullptr, Vec2(0, 0), Vec2(300, 300), Vec2(20, 20), Vec2(0, 0));
    Solid(after);
    Build();
    ASSERT_EQ(batch.commands.size(), 2u);
    EXPECT_EQ(batch.commands[0].clip, Vec4(0, 0, 100, 100));
    EXPECT_EQ(batch.commands[0].indexCount, 6u);
    EXPECT_EQ(Quads(batch), 2u);
}

TEST_F(Batching, FillModesCutThePicture) {
    Object& o = Node("bar", nullptr, Vec2(0, 0), Vec2(0), Vec2(200, 20), Vec2(0, 0));
    ui::Image& image = Solid(o);
    image.type = ImageType::Filled;
    image.fillAmount = 0.25f;
    Build();
    ASSERT_EQ(batch.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(batch.vertices[1].position.x, 50.0f);
    image.fillFromEnd = true;
    Build();
    EXPECT_FLOAT_EQ(batch.vertices[0].position.x, 150.0f);

    image.fillMethod = FillMethod::Radial;
    image.fillFromEnd = false;
    image.fillAmount = 0.5f; // centre, top, two corners, bottom
    Build();
    EXPECT_EQ(batch.vertices.size(), 5u);
    EXPECT_NEAR(batch.vertices.back().position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(batch.vertices.back().position.y, 20.0f, 1e-3f);
    image.fillAmount = 0.0f;
    Build();
    EXPECT_TRUE(batch.vertices.empty());

    // A sliced bar filled to a sliver keeps its two rounded ends.
    BoxStyle box;
    box.radius = 8;
    image.SetBox(box);
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0.01f;
    Build();
    float maxX = 0;
    for (const UiVertex& v : batch.vertices)
        maxX = std::max(maxX, v.position.x);
    EXPECT_GE(maxX, 16.0f);

    // A raw texture is drawn as given.
    Object& r = Node("raw", nullptr, Vec2(0, 0), Vec2(0, 100), Vec2(64, 64), Vec2(0, 0));
    r.AddComponent<RawImage>().texture = 77;
    Build();
    EXPECT_EQ(batch.commands.back().texture, 77u);
}

TEST_F(Batching, GeneratedBoxesAreMadeAtTheRealScaleAndSinkWhenPressed) {
    BoxStyle box;
    box.radius = 10;
    box.outline = 2;
    box.lip = 6;
    box.face = PackRgba(95, 208, 56);
    box.lipColor = PackRgba(60, 140, 30);
    box.outlineColor = PackRgba(27, 35, 80);
    const Sprite one = resources.Box(box, 1.0f);
    const Sprite two = resources.Box(box, 2.0f);
    EXPECT_EQ(resources.Box(box, 1.0f), one); // cached
    EXPECT_NEAR(two.border.x, 2 * one.border.x, 2.0f);
    EXPECT_NEAR(two.pixelSize.y, 2 * one.pixelSize.y, 4.0f);

    Vec4 border;
    const eng::Image up = RenderBox(box, 1.0f, border);
    BoxStyle pressed = box;
    pressed.sink = 4;
    const eng::Image down = RenderBox(pressed, 1.0f, border);
    ASSERT_EQ(up.height, down.height);
    const int x = up.width / 2;
    EXPECT_EQ(up.At(x, 0)[3], 255);               // outline at the top
    EXPECT_EQ(down.At(x, 1)[3], 0);               // pressed: the top is lower
    EXPECT_EQ(up.At(x, up.height - 5)[1], 140);   // the lip's colour near the bottom
    EXPECT_EQ(down.At(x, up.height - 5)[1], 208); // pressed: the face covers it
}

TEST_F(Batching, AnImageMaterialGoesOnItsOwnCommandsAndEndsWithTheImage) {
    // A plain bar, a greyscale picture, a glow and a label: the materials split the run where
    // they change, and the label after the glow is plain again.
    Object& plain = Node("plain", nullptr, Vec2(0, 0), Vec2(10, 10), Vec2(50, 50), Vec2(0, 0));
    Solid(plain);
    Object& locked = Node("locked", nullptr, Vec2(0, 0), Vec2(70, 10), Vec2(50, 50), Vec2(0, 0));
    Solid(locked).material = UiMaterial::Greyscale;
    Object& glow = Node("glow", nullptr, Vec2(0, 0), Vec2(130, 10), Vec2(50, 50), Vec2(0, 0));
    auto& light = Solid(glow);
    light.material = UiMaterial::Additive;
    light.type = ImageType::Filled;
    light.fillMethod = FillMethod::Radial;
    light.fillAmount = 0.6f;
    Object& after = Node("after", nullptr, Vec2(0, 0), Vec2(190, 10), Vec2(50, 50), Vec2(0, 0));
    Solid(after);
    Build();
    ASSERT_EQ(batch.commands.size(), 4u);
    const UiMaterial expected[] = {UiMaterial::Plain, UiMaterial::Greyscale, UiMaterial::Additive,
                                   UiMaterial::Plain};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(batch.commands[i].material, expected[i]) << "command " << i;
        EXPECT_GT(batch.commands[i].indexCount, 0u);
    }

    // Back to plain, the four share one command again.
    light.material = UiMaterial::Plain;
    locked.GetComponent<ui::Image>()->material = UiMaterial::Plain;
    batch.Clear();
    Build();
    EXPECT_EQ(batch.commands.size(), 1u);
}
