// The power-up equipment worn or ridden by the runner: the magnet helmet (on Attach.Head: the
// origin is the top of the head), the jetpack (on Attach.Back), the llama rocket the runner rides
// (the rider's feet at the origin, nose on +z) and the shield bubble round the runner (feet at
// the origin).

#include "recipes.h"

#include <cmath>

namespace items {

namespace {

namespace p = kit::palette;
using kit::ModelBuilder;

const Color kLlamaWool = Color::Hex(0xfff3e0);
const Color kFringe[] = {Color::Hex(0xff4fa8), Color::Hex(0xffd23a), Color::Hex(0x3fe0ff),
                         Color::Hex(0x5fd038), Color::Hex(0xa958f0)};

eng::Model Helmet() {
    ModelBuilder b;
    const int root = b.Node("Helmet");
    Mesh m;
    // A round shell over the top and back of the head (the head's centre is 0.28 below), open
    // at the face.
    std::vector<Vec2> shell;
    for (int k = 0; k <= 6; ++k) {
        const float a = -0.35f + (eng::kPi * 0.5f + 0.35f) * static_cast<float>(k) / 6.0f;
        shell.push_back({0.3f * std::cos(a), 0.3f * std::sin(a)});
    }
    shell.back().x = 0.0f;
    Mesh dome = kit::Lathe(shell, 14, p::kNavigate, true);
    m.Add(dome, Vec3{0, -0.2f, -0.03f}, eng::EulerDegrees(-30, 0, 0), Vec3{1.0f, 1.0f, 0.97f});
    // A white stripe over the crown and a peak over the eyes.
    m.Add(kit::RoundedBox({0.09f, 0.05f, 0.5f}, 0.02f, p::kWhite, 1), Vec3{0, 0.02f, -0.04f},
          eng::EulerDegrees(-10, 0, 0));
    m.Add(kit::RoundedBox({0.44f, 0.035f, 0.14f}, 0.015f, Color::Hex(0x1f5ab0), 1), Vec3{0, -0.1f, 0.27f},
          eng::EulerDegrees(-8, 0, 0));
    // Ear cups.
    for (int side : {-1, 1})
        m.Add(kit::Cylinder(0.08f, 0.05f, Color::Hex(0x1f5ab0), 12), Vec3{side * 0.27f, -0.3f, 0.0f},
              eng::EulerDegrees(0, 0, 90));
    // The magnet on top.
    m.Add(MagnetMesh(), Vec3{0, 0.2f, -0.02f}, kNoTurn, Vec3{0.7f});
    b.Attach(root, m);
    return Finish(b, 0.15f);
}

eng::Model Jetpack() {
    ModelBuilder b;
    const int root = b.Node("Jetpack");
    b.Attach(root, JetpackMesh());
    for (int side : {-1, 1}) {
        const int flame = b.Node(side < 0 ? "Flame.L" : "Flame.R", root, Vec3{side * 0.1f, -0.36f, -0.16f},
                                 eng::EulerDegrees(90, 0, 0));
        b.Extras(flame, R"({"active": false})");
    }
    return Finish(b, 0.15f);
}

eng::Model LlamaRocket() {
    ModelBuilder b;
    const int root = b.Node("LlamaRocket");
    b.Attach(root, LlamaRocketMesh());
    const int flame = b.Node("Flame", root, Vec3{0, -0.32f, -1.2f}, eng::EulerDegrees(0, 180, 0));
    b.Extras(flame, R"({"active": false})");
    b.Node("Seat", root, Vec3{0, 0.0f, -0.1f});
    return Finish(b, 0.3f);
}

eng::Model ShieldBubble() {
    ModelBuilder b;
    const int root = b.Node("Shield");
    // The skin: one smooth sphere round the runner, meant to be drawn see-through.
    const int skin = b.Node("Bubble", root);
    b.Attach(skin, Mesh{}.Add(kit::Sphere(0.95f, Color::Hex(0x9fe8ff), 10, 18), Vec3{0, 0.8f, 0}));
    b.Emit(skin, Color::Hex(0x9fe8ff).Scaled(0.25f));
    b.SeeThrough(skin, 0.22f);
    // The ribs: rings of hexagon-ish bands that show the bubble's edge.
    const int ribs = b.Node("Ribs", root);
    Mesh r;
    for (int k = 0; k < 3; ++k) {
        std::vector<Vec3> ring;
        for (int i = 0; i <= 18; ++i) {
            const float a = 2.0f * eng::kPi * i / 18.0f;
            ring.push_back(eng::EulerDegrees(0, 60.0f * k, 0) *
                           Vec3{0.97f * std::cos(a), 0.97f * std::sin(a), 0});
        }
        for (Vec3& q : ring)
            q += Vec3{0, 0.8f, 0};
        r.Add(kit::Tube(ring, 0.022f, p::kGlow, 5, false));
    }
    for (float h : {-0.5f, 0.0f, 0.5f}) {
        std::vector<Vec3> ring;
        const float rr = std::sqrt(0.97f * 0.97f - h * h);
        for (int i = 0; i <= 18; ++i) {
            const float a = 2.0f * eng::kPi * i / 18.0f;
            ring.push_back(Vec3{rr * std::cos(a), 0.8f + h, rr * std::sin(a)});
        }
        r.Add(kit::Tube(ring, 0.02f, p::kXp, 5, false));
    }
    b.Attach(ribs, r);
    // No occlusion: the bubble glows evenly.
    return Finish(b, 0.0f);
}

} // namespace

Mesh MagnetMesh() {
    Mesh m;
    std::vector<Vec3> arc;
    for (int k = 0; k <= 8; ++k) {
        const float a = eng::kPi * static_cast<float>(k) / 8.0f;
        arc.push_back({0.13f * std::cos(a), 0.13f * std::sin(a), 0});
    }
    arc.insert(arc.begin(), Vec3{0.13f, -0.08f, 0});
    arc.push_back({-0.13f, -0.08f, 0});
    m.Add(kit::Tube(arc, 0.055f, p::kWarn, 10, false));
    for (int side : {-1, 1})
        m.Add(kit::Cylinder(0.056f, 0.08f, col::kChrome, 10), Vec3{side * 0.13f, -0.12f, 0});
    return m;
}

Mesh JetpackMesh() {
    Mesh m;
    m.Add(kit::RoundedBox({0.3f, 0.36f, 0.06f}, 0.025f, col::kRubber, 1),
          Vec3{0, -0.06f, -0.04f}); // back plate
    for (int side : {-1, 1}) {
        const float x = side * 0.1f;
        std::vector<Vec2> tank{{0, -0.2f},     {0.07f, -0.18f}, {0.085f, -0.12f}, {0.085f, 0.1f},
                               {0.07f, 0.16f}, {0.03f, 0.19f},  {0, 0.19f}};
        m.Add(kit::Lathe(tank, 12, p::kWarn, true), Vec3{x, -0.05f, -0.16f});
        m.Add(kit::Cylinder(0.088f, 0.035f, col::kChrome, 12), Vec3{x, 0.0f, -0.16f});
        m.Add(kit::Cylinder(0.088f, 0.035f, col::kChrome, 12), Vec3{x, -0.16f, -0.16f});
        // Nozzles with a hot rim.
        m.Add(kit::Lathe(std::vector<Vec2>{{0.05f, -0.12f}, {0.035f, -0.04f}, {0.03f, 0.0f}}, 10, p::kSteel,
                         true),
              Vec3{x, -0.24f, -0.16f});
        m.Add(kit::Cylinder(0.052f, 0.015f, col::kFlameYellow, 10), Vec3{x, -0.36f, -0.16f});
        // Little fins.
        m.Add(kit::RoundedBox({0.015f, 0.12f, 0.08f}, 0.005f, p::kHazard, 1),
              Vec3{side * 0.2f, -0.16f, -0.16f});
    }
    m.Add(kit::Sphere(0.03f, p::kGo, 3, 6), Vec3{0, 0.12f, -0.08f}); // the ready light
    return m;
}

Mesh LlamaRocketMesh(bool coarse) {
    Mesh m;
    const int round = coarse ? 8 : 14; // sides of the turned parts
    // The rocket body along z under the rider, banded in the colours of a party piñata.
    const float bodyY = -0.34f;
    std::vector<Vec2> body{{0.0f, -1.05f}, {0.2f, -1.05f}, {0.26f, -0.9f}, {0.3f, -0.5f},
                           {0.3f, 0.4f},   {0.26f, 0.75f}, {0.12f, 1.0f},  {0.0f, 1.06f}};
    m.Add(LatheZ(body, round, kLlamaWool, true), Vec3{0, bodyY, 0});
    for (int k = 0; k < 5; ++k)
        m.Add(RodZ(0.315f, 0.315f, 0.09f, kFringe[k], round), Vec3{0, bodyY, -0.75f + 0.28f * k});
    // Fins and the nozzle.
    for (int k = 0; k < 4; ++k) {
        const float a = 45.0f + 90.0f * k;
        const std::vector<Vec2> fin{{0, 0}, {0.3f, -0.15f}, {0.3f, -0.35f}, {0.0f, -0.3f}};
        Mesh f = kit::Extrude(fin, 0.04f, kFringe[k % 5]);
        m.Add(f, Vec3{0, bodyY, -0.72f} + eng::EulerDegrees(0, 0, a) * Vec3{0.22f, 0, 0},
              eng::EulerDegrees(0, 0, a) * eng::EulerDegrees(0, -90, 0));
    }
    m.Add(LatheZ({{0.0f, 0.0f}, {0.16f, 0.0f}, {0.2f, -0.18f}, {0.0f, -0.18f}}, round, p::kSteel, true),
          Vec3{0, bodyY, -1.02f});
    m.Add(kit::Cylinder(0.15f, 0.02f, col::kFlameYellow, round), Vec3{0, bodyY, -1.2f},
          eng::EulerDegrees(90, 0, 0));
    // The llama: a long neck rising from the nose, a woolly head, ears, eyes and a snout.
    const Vec3 neck[] = {{0, bodyY + 0.1f, 0.6f}, {0, bodyY + 0.45f, 0.78f}, {0, bodyY + 0.8f, 0.86f}};
    m.Add(kit::Tube(neck, 0.12f, kLlamaWool, coarse ? 6 : 10, false));
    for (int k = 0; k < 3; ++k)
        m.Add(kit::Cylinder(0.13f, 0.05f, kFringe[(k + 2) % 5], coarse ? 6 : 10),
              neck[1] + Vec3{0, -0.12f + 0.12f * k, 0.02f * k}, eng::EulerDegrees(-20, 0, 0));
    const Vec3 head{0, bodyY + 0.92f, 0.92f};
    m.Add(Ellipsoid({0.15f, 0.14f, 0.18f}, kLlamaWool, coarse ? 4 : 6, coarse ? 8 : 10), head);
    m.Add(Ellipsoid({0.1f, 0.08f, 0.12f}, Color::Hex(0xf0dcc0), coarse ? 3 : 5, 8),
          head + Vec3{0, -0.05f, 0.15f}); // snout
    m.Add(kit::Sphere(0.025f, p::kInk, 3, 6), head + Vec3{0, -0.02f, 0.27f});
    for (int side : {-1, 1}) {
        m.Add(kit::Sphere(0.04f, p::kWhite, 4, 8), head + Vec3{side * 0.1f, 0.04f, 0.12f});
        m.Add(kit::Sphere(0.024f, p::kInk, 3, 6), head + Vec3{side * 0.11f, 0.045f, 0.15f});
        m.Add(Ellipsoid({0.035f, 0.1f, 0.03f}, kLlamaWool, 4, 6), head + Vec3{side * 0.08f, 0.18f, -0.04f},
              eng::EulerDegrees(0, 0, side * -12.0f));
        m.Add(Ellipsoid({0.02f, 0.06f, 0.02f}, col::kPink, 3, 6), head + Vec3{side * 0.08f, 0.18f, -0.015f},
              eng::EulerDegrees(0, 0, side * -12.0f));
    }
    // A saddle for the rider and a tassel tail.
    m.Add(kit::RoundedBox({0.36f, 0.08f, 0.5f}, 0.03f, p::kWarn, 1), Vec3{0, bodyY + 0.3f, -0.1f});
    for (int k = 0; k < (coarse ? 0 : 3); ++k)
        m.Add(Ellipsoid({0.03f, 0.03f, 0.12f}, kFringe[k], 3, 6),
              Vec3{-0.04f + 0.04f * k, bodyY + 0.22f, -1.06f}, eng::EulerDegrees(-30, 0, 0));
    return m;
}

std::vector<ItemRecipe> GearRecipes() {
    return {
        {"equipment", "helmet", "equipment/helmet.glb", Helmet},
        {"equipment", "jetpack", "equipment/jetpack.glb", Jetpack},
        {"equipment", "llamaRocket", "equipment/llama_rocket.glb", LlamaRocket},
        {"equipment", "shield", "equipment/shield.glb", ShieldBubble},
    };
}

} // namespace items
