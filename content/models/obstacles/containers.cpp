// Shipping containers, the army watch towers and the cooling unit: the tall pieces that say
// "change lane" (or "run on top" once a high ramp leads up).

#include "../creatures/shapes.h"
#include "obstacles.h"
#include "parts.h"

#include <algorithm>
#include <cmath>

namespace obstacles {

namespace {

namespace p = kit::palette;

constexpr float kUnit = 3.3f;      // one container length of the kinds 1, 2, 4 and 6
// The shell, the roof and wall volumes and the wall-run faces all take their height from this
// value, so drawn top and collision move together; the ramps that lead up have to follow.
constexpr float kBoxHeight = 2.6f; // the top a high ramp reaches
constexpr float kBoxWidth = 1.4f;

// `body` colours the panels, `rib` the side ribs, `frame` the corner posts, end beams and door
// bars. `mark` is read only for closed containers, as the plate on the front end.
struct Livery {
    Color body, rib, frame, mark;
};

// Ribs down both sides and a frame round each end; `open` leaves the ends and the inside free.
Mesh ContainerShell(float length, const Livery& l, bool open) {
    Mesh mesh;
    const float h = kBoxHeight, w = kBoxWidth, wall = 0.12f;
    if (open) {
        // The roof slab spans 2.38 to 2.6 and the walls reach 2.4, so they overlap by 0.02 and
        // leave no seam.
        mesh.Add(Block({w, 0.22f, length}, l.body, 0.04f, Vec3{0, h - 0.22f, 0}));
        // Wall centres lie at 0.64 either side, which puts the outer faces at 0.7, flush with the
        // closed body.
        for (float x : {-(w - wall) * 0.5f, (w - wall) * 0.5f})
            mesh.Add(Block({wall, h - 0.2f, length}, l.body, 0.03f, Vec3{x, 0, 0}));
    } else {
        mesh.Add(Block({w, h, length}, l.body, 0.06f));
    }
    // The division truncates, then the ribs are spread evenly over what is there: length 3.3 gives
    // 5 ribs from z -1.35 to 1.35, 0.675 apart. The max() in the step keeps a single rib from
    // dividing by zero.
    const int ribs = static_cast<int>(length / 0.6f);
    for (int i = 0; i < ribs; ++i) {
        const float z =
            -length * 0.5f + 0.3f + (length - 0.6f) * static_cast<float>(i) / std::max(1, ribs - 1);
        // Centred 0.02 outside the body and 0.05 thick, the ribs stand out to 0.745.
        for (float x : {-w * 0.5f - 0.02f, w * 0.5f + 0.02f})
            mesh.Add(kit::Box({0.05f, h - 0.3f, 0.14f}, l.rib), Vec3{x, h * 0.5f, z});
    }
    // Corner frames at both ends.
    for (float z : {-length * 0.5f + 0.08f, length * 0.5f - 0.08f}) {
        for (float x : {-w * 0.5f + 0.06f, w * 0.5f - 0.06f})
            mesh.Add(Block({0.16f, h, 0.16f}, l.frame, 0.0f, Vec3{x, 0, z}));
        mesh.Add(Block({w, 0.16f, 0.16f}, l.frame, 0.0f, Vec3{0, h - 0.16f, z}));
        // Open ends get a low sill between the posts; Container gives it no volume, so it adds
        // nothing to the collision.
        if (open)
            mesh.Add(Block({w, 0.12f, 0.16f}, l.frame, 0.0f, Vec3{0, 0, z}));
    }
    if (!open) {
        // Door bars on the front end, and a mark so the end reads from afar.
        for (float x : {-0.3f, -0.1f, 0.1f, 0.3f})
            mesh.Add(kit::Box({0.05f, h - 0.5f, 0.05f}, l.frame), Vec3{x, h * 0.5f, -length * 0.5f - 0.03f});
        // The plate's face lies 0.01 in front of the door bars, which would otherwise cut through
        // it.
        mesh.Add(Block({0.7f, 0.18f, 0.03f}, l.mark, 0.0f, Vec3{0, 1.8f, -length * 0.5f - 0.05f}));
    }
    return mesh;
}

// A closed container is one solid piece, an open one is decoration plus three hand-set volumes.
// `wallRun` is added on top of either and brings its own arrows and volumes.
eng::Model Container(float length, const Livery& l, bool open, bool wallRun = false) {
    ModelBuilder m;
    Mesh shell = ContainerShell(length, l, open);
    if (!open) {
        Solid(m, "container", shell);
    } else {
        // Roof and walls each carry their own solid volume; the runner passes through inside.
        const float h = kBoxHeight, w = kBoxWidth;
        Decor(m, "container", shell);
        // The roof volume starts at 2.3 and the walls reach in to x -0.5 and 0.5, which leaves a
        // passage 1.0 wide and 2.3 high. Thickening either one narrows the way through.
        Volume(m, "roof", {{-w * 0.5f, h - 0.3f, -length * 0.5f}, {w * 0.5f, h, length * 0.5f}}, "Obstacle",
               kSolidLayer, false);
        Volume(m, "wallLeft", {{-w * 0.5f - 0.05f, 0, -length * 0.5f}, {-w * 0.5f + 0.2f, h, length * 0.5f}},
               "Obstacle", kSolidLayer, false);
        Volume(m, "wallRight", {{w * 0.5f - 0.2f, 0, -length * 0.5f}, {w * 0.5f + 0.05f, h, length * 0.5f}},
               "Obstacle", kSolidLayer, false);
    }
    if (wallRun) {
        // Glowing arrows down both sides and the faces the wall-run rays look for.
        Mesh arrows;
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < static_cast<int>(length / 1.2f); ++i) {
                // The first arrow sits 0.8 in from the front end and the others follow every 1.2.
                // They are centred 0.76 out from the middle, beyond the ribs at 0.745, so the ribs
                // don't bury them.
                const float z = -length * 0.5f + 0.8f + 1.2f * static_cast<float>(i);
                arrows.Add(Chevron(0.7f, 0.18f, 0.04f, p::kGlow),
                           Vec3{side * (kBoxWidth * 0.5f + 0.06f), 1.1f, z},
                           eng::EulerDegrees(90, 0, 0) * eng::EulerDegrees(0, side * 90.0f, 0));
            }
        // One block runs right through the container, 1.56 wide, so only its edges show as a
        // glowing line along both sides.
        arrows.Add(Block({kBoxWidth + 0.16f, 0.12f, length}, p::kGlow, 0.02f, Vec3{0, 0.45f, 0}));
        Decor(m, "arrows", arrows);
        // Thin slabs outside the body, x -0.8 to -0.7 on the left and 0.7 to 0.8 on the right. The
        // choices by side keep the smaller x in the first corner both times.
        for (float side : {-1.0f, 1.0f})
            Volume(m, side < 0 ? "wallRunLeft" : "wallRunRight",
                   {{side < 0 ? -kBoxWidth * 0.5f - 0.1f : kBoxWidth * 0.5f, 0.0f, -length * 0.5f},
                    {side < 0 ? -kBoxWidth * 0.5f : kBoxWidth * 0.5f + 0.1f, kBoxHeight, length * 0.5f}},
                   "WallRun", kSolidLayer, false);
    }
    return Finish(m);
}

// The recipe lambdas name these liveries directly and read them when the model is built, so they
// have to stay at namespace scope.
const Livery kRed{Color::Hex(0xe0413a), Color::Hex(0xc23430), Color::Hex(0x8a2428), p::kWhite};
const Livery kBlue{p::kNavigate, Color::Hex(0x2476d0), Color::Hex(0x1d3f8a), p::kHazard};
const Livery kGreen{Color::Hex(0x3fb04a), Color::Hex(0x32943c), Color::Hex(0x226a2a), p::kWhite};
const Livery kArmy{Color::Hex(0x6f7f3a), Color::Hex(0x5d6b30), Color::Hex(0x3e4722), p::kHazard};
const Livery kArmyWallRun{Color::Hex(0x6f7f3a), Color::Hex(0x5d6b30), p::kSteel, p::kGlow};

// A watch tower: a sandbagged base and legs up to a look-out hut with a red roof.
eng::Model WatchTower(bool collapsible) {
    ModelBuilder m;
    const Color concrete = Color::Hex(0xb8b0a0);
    // The parts stack by height: base to 1.6, legs to 4.6, hut to 5.8, then the roof. Changing one
    // height means moving everything above it and the keys of the collapse clip.
    Mesh base = Block({1.4f, 1.6f, 1.4f}, concrete, 0.08f);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i)
            base.Add(
                kit::RoundedBox({0.44f, 0.2f, 0.2f}, 0.08f, Color::Hex(0xc9a66a), 1),
                Vec3{-0.46f + 0.46f * static_cast<float>(i) + (row % 2) * 0.1f, 0.2f + 0.45f * row, -0.74f});
    Solid(m, "base", base);
    Mesh legs;
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.55f, 0.55f})
            legs.Add(Block({0.14f, 3.0f, 0.14f}, collapsible ? p::kWarn : p::kSteel, 0.0f, Vec3{x, 1.6f, z}));
    legs.Add(Mesh{}.Add(kit::Box({0.06f, 1.6f, 0.06f}, p::kMetal), Vec3{0, 3.1f, -0.56f},
                        eng::EulerDegrees(0, 0, 35)));
    legs.Add(Mesh{}.Add(kit::Box({0.06f, 1.6f, 0.06f}, p::kMetal), Vec3{0, 3.1f, -0.56f},
                        eng::EulerDegrees(0, 0, -35)));
    // Base, legs and hut are separate nodes because the collapse moves the legs and hut while the
    // base stays put.
    const int legNode = Solid(m, "legs", legs);
    Mesh hut = Block({1.6f, 1.2f, 1.6f}, Color::Hex(0x7d8a4a), 0.06f, Vec3{0, 4.6f, 0});
    hut.Add(Block({1.3f, 0.45f, 0.05f}, Color::Hex(0x2a2d3a), 0.02f, Vec3{0, 5.1f, -0.81f}));
    hut.Add(kit::Cone(1.3f, 0.7f, p::kRoof, 4), Vec3{0, 5.8f, 0});
    hut.Add(Lamp(0.15f, p::kWarn, Vec3{0, 6.6f, 0}));
    const int hutNode = Solid(m, "hut", hut);
    // The clip finds its parts by the names "legs" and "hut" given above, so a rename has to be
    // made in both places. The hut's underside goes from 4.6 down to 1.55, up to 1.75 and rests at
    // 1.65, just over the base.
    if (collapsible) {
        for (int node : {legNode, hutNode})
            AddBehaviour(m, node, R"({"name":"ZRBreakableObject"})");
        Mesh band = Block({1.5f, 0.12f, 1.5f}, p::kHazard, 0.02f, Vec3{0, 1.6f, 0});
        Decor(m, "hazardBand", band);
        // Played when the runner comes near: the legs buckle into the base and the hut drops
        // onto it with a bounce. It only ever shrinks within its own footprint.
        m.Clip(creatures::ClipBuilder(m, "Collapse")
                   .Scale("legs", {{0, {1, 1, 1}}, {0.35f, {1, 0.35f, 1}}})
                   .Move("hut", {{0, {0, 0, 0}},
                                 {0.35f, {0, -3.05f, 0}},
                                 {0.45f, {0, -2.85f, 0}},
                                 {0.55f, {0, -2.95f, 0}}})
                   .Take());
    }
    return Finish(m);
}

