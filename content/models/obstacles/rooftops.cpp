// The suburb's rooftop run: roofs, chimneys, overhangs, railings and the walls beside stairs.

#include "obstacles.h"
#include "parts.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace obstacles {

namespace {

namespace p = kit::palette;

const Color kTile = p::kRoof;
const Color kTileDark = Color::Hex(0xb8442e);
const Color kBrick = Color::Hex(0xc8674a);
const Color kWall = Color::Hex(0xf2e4c8);

// A gable of roof tiles `width` wide, ridge along x, `height` high and `depth` deep.
Mesh Gable(float width, float height, float depth, Vec3 at) {
    const Vec2 outline[] = {{-depth * 0.5f, 0}, {depth * 0.5f, 0}, {0, height}};
    Mesh g = Mesh{}.Add(kit::Extrude(outline, width, kTile), at, eng::EulerDegrees(0, 90, 0));
    const int rows = 3;
    for (int r = 1; r <= rows; ++r) {
        const float t = static_cast<float>(r) / (rows + 1);
        for (float s : {-1.0f, 1.0f})
            g.Add(Block({width + 0.02f, 0.04f, 0.06f}, kTileDark, 0.0f,
                        at + Vec3{0, height * t - 0.02f, s * depth * 0.5f * (1.0f - t)}));
    }
    g.Add(RailX(-width * 0.5f, width * 0.5f, height, 0, 0.06f, kTileDark), at);
    return g;
}

Mesh Chimney(Vec3 at, float height) {
    Mesh c = Block({0.9f, height, 0.9f}, kBrick, 0.04f, at);
    c.Add(Block({1.0f, 0.15f, 1.0f}, p::kWhite, 0.03f, at + Vec3{0, height, 0}));
    for (float x : {-0.2f, 0.2f})
        c.Add(kit::Cylinder(0.12f, 0.35f, Color::Hex(0x8a5a3a), 8), at + Vec3{x, height + 0.3f, 0});
    return c;
}

eng::Model RoofJump(int variant) {
    ModelBuilder m;
    Mesh mesh;
    if (variant == 0) {
        mesh = Gable(1.4f, 0.8f, 1.2f, Vec3{0});
    } else {
        // A skylight: a glass box in a white frame.
        mesh = Block({1.3f, 0.6f, 1.0f}, p::kWhite, 0.05f);
        mesh.Add(Block({1.1f, 0.12f, 0.8f}, Color::Hex(0x6ab8e8), 0.03f, Vec3{0, 0.56f, 0}));
        mesh.Add(Block({1.1f, 0.08f, 0.04f}, p::kWhite, 0.0f, Vec3{0, 0.6f, 0}));
    }
    Solid(m, "roofJump", mesh);
    return Finish(m);
}

// An overhang at head height: the eaves of a dormer sticking out over `lanes` lanes. `deep`
// makes it twice as long.
eng::Model StickOut(int lanes, bool deep) {
    ModelBuilder m;
    const float w = kLane * lanes, underside = 1.0f, depth = deep ? 2.6f : 1.3f;
    Mesh eave = Block({w, 0.35f, depth}, kWall, 0.05f, Vec3{0, underside, 0});
    eave.Add(Gable(w + 0.1f, 0.6f, depth + 0.2f, Vec3{0, underside + 0.35f, 0}));
    eave.Add(Block({w + 0.04f, 0.1f, 0.06f}, p::kWhite, 0.02f, Vec3{0, underside, -depth * 0.5f}));
    Solid(m, "overhang", eave);
    // Brackets to the roof behind, outside the lanes the runner slides through: one volume each,
    // so that the gap between them stays open for the slide.
    for (const auto& [side, x] :
         {std::pair{"bracketLeft", -w * 0.5f + 0.06f}, std::pair{"bracketRight", w * 0.5f - 0.06f}})
        Solid(m, side, Block({0.1f, underside, 0.1f}, p::kWhite, 0.02f, Vec3{x, 0, depth * 0.5f - 0.1f}));
    SlideGap(m, -w * 0.5f + 0.12f, w * 0.5f - 0.12f, -depth * 0.5f, depth * 0.5f, underside, kOverheadLayer);
    return Finish(m);
}

// A washing line of bunting between two chimney pots: the rooftop slide.
eng::Model RoofSlide() {
    ModelBuilder m;
    const float underside = 1.0f;
    // One volume per chimney pot, so that the gap between them stays open for the slide.
    for (const auto& [side, x] : {std::pair{"potLeft", -0.8f}, std::pair{"potRight", 0.8f}})
        Solid(m, side,
              Block({0.3f, 1.6f, 0.36f}, kBrick, 0.03f, Vec3{x, 0, 0})
                  .Add(Block({0.38f, 0.12f, 0.44f}, p::kWhite, 0.03f, Vec3{x, 1.6f, 0})));
    Mesh bar = Block({1.5f, 0.25f, 0.2f}, kWall, 0.04f, Vec3{0, underside, 0});
    for (int i = 0; i < 5; ++i) {
        const Vec2 flag[] = {{-0.1f, 0}, {0.1f, 0}, {0, -0.25f}};
        bar.Add(kit::Extrude(flag, 0.02f, i % 2 ? p::kNavigate : p::kHazard),
                Vec3{-0.56f + 0.28f * i, underside + 0.0f, -0.11f});
    }
    bar.Add(Block({1.5f, 0.12f, 0.22f}, kTile, 0.03f, Vec3{0, underside + 0.25f, 0}));
    Solid(m, "bar", bar);
    SlideGap(m, -0.65f, 0.65f, -0.1f, 0.1f, underside - 0.25f, kOverheadLayer);
    return Finish(m);
}

// Roof blocks: a chimney stack (one lane), dormers over the left, right or centre lane (tall),
// and a low ridge across all three lanes (jump).
eng::Model RoofBlock(int kind) {
    ModelBuilder m;
    Mesh mesh;
    switch (kind) {
    case 0:
        mesh = Chimney(Vec3{0}, 2.4f);
        break;
    case 1: // left: the dormer's window looks right, to the free lanes
    case 2:
    case 3: {
        mesh = Block({1.4f, 1.8f, 2.0f}, kWall, 0.05f);
        mesh.Add(Gable(1.5f, 0.8f, 2.2f, Vec3{0, 1.8f, 0}));
        mesh.Add(Block({0.8f, 0.8f, 0.05f}, Color::Hex(0x6ab8e8), 0.02f, Vec3{0, 0.7f, -1.02f}));
        mesh.Add(Block({0.9f, 0.1f, 0.1f}, p::kWhite, 0.02f, Vec3{0, 0.62f, -1.04f}));
        const Color door = kind == 1 ? p::kNavigate : (kind == 2 ? p::kGo : p::kVideo);
        mesh.Add(Block({1.44f, 0.3f, 2.02f}, door, 0.03f));
        // Each dormer wears its own top: a chimney on the left or right, a dish in the centre.
        if (kind == 3)
            mesh.Add(Mesh{}.Add(kit::Sphere(0.35f, p::kWhite, 4, 8), Vec3{0, 2.75f, -0.3f},
                                eng::EulerDegrees(-30, 0, 0), Vec3{1, 0.35f, 1}));
        else
            mesh.Add(Chimney(Vec3{kind == 1 ? -0.4f : 0.4f, 1.9f, 0.4f}, 1.1f));
        break;
    }
    default: { // all lanes: a long ridge, too tall to jump
        // A low ridge across every lane: jump it.
        mesh = Gable(4.45f, 0.8f, 1.6f, Vec3{0});
        for (float x : {-1.5f, 0.0f, 1.5f})
            mesh.Add(Block({0.3f, 0.06f, 0.3f}, p::kHazard, 0.02f, Vec3{x, 0.78f, 0}));
        break;
    }
    }
    Solid(m, "roofBlock", mesh);
    return Finish(m);
}

// A railing across `lanes` lanes (front) or along the track for `length` (side).
eng::Model Railing(float width, float length, bool front) {
    ModelBuilder m;
    Mesh r;
    const float h = 0.85f;
    const Color c = p::kWhite;
    if (front) {
        const int posts = std::max(2, static_cast<int>(width / 0.75f) + 1);
        for (int i = 0; i < posts; ++i) {
            const float x = -width * 0.5f + 0.05f + (width - 0.1f) * i / (posts - 1);
            r.Add(Block({0.08f, h, 0.08f}, c, 0.02f, Vec3{x, 0, 0}));
        }
        r.Add(RailX(-width * 0.5f, width * 0.5f, h, 0, 0.05f, p::kNavigate));
        r.Add(RailX(-width * 0.5f, width * 0.5f, h * 0.5f, 0, 0.035f, c));
        for (int i = 0; i < posts - 1; ++i) {
            const float x = -width * 0.5f + (width - 0.1f) * (i + 0.5f) / (posts - 1);
            for (int b = -1; b <= 1; ++b)
                r.Add(Block({0.03f, h - 0.1f, 0.03f}, c, 0.0f, Vec3{x + b * 0.15f, 0.05f, 0}));
        }
    } else {
        const int posts = std::max(2, static_cast<int>(length / 1.5f) + 1);
        for (int i = 0; i < posts; ++i) {
            const float z = -length * 0.5f + 0.05f + (length - 0.1f) * i / (posts - 1);
            r.Add(Block({0.08f, h, 0.08f}, c, 0.0f, Vec3{0, 0, z}));
        }
        r.Add(RailZ(-length * 0.5f, length * 0.5f, h, 0, 0.05f, p::kNavigate));
        r.Add(RailZ(-length * 0.5f, length * 0.5f, h * 0.5f, 0, 0.035f, c));
        r.Add(Block({0.1f, 0.1f, length}, p::kNavigate, 0.0f));
    }
    Solid(m, "railing", r);
    return Finish(m);
}

// A stepped wall beside a stair, `steps` steps of 0.8 up, one lane wide and 2 m deep each.
eng::Model StairsWall(int steps) {
    ModelBuilder m;
    Mesh w;
    for (int s = 0; s < steps; ++s) {
        const float h = 0.8f * (s + 1);
        w.Add(Block({1.4f, h, 1.2f}, s % 2 ? kWall : kWall.Scaled(0.94f), 0.04f,
                    Vec3{0, 0, -1.2f * (steps - 1) * 0.5f + 1.2f * s}));
        w.Add(Block({1.46f, 0.1f, 1.22f}, kTile, 0.03f,
                    Vec3{0, h - 0.1f, -1.2f * (steps - 1) * 0.5f + 1.2f * s}));
    }
    Solid(m, "stairsWall", w);
    return Finish(m);
}

} // namespace

