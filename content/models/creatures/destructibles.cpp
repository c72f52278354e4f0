/*
 * Builds the things the player can smash: an ammunition box, a wooden crate and a blast door. The
 * two boxes share one path: BoxOfPanels makes five panel nodes, a panel function gives each its
 * look, and BurstClip throws the same nodes apart. The door has its own nodes and its own clip.
 * All three name a clip "Destroy" in their extras, and that name must match the clip added to the
 * model.
 */
#include "destructibles.h"

#include "shapes.h"

#include <fmt/format.h>

namespace creatures {

namespace {

const Color kCrateGreen = Color::Hex(0x5f8a3a);
const Color kCrateGreenDark = Color::Hex(0x44682a);
const Color kBrass = Color::Hex(0xffc21a);
const Color kBrassDark = Color::Hex(0xd08a10);
const Color kPlank = Color::Hex(0xd39a58);
const Color kPlankDark = Color::Hex(0xa8703a);
const Color kDoor = Color::Hex(0x8c94aa);
const Color kDoorDark = Color::Hex(0x5a6078);
const Color kFrame = Color::Hex(0x464c66);

// The doubled braces are fmt's way of writing single ones. The ammunition box passes type 0 and
// the door type 1.
std::string Destructible(int type) {
    return fmt::format(
        R"({{"name":"DestructibleObject","objectType":{},"health":1,"destructionClip":"Destroy"}})", type);
}

// A box split into five separate panels (no bottom: it stands on the ground) so that each can
// fly off on its own. `panel` makes one face of the given size, lying in the xy plane.
struct Panels {
    // This order is shared by places in BoxOfPanels and by out and spin in BurstClip; changing it
    // in one place only would send panels the wrong way.
    const char* names[5] = {"Lid", "Side.F", "Side.B", "Side.L", "Side.R"};
};

void BoxOfPanels(ModelBuilder& m, int root, Vec3 size, float thickness,
                 Mesh (*panel)(Vec2 size, float depth)) {
    const Panels p;
    const float h = size.y, hx = size.x * 0.5f, hz = size.z * 0.5f, t = thickness;
    struct Place {
        Vec3 position;
        Vec3 euler;
        Vec2 size;
    };
    // A panel's outer side is its -z side, and each rotation turns that side away from the box's
    // middle. The sides stop below the lid and Side.L and Side.R fit between the other two, so no
    // panels overlap: for the 1.0 crate with thickness 0.08, the sides reach 0.92, the lid fills
    // 0.92 to 1.0 and the narrow sides are 0.84 wide.
    const Place places[5] = {
        {{0, h - t * 0.5f, 0}, {90, 0, 0}, {size.x, size.z}},
        {{0, h * 0.5f - t * 0.5f, hz - t * 0.5f}, {0, 180, 0}, {size.x, h - t}},
        {{0, h * 0.5f - t * 0.5f, -hz + t * 0.5f}, {0, 0, 0}, {size.x, h - t}},
        {{-hx + t * 0.5f, h * 0.5f - t * 0.5f, 0}, {0, 90, 0}, {size.z - 2 * t, h - t}},
        {{hx - t * 0.5f, h * 0.5f - t * 0.5f, 0}, {0, -90, 0}, {size.z - 2 * t, h - t}},
    };
    for (int i = 0; i < 5; ++i) {
        // Each node sits at its panel's centre, so in the burst the panel tumbles about its own
        // middle.
        const int node = m.Node(p.names[i], root, places[i].position, eng::EulerDegrees(places[i].euler));
        m.Attach(node, panel(places[i].size, t));
    }
}

// Panels burst outwards from the middle, tumbling, and shrink away.
eng::AnimationClip BurstClip(const ModelBuilder& m, Vec3 size, float spread) {
    const Panels p;
    const Vec3 out[5] = {{0, 1.4f, 0.2f}, {0, 0.3f, 1}, {0, 0.3f, -1}, {-1, 0.4f, 0}, {1, 0.4f, 0}};
    const Vec3 spin[5] = {{120, 60, 0}, {-90, 0, 40}, {90, 0, -40}, {0, 60, 110}, {0, -60, -110}};
    ClipBuilder c(m, "Destroy");
    for (int i = 0; i < 5; ++i) {
        // Scales the throw with the box's diagonal, so larger boxes scatter further: about 1.73
        // for the wooden crate, and 1.23 * 1.2 = 1.47 for the ammunition box.
        const Vec3 d = out[i] * spread * glm::length(size);
        // Nearly half the distance is covered in the first 0.12 s, which gives the bang; the small
        // lift at first and the drop of 0.3 at the end bend the path like a fall.
        c.Move(p.names[i], {{0, {0, 0, 0}},
                            {0.12f, d * 0.45f + Vec3{0, 0.15f, 0}},
                            {0.35f, d * 0.9f + Vec3{0, 0.1f, 0}},
                            {0.6f, d * 1.1f - Vec3{0, 0.3f, 0}}});
        c.Turn(p.names[i], {{0, {0, 0, 0}}, {0.35f, spin[i] * 0.6f}, {0.6f, spin[i]}});
        // Ends at 0.01 and not at zero, which keeps the node's transform invertible while the
        // panel is too small to notice.
        c.Scale(p.names[i], {{0, {1, 1, 1}}, {0.35f, {0.9f, 0.9f, 0.9f}}, {0.6f, {0.01f, 0.01f, 0.01f}}});
    }
    return c.Take();
}

Mesh AmmoPanel(Vec2 size, float depth) {
    // The slab is centred on the node; the trims added below are half sunk into its outer side,
    // -z.
    Mesh m = RBox({size.x, size.y, depth}, 0.025f, kCrateGreen, 1);
    // A darker rim and a stencilled yellow band.
    m.Add(kit::Box({size.x * 0.96f, 0.06f, depth * 0.4f}, kCrateGreenDark),
          Vec3{0, size.y * 0.5f - 0.05f, -depth * 0.5f});
    m.Add(kit::Box({size.x * 0.96f, 0.06f, depth * 0.4f}, kCrateGreenDark),
          Vec3{0, -size.y * 0.5f + 0.05f, -depth * 0.5f});
    m.Add(kit::Box({size.x * 0.5f, size.y * 0.22f, depth * 0.3f}, kit::palette::kHazard),
          Vec3{0, 0, -depth * 0.55f});
    return m;
}

Mesh PlankPanel(Vec2 size, float depth) {
    Mesh m;
    const int planks = 3;
    const float ph = size.y / planks;
    // Planks are stacked from the bottom, each 0.9 of its share high so that gaps show between
    // them. For a height of 0.92 the centres are at about -0.31, 0 and 0.31, and the middle plank
    // is the darker one.
    for (int i = 0; i < planks; ++i)
        m.Add(
            RBox({size.x * 0.98f, ph * 0.9f, depth}, 0.02f, i % 2 ? kPlankDark.Mix(kPlank, 0.5f) : kPlank, 1),
            Vec3{0, -size.y * 0.5f + ph * (i + 0.5f), 0});
    // The frame and the diagonal brace stand proud on the outside (-z).
    const float rim = 0.09f;
    m.Add(kit::Box({size.x, rim, depth * 0.5f}, kPlankDark),
          Vec3{0, size.y * 0.5f - rim * 0.5f, -depth * 0.7f});
    m.Add(kit::Box({size.x, rim, depth * 0.5f}, kPlankDark),
          Vec3{0, -size.y * 0.5f + rim * 0.5f, -depth * 0.7f});
    m.Add(kit::Box({rim, size.y, depth * 0.5f}, kPlankDark),
          Vec3{size.x * 0.5f - rim * 0.5f, 0, -depth * 0.7f});
    m.Add(kit::Box({rim, size.y, depth * 0.5f}, kPlankDark),
          Vec3{-size.x * 0.5f + rim * 0.5f, 0, -depth * 0.7f});
    // The brace is shortened by two rim widths to keep its ends within the frame: on a 1.0 by 0.92
    // side, 1.36 - 0.18 = 1.18. It is built upright, so its angle is measured from y, which is why
    // x comes first in atan2. It also stands slightly further out than the frame, so their faces
    // do not coincide where they cross.
    const float diagonal = std::sqrt(size.x * size.x + size.y * size.y) - rim * 2;
    m.Add(kit::Box({rim, diagonal, depth * 0.5f}, kPlankDark), Vec3{0, 0, -depth * 0.75f},
          eng::EulerDegrees(0, 0, glm::degrees(std::atan2(size.x, size.y))));
    return m;
}

} // namespace

// An ammunition box: a green army crate with yellow bands and a row of brass rounds on top.
eng::Model AmmoCrate() {
    ModelBuilder m;
    const Vec3 size{0.9f, 0.56f, 0.62f};
    const int root = m.Node("AmmoCrate");
    // The box is 0.1 taller than the crate, so it also takes in the lower part of the rounds on
    // the lid.
    m.Extras(root, BoxExtras({0, size.y * 0.5f + 0.05f, 0}, {size.x, size.y + 0.1f, size.z},
                             "DestructibleObject", 0, {Destructible(0)}));
    BoxOfPanels(m, root, size, 0.06f, AmmoPanel);
    const int rounds = m.Node("Rounds", root, {0, size.y, 0});
    Mesh r;
    // Five rounds from x = -0.28 to 0.28, each stacked from the lid up: case to 0.1, brass to
    // 0.15, tip to 0.21.
    for (int i = 0; i < 5; ++i) {
        const float x = -0.28f + i * 0.14f;
        r.Add(kit::Cylinder(0.045f, 0.1f, kBrassDark, 8), Vec3{x, 0.05f, 0});
        r.Add(kit::Cylinder(0.045f, 0.05f, kBrass, 8), Vec3{x, 0.125f, 0});
        r.Add(kit::Cone(0.045f, 0.06f, kit::palette::kWarn, 8), Vec3{x, 0.15f, 0});
    }
    m.Attach(rounds, r);
    eng::AnimationClip burst = BurstClip(m, size, 1.2f);
    // The rounds jump up and spin away.
    ClipBuilder extra(m, "x");
    extra.Move("Rounds", {{0, {0, 0, 0}}, {0.2f, {0, 0.9f, 0}}, {0.45f, {0, 1.3f, 0}}, {0.6f, {0, 1.4f, 0}}})
        .Turn("Rounds", {{0, {0, 0, 0}}, {0.6f, {0, 540, 0}}})
        .Scale("Rounds", {{0, {1, 1, 1}}, {0.3f, {1.3f, 1.3f, 1.3f}}, {0.6f, {0.01f, 0.01f, 0.01f}}});
    eng::AnimationClip e = extra.Take();
    for (eng::ClipChannel& c : e.channels)
        burst.channels.push_back(std::move(c));
    m.Clip(std::move(burst));
    return m.Take();
}

// A wooden crate of planks with a frame and a diagonal brace on every face.
eng::Model WoodenCrate() {
    ModelBuilder m;
    const Vec3 size{1.0f, 1.0f, 1.0f};
    const int root = m.Node("Crate");
    // Written out by hand, as this one carries no objectType, which Destructible would add.
    m.Extras(root, BoxExtras({0, size.y * 0.5f, 0}, size, "DestructibleObject", 0,
                             {R"({"name":"DestructibleObject","health":1,"destructionClip":"Destroy"})"}));
    BoxOfPanels(m, root, size, 0.08f, PlankPanel);
    m.Clip(BurstClip(m, size, 1.0f));
    return m.Take();
}

// The robot base's blast door across all three lanes: a ribbed steel frame with two heavy leaves
// that meet at a glowing red lock. Its "Destroy" clip blows the leaves away from the runner.
eng::Model BlastDoor() {
    ModelBuilder m;
    // Three lanes 1.5 apart take 4.5, so the opening leaves 0.15 to spare on each side.
    const float width = 4.8f, height = 3.6f, depth = 0.36f;
    const int root = m.Node("BlastDoor");
    // The frame is not under Doors and the clip does not key it, so the pillars and lintel stay
    // standing when the door is blown open.
    const int frame = m.Node("Frame", root);
    Mesh f, strips;
    for (int side : {-1, 1}) {
        // Centred 2.7 from the middle and 0.6 wide, so the inner face is at 2.4, right where the
        // leaf ends.
        f.Add(RBox({0.6f, height + 0.5f, 0.9f}, 0.1f, kFrame, 1),
              Vec3{side * (width * 0.5f + 0.3f), (height + 0.5f) * 0.5f, 0});
        for (int k = 0; k < 4; ++k)
            f.Add(RBox({0.66f, 0.14f, 0.96f}, 0.04f, kDoorDark, 1),
                  Vec3{side * (width * 0.5f + 0.3f), 0.5f + k * 0.95f, 0});
        // Cyan strip lights down the pillars.
        strips.Add(kit::Box({0.08f, height * 0.8f, 0.04f}, kit::palette::kGlow),
                   Vec3{side * (width * 0.5f + 0.12f), height * 0.5f, -0.47f});
    }
    // Rests on top of the opening, from 3.6 to 4.2, and reaches 0.3 past the pillars on both
    // sides.
    f.Add(RBox({width + 1.8f, 0.6f, 0.9f}, 0.1f, kFrame, 1), Vec3{0, height + 0.3f, 0});
    f.Add(HazardPlate({width + 1.0f, 0.3f}, 0.06f, 14, kit::palette::kInk, kit::palette::kHazard),
          Vec3{0, height + 0.3f, -0.46f});
    m.Attach(frame, f);
    m.Glow(frame, "StripLights", strips, kit::palette::kGlow.Scaled(0.5f));

    const int doors = m.Node("Doors", root);
    // The extras go on Doors and not on the root, so the box covers the opening alone and leaves
    // the pillars out.
    m.Extras(doors, BoxExtras({0, height * 0.5f, -0.02f}, {width, height, depth + 0.1f}, "DestructibleObject",
                              0, {Destructible(1)}));
    for (int side : {-1, 1}) {
        const char* name = side < 0 ? "Leaf.L" : "Leaf.R";
        const int leaf = m.Node(name, doors, {side * width * 0.25f, height * 0.5f, 0});
        // Each leaf is 0.02 narrower than half the opening, which leaves a fine seam where the two
        // meet.
        Mesh l = RBox({width * 0.5f - 0.02f, height, depth}, 0.06f, kDoor, 1);
        // Raised ribs, a hazard band along the meeting edge and half of the lock ring.
        for (int k = -1; k <= 1; ++k)
            l.Add(RBox({width * 0.5f - 0.3f, 0.22f, 0.08f}, 0.04f, kDoorDark, 1),
                  Vec3{0, k * 1.05f, -depth * 0.5f - 0.03f});
        // The minus sign puts the band on the edge nearest the middle: the right leaf, centred at
        // 1.2, has its band around x = 0.2, from 0.02 to 0.38.
        l.Add(HazardPlate({0.36f, height - 0.1f}, 0.05f, 6, kit::palette::kInk, kit::palette::kHazard),
              Vec3{-side * (width * 0.25f - 0.2f), 0, -depth * 0.5f - 0.02f});
        m.Attach(leaf, l);
    }
    // A node beside the leaves, so the clip can throw it on its own path. Its back touches the
    // leaves' front face: -0.24 + 0.06 = -0.18.
    const int lock = m.Node("Lock", doors, {0, height * 0.5f, -depth * 0.5f - 0.06f});
    Mesh k = kit::Cylinder(0.5f, 0.12f, kFrame, 16)
                 .Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f}));
    // Each smaller disc is set further forward than the last (fronts at -0.06, -0.10 and -0.13),
    // so all three show as rings.
    k.Add(kit::Cylinder(0.34f, 0.12f, kTargetRed, 16)
              .Transform(eng::Compose({0, 0, -0.04f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})));
    k.Add(kit::Cylinder(0.16f, 0.12f, Color::Hex(0xffb0b8), 12)
              .Transform(eng::Compose({0, 0, -0.07f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})));
    m.Attach(lock, k);

    // The runner comes from -z: the leaves blow out along +z, spinning apart.
    m.Clip(ClipBuilder(m, "Destroy")
               .Move("Leaf.L", {{0, {0, 0, 0}},
                                {0.1f, {-0.4f, 0.3f, 1.2f}},
                                {0.4f, {-2.2f, 1.2f, 5.0f}},
                                {0.8f, {-4.0f, 0.4f, 9.0f}}})
               .Turn("Leaf.L", {{0, {0, 0, 0}}, {0.4f, {50, -40, 30}}, {0.8f, {100, -80, 70}}})
               .Scale("Leaf.L", {{0, {1, 1, 1}}, {0.5f, {1, 1, 1}}, {0.8f, {0.01f, 0.01f, 0.01f}}})
               .Move("Leaf.R", {{0, {0, 0, 0}},
                                {0.1f, {0.4f, 0.4f, 1.3f}},
                                {0.4f, {2.3f, 1.4f, 5.4f}},
                                {0.8f, {4.2f, 0.6f, 9.5f}}})
               .Turn("Leaf.R", {{0, {0, 0, 0}}, {0.4f, {60, 40, -30}}, {0.8f, {110, 90, -75}}})
               .Scale("Leaf.R", {{0, {1, 1, 1}}, {0.5f, {1, 1, 1}}, {0.8f, {0.01f, 0.01f, 0.01f}}})
               .Move("Lock", {{0, {0, 0, 0}}, {0.15f, {0, 0.6f, 1.0f}}, {0.5f, {0, 1.6f, 4.0f}}})
               .Turn("Lock", {{0, {0, 0, 0}}, {0.5f, {360, 180, 0}}})
               .Scale("Lock", {{0, {1, 1, 1}}, {0.1f, {1.4f, 1.4f, 1.4f}}, {0.5f, {0.01f, 0.01f, 0.01f}}})
               .Event(0.0f, "Burst")
               .Take());
    return m.Take();
}

} // namespace creatures
