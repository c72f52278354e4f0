// What lies below the dive: the island the diver falls towards, and the three patches of
// ground a failed dive ends on, each seen from straight above with the landing spot in its
// middle ("CharacterAnchor", on the ground at the origin).

#include "models/items/recipes.h"
#include "models/tiles/build.h"
#include "models/tiles/props.h"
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
            Mesh field = tiles::Quad(-w * 0.5f, w * 0.5f, -d * 0.5f, d * 0.5f, 0.05f, kFields[r.Pick(6)]);
            // Furrows on some.
            if (r.Next() < 0.5f)
                for (float f = -w * 0.4f; f <= w * 0.4f; f += 0.7f)
                    field.Add(tiles::Quad(f - 0.08f, f + 0.08f, -d * 0.46f, d * 0.46f, 0.06f,
                                          kFields[r.Pick(6)].Scaled(0.85f)));
            field.Transform(eng::Compose(
                Vec3{x, 0, z}, eng::EulerDegrees(0, -a * 180.0f / kPi + r.Range(-10, 10), 0), Vec3{1.0f}));
            // Draped over the dome: every corner sits just above the grass under it.
            for (eng::Vertex& v : field.data.vertices)
                v.position.y += OnLand(v.position.x, v.position.z, 0.04f).y;
            m.Add(field);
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
            const Vec3 at = OnLand(std::cos(a) * rr, std::sin(a) * rr, 0.12f);
            const float drop = (LandHeight(rr - 4.0f) - LandHeight(rr + 4.0f)) / 8.0f;
            m.Add(kit::Box({0.9f, 0.08f, 8.1f}, p::kAsphalt), at,
                  eng::EulerDegrees(0, 90.0f - a * 180.0f / kPi, 0) *
                      eng::EulerDegrees(std::atan(drop) * 57.3f, 0, 0));
        }
    }
    // Rows of houses round the square, facing it, and farms out among the fields.
    for (int row = 0; row < 3; ++row) {
        const float rr = 4.2f + 1.9f * static_cast<float>(row);
        const int count = 10 + 5 * row;
        for (int i = 0; i < count; ++i) {
            const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f * static_cast<float>(row)) /
                            static_cast<float>(count);
            if (r.Next() < 0.15f)
                continue;
            m.Add(House(r), OnLand(rr * std::cos(a), rr * std::sin(a)),
                  eng::EulerDegrees(0, 90.0f - a * 57.3f, 0));
        }
    }
    for (int i = 0; i < 10; ++i) {
        const float a = r.Range(0.0f, 2.0f * kPi), rr = r.Range(15.0f, 24.0f);
        m.Add(House(r), OnLand(rr * std::cos(a), rr * std::sin(a)), eng::EulerDegrees(0, r.Range(0, 90), 0));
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
    // A rocky hill to the west with a lake under it, and a river from the lake to the sea.
    const Vec3 hill = OnLand(-17.0f, 4.0f);
    const Vec2 hillProfile[] = {{6.5f, 0.0f}, {5.0f, 1.1f}, {3.0f, 2.6f}, {1.2f, 3.6f}, {0.0f, 3.9f}};
    m.Add(tiles::Faceted(kit::Lathe(hillProfile, 9, p::kGrass.Mix(p::kPine, 0.35f), false)), hill);
    m.Add(tiles::Faceted(
              kit::Lathe(std::vector<Vec2>{{1.6f, 0.0f}, {0.8f, 0.8f}, {0.0f, 1.0f}}, 7, p::kRock, false)),
          hill + Vec3{0, 3.3f, 0});
    for (int i = 0; i < 7; ++i) {
        const float a = r.Range(0.0f, 2.0f * kPi), rr = r.Range(2.5f, 5.5f);
        m.Add(tiles::Blob(r.Range(0.5f, 0.9f), p::kRock, static_cast<uint32_t>(i + 300), 0.25f, 2, 5),
              hill + Vec3{rr * std::cos(a), 3.6f - rr * 0.6f, rr * std::sin(a)});
    }
    const Vec3 lake = OnLand(-11.0f, -6.5f, 0.06f);
    m.Add(Disc(3.2f, 0.0f, Color::Hex(0x8fdcf0), 12), lake);
    m.Add(Disc(2.6f, 0.01f, p::kWater, 12), lake);
    Vec3 bend = lake;
    for (int i = 1; i <= 9; ++i) {
        const float t = static_cast<float>(i) / 9.0f;
        const float x = -11.0f - 19.0f * t * 0.85f, z = -6.5f - 8.0f * t + 2.5f * std::sin(t * 6.0f);
        const Vec3 next = OnLand(x, z, 0.07f);
        const Vec3 d = next - bend;
        const float yaw = std::atan2(d.x, d.z) * 180.0f / kPi;
        m.Add(kit::Box({0.9f, 0.05f, glm::length(d) + 0.4f}, p::kWater), (bend + next) * 0.5f,
              eng::EulerDegrees(0, yaw, 0));
        bend = next;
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
// Where a camera sees the landing and what is round it: high above and a little behind,
// looking down at 65 degrees, +z of the patch at the top of the picture.
const Vec3 kCameraAt{0.0f, 13.0f, -6.0f};
const eng::Quat kCameraTurn = eng::EulerDegrees(65, 0, 0);

// A crater where the diver came down: a dark star of cracks under a ring of dust.
Mesh Impact(Color ground) {
    Mesh m;
    m.Add(kit::Extrude(items::Star(8, 1.0f, 0.5f), 0.02f, ground.Scaled(0.7f)), Vec3{0, 0.012f, 0},
          eng::EulerDegrees(90, 0, 0));
    m.Add(kit::Extrude(items::Polygon(12, 0.5f), 0.02f, ground.Scaled(0.55f)), Vec3{0, 0.02f, 0},
          eng::EulerDegrees(90, 0, 0));
    Rng r(5);
    for (int i = 0; i < 9; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 9.0f;
        m.Add(tiles::Blob(r.Range(0.08f, 0.16f), ground.Scaled(0.8f), static_cast<uint32_t>(i), 0.3f, 2, 5),
              Vec3{0.9f * std::cos(a), 0.05f, 0.9f * std::sin(a)});
    }
    return m;
}

eng::Model CrashScene(const char* name, Mesh ground, Color groundColour) {
    ModelBuilder b;
    const int root = b.Node(name);
    ground.Add(Impact(groundColour));
    b.Attach(root, tiles::Baked(ground, 0.25f));
    b.Node("CharacterAnchor", root, Vec3{0.0f});
    b.Node("CameraAnchor", root, kCameraAt, kCameraTurn);
    return items::Finish(b, 0.0f);
}

// A picket fence from a to b (on the ground), posts and pickets in one run.
Mesh Fence(Vec3 a, Vec3 b, Color paint) {
    Mesh m;
    const Vec3 d = b - a;
    const float length = glm::length(d);
    const float yaw = std::atan2(d.x, d.z) * 180.0f / kPi;
    const eng::Quat turn = eng::EulerDegrees(0, yaw, 0);
    for (float t = 0.0f; t <= length; t += 0.32f)
        m.Add(kit::Box({0.07f, 0.9f, 0.12f}, paint), a + turn * Vec3{0, 0.45f, t});
    for (float y : {0.3f, 0.7f})
        m.Add(kit::Box({0.05f, 0.08f, length}, paint.Scaled(0.92f)),
              a + turn * Vec3{0.05f, y, length * 0.5f});
    return m;
}

// Stripes of mown grass across a lawn.
Mesh Lawn(float x0, float x1, float z0, float z1, Color grass) {
    Mesh m;
    int i = 0;
    for (float z = z0; z < z1; z += 1.0f, ++i)
        m.Add(tiles::Quad(x0, x1, z, std::min(z + 1.0f, z1), 0.0f, i % 2 ? grass : grass.Scaled(1.08f)));
    return m;
}

Mesh Roof(float width, float depth, float height, Color walls, Color tiles) {
    Mesh m;
    m.Add(kit::Box({width, height, depth}, walls), Vec3{0, height * 0.5f, 0});
    const std::vector<Vec2> gable{{-depth * 0.56f, 0.0f}, {depth * 0.56f, 0.0f}, {0.0f, depth * 0.42f}};
    Mesh roof = kit::Extrude(gable, width * 1.04f, tiles);
    m.Add(roof, Vec3{0, height, 0}, eng::EulerDegrees(0, 90, 0));
    // Ridge tiles and a chimney.
    m.Add(kit::Box({width * 1.05f, 0.12f, 0.2f}, tiles.Scaled(0.8f)), Vec3{0, height + depth * 0.42f, 0});
    m.Add(kit::Box({0.5f, 1.2f, 0.5f}, Color::Hex(0xc0654a)),
          Vec3{width * 0.3f, height + depth * 0.35f, depth * 0.15f});
    return m;
}

} // namespace

eng::Model CrashSuburbs() {
    // A back garden: the diver comes down on the lawn between a paddling pool and the flower
    // bed, the house's roof along the top, the street beyond the fence on the left.

    Rng r(9);
    Mesh m;
    m.Add(tiles::Quad(-20, 20, -20, 20, -0.03f, p::kGrass.Scaled(0.95f)));
    m.Add(Lawn(-3.6f, 3.8f, -7.0f, 4.2f, p::kGrass));
    // The street: pavement, kerb and road, with its white line.
    m.Add(tiles::Quad(-5.6f, -3.9f, -20, 20, 0.01f, p::kPavement));
    for (float z = -20.0f; z < 20.0f; z += 1.2f)
        m.Add(tiles::Quad(-5.6f, -3.9f, z, z + 0.04f, 0.012f, p::kPavement.Scaled(0.9f)));
    m.Add(tiles::Quad(-6.0f, -5.6f, -20, 20, 0.02f, p::kWhite));
    m.Add(tiles::Quad(-20.0f, -6.0f, -20, 20, 0.005f, p::kAsphalt));
    for (float z = -19.0f; z < 20.0f; z += 3.0f)
        m.Add(tiles::Quad(-9.3f, -9.0f, z, z + 1.6f, 0.012f, p::kWhite));
    // Fences round the garden and the neighbours' on the right.
    const Color white = p::kWhite, wood = Color::Hex(0xc8925a);
    m.Add(Fence({-3.7f, 0, -7.2f}, {-3.7f, 0, 4.3f}, white));
    m.Add(Fence({-3.7f, 0, -7.2f}, {4.0f, 0, -7.2f}, wood));
    m.Add(Fence({4.0f, 0, -7.2f}, {4.0f, 0, 4.3f}, wood));
    m.Add(Lawn(4.1f, 12.0f, -7.0f, 4.2f, p::kGrass.Mix(p::kLeaf, 0.3f)));
    m.Add(Lawn(-3.6f, 12.0f, -16.0f, -7.3f, p::kGrass.Mix(p::kLeaf, 0.2f)));
    // The house along the top, its neighbour, and the shed.
    m.Add(Roof(8.0f, 5.0f, 2.8f, Color::Hex(0xf3e2c0), p::kRoof), Vec3{0.2f, 0, 7.0f});
    m.Add(kit::Box({3.0f, 0.12f, 1.6f}, Color::Hex(0xd9cdb8)), Vec3{0.0f, 0.06f, 4.0f}); // the patio
    m.Add(Roof(7.0f, 5.0f, 2.6f, Color::Hex(0xc9b6e4), Color::Hex(0x5a6b9a)), Vec3{9.0f, 0, 7.2f});
    m.Add(Roof(6.0f, 5.0f, 2.6f, Color::Hex(0xa9d8c8), Color::Hex(0x8a4a3a)), Vec3{3.0f, 0, -12.0f});
    Mesh shed = Roof(1.8f, 1.6f, 1.6f, Color::Hex(0x7a9a5a), Color::Hex(0x5a4030));
    m.Add(shed, Vec3{2.8f, 0, -5.9f});
    // A paddling pool, stepping stones to it, a flower bed along the left fence, a tree.
    m.Add(kit::Cylinder(1.05f, 0.4f, p::kNavigate, 14), Vec3{2.1f, 0.2f, -2.4f});
    m.Add(kit::Cylinder(0.9f, 0.42f, p::kWater, 14), Vec3{2.1f, 0.21f, -2.4f});
    m.Add(kit::Sphere(0.18f, p::kWarn, 3, 6), Vec3{2.4f, 0.45f, -2.2f}); // a ball in it
    for (int i = 0; i < 6; ++i)
        m.Add(kit::Cylinder(0.24f, 0.06f, p::kRock.Mix(p::kWhite, 0.3f), 7),
              Vec3{-1.2f + 0.15f * std::sin(static_cast<float>(i)), 0.03f,
                   3.3f - 0.9f * static_cast<float>(i)});
    m.Add(kit::Box({0.8f, 0.25f, 9.5f}, Color::Hex(0x8a5a3a)), Vec3{-3.1f, 0.12f, -1.6f});
    for (float z = -6.0f; z < 3.0f; z += 0.55f)
        m.Add(kit::Sphere(r.Range(0.14f, 0.22f),
                          r.Next() < 0.5f ? p::kBlossom : (r.Next() < 0.5f ? p::kWarn : p::kPay), 2, 5),
              Vec3{-3.1f + r.Range(-0.2f, 0.2f), 0.35f, z});
    m.Add(tiles::BroadTree(p::kBlossom, 5, 4.2f), Vec3{-2.2f, 0, -5.6f});
    m.Add(tiles::BroadTree(p::kLeaf, 8, 4.8f), Vec3{6.5f, 0, -3.0f});
    m.Add(tiles::BroadTree(p::kLeaf, 12, 5.0f), Vec3{-8.0f + 0.0f, 0, 9.0f});
    // A washing line and a little table by the patio.
    m.Add(kit::Cylinder(0.05f, 1.8f, p::kSteel, 6), Vec3{3.3f, 0.9f, 1.6f});
    m.Add(kit::Cylinder(0.05f, 1.8f, p::kSteel, 6), Vec3{3.3f, 0.9f, -0.8f});
    m.Add(kit::Box({0.02f, 0.02f, 2.4f}, p::kWhite), Vec3{3.3f, 1.75f, 0.4f});
    for (int i = 0; i < 3; ++i)
        m.Add(kit::Box({0.05f, 0.5f, 0.5f}, i == 1 ? p::kNavigate : (i ? p::kPay : p::kWarn)),
              Vec3{3.3f, 1.5f, 1.0f - 0.6f * static_cast<float>(i)});
    m.Add(kit::Cylinder(0.5f, 0.06f, p::kWhite, 10), Vec3{-1.6f, 0.72f, 3.6f});
    m.Add(kit::Cylinder(0.06f, 0.7f, p::kWhite, 6), Vec3{-1.6f, 0.36f, 3.6f});
    return CrashScene("CrashSuburbs", m, p::kGrass);
}

eng::Model CrashWoodland() {
    // A clearing in the woods by the stream: the diver lands on the grass between the camp's
    // fire ring and the path, pines and autumn trees all round.

    Rng r(21);
    Mesh m;
    m.Add(tiles::Quad(-20, 20, -20, 20, -0.02f, p::kGrass.Mix(p::kLeaf, 0.4f)));
    m.Add(tiles::Blob(1.0f, p::kGrass, 1, 0.0f, 2, 16), Vec3{0.0f, -0.95f, 0.0f}, eng::Quat{1, 0, 0, 0},
          Vec3{4.0f, 1.0f, 5.5f}); // the clearing's brighter grass
    // A winding path of packed earth.
    std::vector<Vec3> path;
    for (float z = -20.0f; z <= 20.0f; z += 1.0f)
        path.push_back({-2.4f + 1.4f * std::sin(z * 0.18f), 0.0f, z});
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 a = path[i], b = path[i + 1];
        const float yaw = std::atan2(b.x - a.x, b.z - a.z) * 180.0f / kPi;
        m.Add(kit::Box({1.3f, 0.04f, 1.1f}, p::kDirt), (a + b) * 0.5f + Vec3{0, 0.01f, 0},
              eng::EulerDegrees(0, yaw, 0));
    }
    // The stream on the right with a plank bridge where the path would cross it.
    for (float z = -20.0f; z < 20.0f; z += 1.0f) {
        const float x = 4.4f + 0.8f * std::sin(z * 0.25f + 1.0f);
        const float x2 = 4.4f + 0.8f * std::sin((z + 1.0f) * 0.25f + 1.0f);
        const float yaw = std::atan2(x2 - x, 1.0f) * 180.0f / kPi;
        m.Add(kit::Box({1.4f, 0.05f, 1.1f}, p::kWater), Vec3{(x + x2) * 0.5f, 0.0f, z + 0.5f},
              eng::EulerDegrees(0, yaw, 0));
        if (r.Next() < 0.5f)
            m.Add(tiles::Blob(r.Range(0.2f, 0.35f), p::kRock, static_cast<uint32_t>(z + 40), 0.25f, 2, 5),
                  Vec3{x + (r.Next() < 0.5f ? -0.8f : 0.8f), 0.05f, z});
    }
    // The camp: a ring of stones round the embers, two logs to sit on, a tent.
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 8.0f;
        m.Add(tiles::Blob(0.16f, p::kRock, static_cast<uint32_t>(i), 0.2f, 2, 5),
              Vec3{1.7f + 0.45f * std::cos(a), 0.06f, -2.6f + 0.45f * std::sin(a)});
    }
    m.Add(kit::Cone(0.3f, 0.35f, Color::Hex(0xff8a1a), 6), Vec3{1.7f, 0.0f, -2.6f});
    for (float s : {-1.0f, 1.0f})
        m.Add(kit::Cylinder(0.18f, 1.4f, p::kBark, 7), Vec3{1.7f + s * 1.1f, 0.18f, -2.6f},
              eng::EulerDegrees(90, 0, 0));
    const std::vector<Vec2> tent{{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.3f}};
    m.Add(kit::Extrude(tent, 2.0f, Color::Hex(0xf07a2a)), Vec3{1.6f, 0, 1.8f}, eng::EulerDegrees(0, 90, 0));
    m.Add(kit::Extrude(std::vector<Vec2>{{-0.35f, 0.0f}, {0.35f, 0.0f}, {0.0f, 0.5f}}, 0.05f,
                       Color::Hex(0x5a3422)),
          Vec3{0.58f, 0, 1.8f}, eng::EulerDegrees(0, 90, 0));
    // Mushrooms and a fallen log near the landing.
    for (int i = 0; i < 5; ++i) {
        const Vec3 at{r.Range(-1.5f, 0.5f), 0, r.Range(2.0f, 4.5f)};
        m.Add(kit::Cylinder(0.05f, 0.2f, p::kWhite, 5), at + Vec3{0, 0.1f, 0});
        m.Add(kit::Sphere(0.14f, p::kWarn, 3, 6), at + Vec3{0, 0.22f, 0}, eng::Quat{1, 0, 0, 0},
              Vec3{1, 0.6f, 1});
    }
    m.Add(kit::Cylinder(0.3f, 3.0f, p::kBark, 8), Vec3{-0.4f, 0.3f, -5.2f}, eng::EulerDegrees(0, 70, 90));
    // The trees round the clearing: pines at the back, autumn crowns at the front.
    for (int i = 0; i < 26; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 26.0f + r.Range(-0.1f, 0.1f);
        const float rr = r.Range(6.5f, 9.0f);
        const Vec3 at{rr * std::cos(a) * 0.75f, 0, rr * std::sin(a) * 1.05f};
        if (i % 3 == 0)
            m.Add(tiles::BroadTree(r.Next() < 0.6f ? p::kAutumn : Color::Hex(0xf2b53a),
                                   static_cast<uint32_t>(i), 5.0f),
                  at);
        else
            m.Add(tiles::Pine(static_cast<uint32_t>(i), r.Range(5.5f, 7.0f)), at);
    }
    for (int i = 0; i < 24; ++i) {
        const float a = r.Range(0.0f, 2.0f * kPi), rr = r.Range(10.0f, 16.0f);
        m.Add(tiles::Pine(static_cast<uint32_t>(i + 50), r.Range(6.0f, 8.0f)),
              Vec3{rr * std::cos(a), 0, rr * std::sin(a)});
    }
    for (int i = 0; i < 8; ++i) {
        const float a = r.Range(0.0f, 2.0f * kPi), rr = r.Range(4.5f, 6.0f);
        m.Add(tiles::Blob(r.Range(0.4f, 0.7f), p::kLeaf, static_cast<uint32_t>(i + 90), 0.25f, 3, 6),
              Vec3{rr * std::cos(a) * 0.8f, 0.3f, rr * std::sin(a)});
    }
    return CrashScene("CrashWoodland", m, p::kGrass);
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
            m.Add(box, Vec3{s * r.Range(3.9f, 4.3f), 0.7f, z}, eng::EulerDegrees(0, r.Range(-8, 8), 0));
        }
    for (float s : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k) {
            Mesh tank = kit::Cylinder(1.1f, 2.6f, k % 2 ? p::kMetal : p::kHazard, 12);
            tank.Add(kit::Cylinder(0.7f, 0.2f, p::kSteel, 12), Vec3{0, 1.35f, 0});
            tank.Add(kit::Cylinder(0.25f, 0.1f, p::kGlow, 8), Vec3{0, 1.5f, 0});
            m.Add(tank, Vec3{s * 6.6f, 1.3f, -7.0f + 7.0f * static_cast<float>(k)});
        }
    for (float s : {-1.0f, 1.0f}) {
        Mesh pipe = kit::Cylinder(0.22f, 2.0f * kPatch + 8.0f, Color::Hex(0x6a8ab0), 8, false);
        m.Add(pipe, Vec3{s * 5.2f, 0.3f, 0}, eng::EulerDegrees(90, 0, 0));
        m.Add(pipe, Vec3{s * 5.6f, 0.3f, 0}, eng::EulerDegrees(90, 0, 0));
    }
    // A guard robot looking on from beside the pad, and crates near the landing.
    Mesh robot;
    robot.Add(kit::RoundedBox({0.7f, 0.8f, 0.5f}, 0.12f, p::kWhite, 2), Vec3{0, 0.95f, 0});
    robot.Add(kit::Box({0.3f, 0.22f, 0.05f}, p::kWarn), Vec3{0, 1.0f, -0.26f});
    robot.Add(kit::RoundedBox({0.55f, 0.42f, 0.45f}, 0.1f, p::kWhite, 2), Vec3{0, 1.62f, 0});
    robot.Add(kit::Box({0.42f, 0.14f, 0.05f}, p::kInk), Vec3{0, 1.66f, -0.23f});
    robot.Add(kit::Cylinder(0.02f, 0.3f, p::kSteel, 5), Vec3{0, 1.95f, 0});
    robot.Add(kit::Sphere(0.05f, p::kWarn, 3, 6), Vec3{0, 2.12f, 0});
    for (float side : {-1.0f, 1.0f}) {
        robot.Add(kit::RoundedBox({0.18f, 0.55f, 0.18f}, 0.06f, p::kSteel, 1), Vec3{side * 0.48f, 0.9f, 0});
        robot.Add(kit::Sphere(0.12f, p::kWarn, 3, 6), Vec3{side * 0.5f, 0.58f, 0});
        robot.Add(kit::RoundedBox({0.22f, 0.55f, 0.24f}, 0.06f, p::kSteel, 1), Vec3{side * 0.18f, 0.28f, 0});
    }
    m.Add(robot, Vec3{-2.2f, 0, 2.6f}, eng::EulerDegrees(0, 150, 0));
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
    b.Node("CameraAnchor", root, kCameraAt, kCameraTurn);
    return items::Finish(b, 0.0f);
}

} // namespace skydive