void AddRooftops(std::vector<ObstacleRecipe>& out) {
    out.push_back({"", "suburbRoofSlide", "roof_slide.glb", RoofSlide});
    out.push_back({"", "suburbRoofBlock", "roof_block.glb", [] { return RoofBlock(0); }});
    out.push_back({"", "suburbRoofBlockLeft", "roof_block_left.glb", [] { return RoofBlock(1); }});
    out.push_back({"", "suburbRoofBlockRight", "roof_block_right.glb", [] { return RoofBlock(2); }});
    out.push_back({"", "suburbRoofBlockCentre", "roof_block_centre.glb", [] { return RoofBlock(3); }});
    out.push_back({"", "suburbRoofAllLanes", "roof_all_lanes.glb", [] { return RoofBlock(4); }});
    out.push_back({"", "suburbRoofStickOutBit", "roof_stick_out.glb", [] { return StickOut(1, false); }});
    out.push_back(
        {"", "suburbRoofStickOutBitThreeLane", "roof_stick_out_3.glb", [] { return StickOut(3, false); }});
    out.push_back({"", "suburbRoofStickOutBitThreeLaneDouble", "roof_stick_out_3_double.glb",
                   [] { return StickOut(3, true); }});
    out.push_back({"", "suburbRoofJumps", "roof_jump_1.glb", [] { return RoofJump(0); }});
    out.push_back({"", "suburbRoofJumps", "roof_jump_2.glb", [] { return RoofJump(1); }});
    for (int n = 1; n <= 3; ++n)
        out.push_back({"", fmt::format("railingFront{}", n), fmt::format("railing_front_{}.glb", n),
                       [=] { return Railing(kLane * n, 0.0f, true); }});
    for (int n = 1; n <= 9; ++n)
        out.push_back({"", fmt::format("railingSide{}", n), fmt::format("railing_side_{}.glb", n),
                       [=] { return Railing(0.0f, 4.44f * n, false); }});
    for (int n = 1; n <= 3; ++n)
        out.push_back({"", fmt::format("stairsWall{}", n), fmt::format("stairs_wall_{}.glb", n),
                       [=] { return StairsWall(n); }});
}

} // namespace obstacles
