// The course's pick-ups and obstacles, its start and finish gates and the diver's back rocket.
// A node's model is met by a diver coming along +z; the diver takes it within 0.3 sideways, so
// pick-ups are about 0.4 across and read from behind at a glance: a glowing ring to fly
// through, a red can, a wooden crate, a spiked mine under its red marker.

#include "engine/animation/clip.h"
#include "models/items/recipes.h"
#include "skydive.h"

#include <cmath>

namespace skydive {

namespace {

namespace p = kit::palette;
namespace col = items::col;
using items::Finish;
using kit::Color;
using kit::Mesh;
using kit::ModelBuilder;
using kit::Vec2;
using kit::Vec3;

constexpr float kPi = eng::kPi;

// A closed ring in the xy plane (facing z) of radius r, drawn as a tube.
Mesh Ring(float r, float thickness, Color color, int segments = 24, int sides = 8) {
    std::vector<Vec3> path;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        path.push_back({r * std::cos(a), r * std::sin(a), 0.0f});
    }
    return kit::Tube(path, thickness, color, sides, false);
}

// A chevron pointing +z... drawn in the xy plane: a flat arrow facing the diver.
std::vector<Vec2> Chevron(float w, float h, float t) {
    return {{-w, h}, {0, h - t * 2.0f}, {w, h}, {w, h - t}, {0, -h}, {-w, h - t}};
}

std::vector<Vec2> Drop(float s) { // a fuel drop, point up, counter-clockwise
    std::vector<Vec2> d{{0, s}};
    for (int i = 0; i <= 8; ++i) {
        const float a = (150.0f + 240.0f * static_cast<float>(i) / 8.0f) * kPi / 180.0f;
        d.push_back({0.55f * s * std::cos(a), -0.2f * s + 0.55f * s * std::sin(a)});
    }
    return d;
}

} // namespace

eng::Model BoostRing() {
    ModelBuilder b;
    const int root = b.Node("BoostRing");
    const int mesh = b.Node("Mesh", root);
    // A gold rim round a glowing cyan band, with arrows inside that point the way through.
    b.Attach(mesh, Ring(0.25f, 0.05f, p::kGold, 20, 7));
    Mesh band = Ring(0.25f, 0.032f, p::kXp, 20, 4);
    band.Transform(eng::Compose(Vec3{0, 0, -0.04f}, eng::Quat{1, 0, 0, 0}, Vec3{1.0f}));
    b.Glow(mesh, "Band", band, Color::Hex(0x3fe0ff).Scaled(0.9f));
    Mesh studs;
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 8.0f;
        studs.Add(kit::Sphere(0.03f, p::kWhite, 3, 6),
                  Vec3{0.25f * std::cos(a), 0.25f * std::sin(a), -0.05f});
    }
    b.Glow(mesh, "Studs", studs, Color::Hex(0xfff2b0).Scaled(0.8f));
    return Finish(b, 0.0f);
}

eng::Model FuelCan() {
    ModelBuilder b;
    const int root = b.Node("FuelCan");
    const int mesh = b.Node("Mesh", root);
    Mesh can;
    can.Add(kit::RoundedBox({0.26f, 0.32f, 0.13f}, 0.035f, p::kWarn, 1));
    // Pressed ribs on the faces, a handle and a spout on top.
    for (float x : {-0.06f, 0.06f})
        can.Add(kit::RoundedBox({0.04f, 0.24f, 0.14f}, 0.015f, p::kWarn.Scaled(0.85f), 1),
                Vec3{x, -0.01f, 0});
    can.Add(kit::RoundedBox({0.16f, 0.04f, 0.05f}, 0.015f, col::kRubber, 1), Vec3{-0.03f, 0.19f, 0});
    for (float x : {-0.09f, 0.03f})
        can.Add(kit::RoundedBox({0.03f, 0.05f, 0.04f}, 0.01f, col::kRubber, 1), Vec3{x, 0.17f, 0});
    can.Add(kit::Cylinder(0.03f, 0.07f, p::kHazard, 10), Vec3{0.08f, 0.19f, 0}, eng::EulerDegrees(0, 0, -30));
    can.Add(kit::Cylinder(0.036f, 0.02f, col::kChrome, 10), Vec3{0.097f, 0.222f, 0},
            eng::EulerDegrees(0, 0, -30));
    // A white badge with a yellow drop on both faces.
    for (float side : {-1.0f, 1.0f}) {
        can.Add(items::Decal(items::Polygon(16, 0.075f), 0.01f, p::kWhite, {0, -0.01f, side * 0.07f},
                             {0, 0, side}));
        can.Add(items::Decal(Drop(0.05f), 0.014f, p::kPay, {0, -0.005f, side * 0.076f}, {0, 0, side}));
    }
    b.Attach(mesh, can);
    return Finish(b, 0.12f);
}