// The robot base's cooling unit: a tall steel block with two fans and cyan vents.
eng::Model CoolingUnit() {
    ModelBuilder m;
    Mesh body = Block({1.4f, 2.2f, 2.0f}, Color::Hex(0x9aa4bc), 0.08f);
    body.Add(Block({1.5f, 0.15f, 2.1f}, p::kSteel, 0.03f));
    for (int i = 0; i < 4; ++i)
        body.Add(Block({1.1f, 0.08f, 0.04f}, p::kGlow, 0.01f, Vec3{0, 0.5f + 0.3f * i, -1.02f}));
    for (float z : {-0.5f, 0.5f}) {
        // The fan housings stand on the 2.2 high body, and with radius 0.5 at z -0.5 and 0.5 they
        // just meet in the middle. Three crossed bars at 0, 60 and 120 degrees make six blades
        // each.
        body.Add(kit::Cylinder(0.5f, 0.12f, p::kSteel, 12), Vec3{0, 2.26f, z});
        for (int b = 0; b < 3; ++b)
            body.Add(Mesh{}.Add(kit::Box({0.8f, 0.03f, 0.12f}, p::kMetal), Vec3{0, 2.33f, z},
                                eng::EulerDegrees(0, 60.0f * b, 0)));
    }
    body.Add(HazardFace(1.3f, 0.3f, Vec3{0, 1.85f, -1.0f}, p::kHazard, 6));
    Solid(m, "coolingUnit", body);
    return Finish(m);
}

} // namespace

