// Doors, portals, the dynamic switch, wall-run arrows, the smashables and the moving hazards.

#include "../creatures/shapes.h"
#include "obstacles.h"
#include "parts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace obstacles {

namespace {

namespace p = kit::palette;

const Color kDoorWood = Color::Hex(0xa8643a);
const Color kBlastDoor = Color::Hex(0xf08a24);
const Color kStripeDark = Color::Hex(0x2a2d3a);

// A house door in its frame across one lane; the leaf swings open on its hinge.
eng::Model SuburbDoor() {
    ModelBuilder m;
    Mesh frame;
    for (float x : {-0.72f, 0.72f})
        frame.Add(Block({0.14f, 2.3f, 0.25f}, p::kWhite, 0.03f, Vec3{x, 0, 0}));
    frame.Add(Block({1.58f, 0.16f, 0.25f}, p::kWhite, 0.03f, Vec3{0, 2.2f, 0}));
    Solid(m, "frame", frame);
    // The leaf hangs from a hinge node at its left edge.
    const int hinge = m.Node("hinge", -1, Vec3{-0.64f, 0, 0});
    Mesh leaf = Block({1.28f, 2.18f, 0.08f}, p::kNavigate, 0.03f, Vec3{0.64f, 0.02f, 0});
    for (float y : {0.5f, 1.35f})
        leaf.Add(Block({0.9f, 0.6f, 0.02f}, p::kNavigate.Scaled(0.85f), 0.02f, Vec3{0.64f, y, -0.05f}));
    leaf.Add(Lamp(0.06f, p::kGold, Vec3{1.12f, 1.05f, -0.07f}));
    const int leafNode = Decor(m, "leaf", leaf, hinge);
    Mesh bounds = leaf;
    bounds.data.ComputeBounds();
    Volume(m, "leafVolume", {bounds.data.bounds.min, bounds.data.bounds.max}, "Obstacle", kSolidLayer, false,
           leafNode);
    // Played when the runner comes near: the leaf swings away from the runner, past square, and
    // settles; the frame still closes the lane.
    m.Clip(
        creatures::ClipBuilder(m, "Open")
            .Turn("hinge", {{0, {0, 0, 0}}, {0.45f, {0, -104, 0}}, {0.6f, {0, -96, 0}}, {0.7f, {0, -100, 0}}})
            .Take());
    return Finish(m);
}

// The dynamic switch: a post with a big button; red and glowing until hit, then green.
eng::Model DynamicSwitch() {
    ModelBuilder m;
    Mesh post = Block({0.2f, 1.0f, 0.2f}, p::kSteel, 0.04f);
    post.Add(Block({0.6f, 0.08f, 0.6f}, p::kSteel, 0.03f));
    post.Add(Block({0.7f, 0.6f, 0.2f}, p::kHazard, 0.06f, Vec3{0, 1.0f, 0}));
    const int body = Decor(m, "switch", post);
    Volume(m, "switchVolume", {{-0.4f, 0.0f, -0.3f}, {0.4f, 1.7f, 0.3f}}, "DynamicObstacleSwitch",
           kSolidLayer, false);
    Mesh armed = Mesh{}.Add(kit::Cylinder(0.24f, 0.12f, p::kWarn, 12), Vec3{0, 1.3f, -0.12f},
                            eng::EulerDegrees(90, 0, 0));
    armed.Add(Mesh{}.Add(kit::Cylinder(0.32f, 0.04f, p::kWhite, 12), Vec3{0, 1.3f, -0.1f},
                         eng::EulerDegrees(90, 0, 0)));
    armed.Add(Lamp(0.09f, Color::Hex(0xff6a7a), Vec3{0, 1.72f, 0}));
    Mesh pressed = Mesh{}.Add(kit::Cylinder(0.24f, 0.04f, p::kGo, 12), Vec3{0, 1.3f, -0.1f},
                              eng::EulerDegrees(90, 0, 0));
    pressed.Add(Mesh{}.Add(kit::Cylinder(0.32f, 0.04f, p::kWhite, 12), Vec3{0, 1.3f, -0.09f},
                           eng::EulerDegrees(90, 0, 0)));
    pressed.Add(Lamp(0.09f, p::kGo, Vec3{0, 1.72f, 0}));
    Decor(m, "objectOne", armed, body);
    const int two = Decor(m, "objectTwo", pressed, body);
    SetInactive(m, two);
    AddBehaviour(m, body, R"({"name":"MeshSwapper","objectOne":"objectOne","objectTwo":"objectTwo"})");
    return Finish(m);
}

// The "Destroy" clip of a smashable: the node flies away from the runner, tumbling, and shrinks
// to nothing.
eng::AnimationClip BurstAway(const ModelBuilder& m, const char* node, float spread) {
    return creatures::ClipBuilder(m, "Destroy")
        .Move(node,
              {{0, {0, 0, 0}}, {0.2f, Vec3{0, 0.6f, 1.5f} * spread}, {0.6f, Vec3{0, 0.3f, 5.0f} * spread}})
        .Turn(node, {{0, {0, 0, 0}}, {0.6f, {-80, 0, 25}}})
        .Scale(node, {{0, {1, 1, 1}}, {0.3f, {1, 1, 1}}, {0.6f, {0.01f, 0.01f, 0.01f}}})
        .Take();
}

// A stack of ammunition boxes that bursts when run into.
eng::Model SmashableAmmo() {
    ModelBuilder m;
    const Color olive = Color::Hex(0x6f7f3a);
    // The boxes hang under one crate, which gun, runner and blast door destroy as a whole.
    const int crate = m.Node("AmmoCrate");
    AddBehaviour(m, crate, R"({"name":"DestructibleObject","objectType":0,"health":1})");
    std::vector<int> pieces;
    const Vec3 at[] = {{-0.36f, 0, 0}, {0.36f, 0, 0}, {0, 0.5f, 0}};
    for (int i = 0; i < 3; ++i) {
        Mesh box = Block({0.68f, 0.5f, 0.5f}, olive, 0.04f, at[i]);
        box.Add(Block({0.5f, 0.16f, 0.02f}, p::kHazard, 0.0f, at[i] + Vec3{0, 0.18f, -0.26f}));
        for (float x : {-0.12f, 0.0f, 0.12f})
            box.Add(kit::Cylinder(0.035f, 0.14f, p::kGold, 6), at[i] + Vec3{x, 0.2f, -0.27f});
        const int node = Solid(m, "ammoBox", box, "DestructibleObject", kSolidLayer, crate);
        AddBehaviour(m, node, R"({"name":"ZRBreakableObject"})");
        pieces.push_back(node);
    }
    AddBehaviour(m, pieces[0], R"({"name":"SmashObstacle","boxColliders":["ammoBox"]})");
    m.Clip(BurstAway(m, "AmmoCrate", 0.8f));
    return Finish(m);
}

// A wooden door boarded across a frame: the runner bursts through it.
eng::Model SmashableDoor() {
    ModelBuilder m;
    Mesh frame;
    for (float x : {-0.74f, 0.74f})
        frame.Add(Block({0.14f, 2.4f, 0.3f}, p::kSteel, 0.03f, Vec3{x, 0, 0}));
    frame.Add(Block({1.62f, 0.18f, 0.3f}, p::kSteel, 0.03f, Vec3{0, 2.3f, 0}));
    Decor(m, "frame", frame);
    // The planks hang under one door, which the runner or the blast-door set piece destroys.
    const int door = m.Node("Door");
    AddBehaviour(m, door, R"({"name":"DestructibleObject","objectType":1,"health":1})");
    int first = -1;
    for (int i = 0; i < 4; ++i) {
        Mesh plank = Block({1.34f, 0.5f, 0.08f}, i % 2 ? kDoorWood : kDoorWood.Scaled(1.1f), 0.03f,
                           Vec3{0, 0.05f + 0.56f * i, 0});
        plank.Add(Mesh{}.Add(kit::Box({1.4f, 0.08f, 0.03f}, p::kHazard), Vec3{0, 0.3f + 0.56f * i, -0.05f},
                             eng::EulerDegrees(0, 0, i % 2 ? 8.0f : -8.0f)));
        const int node = Solid(m, "plank", plank, "DestructibleObject", kSolidLayer, door);
        AddBehaviour(m, node, R"({"name":"ZRBreakableObject"})");
        if (first < 0)
            first = node;
    }
    AddBehaviour(m, first, R"({"name":"SmashObstacle","boxColliders":["plank"]})");
    m.Clip(BurstAway(m, "Door", 1.0f));
    return Finish(m);
}

// Robot-base sliding doors: the panel moves by its path. 0 full door, 1/2 slides to the
// left/right, 3 hangs from the top (slide under), 4 rises from the floor (jump).
eng::Model SlidingDoor(int kind) {
    ModelBuilder m;
    const float w = 1.5f;
    float y0 = 0.0f, y1 = 2.6f;
    if (kind == 3)
        y0 = 1.0f;
    if (kind == 4)
        y1 = 0.8f;
    Mesh panel = Block({w, y1 - y0, 0.25f}, kBlastDoor, 0.05f, Vec3{0, y0, 0});
    panel.Add(Block({w + 0.04f, 0.12f, 0.28f}, p::kSteel, 0.03f, Vec3{0, y1 - 0.12f, 0}));
    panel.Add(Block({w + 0.04f, 0.12f, 0.28f}, p::kSteel, 0.03f, Vec3{0, y0, 0}));
    Mesh lamps; // the door's lit signs
    if (kind == 0) {
        panel.Add(Block({0.06f, y1 - y0 - 0.3f, 0.27f}, Color::Hex(0x2a2d3a), 0.0f, Vec3{0, y0 + 0.15f, 0}));
        panel.Add(HazardFace(w - 0.1f, 0.4f, Vec3{0, 0.3f, -0.125f}, kStripeDark, 5));
        lamps.Add(Block({0.6f, 0.08f, 0.02f}, p::kGlow, 0.0f, Vec3{0, 1.9f, -0.13f}));
    } else if (kind == 1 || kind == 2) {
        const float dir = kind == 1 ? -1.0f : 1.0f;
        for (int i = 0; i < 2; ++i)
            lamps.Add(Chevron(0.5f, 0.15f, 0.03f, p::kGlow),
                      Vec3{dir * (0.1f - 0.3f * i) * -1.0f, 1.3f, -0.14f},
                      eng::EulerDegrees(0, 0, -90.0f * dir));
        panel.Add(HazardFace(w - 0.1f, 0.3f, Vec3{0, 0.25f, -0.125f}, kStripeDark, 5));
    } else {
        panel.Add(HazardFace(w - 0.1f, (y1 - y0) * 0.5f, Vec3{0, (y0 + y1) * 0.5f, -0.125f}, kStripeDark, 5));
        lamps.Add(Block({w - 0.3f, 0.06f, 0.02f}, p::kGlow, 0.0f,
                        Vec3{0, kind == 3 ? y0 + 0.1f : y1 - 0.2f, -0.13f}));
    }
    const int node = Solid(m, "door", panel);
    m.Glow(node, "doorLamps", lamps, p::kGlow.Scaled(0.5f));
    AddBehaviour(m, node, R"({"name":"ObstacleOverride","movementSoundToPlay":"DOOR_SLIDE"})");
    if (kind == 3)
        SlideGap(m, -w * 0.5f + 0.05f, w * 0.5f - 0.05f, -0.12f, 0.12f, y0);
    return Finish(m);
}

// A portal ring over one lane or an arch over all three, dressed for its art set.
eng::Model Portal(int set, bool allLanes) {
    ModelBuilder m;
    const float w = allLanes ? 4.6f : 1.6f, h = allLanes ? 3.4f : 2.5f;
    const Color frame = set == 0 ? p::kWhite : (set == 1 ? p::kBark : p::kSteel);
    const Color glow = set == 0 ? p::kVideo : (set == 1 ? p::kGo : p::kGlow);
    // One volume per post: the opening between them is the portal's own.
    for (const auto& [side, x] :
         {std::pair{"postLeft", -w * 0.5f - 0.15f}, std::pair{"postRight", w * 0.5f + 0.15f}})
        Solid(m, side, Block({0.3f, h, 0.4f}, frame, 0.08f, Vec3{x, 0, 0}));
    Mesh arch;
    std::vector<Vec3> curve;
    for (int i = 0; i <= 12; ++i) {
        const float a = eng::kPi * static_cast<float>(i) / 12.0f;
        curve.push_back({std::cos(a) * (w * 0.5f + 0.15f), h + std::sin(a) * (allLanes ? 0.9f : 0.6f), 0});
    }
    arch.Add(kit::Tube(curve, 0.17f, frame, 8));
    std::vector<Vec3> inner;
    for (const Vec3& c : curve)
        inner.push_back(c * Vec3{0.9f, 1, 1} + Vec3{0, -0.1f, -0.12f});
    Mesh lit;
    lit.Add(kit::Tube(inner, 0.07f, glow, 6));
    for (float x : {-w * 0.5f, w * 0.5f})
        lit.Add(
            Block({0.08f, h - 0.2f, 0.08f}, glow, 0.02f, Vec3{x + (x < 0 ? 0.06f : -0.06f), 0.1f, -0.22f}));
    if (set == 1)
        for (int i = 0; i < 5; ++i)
            arch.Add(kit::Sphere(0.25f, i % 2 ? p::kLeaf : p::kAutumn, 3, 6),
                     curve[static_cast<size_t>(i * 3)]);
    else if (set == 0)
        for (int i = 0; i < 5; ++i)
            arch.Add(kit::Sphere(0.18f, p::kBlossom, 3, 6), curve[static_cast<size_t>(i * 3)]);
    else
        for (int i = 1; i < 4; ++i)
            arch.Add(Lamp(0.14f, p::kGlow, curve[static_cast<size_t>(i * 3)] + Vec3{0, 0.2f, 0}));
    const int archNode = Decor(m, "arch", arch);
    m.Glow(archNode, "archGlow", lit, glow.Scaled(0.55f));
    // The shimmer across the opening: a thin glowing film that the track shows through, so that
    // the runner reads it as a doorway to run into.
    Mesh veil = Block({w, h + (allLanes ? 0.7f : 0.45f), 0.04f}, glow.Mix(p::kWhite, 0.45f), 0.0f);
    const int veilNode = Decor(m, "portal", veil);
    m.Emit(veilNode, glow.Scaled(0.6f));
    m.SeeThrough(veilNode, 0.35f);
    Volume(m, "portalVolume", {{-w * 0.5f, 0.0f, -0.2f}, {w * 0.5f, h, 0.2f}}, "Portal", kSolidLayer, true);
    AddBehaviour(m, veilNode, R"({"name":"Portal"})");
    return Finish(m);
}

// Glowing chevrons on a wall strip that point the way of a wall run; the wall is to the
// runner's left (`left`) or right.
eng::Model WallRunArrows(bool left) {
    ModelBuilder m;
    Mesh strip = Block({0.06f, 1.6f, 4.0f}, Color::Hex(0x1d3f8a), 0.02f);
    strip.Add(Block({0.08f, 0.1f, 4.0f}, p::kGlow, 0.0f, Vec3{0, 0.1f, 0}));
    const float side = left ? 1.0f : -1.0f; // the face looking at the runner
    for (int i = 0; i < 4; ++i)
        strip.Add(Chevron(0.6f, 0.16f, 0.04f, i % 2 ? p::kGlow : p::kWhite),
                  Vec3{side * 0.04f, 1.05f, -1.5f + 1.0f * i},
                  eng::EulerDegrees(90, 0, 0) * eng::EulerDegrees(0, -side * 90.0f, 0));
    // The strip reaches the ground so the wall-run rays (0.1 up) meet it.
    Solid(m, left ? "arrowsLeft" : "arrowsRight", strip, "WallRun");
    return Finish(m);
}

// The billboard the glider smashes through at the end of the mega ramp.
eng::Model MegaRampBillboard() {
    ModelBuilder m;
    Mesh legs;
    for (float x : {-3.0f, 3.0f})
        legs.Add(Block({0.3f, 6.0f, 0.3f}, p::kSteel, 0.05f, Vec3{x, 0, 0.2f}));
    Decor(m, "legs", legs);
    int first = -1;
    for (int i = 0; i < 3; ++i) {
        Mesh panel = Block({2.4f, 3.2f, 0.2f}, i == 1 ? p::kPay : p::kNavigate, 0.06f,
                           Vec3{-2.4f + 2.4f * i, 4.0f, 0});
        panel.Add(Block({2.42f, 0.2f, 0.22f}, p::kWhite, 0.03f, Vec3{-2.4f + 2.4f * i, 4.0f, 0}));
        panel.Add(Block({2.42f, 0.2f, 0.22f}, p::kWhite, 0.03f, Vec3{-2.4f + 2.4f * i, 7.0f, 0}));
        if (i == 1)
            panel.Add(Mesh{}.Add(kit::Cylinder(0.9f, 0.1f, p::kGold, 14), Vec3{0, 5.6f, -0.12f},
                                 eng::EulerDegrees(90, 0, 0)));
        else
            panel.Add(Chevron(1.4f, 0.35f, 0.06f, p::kWhite), Vec3{-2.4f + 2.4f * i, 5.4f, -0.12f});
        const int node = Solid(m, "panel", panel);
        AddBehaviour(m, node, R"({"name":"ZRBreakableObject"})");
        if (first < 0)
            first = node;
    }
    AddBehaviour(m, first, R"({"name":"SmashObstacle","boxColliders":["panel"]})");
    return Finish(m);
}

// A red barrel on its side with yellow hoops, rolling at the runner: jump it.
eng::Model RollingBarrel() {
    ModelBuilder m;
    const float r = 0.42f;
    Mesh b = Mesh{}.Add(kit::Cylinder(r, 1.2f, p::kWarn, 12), Vec3{0, r, 0}, eng::EulerDegrees(0, 0, 90));
    for (float x : {-0.4f, 0.0f, 0.4f})
        b.Add(Mesh{}.Add(kit::Cylinder(r + 0.025f, 0.08f, p::kHazard, 12), Vec3{x, r, 0},
                         eng::EulerDegrees(0, 0, 90)));
    for (float x : {-0.6f, 0.6f})
        b.Add(Mesh{}.Add(kit::Cylinder(r * 0.3f, 0.03f, p::kWhite, 8), Vec3{x, r, 0},
                         eng::EulerDegrees(0, 0, 90)));
    Solid(m, "barrel", b);
    return Finish(m);
}

// A bolt of lightning striking one lane, with its scorched ring: tall, bright, change lane.
eng::Model LightningStrike() {
    ModelBuilder m;
    const Vec2 bolt[] = {{-0.1f, 6.0f},  {0.35f, 6.0f},  {0.1f, 3.6f}, {0.45f, 3.6f},
                         {-0.25f, 0.0f}, {-0.05f, 2.6f}, {-0.4f, 2.6f}};
    Mesh mesh = kit::Extrude(bolt, 0.25f, p::kHazard);
    const Vec2 core[] = {{0.0f, 5.6f},   {0.15f, 5.6f},  {0.0f, 3.4f},  {0.22f, 3.4f},
                         {-0.18f, 0.5f}, {-0.08f, 2.8f}, {-0.28f, 2.8f}};
    mesh.Add(kit::Extrude(core, 0.3f, Color::Hex(0xfffbe0)));
    mesh.Add(kit::Cylinder(0.7f, 0.04f, Color::Hex(0x3a3040), 12), Vec3{0, 0.02f, 0});
    mesh.Add(kit::Cylinder(0.45f, 0.06f, p::kGlow, 12), Vec3{0, 0.03f, 0});
    Solid(m, "bolt", mesh);
    return Finish(m);
}

} // namespace

