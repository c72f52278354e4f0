// Draws with the real OpenGL ES renderer off screen and checks pixels read back.

#include "engine/render/gl_renderer.h"
#include "engine/render/primitives.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace eng;

namespace {

// With the 60 degree view used below, half the height is 50 = 86.6 * tan 30 pixels, so one unit at
// distance d covers about 86.6 / d pixels: 17.3 at 5 units. The pixel positions in these tests
// follow from this.
constexpr int kWidth = 60;
constexpr int kHeight = 100;

struct Rgba {
    int r, g, b, a;
};

// Row 0 is the top of the picture. The position must lie inside the image, as nothing here checks
// it.
Rgba Pixel(const Image& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// The wanted colour runs from 0 to 1 and is scaled to bytes, while the tolerance is already in
// byte steps. Alpha is not compared, so tests that care about it check it themselves.
void ExpectColor(Rgba got, Vec3 want, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, want.r * 255.0f, tolerance) << what;
    EXPECT_NEAR(got.g, want.g * 255.0f, tolerance) << what;
    EXPECT_NEAR(got.b, want.b * 255.0f, tolerance) << what;
}

// An interface rectangle's four corners and two triangles, the whole texture across it; the
// command that draws it is the caller's.
void AddQuad(UiBatch& ui, Vec2 at, Vec2 size, Rgba8 color) {
    // Indices count from the start of the whole batch, so they are shifted by the vertices already
    // there: a second rectangle uses 4, 5, 6, 4, 6, 7. Each rectangle adds six indices, which
    // gives the callers' commands their starts at 0, 6, 12 and 18.
    const auto base = static_cast<uint32_t>(ui.vertices.size());
    ui.vertices.push_back({at, {0, 0}, color});
    ui.vertices.push_back({at + Vec2{size.x, 0}, {1, 0}, color});
    ui.vertices.push_back({at + size, {1, 1}, color});
    ui.vertices.push_back({at + Vec2{0, size.y}, {0, 1}, color});
    ui.indices.insert(ui.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Gives each test its own off-screen renderer, a unit cube and helpers that build a view, draw one
// frame and read it back. Views are filled in by hand, without scenes or Camera components.
class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        renderer_ = MakeOffscreenGlRenderer(error);
        // Skipping in SetUp also keeps the test body from running, so the tests can use the
        // renderer and the cube without checking them.
        if (!renderer_)
            GTEST_SKIP() << "no OpenGL ES context: " << error;
        cube_ = renderer_->CreateMesh(MakeBevelBox(Vec3{1.0f}, 0.0f, 0xFFFFFFFFu));
        QualitySettings plain;
        // Without multisampling a pixel on an edge belongs to one side or the other instead of
        // mixing both. Tests that need other settings set them again.
        plain.msaaSamples = 0;
        renderer_->SetQuality(plain);
    }

    // A camera at (0, 1, -5) looking along +z, 60 degrees up and down.
    SceneView View(float aspect = static_cast<float>(kWidth) / kHeight) const {
        // The default aspect matches the 60 x 100 frame. A test drawing to a target of another
        // shape has to pass that target's aspect, or the picture is stretched.
        SceneView view;
        view.camera.position = {0.0f, 1.0f, -5.0f};
        view.camera.view = glm::lookAtLH(view.camera.position, view.camera.position + kForward, kUp);
        view.camera.projection = glm::perspectiveLH_NO(60.0f * kDegToRad, aspect, 0.1f, 200.0f);
        return view;
    }

    DrawItem Box(Vec3 at, Vec3 size, Vec4 tint, bool unlit = false) const {
        DrawItem item;
        item.mesh = cube_;
        // The size is applied before the move, so the position is in world units and is not scaled
        // along with the box.
        item.world = glm::scale(glm::translate(Mat4{1.0f}, at), size);
        item.material.tint = tint;
        item.material.unlit = unlit;
        return item;
    }

    // Pixels are read once the frame has ended, and id 0 stands for the screen rather than a
    // render texture.
    Image Draw(const SceneView& view) {
        renderer_->BeginFrame(kWidth, kHeight);
        renderer_->DrawScene(view);
        renderer_->EndFrame();
        return renderer_->ReadPixels(0);
    }

    // The interface alone over a plain background, no sky.
    Image DrawInterface(const UiBatch& ui, Vec4 background) {
        SceneView view = View();
        view.environment.drawSky = false;
        view.camera.background = background;
        renderer_->BeginFrame(kWidth, kHeight);
        renderer_->DrawScene(view);
        // The interface is drawn after the scene within the same frame, so it lands on top of the
        // cleared background.
        renderer_->DrawUi(ui);
        renderer_->EndFrame();
        return renderer_->ReadPixels(0);
    }

    std::unique_ptr<Renderer> renderer_;
    MeshId cube_ = 0;
};

} // namespace

