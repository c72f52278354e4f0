// The supply crates the opening screen smashes, one per rarity: a chunky chest about a metre
// wide standing on its base, its origin at the middle of the floor. It is built of separate
// pieces (the base, four walls, the lid and its emblem) so that the burst can throw them apart;
// each piece's origin is its own middle, so that it spins about itself as it flies. The walls'
// painted boards sit on nodes whose names start with "Paint", which the screen tints per rarity.

#include "recipes.h"

#include <cmath>

namespace items {

namespace {

namespace p = kit::palette;
using kit::ModelBuilder;

struct CrateLook {
    Color board;  // the painted boards
    Color groove; // the gaps between boards
    Color frame;  // the frame, bands and corner caps
    Color metal;  // the lock, rivets and hinges
    Color gem;    // the emblem's stone
    int emblemPoints;
    float width;
    bool crown; // the lid carries a row of gems
};

constexpr float kWall = 0.09f; // wall thickness, metres

// A wall of horizontal boards in a frame, `w` wide and `h` high, facing +z, centred.
Mesh WallBoards(const CrateLook& look, float w, float h) {
    Mesh m;
    const int boards = 3;
    const float bh = (h - 0.1f) / boards;
    for (int i = 0; i < boards; ++i) {
        const float y = -h * 0.5f + 0.05f + bh * (i + 0.5f);
        m.Add(kit::RoundedBox({w - 0.14f, bh - 0.02f, kWall * 0.7f}, 0.012f, look.board, 1), Vec3{0, y, 0});
    }
    m.Add(kit::Box({w - 0.16f, h - 0.12f, kWall * 0.5f}, look.groove), Vec3{0, 0, -0.005f});
    return m;
}

Mesh WallFrame(const CrateLook& look, float w, float h) {
    Mesh m;
    // Posts at both sides, rails at top and bottom, and a diagonal brace.
    for (float x : {-1.0f, 1.0f})
        m.Add(kit::RoundedBox({0.1f, h, kWall}, 0.025f, look.frame, 1),
              Vec3{x * (w * 0.5f - 0.05f), 0, 0.01f});
    for (float y : {-1.0f, 1.0f})
        m.Add(kit::RoundedBox({w, 0.09f, kWall}, 0.025f, look.frame, 1),
              Vec3{0, y * (h * 0.5f - 0.045f), 0.01f});
    // Rivets on the corners.
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            m.Add(kit::Sphere(0.022f, look.metal, 3, 6),
                  Vec3{x * (w * 0.5f - 0.05f), y * (h * 0.5f - 0.045f), 0.06f});
    return m;
}

// The front's lock plate with the rarity's star.
Mesh Lock(const CrateLook& look) {
    Mesh m;
    m.Add(kit::RoundedBox({0.2f, 0.24f, 0.06f}, 0.03f, look.metal, 2));
    m.Add(kit::RoundedBox({0.15f, 0.18f, 0.02f}, 0.02f, look.metal.Scaled(0.8f), 1), Vec3{0, 0, 0.035f});
    m.Add(kit::Extrude(Star(look.emblemPoints, 0.07f, 0.032f, 1.5708f), 0.03f, look.gem),
          Vec3{0, 0.01f, 0.05f});
    m.Add(kit::Cylinder(0.012f, 0.03f, p::kInk, 8), Vec3{0, -0.08f, 0.045f}, eng::EulerDegrees(90, 0, 0));
    return m;
}

Mesh Lid(const CrateLook& look, float w, float d) {
    Mesh m;
    // A slab with a raised, rounded top and a band round its rim.
    m.Add(kit::RoundedBox({w + 0.04f, 0.1f, d + 0.04f}, 0.035f, look.frame, 2));
    m.Add(kit::RoundedBox({w - 0.1f, 0.08f, d - 0.1f}, 0.04f, look.board, 2), Vec3{0, 0.07f, 0});
    for (float z : {-0.25f, 0.25f})
        m.Add(kit::RoundedBox({0.1f, 0.1f, d + 0.06f}, 0.03f, look.frame, 2), Vec3{z * w, 0.06f, 0});
    // Hinges at the back, a hasp at the front.
    for (float x : {-0.3f, 0.3f})
        m.Add(kit::Cylinder(0.03f, 0.12f, look.metal, 10), Vec3{x * w, -0.02f, -d * 0.5f - 0.03f},
              eng::EulerDegrees(0, 0, 90));
    m.Add(kit::RoundedBox({0.12f, 0.12f, 0.04f}, 0.02f, look.metal, 1), Vec3{0, -0.06f, d * 0.5f + 0.035f});
    return m;
}

Mesh Crown(const CrateLook& look, float w) {
    Mesh m;
    const std::vector<Vec2> gem{{0, -0.09f}, {0.08f, 0.0f}, {0.06f, 0.05f}, {0, 0.065f}};
    const Color colours[3] = {col::kPink, p::kXp, col::kLime};
    for (int k = 0; k < 3; ++k) {
        const float x = (k - 1) * w * 0.28f;
        m.Add(kit::Cylinder(0.07f, 0.04f, look.metal, 12), Vec3{x, 0.0f, 0});
        m.Add(kit::Lathe(gem, 6, colours[k], false), Vec3{x, 0.1f + (k == 1 ? 0.03f : 0.0f), 0},
              eng::EulerDegrees(0, 30, k == 1 ? 0.0f : (k == 0 ? 10.0f : -10.0f)),
              Vec3{k == 1 ? 1.25f : 1.0f});
    }
    return m;
}

eng::Model CrateModel(const CrateLook& look) {
    const float w = look.width, h = look.width * 0.72f, d = look.width * 0.78f;
    ModelBuilder b;
    const int root = b.Node("SupplyCrate");

    const int base = b.Node("Base", root, Vec3{0, 0.05f, 0});
    b.Attach(base, kit::RoundedBox({w + 0.06f, 0.1f, d + 0.06f}, 0.035f, look.frame, 2));
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            b.Attach(base, Mesh{}.Add(kit::RoundedBox({0.12f, 0.08f, 0.12f}, 0.025f, look.metal, 1),
                                      Vec3{x * w * 0.45f, -0.03f, z * d * 0.42f}));

    // The four walls, each facing out from the middle.
    struct WallPlace {
        const char* name;
        Vec3 at;
        float yaw;
        float width;
        bool front;
    };
    const float wallY = 0.1f + h * 0.5f;
    const WallPlace walls[] = {{"Front", {0, wallY, d * 0.5f}, 0.0f, w, true},
                               {"Back", {0, wallY, -d * 0.5f}, 180.0f, w, false},
                               {"Left", {-w * 0.5f, wallY, 0}, -90.0f, d, false},
                               {"Right", {w * 0.5f, wallY, 0}, 90.0f, d, false}};
    for (const WallPlace& wall : walls) {
        const int node =
            b.Node(std::string("Wall") + wall.name, root, wall.at, eng::EulerDegrees(0, wall.yaw, 0));
        b.Attach(node, WallFrame(look, wall.width, h));
        if (wall.front)
            b.Attach(node, Mesh{}.Add(Lock(look), Vec3{0, 0.02f, 0.07f}));
        const int paint = b.Node(std::string("Paint") + wall.name, node);
        b.Attach(paint, WallBoards(look, wall.width, h));
    }

    const int lid = b.Node("Lid", root, Vec3{0, 0.1f + h + 0.05f, 0});
    b.Attach(lid, Lid(look, w, d));
    if (look.crown) {
        const int crown = b.Node("Crown", lid, Vec3{0, 0.12f, 0});
        b.Attach(crown, Crown(look, w));
    }
    // A light inside, seen through the cracks as the burst opens it.
    const int glow = b.Glow(root, "Glow", kit::Sphere(0.18f, look.gem, 4, 10), look.gem);
    b.Model().nodes[static_cast<size_t>(glow)].position = Vec3{0, 0.1f + h * 0.5f, 0};
    return Finish(b, 0.2f);
}

} // namespace

std::vector<ItemRecipe> CrateRecipes() {
    // Rare: blue boards in a pale wood frame; epic: violet in gold; legendary: gold in deep ink,
    // with gems on the lid.
    const CrateLook rare{
        p::kNavigate, Color::Hex(0x1a4f9a), Color::Hex(0xe8c890), col::kChrome, Color::Hex(0xfff27a), 5, 1.0f,
        false};
    const CrateLook epic{
        p::kVideo, Color::Hex(0x5a2a9a), p::kGold, Color::Hex(0xfff0c0), col::kPink, 6, 1.05f, false};
    const CrateLook legendary{p::kGold, Color::Hex(0xb07a10), Color::Hex(0x2a2e5a), p::kGold, p::kXp, 8, 1.1f,
                              true};
    return {{"crates", "rare", "crates/rare.glb", [rare] { return CrateModel(rare); }},
            {"crates", "epic", "crates/epic.glb", [epic] { return CrateModel(epic); }},
            {"crates", "legendary", "crates/legendary.glb", [legendary] { return CrateModel(legendary); }}};
}

} // namespace items