eng::Model DiveCrate() {
    ModelBuilder b;
    const int root = b.Node("DiveCrate");
    const int mesh = b.Node("Mesh", root);
    const float s = 0.42f;
    const Color wood = Color::Hex(0xd9843a), plank = Color::Hex(0xffbe6a);
    Mesh crate;
    crate.Add(kit::RoundedBox({s, s, s}, 0.03f, wood, 1));
    // Planks across each face: a frame and a diagonal brace.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n{0.0f};
            n[axis] = side;
            const eng::Quat face = items::FromTo({0, 0, 1}, n);
            Mesh f;
            for (float e : {-1.0f, 1.0f}) {
                f.Add(kit::Box({s * 0.98f, 0.06f, 0.02f}, plank), Vec3{0, e * (s * 0.5f - 0.03f), 0});
                f.Add(kit::Box({0.06f, s * 0.98f, 0.02f}, plank), Vec3{e * (s * 0.5f - 0.03f), 0, 0});
            }
            f.Add(kit::Box({s * 1.2f, 0.055f, 0.018f}, plank), Vec3{0.0f}, eng::EulerDegrees(0, 0, 45));
            crate.Add(f, n * (s * 0.5f + 0.008f), face);
        }
    // Steel corners.
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f})
                crate.Add(kit::Box({0.09f, 0.09f, 0.09f}, p::kMetal), Vec3{x, y, z} * (s * 0.5f - 0.025f));
    // The crate's body under "Mesh", so that its knock ("Hit": squashed, jolted away and
    // rocking) and the dive's shrinking of "Mesh" play together.
    b.Attach(b.Node("Body", mesh), crate);
    eng::AnimationClip hit;
    hit.name = "Hit";
    const float times[] = {0.0f, 0.06f, 0.16f, 0.3f, 0.45f};
    eng::ClipChannel scale{"Body", eng::ChannelPath::Scale, eng::Interpolation::Linear, {}, {}};
    eng::ClipChannel turn{"Body", eng::ChannelPath::Rotation, eng::Interpolation::Linear, {}, {}};
    eng::ClipChannel move{"Body", eng::ChannelPath::Translation, eng::Interpolation::Linear, {}, {}};
    const Vec3 scales[] = {
        {1, 1, 1}, {1.25f, 0.75f, 1.25f}, {0.9f, 1.15f, 0.9f}, {1.05f, 0.95f, 1.05f}, {1, 1, 1}};
    const float rolls[] = {0.0f, 14.0f, -9.0f, 4.0f, 0.0f};
    const float pushes[] = {0.0f, 0.04f, 0.12f, 0.16f, 0.18f};
    for (int i = 0; i < 5; ++i) {
        scale.times.push_back(times[i]);
        scale.values.push_back(eng::Vec4{scales[i], 0.0f});
        turn.times.push_back(times[i]);
        turn.values.push_back(eng::Vec4FromQuat(eng::EulerDegrees(rolls[i] * 0.5f, 0, rolls[i])));
        move.times.push_back(times[i]);
        move.values.push_back(eng::Vec4{0.0f, 0.0f, pushes[i], 0.0f});
    }
    hit.channels = {scale, turn, move};
    b.Clip(hit);
    return Finish(b, 0.06f);
}