TEST_F(GlRendererTest, SkyBehindALitBoxAtEveryQualityLevel) {
    SceneView view = View();
    view.items.push_back(Box({0, 1, 0}, Vec3{1.5f}, {0.94f, 0.23f, 0.31f, 1.0f}));
    for (const QualitySettings& quality : QualityLevels()) {
        renderer_->SetQuality(quality);
        const Image image = Draw(view);
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
        // The top row looks 30 degrees up: the gradient there is sqrt(sin 30) of the way up.
        const Environment& env = view.environment;
        const Vec3 sky = glm::mix(env.skyHorizon, env.skyTop, std::sqrt(0.5f));
        ExpectColor(Pixel(image, kWidth / 2, 0), sky, 10, quality.name.c_str());
        // The box is lit, so its exact colour depends on the lighting. The test asks only that red
        // clearly leads, as it does in the tint.
        const Rgba box = Pixel(image, kWidth / 2, kHeight / 2);
        EXPECT_GT(box.r, box.g + 60) << quality.name;
        EXPECT_GT(box.r, box.b + 40) << quality.name;
        EXPECT_EQ(box.a, 255);
    }
    // The counts cover the last frame alone: several quality levels were drawn, yet the result is
    // one box and one sky.
    EXPECT_EQ(renderer_->Stats().drawCalls, 2); // box and sky
    EXPECT_EQ(renderer_->Stats().triangles, 12 + 1);
}

TEST_F(GlRendererTest, FogHidesTheFarEnd) {
    SceneView view = View();
    view.environment.drawSky = false;
    view.environment.fogStart = 10.0f;
    view.environment.fogEnd = 40.0f;
    view.environment.fogColor = {0.9f, 0.5f, 0.1f};
    view.camera.background = {0, 0, 0, 1};
    // Two columns, each big enough to fill its own screen half.
    view.items.push_back(Box({-1.5f, 1, 0}, {2, 8, 1}, {0.2f, 0.6f, 0.9f, 1.0f}, true));
    // Its front face is at z 49.5, 54.5 from the camera and past the fog's end at 40. The near
    // column's face is 4.5 away, before the fog starts at 10. Both are unlit, which leaves fog
    // switched on.
    view.items.push_back(Box({14.0f, 1, 50}, {18, 50, 1}, {0.2f, 0.6f, 0.9f, 1.0f}, true));
    const Image image = Draw(view);
    ExpectColor(Pixel(image, 5, kHeight / 2), {0.2f, 0.6f, 0.9f}, 3, "near: its own colour");
    ExpectColor(Pixel(image, kWidth - 5, kHeight / 2), view.environment.fogColor, 3, "far: all fog");
}

