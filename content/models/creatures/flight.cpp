/*
 * Builds the helicopter and the cloud floor from code, each as a tree of named nodes with meshes
 * and clips. Both functions fill a ModelBuilder in the same order: add a node, shape a mesh in
 * that node's own space, attach it, then key the clips and take the finished model. The clips have
 * to come after the nodes, because ClipBuilder looks a name up at the moment it is keyed and
 * leaves out the channel when the node is not there.
 */
#include "flight.h"

#include "engine/core/random.h"
#include "shapes.h"

namespace creatures {

namespace {
const Color kCabin = Color::Hex(0x2f8cf0);
const Color kCabinDark = Color::Hex(0x1f64b8);
const Color kGlass = Color::Hex(0xbdf4ff);
const Color kRotor = Color::Hex(0x3a3f56);
const Color kCloud = Color::Hex(0xffffff);
const Color kCloudShade = Color::Hex(0xd9d2f0);
} // namespace

eng::Model Helicopter() {
    ModelBuilder m;
    const int root = m.Node("Helicopter");
    // The body rides high on a long rope, so that from the run camera behind the runner it sits at
    // the top of the view and leaves the track ahead in sight.
    constexpr float kRope = 2.4f; // from the body's centre down to the grab bar
    // This puts the body at y 4.4, and the bar hangs kRope below it, so the grip stays at y 2.0
    // for any rope length. Changing kRope lifts the helicopter, not the bar.
    const int body = m.Node("Body", root, {0, 2.0f + kRope, 0});
    Mesh b = Ellipsoid({0.75f, 0.62f, 0.95f}, kCabin, 8, 14);
    // The glass reaches z 1.0, just past the cabin's 0.95, so it breaks through the hull as a
    // windscreen at the nose.
    b.Add(Ellipsoid({0.62f, 0.42f, 0.5f}, kGlass, 6, 12), Vec3{0, 0.14f, 0.5f});
    b.Add(RBox({1.56f, 0.14f, 1.2f}, 0.06f, kCabinDark, 1), Vec3{0, -0.12f, -0.05f});
    b.Add(kit::Cylinder(0.07f, 0.3f, kRotor, 8), Vec3{0, 0.72f, 0});
    // The tail boom, its fin and stabiliser.
    const Vec3 boom[] = {{0, 0.1f, -0.8f}, {0, 0.25f, -2.3f}};
    b.Add(kit::Tube(boom, 0.13f, kCabin, 8, true));
    b.Add(RBox({0.08f, 0.6f, 0.36f}, 0.03f, kit::palette::kWarn, 1), Vec3{0, 0.5f, -2.3f},
          eng::EulerDegrees(-15, 0, 0));
    b.Add(RBox({0.7f, 0.06f, 0.24f}, 0.02f, kCabinDark, 1), Vec3{0, 0.25f, -2.15f});
    // Skids and their struts.
    for (int side : {-1, 1}) {
        const Vec3 skid[] = {
            {side * 0.55f, -0.78f, -0.7f}, {side * 0.55f, -0.78f, 0.7f}, {side * 0.55f, -0.66f, 0.95f}};
        b.Add(kit::Tube(skid, 0.05f, kRotor, 6, true));
        for (float z : {-0.35f, 0.4f}) {
            const Vec3 strut[] = {{side * 0.35f, -0.4f, z}, {side * 0.55f, -0.78f, z}};
            b.Add(kit::Tube(strut, 0.035f, kRotor, 5, false));
        }
    }
    // A rope down to the grab bar.
    const Vec3 rope[] = {{0, -0.6f, 0.05f}, {0, 0.05f - kRope, 0.05f}};
    b.Add(kit::Tube(rope, 0.025f, kit::palette::kHazard, 5, false));
    m.Attach(body, b);
    // The bar is a child of the body and so follows its sway. At 2.4 below the pivot, the 1.2
    // degree roll in "Hover" carries it about 0.05 to each side.
    const int bar = m.Node("Bar", body, {0, -kRope, 0.05f});
    // The cylinder stands upright as built; the quarter turn about z lays it across the body,
    // along x.
    Mesh bm = kit::Cylinder(0.035f, 0.7f, kit::palette::kHazard, 6)
                  .Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(0, 0, 90), Vec3{1.0f}));
    for (int side : {-1, 1})
        bm.Add(kit::Sphere(0.05f, kit::palette::kWarn, 3, 6), Vec3{side * 0.36f, 0, 0});
    m.Attach(bar, bm);
    const int rotor = m.Node("Rotor", body, {0, 0.88f, 0});
    Mesh r = kit::Cylinder(0.12f, 0.1f, kRotor, 8);
    for (int k = 0; k < 3; ++k) {
        const Quat q = eng::EulerDegrees(0, k * 120.0f, 0);
        // The offset is turned by q as well as the blade. With the blade alone turned, all three
        // would sit over the same spot instead of fanning out at 0, 120 and 240 degrees.
        r.Add(RBox({0.2f, 0.03f, 1.3f}, 0.012f, kRotor, 1), q * Vec3{0, 0, 0.72f}, q);
        // The tip is slightly wider and thicker than the blade (0.21 by 0.035 against 0.2 by
        // 0.03), so its faces lie outside the blade's and the colour shows.
        r.Add(kit::Box({0.21f, 0.035f, 0.12f}, kit::palette::kWarn), q * Vec3{0, 0, 1.3f}, q);
    }
    m.Attach(rotor, r);
    const int tail = m.Node("TailRotor", body, {0.1f, 0.5f, -2.35f});
    Mesh tr = kit::Cylinder(0.05f, 0.06f, kRotor, 6)
                  .Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(0, 0, 90), Vec3{1.0f}));
    // Each box runs right through the hub, so two of them a quarter turn apart make four blades.
    // They cross in the yz plane, which suits a spin about x.
    for (int k = 0; k < 2; ++k)
        tr.Add(kit::Box({0.03f, 0.5f, 0.08f}, kRotor), Vec3{0.04f, 0, 0}, eng::EulerDegrees(k * 90.0f, 0, 0));
    m.Attach(tail, tr);

    ClipBuilder fly(m, "Fly");
    // Keys are stored as quaternions, in which 0 and 360 degrees are the same pose, so a single
    // key per turn would show no motion. Steps of 120 degrees stay under a half turn and fix the
    // direction, and ending on a whole turn makes the loop seamless.
    fly.Turn("Rotor", {{0, {0, 0, 0}}, {0.1f, {0, 120, 0}}, {0.2f, {0, 240, 0}}, {0.3f, {0, 360, 0}}});
    // Two whole turns in the 0.3 seconds the main rotor takes for one, so both rotors are back at
    // their start when the clip wraps.
    fly.Turn("TailRotor", {{0, {0, 0, 0}},
                           {0.05f, {120, 0, 0}},
                           {0.1f, {240, 0, 0}},
                           {0.15f, {360, 0, 0}},
                           {0.2f, {480, 0, 0}},
                           {0.25f, {600, 0, 0}},
                           {0.3f, {720, 0, 0}}});
    m.Clip(fly.Take());
    // The carry: the rotor spins while the body sways slowly under it.
    m.Clip(ClipBuilder(m, "Hover")
               .Turn("Body", {{0, {-2.5f, 0, -1.2f}}, {0.6f, {-1.7f, 0, 1.2f}}, {1.2f, {-2.5f, 0, -1.2f}}})
               .Turn("Rotor", {{0, {0, 0, 0}},
                               {0.1f, {0, 120, 0}},
                               {0.2f, {0, 240, 0}},
                               {0.3f, {0, 360, 0}},
                               {0.4f, {0, 480, 0}},
                               {0.5f, {0, 600, 0}},
                               {0.6f, {0, 720, 0}},
                               {0.7f, {0, 840, 0}},
                               {0.8f, {0, 960, 0}},
                               {0.9f, {0, 1080, 0}},
                               {1.0f, {0, 1200, 0}},
                               {1.1f, {0, 1320, 0}},
                               {1.2f, {0, 1440, 0}}})
               .Take());
    return m.Take();
}