void AddDoors(std::vector<ObstacleRecipe>& out) {
    out.push_back({"", "suburbInteriorDoor", "suburb_door.glb", SuburbDoor});
    out.push_back({"", "dynamicSwitch", "dynamic_switch.glb", DynamicSwitch});
    out.push_back({"", "smashableAmmo", "smashable_ammo.glb", SmashableAmmo});
    out.push_back({"", "smashableDoor", "smashable_door.glb", SmashableDoor});
    out.push_back({"", "slidingDoor", "sliding_door.glb", [] { return SlidingDoor(0); }});
    out.push_back({"", "slidingDoorHorizontalLeft", "sliding_door_left.glb", [] { return SlidingDoor(1); }});
    out.push_back(
        {"", "slidingDoorHorizontalRight", "sliding_door_right.glb", [] { return SlidingDoor(2); }});
    out.push_back({"", "slidingDoorVerticalTop", "sliding_door_top.glb", [] { return SlidingDoor(3); }});
    out.push_back(
        {"", "slidingDoorVerticalBottom", "sliding_door_bottom.glb", [] { return SlidingDoor(4); }});
    const char* sets[] = {"Suburb", "Forest", "RobotBase"};
    const char* stems[] = {"suburb", "forest", "robot_base"};
    for (int s = 0; s < 3; ++s)
        out.push_back({"", std::string("portalSingleLane") + sets[s],
                       std::string("portal_single_") + stems[s] + ".glb", [=] { return Portal(s, false); }});
    for (int s = 0; s < 3; ++s)
        out.push_back({"", std::string("portalAllLane") + sets[s],
                       std::string("portal_all_") + stems[s] + ".glb", [=] { return Portal(s, true); }});
    out.push_back(
        {"", "wallRunningArrowsLeft", "wall_run_arrows_left.glb", [] { return WallRunArrows(true); }});
    out.push_back(
        {"", "wallRunningArrowsRight", "wall_run_arrows_right.glb", [] { return WallRunArrows(false); }});
    out.push_back({"", "megaRampBillboard", "mega_ramp_billboard.glb", MegaRampBillboard});
    out.push_back({"", "rollingBarrel", "rolling_barrel.glb", RollingBarrel});
    out.push_back({"", "lightningStrike", "lightning_strike.glb", LightningStrike});
}

} // namespace obstacles