TEST_F(GlRendererTest, TransparentItemsBlendOverOpaqueOnesWhateverTheListOrder) {
    SceneView view = View();
    view.environment.drawSky = false;
    DrawItem glass = Box({0, 1, -2}, Vec3{1.0f}, {1.0f, 1.0f, 1.0f, 0.5f}, true);
    // Fog is off for both boxes so that the blend is of the plain tints: half of white plus half
    // of blue gives (0.5, 0.5, 1).
    glass.material.fog = false;
    DrawItem wall = Box({0, 1, 2}, {10, 10, 1}, {0.0f, 0.0f, 1.0f, 1.0f}, true);
    wall.material.fog = false;
    view.items = {glass, wall}; // the see-through one first: the renderer must defer it
    const Image image = Draw(view);
    ExpectColor(Pixel(image, kWidth / 2, kHeight / 2), {0.5f, 0.5f, 1.0f}, 3, "half white over blue");
    // The glass is 2.5 from the camera and about 35 pixels wide, roughly columns 13 to 47, so this
    // corner shows the wall alone.
    ExpectColor(Pixel(image, 2, 2), {0.0f, 0.0f, 1.0f}, 3, "blue wall around it");
}

TEST_F(GlRendererTest, RenderTextureKeepsAlphaWhereNothingWasDrawnAndIsStoredTopRowFirst) {
    const TextureId picture = renderer_->CreateRenderTexture(32, 32);
    ASSERT_NE(picture, 0u);
    // Runs without and with multisampling, as both ways have to keep the alpha and the order of
    // the rows.
    for (int samples : {0, 4}) {
        QualitySettings quality;
        quality.msaaSamples = samples;
        renderer_->SetQuality(quality);
        // The target is square, so the view is made for an aspect of 1 although the frame itself
        // stays 60 x 100.
        SceneView view = View(1.0f);
        view.camera.target = picture;
        // Clears to zero alpha, so the pixels the box does not touch have to read back as fully
        // transparent.
        view.camera.background = {0, 0, 0, 0};
        view.environment.drawSky = false;
        view.items.push_back(
            Box({0, 2.2f, 0}, Vec3{1.0f}, {1.0f, 0.72f, 0.13f, 1.0f})); // above the view's centre
        renderer_->BeginFrame(kWidth, kHeight);
        renderer_->DrawScene(view);
        renderer_->EndFrame();
        const Image image = renderer_->ReadPixels(picture);
        ASSERT_EQ(image.width, 32);
        EXPECT_EQ(Pixel(image, 0, 0).a, 0) << samples;
        EXPECT_EQ(Pixel(image, 16, 31).a, 0) << samples;
        // The box spans 0.7 to 1.7 above the view's centre, which puts it some 4 to 10 pixels
        // above the middle of the 32 rows. Stored bottom row first, it would be counted in the
        // lower half instead. Only full alpha counts, so partly covered edge pixels are left out
        // of both sums.
        int topOpaque = 0, bottomOpaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                (y < 16 ? topOpaque : bottomOpaque) += Pixel(image, x, y).a == 255;
        EXPECT_GT(topOpaque, 20) << samples;
        EXPECT_EQ(bottomOpaque, 0) << samples;
    }
}

TEST_F(GlRendererTest, InstancedCopiesDrawInOneCall) {
    SceneView view = View();
    view.environment.drawSky = false;
    InstancedDraw coins{cube_, {}, {}, 0};
    coins.material.unlit = true;
    coins.material.fog = false;
    coins.material.tint = {1.0f, 0.72f, 0.13f, 1.0f};
    // Half-unit cubes set 1.2 apart leave gaps of 0.7 between them.
    for (float x : {-1.2f, 0.0f, 1.2f})
        coins.worlds.push_back(glm::scale(glm::translate(Mat4{1.0f}, {x, 1, 0}), Vec3{0.5f}));
    view.instanced.push_back(coins);
    const Image image = Draw(view);
    EXPECT_EQ(renderer_->Stats().drawCalls, 1);
    EXPECT_EQ(renderer_->Stats().triangles, 36);
    // Counts gold pixels along the middle row. Each front face is about 9 pixels wide, so the
    // three give about 27, plus a little of the outer cubes' sides. A single solid bar from end to
    // end would be over 50.
    int gold = 0;
    for (int x = 0; x < kWidth; ++x)
        gold += Pixel(image, x, kHeight / 2).r > 200;
    EXPECT_GT(gold, 12);
    EXPECT_LT(gold, 36) << "three separate copies, gaps between them";
}