eng::Model DiveMine() {
    ModelBuilder b;
    const int root = b.Node("DiveMine");
    const int mesh = b.Node("Mesh", root);
    const float r = 0.16f;
    Mesh mine;
    mine.Add(kit::Sphere(r, Color::Hex(0x3a3f56), 7, 12));
    mine.Add(kit::Cylinder(r * 1.03f, 0.05f, p::kHazard, 16));
    // Spikes all round: a ring at the equator and two tilted rings, each a cone with a tip.
    const Vec3 dirs[] = {{1, 0, 0},  {-1, 0, 0},  {0, 1, 0},   {0, -1, 0},  {0, 0, 1},
                         {0, 0, -1}, {1, 1, 1},   {-1, 1, 1},  {1, -1, 1},  {-1, -1, 1},
                         {1, 1, -1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}};
    for (Vec3 d : dirs) {
        d = eng::Normalized(d);
        const eng::Quat turn = items::FromTo({0, 1, 0}, d);
        mine.Add(kit::Cone(0.045f, 0.11f, p::kMetal, 6), d * (r * 0.92f), turn);
        mine.Add(kit::Sphere(0.018f, col::kChrome, 2, 4), d * (r * 0.92f + 0.1f));
    }
    b.Attach(mesh, mine);
    // A red light on its crown that the scene may blink.
    b.Glow(mesh, "Light", Mesh{}.Add(kit::Sphere(0.04f, p::kWarn, 4, 8), Vec3{0, r + 0.02f, -0.07f}),
           Color::Hex(0xff3040));

    // The warning: a red sign with a white "!" hanging above the mine, facing the diver. It stays
    // when the mine has gone off.
    const int warning = b.Node("Warning", root, Vec3{0, 0.42f, 0});
    Mesh sign;
    sign.Add(kit::Extrude(items::Polygon(3, 0.13f, -0.5f * kPi), 0.04f, p::kWarn));
    sign.Add(kit::Extrude(items::Polygon(3, 0.17f, -0.5f * kPi), 0.03f, p::kWhite), Vec3{0, 0, 0.01f});
    Mesh bang;
    bang.Add(kit::RoundedBox({0.035f, 0.07f, 0.012f}, 0.008f, p::kWhite, 1), Vec3{0, 0.01f, -0.024f});
    bang.Add(kit::RoundedBox({0.035f, 0.03f, 0.012f}, 0.008f, p::kWhite, 1), Vec3{0, -0.06f, -0.024f});
    bang.Add(kit::RoundedBox({0.035f, 0.07f, 0.012f}, 0.008f, p::kWhite, 1), Vec3{0, 0.01f, 0.024f});
    bang.Add(kit::RoundedBox({0.035f, 0.03f, 0.012f}, 0.008f, p::kWhite, 1), Vec3{0, -0.06f, 0.024f});
    sign.Add(bang);
    b.Glow(warning, "Sign", sign, Color::Hex(0xff2030).Scaled(0.3f));
    // A thin red stalk joins the sign to the mine so it reads as belonging to it.
    b.Glow(warning, "Stalk", Mesh{}.Add(kit::Cylinder(0.008f, 0.12f, p::kWarn, 6), Vec3{0, -0.16f, 0}),
           Color::Hex(0xff3040).Scaled(0.5f));
    return Finish(b, 0.0f);
}

namespace {

// An inflatable gate in the sky across the whole course: two tall pillars and a banner over
// them, the diver passing through. `banner` paints the banner in the xy plane (facing -z).
eng::Model Gate(const char* name, Color pillar, Color cap, Mesh banner) {
    ModelBuilder b;
    const int root = b.Node(name);
    const int mesh = b.Node("Mesh", root);
    constexpr float kHalfWidth = 0.9f, kBottom = -0.8f, kTop = 1.05f;
    Mesh gate;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kHalfWidth;
        std::vector<Vec2> post{{0.0f, kBottom - 0.08f}, {0.07f, kBottom - 0.06f},
                               {0.1f, kBottom},         {0.1f, kTop},
                               {0.07f, kTop + 0.05f},   {0.0f, kTop + 0.07f}};
        gate.Add(kit::Lathe(post, 12, pillar, true), Vec3{x, 0, 0});
        for (float y = kBottom + 0.2f; y < kTop; y += 0.35f)
            gate.Add(kit::Cylinder(0.106f, 0.06f, cap, 12), Vec3{x, y, 0});
        // A pennant on each top.
        gate.Add(kit::Cylinder(0.012f, 0.3f, col::kChrome, 6), Vec3{x, kTop + 0.2f, 0});
        gate.Add(kit::Extrude(std::vector<Vec2>{{0, 0}, {side * 0.2f, -0.05f}, {0, -0.11f}}, 0.012f, cap),
                 Vec3{x, kTop + 0.35f, 0});
    }
    gate.Add(banner, Vec3{0, kTop - 0.14f, -0.02f});
    b.Attach(mesh, gate);
    // Glowing bulbs under the banner, so the gate shows against any sky.
    Mesh bulbs;
    for (int i = 0; i < 9; ++i)
        bulbs.Add(kit::Sphere(0.025f, p::kWhite, 3, 6),
                  Vec3{-0.72f + 0.18f * static_cast<float>(i), kTop - 0.33f, -0.03f});
    b.Glow(mesh, "Bulbs", bulbs, Color::Hex(0xfff0b0).Scaled(0.8f));
    return Finish(b, 0.0f);
}

