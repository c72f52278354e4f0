// The mystery box: a violet gift box tied with gold ribbon and marked with question marks, about
// a metre wide. Its body and its lid are two models, each with its origin at its own middle, so
// that the screen can shake the box and throw the lid off on its own.

#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace items {

namespace {

namespace p = kit::palette;
using kit::ModelBuilder;

constexpr float kSize = 1.0f;    // width and depth of the body, metres
constexpr float kHeight = 0.86f; // height of the body
constexpr float kRibbon = 0.16f; // width of the ribbon bands
constexpr Color kBody = p::kVideo;
constexpr Color kBodyShade = Color::Hex(0x7a34c8);
constexpr Color kRibbonGold = p::kGold;
constexpr Color kMark = Color::Hex(0xfff8ec);
constexpr float kBreathSeconds = 1.6f; // one swell and back
constexpr float kMostSwell = 0.8f;     // top height of the weight node, metres (weight 80)

// A question mark standing in the xy plane, about 0.4 m tall, centred, read from -z.
Mesh QuestionMark() {
    Mesh m;
    std::vector<Vec3> path;
    const float r = 0.1f;
    for (int i = 0; i <= 12; ++i) { // from the upper left, over the top and round to below the middle
        const float a = 2.6f - 3.9f * static_cast<float>(i) / 12.0f;
        path.push_back(Vec3{r * std::cos(a), 0.1f + r * std::sin(a), 0.0f});
    }
    path.push_back(Vec3{0.0f, -0.05f, 0.0f});
    m.Add(kit::Tube(path, 0.035f, kMark, 8));
    m.Add(kit::Sphere(0.045f, kMark, 5, 10), Vec3{0.0f, -0.15f, 0.0f});
    return m;
}

eng::Model Body() {
    ModelBuilder b;
    const int root = b.Node("MysteryBox");
    b.Attach(root, kit::RoundedBox({kSize, kHeight, kSize}, 0.05f, kBody, 2));
    // The ribbon runs round the box both ways, over the front, back and sides.
    b.Attach(root, kit::RoundedBox({kRibbon, kHeight + 0.02f, kSize + 0.03f}, 0.02f, kRibbonGold, 1));
    b.Attach(root, kit::RoundedBox({kSize + 0.03f, kHeight + 0.02f, kRibbon}, 0.02f, kRibbonGold, 1));
    // A darker band at the foot.
    b.Attach(root, Mesh{}.Add(kit::RoundedBox({kSize + 0.02f, 0.08f, kSize + 0.02f}, 0.03f, kBodyShade, 1),
                              Vec3{0.0f, -kHeight * 0.5f + 0.04f, 0.0f}));
    // Two question marks on every side, either side of the ribbon, each turned to read from
    // outside (the mark reads from its -z side).
    const float off = (kSize + kRibbon) * 0.25f + 0.02f, out = kSize * 0.5f + 0.02f;
    for (int side = 0; side < 4; ++side) {
        const float yaw = 90.0f * static_cast<float>(side);
        const Quat turn = eng::EulerDegrees(0, yaw, 0);
        for (float across : {-off, off})
            b.Attach(root, Mesh{}.Add(QuestionMark(), turn * Vec3{across, 0.0f, -out}, turn));
    }
    // The box swells as if something inside pushed at it: its sides bulge out most at mid
    // height and it sinks a little. The screen mixes the swell in by the height of "MorphWeight"
    // (weight 100 per metre), which the "Breathe" clip lifts and lowers.
    b.Node("MorphWeight", root);
    eng::AnimationClip breathe;
    breathe.name = "Breathe";
    eng::ClipChannel lift;
    lift.target = "MorphWeight";
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        lift.times.push_back(t * kBreathSeconds);
        lift.values.push_back(
            eng::Vec4{0.0f, kMostSwell * 0.5f * (1.0f - std::cos(t * 6.2832f)), 0.0f, 0.0f});
    }
    breathe.channels.push_back(std::move(lift));
    b.Clip(std::move(breathe));
    eng::Model model = Finish(b, 0.2f);
    kit::AddBlendShape(model.meshes[0], "Swell", [](Vec3 at) {
        const float y = std::clamp(at.y / (kHeight * 0.5f), -1.0f, 1.0f);
        const float swell = 0.12f * (1.0f - y * y);
        return Vec3{at.x * swell, -0.04f * (at.y + kHeight * 0.5f), at.z * swell};
    });
    return model;
}

eng::Model Lid() {
    ModelBuilder b;
    const int root = b.Node("MysteryBoxLid");
    const float w = kSize + 0.08f;
    b.Attach(root, kit::RoundedBox({w, 0.18f, w}, 0.05f, kBody, 2));
    b.Attach(root, kit::RoundedBox({kRibbon, 0.2f, w + 0.02f}, 0.02f, kRibbonGold, 1));
    b.Attach(root, kit::RoundedBox({w + 0.02f, 0.2f, kRibbon}, 0.02f, kRibbonGold, 1));
    // The bow: two loops leaning out from a knot, and two short tails.
    Mesh bow;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> loop;
        for (int i = 0; i <= 14; ++i) {
            const float a = 6.2832f * static_cast<float>(i) / 14.0f;
            loop.push_back(
                Vec3{side * (0.17f + 0.15f * std::cos(a + 3.1416f)), 0.1f + 0.1f * std::sin(a), 0.0f});
        }
        bow.Add(kit::Tube(loop, 0.04f, kRibbonGold, 8, false), Vec3{0},
                eng::EulerDegrees(0, side * 20.0f, 0));
        const std::vector<Vec3> tail{
            {0, 0.02f, 0}, {side * 0.14f, -0.01f, 0.12f}, {side * 0.2f, -0.02f, 0.22f}};
        bow.Add(kit::Tube(tail, 0.035f, kRibbonGold, 6));
    }
    bow.Add(kit::Sphere(0.08f, kRibbonGold, 6, 10), Vec3{0.0f, 0.06f, 0.0f});
    b.Attach(root, Mesh{}.Add(bow, Vec3{0.0f, 0.1f, 0.0f}));
    return Finish(b, 0.2f);
}

} // namespace

std::vector<ItemRecipe> MysteryBoxRecipes() {
    return {{"mysterybox", "box", "mystery_box/box.glb", Body},
            {"mysterybox", "lid", "mystery_box/lid.glb", Lid}};
}

} // namespace items