TEST_F(GlRendererTest, InterfaceIsDrawnFromTheTopLeftInsideItsClip) {
    const uint8_t glyph[4] = {255, 255, 0, 0}; // 2 x 2: top row solid, bottom row empty
    const TextureId atlas = renderer_->CreateAlphaTexture(2, 2, glyph);
    UiBatch ui;
    AddQuad(ui, {0, 0}, {40, 20}, PackRgba(0x5f, 0xd0, 0x38));
    ui.commands.push_back({0, {0, 0, 20, 1e9f}, 0, 6, false}); // clipped to the left half
    AddQuad(ui, {0, 40}, {40, 40}, PackRgba(255, 255, 255));
    // Starts at index 6, after the first rectangle's six. The huge clip cuts nothing off, and the
    // final flag is set for the alpha-only atlas, whose texels carry coverage and no colour.
    ui.commands.push_back({atlas, {0, 0, 1e9f, 1e9f}, 6, 6, true});

    const Image image = DrawInterface(ui, {0, 0, 0, 1});
    ExpectColor(Pixel(image, 5, 5), {0x5f / 255.0f, 0xd0 / 255.0f, 0x38 / 255.0f}, 2, "inside the clip");
    ExpectColor(Pixel(image, 30, 5), {0, 0, 0}, 2, "clipped away");
    // The rectangle covers rows 40 to 80, with the change between the two texel rows at 60. Rows
    // 45 and 76 are taken well away from it, so smoothing between the texels does not disturb the
    // result.
    ExpectColor(Pixel(image, 20, 45), {1, 1, 1}, 2, "glyph's solid top");
    ExpectColor(Pixel(image, 20, 76), {0, 0, 0}, 2, "glyph's empty bottom");
    ExpectColor(Pixel(image, 5, kHeight - 5), {0, 0, 0}, 2, "nothing at the bottom");
}

TEST_F(GlRendererTest, InterfaceMaterialsShadeThePixelsTheyDraw) {
    // Three columns over a mid-grey frame: plain orange, the same orange in greyscale, and a
    // half-transparent orange glow added to the grey.
    UiBatch ui;
    const Rgba8 orange = PackRgba(240, 120, 0);
    const UiMaterial materials[] = {UiMaterial::Plain, UiMaterial::Greyscale, UiMaterial::Additive};
    // The columns start at x 0, 20 and 40 and are drawn by separate commands, because the material
    // belongs to the command and not to the vertices.
    for (int i = 0; i < 3; ++i) {
        AddQuad(ui, {static_cast<float>(i * 20), 0.0f}, {20.0f, 40.0f},
                i == 2 ? PackRgba(240, 120, 0, 128) : orange);
        // Texture and clip keep their defaults, so the colour comes from the vertices alone.
        UiCommand command;
        command.firstIndex = static_cast<uint32_t>(i * 6);
        command.indexCount = 6;
        command.material = materials[i];
        ui.commands.push_back(command);
    }
    // The plain material again after the others: nothing of theirs is left switched on.
    AddQuad(ui, {0, 60}, {60, 20}, orange);
    // Index 18 follows the three columns' 3 * 6 indices.
    ui.commands.push_back({0, {0, 0, 1e9f, 1e9f}, 18, 6, false});

    const Image image = DrawInterface(ui, {0.4f, 0.4f, 0.4f, 1});
    const Vec3 o{240 / 255.0f, 120 / 255.0f, 0.0f};
    // A weighted sum of the channels: 0.299 * 0.941 + 0.587 * 0.471 is about 0.558, so all three
    // channels should read about 142.
    const float grey = 0.299f * o.r + 0.587f * o.g + 0.114f * o.b;
    const float a = 128 / 255.0f;
    ExpectColor(Pixel(image, 10, 20), o, 3, "plain");
    ExpectColor(Pixel(image, 30, 20), Vec3{grey}, 3, "greyscale");
    // Adding leaves the grey beneath at full strength, where ordinary blending would dim it. Red
    // becomes 0.4 + 0.941 * 0.502 = 0.872 and green 0.636, while blue stays at 0.4.
    ExpectColor(Pixel(image, 50, 20), glm::min(Vec3{0.4f} + o * a, Vec3{1.0f}), 3, "added to the grey");
    ExpectColor(Pixel(image, 30, 70), o, 3, "plain after the others");
    ExpectColor(Pixel(image, 30, 90), Vec3{0.4f}, 3, "the frame beneath");
}

