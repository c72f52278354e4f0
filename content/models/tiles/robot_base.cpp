// The robot base: a metal floor of panels with cyan edge strips, inside ribbed halls with
// chamfered arches, wall panels, cyan light strips, orange pipes, crates and barrels. It is
// also the look of the tutorial.

#include "props.h"
#include "theme.h"

namespace tiles {

namespace {

namespace p = kit::palette;

const Color kRib = Color::Hex(0x9098c8);
const Color kPanel = Color::Hex(0x7078a8);
const Color kPipe = Color::Hex(0xf08a3a);
const Color kCrate = Color::Hex(0x6a8a3a);
const Color kSeam = p::kBaseFloor.Scaled(0.82f);
const Color kLight = Color::Hex(0xf4fbff);

constexpr float kFloor = 3.2f; // running floor half width
constexpr float kEdge = 3.6f;
constexpr float kWallX = 6.4f; // inner face of the hall's side wall
constexpr float kRibStep = 5.0f;

// Works in a strip frame with z from 0 to length; Place moves the result into frame at the end.
// Surfaces that overlap are stacked millimetres apart (0, 0.004, 0.008) so they do not flicker
// through each other. parts selects what is laid, which lets junctions leave a side open.
void Road(Mesh& out, const Frame& frame, float length, int parts) {
    Mesh m;
    if (parts & kBed) {
        m.Add(Quad(-kFloor, kFloor, 0, length, 0.0f, p::kBaseFloor));
        // Both ends stay free of seams, so pieces laid end to end do not double one at the joint.
        // A 5 m piece gets a single seam at 2.5; a piece of 2.5 m or less gets none.
        for (float z = 2.5f; z < length; z += 2.5f)
            m.Add(Quad(-kFloor, kFloor, z - 0.04f, z + 0.04f, 0.004f, kSeam));
    }
    if (parts & kMarks)
        for (float x : {-0.75f, 0.75f, -2.25f, 2.25f})
            m.Add(Quad(x - 0.04f, x + 0.04f, 0, length, 0.004f, kSeam));
    for (int s : {-1, 1}) {
        if (!(parts & (s < 0 ? kLeftSide : kRightSide)))
            continue;
        Mesh side;
        side.Add(Quad(kFloor - 0.12f, kFloor + 0.08f, 0, length, 0.008f, p::kGlow));
        side.Add(Quad(kFloor + 0.08f, kWallX, 0, length, -0.005f, p::kSteel));
        // The side is modelled once for +x; an x scale of -1 turns it into the left one.
        m.Add(side, Vec3{0.0f}, Quat{1, 0, 0, 0}, Vec3{static_cast<float>(s), 1, 1});
    }
    Place(out, m, frame);
}

// Half of a hall's arch (the other half is its mirror across the road): post, chamfer and
// ceiling to the centre line, in the strip frame.
Mesh HalfRib(float height) {
    // Hall repeats this 1.6 drop for its wall top and sloped ceiling, so change them together. At
    // height 7.6 the shoulder is at 6.0.
    const float top = height, shoulder = height - 1.6f;
    const eng::Vec2 outline[] = {
        {0.0f, top},           {0.0f, top + 0.7f}, {2.6f, top + 0.7f}, {kWallX + 1.0f, shoulder + 0.7f},
        {kWallX + 1.0f, 0.0f}, {kWallX, 0.0f},     {kWallX, shoulder}, {2.4f, top}};
    Mesh rib = kit::Extrude(outline, 0.7f, kRib);
    // Cyan strip down the inner face of the post, a lamp at the shoulder.
    rib.Add(kit::Box({0.08f, shoulder - 1.2f, 0.24f}, p::kGlow),
            Vec3{kWallX - 0.03f, 0.6f + (shoulder - 1.2f) * 0.5f, 0});
    // Runs from x 0 to 1.4, so with its mirror it forms one 2.8 m light under the middle of the
    // ceiling.
    rib.Add(kit::Box({1.4f, 0.1f, 0.36f}, kLight), Vec3{0.7f, top - 0.04f, 0});
    return Foot(rib, 0.0f, 2.0f);
}

Mesh Barrel(uint32_t seed) {
    // The seed's parity picks the colour, so neighbouring seeds s and s + 1 always give two
    // different barrels.
    Mesh m = kit::Cylinder(0.4f, 1.1f, seed % 2 ? p::kHazard : kPipe, 8);
    m.Add(kit::Cylinder(0.42f, 0.08f, p::kSteel, 8), Vec3{0, 0.3f, 0});
    // The cylinder is centred on the origin; lifting it by half its 1.1 height puts its base on y
    // = 0.
    m.Transform(eng::Compose(Vec3{0, 0.55f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    return m;
}

Mesh CrateStack(uint32_t seed) {
    Rng r(seed);
    Mesh m;
    const int n = 1 + r.Pick(3);
    for (int i = 0; i < n; ++i) {
        const float s = r.Range(0.9f, 1.3f);
        Mesh c = kit::RoundedBox({s, s, s}, 0.08f, i % 2 ? kCrate : kCrate.Mix(p::kHazard, 0.35f), 1);
        c.Add(kit::Box({s + 0.02f, 0.12f, s + 0.02f}, p::kSteel), Vec3{0, s * 0.3f, 0});
        // Layers are a fixed 1.0 apart, so crate i has its bottom at y = i whatever the sizes
        // below it.
        m.Add(c, Vec3{r.Range(-0.2f, 0.2f), s * 0.5f + static_cast<float>(i) * 1.0f, r.Range(-0.3f, 0.3f)},
              eng::EulerDegrees(0, r.Range(-15, 15), 0));
    }
    return m;
}

// The hall's shell in a strip frame: ribs, side wall, the ceiling between the ribs.
void Hall(Mesh& m, const StripOptions& o, float wallFoot) {
    const float height = o.tall ? 10.0f : 7.6f;
    for (float z = 1.0f; z < o.length; z += kRibStep)
        Put(m, o, HalfRib(height), Vec3{0, 0, z});
    const float wallTop = height - 1.6f;
    Mesh wall = kit::Box({0.3f, wallTop - wallFoot, o.length}, kPanel);
    // Put drops a whole prop that reaches more than 0.6 past either end of the strip. Full-length
    // pieces are therefore centred at half the length, to span exactly 0 to length.
    Put(m, o, Foot(wall, wallFoot, wallTop),
        Vec3{kWallX + 0.25f, (wallTop + wallFoot) * 0.5f, o.length * 0.5f});
    const float run = kWallX - 2.5f;
    // The ceiling falls 1.6 over a run of 3.9, about 22 degrees, which makes the slab 4.2 long;
    // 2.56 below is 1.6 squared.
    const float slope = std::atan2(1.6f, run);
    Put(m, o, kit::Box({std::sqrt(run * run + 2.56f), 0.2f, o.length}, kRib.Mix(p::kWhite, 0.25f)),
        Vec3{2.5f + run * 0.5f, height - 0.8f + 0.45f, o.length * 0.5f},
        eng::EulerDegrees(0, 0, -slope * eng::kRadToDeg));
    Put(m, o, kit::Box({2.6f, 0.2f, o.length}, kRib.Mix(p::kWhite, 0.2f)),
        Vec3{1.3f, height + 0.45f, o.length * 0.5f});
}

// All random choices come from one stream in order, so adding or removing a draw shifts every
// later one: a change to the wall loop also rearranges the crates. The result is only a mesh;
// shapes.cpp gives these props no colliders.
Mesh Strip(const StripOptions& o, uint32_t seed) {
    Rng r(seed);
    Mesh m;
    Hall(m, o, 0.0f);
    // Wall panels with a glowing band, pipes on brackets.
    const int look = o.tall ? 0 : o.variation % 3;
    // Starts at 3.5 to centre each panel between ribs, which stand at 1, 6, 11 and so on.
    for (float z = 3.5f; z < o.length - 1.0f; z += kRibStep) {
        if (look == 1) {
            // Windows onto the base outside, a console under each.
            Put(m, o, kit::Box({0.1f, 2.2f, 3.4f}, Color::Hex(0x2a3a78)), Vec3{kWallX + 0.05f, 3.2f, z});
            Put(m, o, kit::Box({0.12f, 0.1f, 3.6f}, p::kGlow), Vec3{kWallX, 4.35f, z});
            Put(m, o, kit::Box({0.12f, 0.1f, 3.6f}, p::kGlow), Vec3{kWallX, 2.05f, z});
            Mesh console = kit::RoundedBox({0.8f, 1.1f, 1.8f}, 0.1f, p::kMetal, 1);
            console.Add(kit::Box({0.05f, 0.4f, 1.3f}, p::kGlow.Mix(p::kGo, 0.4f)), Vec3{-0.42f, 0.25f, 0});
            Put(m, o, console, Vec3{kWallX - 0.5f, 0.55f, z});
        } else {
            Put(m, o, kit::Box({0.1f, 2.4f, 3.6f}, kPanel.Scaled(1.2f)), Vec3{kWallX + 0.05f, 2.0f, z});
            if (r.Next() < 0.6f)
                Put(m, o, kit::Box({0.06f, 0.18f, 3.0f}, p::kGlow), Vec3{kWallX - 0.02f, 3.6f, z});
        }
        if (look == 2) {
            // Tall tanks with pipes rising into the roof.
            Mesh tank = kit::Cylinder(0.9f, 3.4f, r.Next() < 0.5f ? kPipe : p::kHazard, 10);
            tank.Add(kit::Cylinder(0.95f, 0.15f, p::kSteel, 10), Vec3{0, 1.0f, 0});
            // Spans 1.6 to 4.6 above the tank's centre, so its lowest 0.1 is sunk into the tank's
            // top.
            tank.Add(kit::Cylinder(0.15f, 3.0f, p::kSteel, 6), Vec3{0.3f, 3.1f, 0});
            Put(m, o, tank, Vec3{kWallX - 1.2f, 1.7f, z});
        }
    }
    if (o.length > 3.0f)
        for (float y : {2.9f, 3.35f}) {
            Mesh pipe = kit::Cylinder(0.16f, o.length, kPipe, 8, false);
            Put(m, o, pipe, Vec3{kWallX - 0.35f, y + (o.tall ? 2.0f : 0.0f), o.length * 0.5f},
                eng::EulerDegrees(90, 0, 0));
        }
    if (o.tall) {
        // A gallery along the high wall.
        Put(m, o, kit::Box({1.6f, 0.2f, o.length}, kRib), Vec3{kWallX - 0.8f, 4.2f, o.length * 0.5f});
        Put(m, o, kit::Box({0.08f, 0.08f, o.length}, p::kHazard), Vec3{kWallX - 1.6f, 5.2f, o.length * 0.5f});
        for (float z = 1.0f; z < o.length; z += 2.5f)
            Put(m, o, kit::Box({0.06f, 1.0f, 0.06f}, p::kHazard), Vec3{kWallX - 1.6f, 4.7f, z});
    }
    // Crates, barrels and cooling boxes against the walls.
    const float step = o.sparse || look != 0 ? 9.0f : 4.5f;
    // Props are 4.5 to 7.2 apart, or 9 to 14.4 when the strip is sparse or already has consoles or
    // tanks.
    for (float z = r.Range(1.0f, 3.0f); z < o.length - 1.0f; z += r.Range(step, step * 1.6f)) {
        // Props stand at least 4.5 apart, so z * 5 truncates to a different number for each and no
        // two share a seed.
        const uint32_t s = seed * 17u + static_cast<uint32_t>(z * 5);
        // Keeps props between the running floor and the wall: even a 1.3 crate shifted 0.2 inwards
        // and turned 15 degrees stays beyond 3.2, and a cooling box ends at 6.3 at most.
        const float x = r.Range(4.4f, 5.4f);
        const int kind = r.Pick(3);
        if (kind == 0)
            Put(m, o, CrateStack(s), Vec3{x, o.groundY, z});
        else if (kind == 1) {
            Put(m, o, Barrel(s), Vec3{x, o.groundY, z});
            // About 0.95 from the first barrel, more than the 0.84 that their steel bands need.
            Put(m, o, Barrel(s + 1u), Vec3{x + 0.3f, o.groundY, z + 0.9f});
        } else {
            Mesh unit = kit::RoundedBox({1.2f, 1.6f, 2.0f}, 0.12f, p::kMetal, 1);
            unit.Add(kit::Box({0.05f, 0.9f, 1.4f}, kPanel), Vec3{-0.6f, 0.1f, 0});
            unit.Add(kit::Box({0.06f, 0.1f, 1.4f}, p::kGlow), Vec3{-0.62f, 0.65f, 0});
            Put(m, o, unit, Vec3{x + 0.3f, o.groundY + 0.8f, z});
        }
    }
    if (o.groundY != 0.0f) {
        // Over a pit: the floor below glows.
        Put(m, o, Quad(kFloor + 0.2f, kWallX, 0, o.length, o.groundY + 0.02f, p::kGlow.Scaled(0.7f)));
    }
    return m;
}

Mesh Gate(bool entrance) {
    // A blast-door frame with hazard stripes, its doors drawn back into the walls.
    Mesh m;
    const float h = 7.0f;
    for (float s : {-1.0f, 1.0f}) {
        // The pillars' inner faces are at 3.9, leaving the 3.2 half width of the floor clear.
        m.Add(kit::RoundedBox({1.4f, h, 1.4f}, 0.15f, kRib.Scaled(0.9f), 1), Vec3{s * 4.6f, h * 0.5f, 0});
        for (float y = 0.5f; y < 3.0f; y += 0.7f)
            m.Add(kit::Box({0.06f, 0.32f, 1.2f}, p::kHazard), Vec3{s * 3.88f, y, 0},
                  eng::EulerDegrees(25, 0, 0));
        m.Add(kit::Box({1.8f, 5.6f, 0.4f}, kPanel.Scaled(1.1f)), Vec3{s * 5.9f, 2.8f, 0.6f});
        m.Add(kit::Box({0.1f, 5.0f, 0.2f}, entrance ? p::kGlow : p::kWarn), Vec3{s * 3.85f, h * 0.5f, -0.5f});
    }
    m.Add(kit::RoundedBox({10.6f, 1.4f, 1.4f}, 0.15f, kRib.Scaled(0.9f), 1), Vec3{0, h + 0.5f, 0});
    // The bound lies a little past 4.0 so that float rounding cannot lose the last of the 11
    // stripes.
    for (float x = -4.0f; x < 4.1f; x += 0.8f)
        m.Add(kit::Box({0.36f, 0.9f, 0.05f}, p::kHazard), Vec3{x, h + 0.5f, -0.72f},
              eng::EulerDegrees(0, 0, 30));
    m.Add(kit::Box({3.0f, 0.3f, 0.05f}, entrance ? p::kGlow : p::kWarn), Vec3{0, h - 0.35f, -0.72f});
    return Baked(std::move(m), 0.25f);
}

Mesh Wall(int arrows) {
    Mesh m;
    // Pushed back by half its depth, so the front face is at z = 0 and the decorations use small
    // negative z to stand in front of it.
    m.Add(kit::RoundedBox({7.4f, 6.4f, 1.2f}, 0.15f, kPanel.Scaled(1.1f), 1), Vec3{0, 3.2f, 0.6f});
    for (float x = -3.4f; x < 3.5f; x += 0.8f)
        m.Add(kit::Box({0.34f, 0.8f, 0.04f}, p::kHazard), Vec3{x, 0.45f, -0.02f},
              eng::EulerDegrees(0, 0, 35));
    m.Add(ChevronBoard(5.6f, 1.4f, arrows, p::kInk, p::kGlow), Vec3{0, 3.0f, -0.1f});
    m.Add(kit::Box({6.0f, 0.14f, 0.06f}, p::kWarn), Vec3{0, 4.4f, -0.03f});
    // The signs stand 10 m ahead of the wall, announcing the turn before the runner reaches it.
    m.Add(TurnSign(arrows), Vec3{3.5f, 0.0f, -10.0f});
    m.Add(TurnSign(arrows), Vec3{-3.5f, 0.0f, -10.0f});
    return m;
}

Mesh Overpass() {
    // A gantry crane with a pipe bundle high across the hall.
    Mesh m;
    m.Add(kit::Box({14.0f, 0.8f, 1.2f}, p::kHazard), Vec3{0, 6.9f, 0});
    for (float y : {6.1f, 6.4f})
        m.Add(kit::Cylinder(0.18f, 14.0f, kPipe, 8, false), Vec3{0, y, 0.9f}, eng::EulerDegrees(0, 0, 90));
    for (float s : {-1.0f, 1.0f}) {
        m.Add(kit::Box({0.8f, 6.5f, 0.8f}, p::kSteel), Vec3{s * 5.5f, 3.25f, 0});
        m.Add(kit::Box({0.1f, 4.0f, 0.2f}, p::kGlow), Vec3{s * 5.08f, 3.0f, 0});
    }
    // The lowest part over the road, with its underside at 5.75.
    m.Add(kit::RoundedBox({1.4f, 0.9f, 1.4f}, 0.1f, p::kSteel, 1), Vec3{1.5f, 6.2f, 0});
    return Baked(std::move(m), 0.3f);
}

Mesh Gap(float width) {
    Mesh m;
    m.Add(Quad(-kWallX, kWallX, -width * 0.5f, width * 0.5f, -6.0f, p::kGlow.Scaled(0.8f)));
    for (float s : {-1.0f, 1.0f}) {
        Mesh w = kit::Box({2.0f * kWallX, 6.0f, 0.3f}, p::kSteel);
        // The outer face is flush with the end of the pit, where the road begins.
        m.Add(Foot(w, -3.0f, 3.0f), Vec3{0, -3.0f, s * (width * 0.5f - 0.15f)});
        m.Add(kit::Box({2.0f * kWallX, 0.12f, 0.08f}, p::kHazard),
              Vec3{0, -0.1f, s * (width * 0.5f - 0.32f)});
    }
    return m;
}

Mesh Deck(float length) {
    Mesh m;
    // The top is at -0.01, just under the road bed that BridgeOver lays across the span at 0.
    m.Add(kit::Box({6.8f, 0.5f, length}, p::kSteel), Vec3{0, -0.26f, 0});
    for (float s : {-1.0f, 1.0f}) {
        m.Add(kit::Box({0.1f, 0.1f, length}, p::kHazard), Vec3{s * 3.4f, 1.0f, 0});
        for (float z = -length * 0.5f + 0.5f; z < length * 0.5f; z += 2.0f)
            m.Add(kit::Box({0.08f, 1.0f, 0.08f}, p::kHazard), Vec3{s * 3.4f, 0.5f, z});
        m.Add(kit::Box({0.3f, 0.3f, length}, kRib), Vec3{s * 3.3f, -0.6f, 0});
    }
    // The hall goes on over the pit, its walls down into it.
    StripOptions o;
    o.length = length;
    Mesh hall;
    // -6 takes the walls down to the pit floor that Gap lays at that height.
    Hall(hall, o, -6.0f);
    // The deck is centred on z = 0 but a strip starts at its own z = 0, hence the shift by half
    // the length. The side vector mirrors the half hall.
    for (float s : {-1.0f, 1.0f})
        Place(m, hall, Frame{Vec3{0, 0, -length * 0.5f}, Vec3{0, 0, 1}, Vec3{s, 0, 0}});
    return m;
}

// A start pad under a scanner arch, for the menus.
Mesh Start() {
    Mesh m;
    // The whole set lies at negative z, towards the arriving runner: placed at z = 12, the pad
    // covers 4.5 to 8.5.
    m.Add(Quad(-3.0f, 3.0f, -7.5f, -3.5f, 0.006f, kSeam));
    for (float x = -2.6f; x < 2.7f; x += 0.8f)
        m.Add(Quad(x, x + 0.4f, -3.4f, -3.0f, 0.008f, p::kHazard));
    for (float s : {-1.0f, 1.0f})
        m.Add(kit::Box({0.12f, 0.12f, 4.0f}, p::kGlow), Vec3{s * 3.0f, 0.06f, -5.5f});
    return m;
}

} // namespace

const Theme& RobotBaseTheme() {
    // Built on the first call and shared afterwards. The values are matched by position: Gap and
    // Deck have the same signature, as do Overpass and Start, so swapping a pair would still
    // compile. Seed in shapes.cpp hashes the key, so renaming it reshuffles every strip.
    static const Theme theme{"armyBase", kFloor, kEdge,    p::kSteel, p::kSteel, Road, Strip,
                             Gate,       Wall,   Overpass, Gap,       Deck,      Start};
    return theme;
}

} // namespace tiles