void AddContainers(std::vector<ObstacleRecipe>& out) {
    // The file number is the length in units, not the position in the list: "Triple" is 4 units
    // long and "Quadruple" 6.
    const struct {
        const char* name;
        const char* file;
        int units;
    } sizes[] = {{"Single", "1", 1}, {"Double", "2", 2}, {"Triple", "4", 4}, {"Quadruple", "6", 6}};
    for (bool open : {true, false})
        for (const auto& s : sizes) {
            const std::string kind = open ? "Open" : "Closed";
            const std::string slot = "container" + kind + s.name;
            const std::string stem = std::string("container_") + (open ? "open_" : "closed_") + s.file;
            // The lambdas keep copies of the length and `open`, since this table and the loop
            // variables are gone by the time a recipe runs.
            const float length = kUnit * static_cast<float>(s.units);
            out.push_back({"", slot, stem + "_red.glb", [=] { return Container(length, kRed, open); }});
            out.push_back({"", slot, stem + "_blue.glb", [=] { return Container(length, kBlue, open); }});
            // Recipes with the same slot name are colour variants of one slot: two for an open
            // container, three for a closed one.
            if (!open)
                out.push_back(
                    {"", slot, stem + "_green.glb", [=] { return Container(length, kGreen, open); }});
        }
    out.push_back({"", "containerClosedWallRun", "container_wall_run.glb",
                   [] { return Container(kUnit * 4, kBlue, false, true); }});
    // Army containers come in one livery, and the "Army" suffix keeps their slots apart from the
    // ones above.
    for (bool open : {true, false})
        for (const auto& s : sizes) {
            const std::string slot = std::string("container") + (open ? "Open" : "Closed") + s.name + "Army";
            const std::string file =
                std::string("container_army_") + (open ? "open_" : "closed_") + s.file + ".glb";
            const float length = kUnit * static_cast<float>(s.units);
            out.push_back({"", slot, file, [=] { return Container(length, kArmy, open); }});
        }
    out.push_back({"", "containerClosedWallRunArmy", "container_army_wall_run.glb",
                   [] { return Container(kUnit * 4, kArmyWallRun, false, true); }});
    out.push_back({"", "watchTower", "watch_tower.glb", [] { return WatchTower(false); }});
    out.push_back(
        {"", "watchTowerCollapsible", "watch_tower_collapsible.glb", [] { return WatchTower(true); }});
    out.push_back({"", "armyBaseCoolingUnit", "cooling_unit.glb", CoolingUnit});
}

} // namespace obstacles