TEST_F(GlRendererTest, BackFacesAreCulledUnlessDoubleSidedOnScreenAndInRenderTextures) {
    // A quad facing the camera (clockwise seen from it), and the same quad wound the other way.
    MeshData facing;
    for (Vec3 p : {Vec3{-1, -1, 0}, Vec3{-1, 1, 0}, Vec3{1, 1, 0}, Vec3{1, -1, 0}})
        facing.vertices.push_back({p, {0, 0, -1}, 0xFFFFFFFFu, {0, 0}});
    facing.indices = {0, 1, 2, 0, 2, 3};
    MeshData away = facing;
    // Swapping two indices in each triangle reverses the winding. Positions and normals stay the
    // same, so the winding alone decides what is culled.
    away.indices = {0, 2, 1, 0, 3, 2};
    const MeshId front = renderer_->CreateMesh(facing);
    const MeshId back = renderer_->CreateMesh(away);
    // As large as the frame, so the same view and the same centre pixel serve both targets.
    const TextureId picture = renderer_->CreateRenderTexture(kWidth, kHeight);
    struct Case {
        MeshId mesh;
        bool doubleSided;
        bool seen;
    };
    // Turning a picture upside down also reverses the winding seen on it, so culling is checked on
    // the screen and in a texture that is stored top row first.
    for (TextureId target : {TextureId{0}, picture}) {
        for (const Case& c : {Case{front, false, true}, Case{back, false, false}, Case{back, true, true}}) {
            SceneView view = View();
            view.camera.target = target;
            view.environment.drawSky = false;
            DrawItem item;
            item.mesh = c.mesh;
            item.world = glm::translate(Mat4{1.0f}, {0, 1, 0});
            item.material.unlit = true;
            item.material.doubleSided = c.doubleSided;
            view.items.push_back(item);
            renderer_->BeginFrame(kWidth, kHeight);
            renderer_->DrawScene(view);
            renderer_->EndFrame();
            const Rgba centre = Pixel(renderer_->ReadPixels(target), kWidth / 2, kHeight / 2);
            // The quad is unlit and white, so full red at the centre means it was drawn.
            EXPECT_EQ(centre.r == 255, c.seen) << "target " << target << " double-sided " << c.doubleSided;
        }
    }
}