eng::Model CloudFloor() {
    ModelBuilder m;
    const int root = m.Node("CloudFloor");
    // The seed is fixed so that the layout does not change from build to build. Adding, removing
    // or reordering the draws below moves the puffs that come after.
    eng::Random random(7);
    // Two groups of puffs that swell out of step.
    const char* const groups[2] = {"Puffs.A", "Puffs.B"};
    for (int g = 0; g < 2; ++g) {
        const int node = m.Node(groups[g], root);
        Mesh puffs;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 4; ++col) {
                // Splits the grid like a chessboard: ten of the twenty cells go to each group, so
                // neighbours along a row or column swell at opposite times.
                if ((row + col) % 2 != g)
                    continue;
                // Column centres run from -10.5 to 10.5 in steps of 7, and rows from -16 to 16 in
                // steps of 8; the random shift breaks up the grid.
                const float x = -10.5f + col * 7.0f + random.Range(-1.5f, 1.5f);
                const float z = -16.0f + row * 8.0f + random.Range(-2.0f, 2.0f);
                const float r = random.Range(2.6f, 3.6f);
                // A big low puff with two smaller ones on its back.
                puffs.Add(Ellipsoid({r * 1.2f, r * 0.45f, r}, kCloud, 4, 9), Vec3{x, 0.2f, z});
                puffs.Add(Ellipsoid({r * 0.6f, r * 0.42f, r * 0.55f}, kCloud, 4, 8),
                          Vec3{x - r * 0.4f, r * 0.45f, z + 0.4f});
                puffs.Add(Ellipsoid({r * 0.45f, r * 0.35f, r * 0.45f}, kCloud, 4, 8),
                          Vec3{x + r * 0.5f, r * 0.35f, z - 0.5f});
            }
        puffs.GradeByHeight(-0.6f, 0.8f, 1.6f, 1.0f);
        // Runs after the grading because it replaces the colour of the low vertices outright; the
        // other way round, the grading would work on the shade too.
        for (eng::Vertex& v : puffs.data.vertices)
            if (v.position.y < 0.3f) {
                // Keeps the vertex's top byte, its alpha, and takes the other three from the
                // shade.
                const eng::Rgba8 shade = kCloudShade.Packed();
                v.color = (v.color & 0xFF000000u) | (shade & 0x00FFFFFFu);
            }
        m.Attach(node, puffs);
    }
    // One group peaks while the other rests, and the first and last keys match so the loop closes.
    // The scale works about the floor's origin, not each puff's centre, so at 1.02 a puff at x
    // 10.5 also slides out by 0.21.
    m.Clip(
        ClipBuilder(m, "Drift")
            .Scale("Puffs.A", {{0, {1, 1, 1}}, {2.0f, {1.02f, 1.12f, 1.02f}}, {4.0f, {1, 1, 1}}})
            .Scale("Puffs.B", {{0, {1.02f, 1.12f, 1.02f}}, {2.0f, {1, 1, 1}}, {4.0f, {1.02f, 1.12f, 1.02f}}})
            .Move("Puffs.A", {{0, {0, 0, 0}}, {2.0f, {0.3f, 0.1f, 0}}, {4.0f, {0, 0, 0}}})
            .Take());
    return m.Take();
}

} // namespace creatures