Mesh Checks(float width, float height, int columns, int rows, Color a, Color c) {
    Mesh m;
    const float w = width / static_cast<float>(columns), h = height / static_cast<float>(rows);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            m.Add(kit::Box({w, h, 0.05f}, (i + j) % 2 == 0 ? a : c),
                  Vec3{-width * 0.5f + w * (static_cast<float>(i) + 0.5f),
                       -height * 0.5f + h * (static_cast<float>(j) + 0.5f), 0});
    return m;
}

} // namespace

eng::Model FinishLine() {
    Mesh banner;
    banner.Add(kit::RoundedBox({1.86f, 0.36f, 0.06f}, 0.03f, p::kInk, 1));
    banner.Add(Checks(1.78f, 0.28f, 16, 3, p::kWhite, p::kInk.Mix(p::kSteel, 0.3f)), Vec3{0, 0, -0.01f});
    return Gate("FinishLine", p::kPay, p::kWarn, banner);
}

eng::Model StartLine() {
    Mesh banner;
    banner.Add(kit::RoundedBox({1.86f, 0.36f, 0.06f}, 0.03f, p::kWhite, 1));
    banner.Add(kit::Box({1.78f, 0.28f, 0.05f}, p::kGo), Vec3{0, 0, -0.01f});
    for (int i = 0; i < 5; ++i)
        banner.Add(kit::Extrude(Chevron(0.08f, 0.09f, 0.05f), 0.06f, p::kWhite),
                   Vec3{-0.6f + 0.3f * static_cast<float>(i), 0, -0.02f}, eng::EulerDegrees(0, 0, 180));
    return Gate("StartLine", p::kGo, p::kNavigate, banner);
}

eng::Model Rocket() {
    // Worn on the back (origin on the wearer's back, the rocket behind it along -z), nose up,
    // nozzle down; "Flame" hangs from the nozzle and is shown while the rocket burns.
    ModelBuilder b;
    const int root = b.Node("Rocket");
    const float z = -0.13f;
    Mesh body;
    body.Add(kit::RoundedBox({0.22f, 0.26f, 0.05f}, 0.02f, col::kRubber, 1), Vec3{0, -0.02f, -0.03f});
    const std::vector<Vec2> hull{{0.0f, -0.2f},   {0.07f, -0.19f}, {0.085f, -0.12f}, {0.085f, 0.1f},
                                 {0.065f, 0.18f}, {0.03f, 0.23f},  {0.0f, 0.25f}};
    body.Add(kit::Lathe(hull, 14, p::kWhite, true), Vec3{0, 0, z});
    body.Add(kit::Cylinder(0.088f, 0.04f, p::kWarn, 14), Vec3{0, 0.1f, z});
    body.Add(kit::Sphere(0.035f, p::kXp, 4, 8), Vec3{0, 0.05f, z - 0.075f}); // a porthole
    for (int i = 0; i < 3; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 3.0f + 0.5f * kPi;
        const Vec3 out{std::cos(a), 0, -std::sin(a)};
        Mesh fin = kit::Extrude(std::vector<Vec2>{{0, 0.06f}, {0.09f, -0.1f}, {0.09f, -0.16f}, {0, -0.1f}},
                                0.018f, p::kWarn);
        fin.Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(0, -a * 180.0f / kPi, 0), Vec3{1.0f}));
        body.Add(fin, Vec3{0, -0.1f, z} + out * 0.07f);
    }
    body.Add(
        kit::Lathe(std::vector<Vec2>{{0.045f, -0.06f}, {0.06f, -0.02f}, {0.04f, 0.0f}}, 12, p::kSteel, true),
        Vec3{0, -0.2f, z});
    b.Attach(root, body);
    const int flame = b.Node("Flame", root, Vec3{0, -0.26f, z});
    Mesh fire;
    fire.Add(kit::Lathe(std::vector<Vec2>{{0.0f, -0.34f}, {0.05f, -0.16f}, {0.06f, -0.04f}, {0.0f, 0.01f}},
                        10, col::kFlameRed, true));
    b.Glow(flame, "Outer", fire, Color::Hex(0xff6a20));
    Mesh core =
        kit::Lathe(std::vector<Vec2>{{0.0f, -0.2f}, {0.032f, -0.08f}, {0.035f, -0.02f}, {0.0f, 0.02f}}, 8,
                   col::kFlameYellow, true);
    core.Transform(eng::Compose(Vec3{0, 0, -0.0f}, eng::Quat{1, 0, 0, 0}, Vec3{1.0f}));
    b.Glow(flame, "Core", core, Color::Hex(0xffe060));
    return Finish(b, 0.1f);
}

} // namespace skydive