TEST_F(GlRendererTest, AnOutlineRimsTheModelWithoutCoveringItOnScreenAndInRenderTextures) {
    // A ball of radius 1 m, 5 m ahead: about 17.5 pixels across its radius, its 0.2 m outline
    // reaching out to about 21 pixels. The ball's grey vertex colours stay out of the outline.
    const MeshId ball = renderer_->CreateMesh(MakeSphere(1.0f, PackRgba(128, 128, 128)));
    const TextureId picture = renderer_->CreateRenderTexture(kWidth, kHeight);
    const Vec3 green{0.2f, 0.8f, 0.3f};
    const Vec3 violet{0.66f, 0.35f, 0.94f};
    const Vec3 background{0.0f};
    for (TextureId target : {TextureId{0}, picture}) {
        // The same picture without the rim comes first: the pixels that turn violet later must
        // show the background here, so the model itself does not reach them.
        for (bool outlined : {false, true}) {
            SceneView view = View();
            view.camera.target = target;
            view.environment.drawSky = false;
            view.camera.background = Vec4(background, 1.0f);
            DrawItem model;
            model.mesh = ball;
            model.world = glm::translate(Mat4{1.0f}, {0, 1, 0});
            model.material.tint = Vec4(green * 2.0f, 1.0f); // the grey halves it
            model.material.unlit = true;
            view.items.push_back(model);
            if (outlined) {
                DrawItem rim = model;
                // The rim is the same mesh at the same place with another material, added to the
                // list as an item of its own.
                rim.material = OutlineMaterial(Vec4(violet, 1.0f), 0.2f);
                view.items.push_back(rim);
            }
            renderer_->BeginFrame(kWidth, kHeight);
            renderer_->DrawScene(view);
            renderer_->EndFrame();
            const Image image = renderer_->ReadPixels(target);
            const std::string what = fmt::format("target {} outlined {}", target, outlined);
            // The ball's centre lies on the corner of pixels (29, 49) and (30, 50).
            ExpectColor(Pixel(image, 30, 50), green, 3, (what + ": centre").c_str());
            ExpectColor(Pixel(image, 45, 50), green, 3, (what + ": inside the right edge").c_str());
            const Vec3 rim = outlined ? violet : background;
            // Pixel centres lie half a pixel in, so all four probes, right, left, above and below,
            // are 19.5 pixels from the ball's centre: beyond its edge at 17.5 and within the
            // outline's 21. The later probe at x 55 is 25.5 away and clear of both.
            for (const auto& [x, y] :
                 {std::pair{49, 50}, std::pair{10, 50}, std::pair{30, 30}, std::pair{30, 69}})
                ExpectColor(Pixel(image, x, y), rim, 3,
                            fmt::format("{}: just outside at {},{}", what, x, y).c_str());
            ExpectColor(Pixel(image, 55, 50), background, 3, (what + ": clear of the rim").c_str());
        }
    }
}

TEST_F(GlRendererTest, OutlinedPartsShareOneRimThatNeverCrossesThemEvenOverTheSky) {
    // A figure of two outlined parts: a small ball (radius 0.3 m, 3.5 m away: about 7.4 pixels)
    // before a large one (radius 1 m, 5 m away: about 17.3 pixels), each with a 0.2 m rim. The
    // small ball's rim would lie across the large ball 10 pixels from the centre; it must not.
    // The sky, drawn behind everything, must not wipe the large ball's rim either.
    const MeshId ball = renderer_->CreateMesh(MakeSphere(1.0f, PackRgba(255, 255, 255)));
    const Vec3 green{0.2f, 0.8f, 0.3f};
    const Vec3 red{0.9f, 0.2f, 0.2f};
    const Vec3 violet{0.66f, 0.35f, 0.94f};
    SceneView view = View();
    view.environment.drawSky = true;
    // Both sky colours are the same, so the sky is one flat blue whatever the height of the pixel.
    view.environment.skyTop = view.environment.skyHorizon = Vec3(0.1f, 0.1f, 0.9f);
    auto part = [&](Vec3 at, float radius, Vec3 colour) {
        DrawItem model;
        model.mesh = ball;
        model.world = glm::scale(glm::translate(Mat4{1.0f}, at), Vec3(radius));
        model.material.tint = Vec4(colour, 1.0f);
        model.material.unlit = true;
        // Marks the model as having a rim. The rim is copied from the model, so the flag has to be
        // cleared on it again.
        model.outlined = true;
        DrawItem rim = model;
        rim.outlined = false;
        rim.material = OutlineMaterial(Vec4(violet, 1.0f), 0.2f);
        view.items.push_back(rim); // the order of the items does not matter
        view.items.push_back(model);
    };
    part({0, 1, 0}, 1.0f, green);
    part({0, 1, -1.5f}, 0.3f, red);
    const Image image = Draw(view);
    ExpectColor(Pixel(image, 30, 50), red, 3, "the small ball");
    // This pixel is 10.5 from the centre: outside the small ball's 7.4 but inside its rim, which
    // reaches (0.3 + 0.2) / 3.5 * 86.6 = 12.4. Green here shows that the rim gave way to the other
    // part.
    ExpectColor(Pixel(image, 40, 50), green, 3, "the large ball, where the small one's rim would cross it");
    ExpectColor(Pixel(image, 30, 40), green, 3, "the large ball, above the small one");
    // At 19.5 pixels this lies between the large ball's edge and the end of its rim at about 21,
    // with nothing but sky behind.
    ExpectColor(Pixel(image, 49, 50), violet, 3, "the rim round the whole, over the sky");
}

