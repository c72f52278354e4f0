// What lies below the dive: the island the diver falls towards, and the three patches of
// ground a failed dive ends on, each seen from straight above with the landing spot in its
// middle ("CharacterAnchor", on the ground at the origin).

#include "models/items/recipes.h"
#include "models/tiles/props.h"
#include "models/tiles/theme.h"
#include "skydive.h"

#include <cmath>

namespace skydive {

namespace {

namespace p = kit::palette;
using kit::Color;
using kit::Mesh;
using kit::ModelBuilder;
using kit::Vec2;
using kit::Vec3;
using tiles::Rng;

constexpr float kPi = eng::kPi;

// ---- the island ----

constexpr float kIslandRadius = 30.0f; // units, before the dive grows it

// The land's height at a distance from the island's middle: a low dome with a shore.
float LandHeight(float r) {
    const Vec2 profile[] = {{0.0f, 2.2f},  {8.0f, 1.9f},  {18.0f, 1.2f},
                            {26.0f, 0.7f}, {29.0f, 0.3f}, {30.0f, 0.0f}};
    for (size_t i = 1; i < std::size(profile); ++i)
        if (r <= profile[i].x) {
            const float t = (r - profile[i - 1].x) / (profile[i].x - profile[i - 1].x);
            return profile[i - 1].y + (profile[i].y - profile[i - 1].y) * t;
        }
    return 0.0f;
}

Vec3 OnLand(float x, float z, float lift = 0.0f) {
    return {x, LandHeight(std::sqrt(x * x + z * z)) + lift, z};
}

Mesh Disc(float radius, float y, Color color, int sides) {
    const Vec2 profile[] = {{0.0f, y}, {radius, y}};
    Mesh m = kit::Lathe(profile, sides, color, false);
    return m;
}

Mesh House(Rng& r) {
    static const Color kWalls[] = {p::kWhite, p::kPavement, Color::Hex(0xf6d9a8), Color::Hex(0xcfe0f0)};
    static const Color kRoofs[] = {p::kRoof, Color::Hex(0x3f6fd0), p::kLilac, Color::Hex(0x2f9a6a)};
    const float w = r.Range(0.9f, 1.4f), d = r.Range(0.9f, 1.2f), h = r.Range(0.6f, 0.9f);
    Mesh m;
    m.Add(kit::Box({w, h, d}, kWalls[r.Pick(4)]), Vec3{0, h * 0.5f, 0});
    const std::vector<Vec2> gable{{-w * 0.58f, 0.0f}, {w * 0.58f, 0.0f}, {0.0f, 0.5f}};
    m.Add(kit::Extrude(gable, d * 1.1f, kRoofs[r.Pick(4)]), Vec3{0, h, 0});
    return m;
}

} // namespace

eng::Model Island() {
    Rng r(7);
    Mesh m;
    // The sea round it, paler over the shallows, and a sandy shore.
    m.Add(Disc(80.0f, -0.3f, Color::Hex(0x2f8fd8), 40));
    m.Add(Disc(38.0f, -0.25f, p::kWater, 40));
    m.Add(Disc(33.0f, -0.2f, Color::Hex(0x8fdcf0), 40));
    m.Add(Disc(kIslandRadius + 1.0f, -0.05f, Color::Hex(0xf3dca0), 40));
    // The land: a faceted dome of grass.
    std::vector<Vec2> dome;
    for (float rr : {29.5f, 27.0f, 22.0f, 16.0f, 9.0f, 0.0f})
        dome.push_back({rr, LandHeight(rr) + 0.05f});
    m.Add(tiles::Faceted(kit::Lathe(dome, 32, p::kGrass, false)));

    // A patchwork of fields round the town, each laid flat on the dome.
    static const Color kFields[] = {Color::Hex(0xf2c94a), Color::Hex(0x9fd65a), Color::Hex(0x4f9a3a),
                                    Color::Hex(0xc89a5a), Color::Hex(0xe8e07a), Color::Hex(0x7ac04a)};
    for (int ring = 0; ring < 2; ++ring) {
        const int count = ring == 0 ? 10 : 16;
        const float radius = ring == 0 ? 13.0f : 21.0f;
        for (int i = 0; i < count; ++i) {
            const float a =
                2.0f * kPi * (static_cast<float>(i) + r.Range(-0.2f, 0.2f)) / static_cast<float>(count);
            if (std::cos(a - 0.6f) > 0.75f && ring == 1)
                continue; // the woods
            const float x = radius * std::cos(a), z = radius * std::sin(a);
            const float w = r.Range(3.5f, 5.5f), d = r.Range(2.5f, 4.0f);
            Mesh field = kit::Box({w, 0.1f, d}, kFields[r.Pick(6)]);
            // Furrows on some.
            if (r.Next() < 0.5f)
                for (float f = -w * 0.4f; f <= w * 0.4f; f += 0.7f)
                    field.Add(kit::Box({0.15f, 0.12f, d * 0.92f}, kFields[r.Pick(6)].Scaled(0.85f)),
                              Vec3{f, 0.01f, 0});
            m.Add(field, OnLand(x, z, 0.02f), eng::EulerDegrees(0, -a * 180.0f / kPi + r.Range(-10, 10), 0));
        }
    }

    // The town: a square in the middle, houses round it, a church tower, roads out to the shore.
    const Vec3 centre = OnLand(0, 0);
    m.Add(kit::Cylinder(3.0f, 0.1f, p::kPavement, 16), centre + Vec3{0, 0.05f, 0});
    m.Add(kit::Cylinder(0.8f, 0.2f, p::kWater, 10), centre + Vec3{0, 0.1f, 0});
    for (int i = 0; i < 6; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f + 0.3f;
        // Roads follow the dome in three pieces.
        for (int k = 0; k < 3; ++k) {
            const float rr = 4.0f + 8.0f * static_cast<float>(k) + 4.0f;
            const Vec3 at = OnLand(std::cos(a) * rr, std::sin(a) * rr, 0.06f);
            const float drop = (LandHeight(rr - 4.0f) - LandHeight(rr + 4.0f)) / 8.0f;
            m.Add(kit::Box({0.9f, 0.08f, 8.1f}, p::kAsphalt), at,
                  eng::EulerDegrees(0, 90.0f - a * 180.0f / kPi, 0) *
                      eng::EulerDegrees(-std::atan(drop) * 57.3f, 0, 0));
        }
    }
    for (int i = 0; i < 30; ++i) {
        const float a = r.Range(0.0f, 2.0f * kPi), rr = r.Range(3.8f, 8.5f);
        m.Add(House(r), OnLand(rr * std::cos(a), rr * std::sin(a)), eng::EulerDegrees(0, -a * 57.3f, 0));
    }
    Mesh tower;
    tower.Add(kit::Box({1.0f, 2.4f, 1.0f}, p::kWhite), Vec3{0, 1.2f, 0});
    tower.Add(kit::Cone(0.85f, 1.4f, p::kRoof, 4), Vec3{0, 2.4f, 0}, eng::EulerDegrees(0, 45, 0));
    m.Add(tower, OnLand(2.4f, -1.8f));

    // Woods on one side, trees dotted along the field edges, a lighthouse on the point.
    for (int i = 0; i < 70; ++i) {
        const float a = 0.6f + r.Range(-0.7f, 0.7f), rr = r.Range(15.0f, 27.0f);
        const Vec3 at = OnLand(rr * std::cos(a), rr * std::sin(a));
        if (i % 3 == 0)
            m.Add(kit::Cone(0.8f, 2.2f, p::kPine, 5), at);
        else
            m.Add(tiles::Blob(r.Range(0.7f, 1.1f), r.Next() < 0.2f ? p::kAutumn : p::kLeaf,
                              static_cast<uint32_t>(i), 0.2f, 3, 5),
                  at + Vec3{0, 0.7f, 0});
    }
    for (int i = 0; i < 40; ++i) {
        const float a = r.Range(0.0f, 2.0f * kPi), rr = r.Range(9.5f, 25.0f);
        m.Add(tiles::Blob(r.Range(0.5f, 0.8f), r.Next() < 0.3f ? p::kBlossom : p::kLeaf,
                          static_cast<uint32_t>(i + 100), 0.2f, 3, 5),
              OnLand(rr * std::cos(a), rr * std::sin(a), 0.5f));
    }
    Mesh light;
    light.Add(kit::Cylinder(0.6f, 3.0f, p::kWhite, 8), Vec3{0, 1.5f, 0});
    light.Add(kit::Cylinder(0.62f, 0.5f, p::kWarn, 8), Vec3{0, 2.0f, 0});
    light.Add(kit::Cone(0.7f, 0.8f, p::kWarn, 8), Vec3{0, 3.0f, 0});
    m.Add(light, Vec3{-27.0f, 0.2f, -9.0f});
    // Boats.
    for (int i = 0; i < 4; ++i) {
        const float a = 2.0f + 1.3f * static_cast<float>(i);
        Mesh boat = kit::RoundedBox({0.8f, 0.3f, 2.0f}, 0.15f, i % 2 ? p::kWhite : p::kWarn, 1);
        boat.Add(kit::Box({0.5f, 0.3f, 0.6f}, p::kWhite), Vec3{0, 0.3f, -0.2f});
        m.Add(boat, Vec3{36.0f * std::cos(a), -0.2f, 36.0f * std::sin(a)},
              eng::EulerDegrees(0, a * 57.3f, 0));
    }

    ModelBuilder b;
    b.Attach(b.Node("Island"), m);
    return items::Finish(b, 0.0f);
}

namespace {

// ---- crash scenes ----

constexpr float kPatch = 11.0f; // half the side of a ground patch, units

// A crater where the diver came down: a dark star of cracks under a ring of dust.
Mesh Impact(Color ground) {
    Mesh m;
    m.Add(kit::Extrude(items::Star(8, 1.2f, 0.55f), 0.02f, ground.Scaled(0.55f)), Vec3{0, 0.012f, 0},
          eng::EulerDegrees(90, 0, 0));
    m.Add(kit::Extrude(items::Polygon(12, 0.55f), 0.02f, ground.Scaled(0.4f)), Vec3{0, 0.02f, 0},
          eng::EulerDegrees(90, 0, 0));
    Rng r(5);
    for (int i = 0; i < 9; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 9.0f;
        m.Add(tiles::Blob(r.Range(0.1f, 0.2f), ground.Scaled(0.75f), static_cast<uint32_t>(i), 0.3f, 2, 5),
              Vec3{1.0f * std::cos(a), 0.05f, 1.0f * std::sin(a)});
    }
    return m;
}

eng::Model CrashScene(const char* name, Mesh ground, Color groundColour) {
    ModelBuilder b;
    const int root = b.Node(name);
    ground.Add(Impact(groundColour));
    b.Attach(root, tiles::Baked(ground, 0.25f));
    b.Node("CharacterAnchor", root, Vec3{0.0f});
    // Where a camera sees the whole patch: straight above, looking down (its -z... its forward
    // is +z turned down onto the ground, with +z of the patch at the top of the picture).
    b.Node("CameraAnchor", root, Vec3{0, 9.0f, 0}, eng::EulerDegrees(90, 0, 0));
    return items::Finish(b, 0.0f);
}

// A street of the run's suburb or woods from above, its road `roadX` to the side of the landing
// spot so that the roadside (front gardens, the woods' edge) is what the diver lands in.
Mesh Street(const tiles::Theme& t, uint32_t seed, float roadX) {
    Mesh m;
    m.Add(tiles::Quad(roadX - kPatch - 8, roadX + kPatch + 8, -kPatch - 4, kPatch + 4, -0.04f, t.field));
    const float length = 2.0f * kPatch + 6.0f;
    const tiles::Frame along{Vec3{roadX, 0, -length * 0.5f}, Vec3{0, 0, 1}, Vec3{1, 0, 0}};
    t.road(m, along, length, tiles::kAll);
    tiles::StripOptions o;
    o.length = length;
    o.variation = static_cast<int>(seed % 3);
    for (float s : {-1.0f, 1.0f})
        tiles::Place(m, t.strip(o, seed + static_cast<uint32_t>(s + 3)),
                     tiles::Frame{Vec3{roadX, 0, -length * 0.5f}, Vec3{0, 0, 1}, Vec3{s, 0, 0}});
    return m;
}

} // namespace

eng::Model CrashSuburbs() {
    return CrashScene("CrashSuburbs", Street(tiles::SuburbTheme(), 41, -5.6f), p::kGrass);
}

eng::Model CrashWoodland() {
    return CrashScene("CrashWoodland", Street(tiles::ForestTheme(), 23, -4.2f), p::kGrass);
}

eng::Model CrashRobotBase() {
    // The yard outside the base's halls: floor plates with glowing seams, a landing pad,
    // containers, tanks and pipe runs.
    Rng r(3);
    Mesh m;
    const Color plate = p::kBaseFloor, seam = Color::Hex(0x4a5270);
    m.Add(tiles::Quad(-kPatch - 4, kPatch + 4, -kPatch - 4, kPatch + 4, -0.02f, seam));
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j)
            m.Add(tiles::Quad(i * 2.0f - 0.95f, i * 2.0f + 0.95f, j * 2.0f - 0.95f, j * 2.0f + 0.95f, 0.0f,
                              (i + j) % 3 == 0 ? plate.Scaled(1.06f) : plate));
    for (float s : {-1.0f, 1.0f}) {
        m.Add(tiles::Quad(s * 3.2f - 0.1f, s * 3.2f + 0.1f, -kPatch - 4, kPatch + 4, 0.01f, p::kGlow));
        m.Add(tiles::Quad(-kPatch - 4, kPatch + 4, s * 6.0f - 0.08f, s * 6.0f + 0.08f, 0.01f, p::kGlow));
    }
    // The landing pad: a hazard-striped ring.
    for (int i = 0; i < 16; ++i) {
        Mesh seg = kit::Box({0.6f, 0.03f, 0.25f}, i % 2 ? p::kHazard : p::kInk);
        const float a = 2.0f * kPi * static_cast<float>(i) / 16.0f;
        m.Add(seg, Vec3{2.0f * std::cos(a), 0.015f, 2.0f * std::sin(a)},
              eng::EulerDegrees(0, -a * 57.3f + 90, 0));
    }
    // Containers and crates along the sides, tanks and pipes beyond.
    static const Color kBoxes[] = {Color::Hex(0xf07a2a), p::kNavigate, p::kHazard, Color::Hex(0x5a7a3a)};
    for (float s : {-1.0f, 1.0f})
        for (float z = -9.0f; z < 10.0f; z += r.Range(3.0f, 4.5f)) {
            const Color c = kBoxes[r.Pick(4)];
            Mesh box = kit::RoundedBox({1.6f, 1.4f, 3.0f}, 0.1f, c, 1);
            for (float rz = -1.2f; rz <= 1.2f; rz += 0.4f)
                box.Add(kit::Box({1.64f, 1.2f, 0.08f}, c.Scaled(0.85f)), Vec3{0, 0, rz});
            m.Add(box, Vec3{s * r.Range(4.6f, 5.2f), 0.7f, z}, eng::EulerDegrees(0, r.Range(-8, 8), 0));
        }
    for (float s : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k) {
            Mesh tank = kit::Cylinder(1.1f, 2.6f, k % 2 ? p::kMetal : p::kHazard, 12);
            tank.Add(kit::Cylinder(0.7f, 0.2f, p::kSteel, 12), Vec3{0, 1.35f, 0});
            tank.Add(kit::Cylinder(0.25f, 0.1f, p::kGlow, 8), Vec3{0, 1.5f, 0});
            m.Add(tank, Vec3{s * 8.5f, 1.3f, -7.0f + 7.0f * static_cast<float>(k)});
        }
    for (float s : {-1.0f, 1.0f}) {
        Mesh pipe = kit::Cylinder(0.22f, 2.0f * kPatch + 8.0f, Color::Hex(0x6a8ab0), 8, false);
        m.Add(pipe, Vec3{s * 6.6f, 0.4f, 0}, eng::EulerDegrees(90, 0, 0));
        m.Add(pipe, Vec3{s * 7.1f, 0.4f, 0}, eng::EulerDegrees(90, 0, 0));
    }
    // A parked little robot at the pad's edge, and crates near the landing.
    Mesh crates;
    for (int i = 0; i < 3; ++i)
        crates.Add(
            kit::RoundedBox({0.7f, 0.7f, 0.7f}, 0.06f, Color::Hex(0xd98a3e), 1),
            Vec3{2.6f + 0.75f * static_cast<float>(i % 2), 0.35f + 0.7f * static_cast<float>(i / 2), -2.6f});
    m.Add(crates);
    ModelBuilder b;
    const int root = b.Node("CrashRobotBase");
    m.Add(Impact(plate));
    b.Attach(root, tiles::Baked(m, 0.25f));
    b.Glow(root, "Lights",
           Mesh{}.Add(tiles::Quad(-0.1f, 0.1f, -kPatch - 4, kPatch + 4, 0.012f, p::kGlow), Vec3{3.2f, 0, 0}),
           Color::Hex(0x3fe0ff).Scaled(0.7f));
    b.Node("CharacterAnchor", root, Vec3{0.0f});
    b.Node("CameraAnchor", root, Vec3{0, 9.0f, 0}, eng::EulerDegrees(90, 0, 0));
    return items::Finish(b, 0.0f);
}

} // namespace skydive