TEST_F(GlRendererTest, SunLightsTheFacesTurnedTowardsIt) {
    // Looking straight down on a white box's top with no ambient light: only the sun lights it.
    struct Case {
        Vec3 sunTravels;
        Vec3 want;
    };
    for (const Case& c :
         {Case{{0, -1, 0}, Vec3{1.0f}}, Case{{0, 1, 0}, Vec3{0.0f}}, Case{{1, -1, 0}, Vec3{0.7071f}}}) {
        SceneView view;
        view.camera.position = {0.0f, 5.0f, 0.0f};
        // Forward serves as the up direction, because the camera looks straight down and the usual
        // up would be parallel to its line of sight, leaving the matrix undefined.
        view.camera.view = glm::lookAtLH(view.camera.position, Vec3{0.0f}, kForward);
        view.camera.projection = glm::perspectiveLH_NO(60.0f * kDegToRad, 0.6f, 0.1f, 50.0f);
        view.environment.drawSky = false;
        view.environment.skyAmbient = view.environment.groundAmbient = Vec3{0.0f};
        view.environment.sunColor = Vec3{1.0f};
        // The direction is the way the light travels, so (0, -1, 0) lights the top fully and (0,
        // 1, 0) leaves it black. (1, -1, 0) is not of unit length: once normalised it meets the
        // top at 45 degrees, giving 0.7071.
        view.environment.sunDirection = c.sunTravels;
        view.items.push_back(Box({0, 0, 0}, Vec3{2.0f}, Vec4{1.0f}));
        const Image image = Draw(view);
        ExpectColor(Pixel(image, kWidth / 2, kHeight / 2), c.want, 3, "top face");
    }
}

TEST_F(GlRendererTest, ATextureOffsetScrollsTheTextureAndRepeatsIt) {
    Image stripes(1, 2); // one red row, one blue
    stripes.At(0, 0)[0] = 255;
    stripes.At(0, 1)[2] = 255;
    // Both rows are made opaque; they differ only in red and blue.
    for (int y = 0; y < 2; ++y)
        stripes.At(0, y)[3] = 255;
    const TextureId texture = renderer_->CreateTexture(stripes, false);
    SceneView view = View();
    view.environment.drawSky = false;
    DrawItem face = Box({0, 1, 0}, Vec3{2.0f}, {1, 1, 1, 1}, true);
    face.material.fog = false;
    face.material.texture = texture;
    auto sample = [&](float offset) {
        // The list is replaced for each sample, and the offset goes into the copy, so the face
        // itself stays unscrolled.
        view.items = {face};
        view.items[0].material.textureOffset = {0.0f, offset};
        const Image image = Draw(view);
        // The face is 4 units away and reaches about 21 pixels above and below the centre, so
        // samples 8 pixels either way lie on it, one in each half.
        return std::pair{Pixel(image, kWidth / 2, kHeight / 2 - 8),
                         Pixel(image, kWidth / 2, kHeight / 2 + 8)};
    };
    const auto [upper, lower] = sample(0.0f);
    // Stops the test if both samples show the same row, since the comparisons below would then
    // prove nothing. They compare with these samples instead of fixed colours, so it does not
    // matter which row is on top.
    ASSERT_NE(upper.r > 128, lower.r > 128) << "the face shows both rows";
    // Half a texture on, the rows change places rather than the last one stretching over all.
    const auto [upperScrolled, lowerScrolled] = sample(0.5f);
    EXPECT_EQ(upperScrolled.r > 128, lower.r > 128);
    EXPECT_EQ(lowerScrolled.r > 128, upper.r > 128);
    EXPECT_EQ(upperScrolled.b > 128, lower.b > 128);
    // A whole texture on is where it started.
    const auto [upperAround, lowerAround] = sample(1.0f);
    EXPECT_EQ(upperAround.r > 128, upper.r > 128);
    EXPECT_EQ(lowerAround.r > 128, lower.r > 128);
}
