// The sixteen guns and their projectiles. A gun's origin is its grip, held in the right hand with
// the barrel along +z; "Muzzle" marks where its shots leave and "Handle" the grip. A projectile
// flies along +z about its centre.

#include "recipes.h"

#include <cmath>

namespace items {

namespace {

namespace p = kit::palette;
using kit::ModelBuilder;

// The colours and sizes that GunBody turns into a shape. The four colours come first, so a braced
// list of four colours is a complete Gun with the default sizes.
struct Gun {
    Color body, trim, barrel, grip;
    float barrelLength = 0.22f;
    float barrelRadius = 0.035f;
    float bodyLength = 0.3f;
    bool stock = true;
};

// The shared blaster: receiver, grip, trigger guard, barrel and stock. Returns the muzzle point.
Vec3 GunBody(Mesh& m, const Gun& g) {
    // The body is centred 0.06 ahead of the grip, so the default length of 0.3 spans z -0.09 to
    // 0.21. The extras passed to BuildGun place their parts by fixed numbers against this box, so
    // moving it means checking those too.
    const float bodyZ = 0.06f;
    Mesh r = kit::RoundedBox({0.11f, 0.12f, g.bodyLength}, 0.035f, g.body, 1);
    r.GradeByHeight(0.02f, 0.85f, 0.14f, 1.05f);
    m.Add(r, Vec3{0, 0.085f, bodyZ});
    // The grip leans 14 degrees about x, and its upper end runs into the receiver so that the
    // joint is hidden.
    m.Add(kit::RoundedBox({0.075f, 0.17f, 0.085f}, 0.025f, g.grip, 1), Vec3{0, -0.02f, -0.02f},
          eng::EulerDegrees(-14, 0, 0));
    m.Add(kit::RoundedBox({0.03f, 0.05f, 0.09f}, 0.012f, g.trim, 1), Vec3{0, 0.0f, 0.07f}); // trigger guard
    const float front = bodyZ + g.bodyLength * 0.5f;
    // The barrel starts 0.01 inside the body and so stops 0.01 short of the muzzle, while the trim
    // ring after it ends exactly there. With the default sizes front is 0.21, the barrel runs from
    // 0.20 to 0.42 and the ring from 0.39 to 0.43.
    m.Add(RodZ(g.barrelRadius, g.barrelRadius, g.barrelLength, g.barrel, 10), Vec3{0, 0.095f, front - 0.01f});
    m.Add(RodZ(g.barrelRadius * 1.35f, g.barrelRadius * 1.35f, 0.04f, g.trim, 10),
          Vec3{0, 0.095f, front + g.barrelLength - 0.04f});
    m.Add(kit::RoundedBox({0.115f, 0.03f, g.bodyLength * 0.6f}, 0.012f, g.trim, 1), Vec3{0, 0.15f, bodyZ});
    // The stock overlaps the back of the body by 0.02 to leave no gap: with the default length it
    // runs from -0.23 to -0.07, against a body that ends at -0.09.
    if (g.stock)
        m.Add(kit::RoundedBox({0.08f, 0.11f, 0.16f}, 0.03f, g.grip, 1),
              Vec3{0, 0.06f, bodyZ - g.bodyLength * 0.5f - 0.06f});
    return {0, 0.095f, front + g.barrelLength};
}

// Hangs GunBody's mesh, with whatever extra adds to it, on the root beside two marker nodes. A
// zero muzzleOverride means that GunBody's point stands, so the origin itself cannot be asked for
// as a muzzle. The override serves guns whose extras put the opening somewhere other than the
// barrel's end.
eng::Model BuildGun(const Gun& g, const std::function<void(Mesh&)>& extra, Vec3 muzzleOverride = Vec3{0.0f}) {
    ModelBuilder b;
    const int root = b.Node("Gun");
    Mesh m;
    Vec3 muzzle = GunBody(m, g);
    // The extras go into the same mesh before it is attached, so gun and trimmings are cleaned and
    // shaded as one. An empty function is skipped.
    if (extra)
        extra(m);
    if (glm::length(muzzleOverride) > 0.0f)
        muzzle = muzzleOverride;
    b.Attach(root, m);
    b.Node("Muzzle", root, muzzle);
    b.Node("Handle", root, Vec3{0.0f});
    // Finish takes the model out of the builder, so the mesh and both markers must be in place by
    // now.
    return Finish(b, 0.12f);
}

// Wraps a bare mesh as a one-node model. It has no markers, and its occlusion reach is shorter
// than a gun's, 0.08 against 0.12, to suit the smaller shape.
eng::Model BuildProjectile(Mesh m) {
    ModelBuilder b;
    const int root = b.Node("Projectile");
    b.Attach(root, m);
    return Finish(b, 0.08f);
}

// ---- foam-dart rifles and the M4 ----

eng::Model Rifle(int tier) {
    // The first palette is tier 0's; tiers 1 and 2 replace it below.
    Gun g{col::kFoamBlue, col::kFoamOrange, col::kFoamOrange, Color::Hex(0x1f5ab0)};
    if (tier == 1)
        g = {p::kWhite, p::kVideo, p::kGo, col::kPink};
    if (tier == 2)
        g = {col::kFlameRed, col::kFlameYellow, col::kCarbon, col::kCarbon};
    // Sizes must be set after the palettes, because assigning a braced list replaces the whole Gun
    // and puts the sizes back to their defaults. The barrel grows with the tier: 0.20, 0.23, then
    // 0.26, which puts the muzzle at 0.41, 0.44 and 0.47.
    g.barrelLength = 0.2f + 0.03f * tier;
    return BuildGun(g, [tier](Mesh& m) {
        // A dart magazine under the body and a sight on top.
        m.Add(kit::RoundedBox({0.06f, 0.12f, 0.07f}, 0.02f, tier == 1 ? col::kFlameYellow : p::kHazard, 1),
              Vec3{0, 0.0f, 0.14f}, eng::EulerDegrees(10, 0, 0));
        // The sight's foot is at 0.16, just below the top of GunBody's upper trim at 0.165, so it
        // does not float.
        m.Add(kit::RoundedBox({0.04f, 0.05f, 0.08f}, 0.015f, col::kRubber, 1), Vec3{0, 0.185f, 0.05f});
        if (tier == 1) // paint splats on the sides
            for (int side : {-1, 1}) {
                // The body is 0.11 wide, so an x of 0.055 either way lies on its side face, and
                // the vector of plus or minus one faces the splat outwards.
                m.Add(Decal(Polygon(7, 0.035f), 0.006f, p::kWarn, {side * 0.055f, 0.1f, 0.0f},
                            {static_cast<float>(side), 0, 0}));
                m.Add(Decal(Polygon(6, 0.025f), 0.006f, p::kNavigate, {side * 0.055f, 0.07f, 0.12f},
                            {static_cast<float>(side), 0, 0}));
                m.Add(Decal(Polygon(5, 0.02f), 0.006f, p::kGo, {side * 0.055f, 0.12f, 0.1f},
                            {static_cast<float>(side), 0, 0}));
            }
        if (tier == 2) // flames licking back along the sides
            for (int side : {-1, 1})
                for (int k = 0; k < 3; ++k)
                    m.Add(Decal({{0, 0}, {0.02f, 0.01f}, {0.1f, 0.0f}, {0.02f, -0.012f}}, 0.006f,
                                col::kFlameYellow, {side * 0.056f, 0.06f + 0.025f * k, 0.12f - 0.02f * k},
                                {static_cast<float>(side), 0, 0}, side > 0 ? 180.0f : 0.0f));
    });
}

eng::Model M4() {
    // Body and trim colours are repeated as literals in the extras below, so a change of colour
    // has to be made in both places.
    Gun g{Color::Hex(0x3a3e4a), Color::Hex(0x22242c), Color::Hex(0x22242c), Color::Hex(0x2a2c34)};
    g.barrelLength = 0.3f;
    g.barrelRadius = 0.022f;
    // The longer body puts front at 0.23 and the muzzle at 0.53. The handguard, from 0.20 to 0.36,
    // covers the seam between body and barrel, and the front sight at 0.5 stands on the trim ring,
    // which runs from 0.49 to 0.53.
    g.bodyLength = 0.34f;
    return BuildGun(g, [](Mesh& m) {
        m.Add(kit::RoundedBox({0.055f, 0.15f, 0.07f}, 0.015f, Color::Hex(0x22242c), 1),
              Vec3{0, -0.01f, 0.14f}, eng::EulerDegrees(12, 0, 0)); // magazine
        m.Add(kit::RoundedBox({0.08f, 0.08f, 0.16f}, 0.02f, Color::Hex(0x3a3e4a), 1),
              Vec3{0, 0.095f, 0.28f}); // handguard
        m.Add(kit::RoundedBox({0.03f, 0.06f, 0.03f}, 0.008f, Color::Hex(0x22242c), 1),
              Vec3{0, 0.15f, 0.5f}); // front sight
        m.Add(kit::RoundedBox({0.04f, 0.04f, 0.14f}, 0.01f, Color::Hex(0x22242c), 1),
              Vec3{0, 0.18f, 0.04f}); // carry rail
        m.Add(kit::RoundedBox({0.02f, 0.02f, 0.06f}, 0.005f, p::kHazard, 1),
              Vec3{0.057f, 0.1f, 0.0f}); // a toy's yellow tab
    });
}

// ---- ball blasters ----

eng::Model BallBlaster(int tier) {
    Gun g{p::kWhite, p::kWarn, p::kWarn, col::kRubber};
    if (tier == 1)
        g = {col::kFlameYellow, p::kWarn, p::kWhite, p::kWarn};
    if (tier == 2)
        g = {p::kNavigate, p::kGold, p::kGold, col::kCarbon};
    // Shared by the three tiers, and set after the palettes so that it is not reset. The plain
    // barrel ends at 0.37.
    g.barrelRadius = 0.045f;
    g.barrelLength = 0.16f;
    return BuildGun(
        g,
        [tier](Mesh& m) {
            if (tier == 0) { // a clear ball hopper with balls inside
                // The hopper's crown is at 0.295 and the balls' tops reach 0.30 and 0.31, so they
                // show through the shell.
                m.Add(Ellipsoid({0.085f, 0.075f, 0.085f}, Color::Hex(0xbfe8ff), 5, 10), Vec3{0, 0.22f, 0.0f});
                for (int k = 0; k < 3; ++k)
                    m.Add(kit::Sphere(0.03f, col::kOrange, 4, 8),
                          Vec3{-0.03f + 0.03f * k, 0.27f + 0.01f * (k % 2), 0.02f * k});
            } else if (tier == 1) { // a striped popcorn bucket
                // Eight slats 45 degrees apart close the circle. The count must stay even for the
                // two colours to alternate all the way round. The same yaw places a slat and turns
                // it to face outwards, and the 6 degree pitch slopes its side.
                for (int k = 0; k < 8; ++k) {
                    Mesh slat = kit::Box({0.045f, 0.14f, 0.012f}, k % 2 ? p::kWhite : p::kWarn);
                    const float a = 45.0f * k;
                    m.Add(slat, Vec3{0, 0.22f, 0} + eng::EulerDegrees(0, a, 0) * Vec3{0, 0, 0.07f},
                          eng::EulerDegrees(-6, a, 0));
                }
                // Steps of 1.1 radians and two alternating heights keep the heap from looking
                // regular. The lower pieces reach down to 0.275, below the bucket's rim near 0.29,
                // so they seem to sit in it.
                for (int k = 0; k < 6; ++k)
                    m.Add(kit::Sphere(0.035f, Color::Hex(0xfff3c0), 3, 6),
                          Vec3{0.04f * std::cos(k * 1.1f), 0.31f + 0.015f * (k % 2),
                               0.04f * std::sin(k * 1.1f)});
            } else { // a big drum and a bell mouth
                m.Add(kit::Cylinder(0.1f, 0.09f, p::kGold, 12), Vec3{0, 0.22f, 0.0f});
                // Narrower but taller than the gold drum, so its end shows as a coloured cap
                // instead of being buried.
                m.Add(kit::Cylinder(0.07f, 0.1f, p::kWarn, 12), Vec3{0, 0.22f, 0.0f});
                // The bell begins at 0.36, just inside the barrel's end at 0.37, and widens to its
                // mouth at 0.44. The override passed below is that same 0.44, so the two must
                // change together.
                m.Add(RodZ(0.05f, 0.085f, 0.08f, p::kGold, 12), Vec3{0, 0.095f, 0.36f});
            }
        },
        tier == 2 ? Vec3{0, 0.095f, 0.44f} : Vec3{0.0f});
}

// ---- tomato guns ----

eng::Model TomatoGun(int tier) {
    Gun g{col::kWood, col::kCarbon, col::kCarbon, col::kWood};
    if (tier == 1)
        g = {col::kTomato, p::kWhite, p::kWhite, col::kTomato};
    if (tier == 2)
        g = {Color::Hex(0x4a5a3a), col::kRadioactive, Color::Hex(0x2a3a2a), Color::Hex(0x3a4a2e)};
    // Set after the palettes, which would otherwise restore the default of 0.22.
    g.barrelLength = 0.24f;
    return BuildGun(g, [tier](Mesh& m) {
        // The drum's colour is chosen apart from the Gun's palette, since the extras see only the
        // tier.
        const Color drum = tier == 0 ? col::kCarbon : tier == 1 ? p::kWhite : col::kRadioactive;
        if (tier == 1) { // a squeeze-bottle nozzle and cap
            m.Add(RodZ(0.05f, 0.012f, 0.1f, p::kWhite, 10), Vec3{0, 0.095f, 0.43f});
        } else {
            // Cooling fins along the barrel.
            for (int k = 0; k < 4; ++k)
                m.Add(kit::Cylinder(0.05f, 0.015f, tier == 2 ? col::kRadioactive : p::kSteel, 10),
                      Vec3{0, 0.095f, 0.26f + 0.04f * k}, eng::EulerDegrees(90, 0, 0));
        }
        // The round drum magazine.
        m.Add(kit::Cylinder(0.1f, 0.07f, drum, 14), Vec3{0, -0.03f, 0.14f}, eng::EulerDegrees(0, 0, 90));
        // The hub is narrower than the drum but 0.004 thicker, which keeps its face clear of the
        // drum's and avoids two surfaces in one plane.
        m.Add(kit::Cylinder(0.04f, 0.074f, tier == 2 ? p::kHazard : col::kTomato, 10), Vec3{0, -0.03f, 0.14f},
              eng::EulerDegrees(0, 0, 90));
        m.Add(kit::RoundedBox({0.06f, 0.08f, 0.09f}, 0.02f, tier == 1 ? p::kWhite : col::kWood, 1),
              Vec3{0, 0.03f, 0.28f}); // fore grip
        if (tier == 2)
            for (int side : {-1, 1})
                m.Add(Decal(Polygon(3, 0.035f, eng::kPi * 0.5f), 0.006f, p::kHazard,
                            {side * 0.056f, 0.09f, 0.02f}, {static_cast<float>(side), 0, 0}));
    });
}

// ---- firework launchers ----

eng::Model Launcher(int tier) {
    const Color tube = tier == 0 ? col::kPink : tier == 1 ? Color::Hex(0x5a6a3a) : p::kNavigate;
    Gun g{tube, tier == 2 ? p::kWarn : p::kHazard, tube, col::kRubber};
    // The real opening is the tube added below, so the barrel shrinks to a stub. The stock is left
    // out because the tube runs back to z -0.24, over the place where it would sit.
    g.barrelLength = 0.01f;
    g.stock = false;
    return BuildGun(
        g,
        [tier, tube](Mesh& m) {
            // A fat launch tube over the body.
            m.Add(RodZ(0.075f, 0.075f, 0.62f, tube, 12), Vec3{0, 0.16f, -0.24f});
            // The front collar runs from 0.34 to 0.39, past the tube's end at 0.38, and the dark
            // disc at 0.39 closes it to look like an open bore. The muzzle override lies just
            // ahead at 0.4 and on the tube's axis, y 0.16, not the barrel's 0.095.
            m.Add(RodZ(0.085f, 0.085f, 0.05f, tier == 2 ? p::kWhite : p::kHazard, 12), Vec3{0, 0.16f, 0.34f});
            m.Add(RodZ(0.085f, 0.085f, 0.05f, tier == 2 ? p::kWhite : p::kHazard, 12),
                  Vec3{0, 0.16f, -0.26f});
            m.Add(kit::Cylinder(0.06f, 0.01f, col::kCarbon, 12), Vec3{0, 0.16f, 0.39f},
                  eng::EulerDegrees(90, 0, 0));
            if (tier == 0) // sparkly stars on the tube
                for (int k = 0; k < 3; ++k)
                    m.Add(Decal(Star(5, 0.035f, 0.015f), 0.008f, p::kHazard,
                                {0.075f, 0.16f, -0.1f + 0.15f * k}, {1, 0, 0}));
            // The fins stand at 45, 135, 225 and 315 degrees. One rotation both carries the offset
            // round the tube and turns the fin; at 0.1 out and 0.07 tall a fin starts at 0.065,
            // inside the tube's radius of 0.075.
            if (tier == 1) // fins at the back and a sight
                for (int k = 0; k < 4; ++k)
                    m.Add(kit::RoundedBox({0.01f, 0.07f, 0.1f}, 0.004f, p::kHazard, 1),
                          Vec3{0, 0.16f, -0.2f} +
                              eng::EulerDegrees(0, 0, 45.0f + 90.0f * k) * Vec3{0, 0.1f, 0},
                          eng::EulerDegrees(0, 0, 45.0f + 90.0f * k));
            if (tier == 2) { // white stars on blue, a red stripe band
                for (int k = 0; k < 3; ++k)
                    m.Add(Decal(Star(5, 0.035f, 0.015f), 0.008f, p::kWhite,
                                {0.075f, 0.16f, -0.12f + 0.14f * k}, {1, 0, 0}));
                // The bands are 0.003 wider in radius than the tube, enough to show over it and
                // still lie below the collars.
                for (int k = 0; k < 2; ++k)
                    m.Add(RodZ(0.078f, 0.078f, 0.03f, p::kWarn, 12), Vec3{0, 0.16f, 0.24f - 0.07f * k});
            }
        },
        Vec3{0, 0.16f, 0.4f});
}

// ---- record launchers ----

eng::Model DiscLauncher(int tier) {
    Gun g{col::kCarbon, p::kXp, col::kCarbonLight, col::kPink};
    if (tier == 1)
        g = {col::kFlameRed, col::kFlameYellow, col::kCarbon, col::kCarbon};
    if (tier == 2)
        g = {Color::Hex(0xd8a050), p::kWarn, Color::Hex(0xd8a050), Color::Hex(0xb87838)};
    // A short, wide barrel ends at 0.25, within the slot mouth that spans 0.205 to 0.255. The
    // override at 0.26 puts the shots just outside that slot.
    g.barrelLength = 0.04f;
    g.barrelRadius = 0.06f;
    return BuildGun(
        g,
        [tier](Mesh& m) {
            // A turntable deck on top with its record (or pizza) and a tone arm.
            m.Add(kit::RoundedBox({0.24f, 0.04f, 0.26f}, 0.015f,
                                  tier == 2 ? Color::Hex(0xb87838) : col::kCarbonLight, 1),
                  Vec3{0, 0.165f, 0.06f});
            // The deck's top is at 0.185, and both toppings start slightly below it so that they
            // rest without a gap.
            if (tier == 2) {
                m.Add(kit::Cylinder(0.11f, 0.025f, col::kFlameYellow, 14), Vec3{0, 0.195f, 0.06f});
                // Five steps of 1.26 radians make about one full turn (6.3 against 6.28), so the
                // slices are evenly spaced.
                for (int k = 0; k < 5; ++k)
                    m.Add(kit::Cylinder(0.022f, 0.012f, p::kWarn, 8),
                          Vec3{0.06f * std::cos(k * 1.26f), 0.21f, 0.06f + 0.06f * std::sin(k * 1.26f)});
            } else {
                m.Add(kit::Cylinder(0.11f, 0.015f, col::kCarbon, 16), Vec3{0, 0.19f, 0.06f});
                m.Add(kit::Cylinder(0.04f, 0.02f, tier == 0 ? col::kPink : col::kFlameYellow, 10),
                      Vec3{0, 0.192f, 0.06f});
            }
            m.Add(kit::RoundedBox({0.015f, 0.015f, 0.12f}, 0.005f, col::kChrome, 1),
                  Vec3{0.09f, 0.21f, 0.02f}, eng::EulerDegrees(0, -20, 0));
            // A wide slot mouth for the discs.
            m.Add(kit::RoundedBox({0.2f, 0.05f, 0.05f}, 0.015f, tier == 0 ? p::kXp : col::kFlameYellow, 1),
                  Vec3{0, 0.095f, 0.23f});
            // The same flames, at the same offsets, as on Rifle's tier 2. They are written out
            // twice, so a change to one does not reach the other.
            if (tier == 1)
                for (int side : {-1, 1})
                    for (int k = 0; k < 3; ++k)
                        m.Add(Decal({{0, 0}, {0.02f, 0.01f}, {0.1f, 0.0f}, {0.02f, -0.012f}}, 0.006f,
                                    col::kFlameYellow, {side * 0.056f, 0.06f + 0.025f * k, 0.12f - 0.02f * k},
                                    {static_cast<float>(side), 0, 0}, side > 0 ? 180.0f : 0.0f));
        },
        Vec3{0, 0.095f, 0.26f});
}

// ---- projectiles ----

Mesh Dart(Color body, Color tip, Color fins) {
    // The body is centred from -0.08 to 0.08 and the tip adds 0.05 in front. The tip's profile
    // starts and ends at radius 0, which closes it at both ends. Fins 120 degrees apart start 0.01
    // from the axis, well inside the body's radius of 0.028.
    Mesh m;
    m.Add(RodZ(0.028f, 0.028f, 0.16f, body, 8), Vec3{0, 0, -0.08f});
    m.Add(LatheZ({{0, 0}, {0.032f, 0.0f}, {0.03f, 0.03f}, {0.015f, 0.045f}, {0, 0.05f}}, 8, tip),
          Vec3{0, 0, 0.08f});
    for (int k = 0; k < 3; ++k)
        m.Add(kit::RoundedBox({0.008f, 0.05f, 0.05f}, 0.003f, fins, 1),
              eng::EulerDegrees(0, 0, 120.0f * k) * Vec3{0, 0.035f, -0.06f},
              eng::EulerDegrees(0, 0, 120.0f * k));
    return m;
}

Mesh Ball(Color c, float r) {
    return kit::Sphere(r, c, 6, 10);
}

Mesh TomatoShot(Color skin, Color leaf) {
    // The leaves fan out 72 degrees apart around the top, so the tomato flies with its crown
    // upwards and not along its path.
    Mesh m = Ellipsoid({0.075f, 0.065f, 0.075f}, skin, 6, 10);
    for (int k = 0; k < 5; ++k)
        m.Add(Ellipsoid({0.012f, 0.006f, 0.035f}, leaf, 3, 6),
              eng::EulerDegrees(0, 72.0f * k, 0) * Vec3{0, 0.062f, 0.02f},
              eng::EulerDegrees(0, 72.0f * k, 0));
    return m;
}

Mesh Rocket(Color body, Color nose, Color fins, bool star) {
    Mesh m;
    // The body runs from -0.12 to 0.10, where the pointed nose takes over with a slightly wider
    // base. The star takes the nose's colour in its place.
    m.Add(RodZ(0.04f, 0.04f, 0.22f, body, 10), Vec3{0, 0, -0.12f});
    if (star)
        m.Add(kit::Extrude(Star(5, 0.075f, 0.032f), 0.04f, nose), Vec3{0, 0, 0.13f});
    else
        m.Add(RodZ(0.045f, 0.0f, 0.09f, nose, 10), Vec3{0, 0, 0.1f});
    for (int k = 0; k < 4; ++k)
        m.Add(kit::RoundedBox({0.01f, 0.06f, 0.07f}, 0.004f, fins, 1),
              eng::EulerDegrees(0, 0, 90.0f * k) * Vec3{0, 0.05f, -0.1f}, eng::EulerDegrees(0, 0, 90.0f * k));
    m.Add(kit::Cylinder(0.03f, 0.02f, col::kFlameYellow, 8), Vec3{0, 0, -0.13f}, eng::EulerDegrees(90, 0, 0));
    return m;
}

// Lies flat, with its axis along y, so it flies edge first. The pizza uses its own colours and
// ignores disc and label.
Mesh Record(Color disc, Color label, bool pizza) {
    Mesh m;
    if (pizza) {
        // Base, cheese and toppings get narrower and thicker in turn, 0.025, 0.028 and 0.032, so
        // the inner layers stand out from the outer ones.
        m.Add(kit::Cylinder(0.11f, 0.025f, Color::Hex(0xd8a050), 14));
        m.Add(kit::Cylinder(0.095f, 0.028f, col::kFlameYellow, 14));
        for (int k = 0; k < 5; ++k)
            m.Add(kit::Cylinder(0.022f, 0.032f, p::kWarn, 8),
                  Vec3{0.055f * std::cos(k * 1.26f), 0, 0.055f * std::sin(k * 1.26f)});
        return m;
    }
    m.Add(kit::Cylinder(0.11f, 0.014f, disc, 16));
    m.Add(kit::Cylinder(0.045f, 0.018f, label, 10));
    m.Add(kit::Cylinder(0.085f, 0.016f, disc.Scaled(1.35f), 16, false));
    return m;
}

} // namespace

// Gives the tier 0 rifle as a bare mesh, without its Muzzle and Handle nodes. The data comes from
// a finished model, so the cleaning and the baked occlusion are already in it. front() relies on
// BuildGun having attached a mesh.
Mesh StarterGunMesh() {
    const eng::Model gun = Rifle(0);
    Mesh m;
    m.data = gun.meshes.front().data;
    return m;
}

// Lists the recipes without building a model: the geometry is made when a recipe's build function
// is called.
std::vector<ItemRecipe> GunRecipes() {
    std::vector<ItemRecipe> out;
    auto gun = [&](int id, std::function<eng::Model()> f) {
        out.push_back({"guns", std::to_string(id), "guns/" + IdStem(id) + ".glb", std::move(f)});
    };
    // f is copied into the stored function, because that outlives this call. The reference to out
    // stays in the helper and is not kept.
    auto shot = [&](int id, std::function<Mesh()> f) {
        out.push_back({"projectiles", std::to_string(id), "projectiles/" + IdStem(id) + ".glb",
                       [f] { return BuildProjectile(f()); }});
    };
    // Five families of three tiers, with the id being the family's first id plus the tier: the
    // tomato gun of tier 2 is 6 + 2 = 8, in guns/08.glb. t is captured by value, since the loop
    // variable is gone when the recipe runs.
    for (int t = 0; t < 3; ++t) {
        gun(0 + t, [t] { return Rifle(t); });
        gun(3 + t, [t] { return BallBlaster(t); });
        gun(6 + t, [t] { return TomatoGun(t); });
        gun(9 + t, [t] { return Launcher(t); });
        gun(12 + t, [t] { return DiscLauncher(t); });
    }
    gun(15, M4);
    // Projectile ids follow the gun ids, so shot 8 belongs with gun 8 and a new gun needs an entry
    // in both lists.
    shot(0, [] { return Dart(col::kFoamOrange, col::kFoamBlue, col::kFoamBlue); });
    shot(1, [] { return Dart(col::kPink, p::kGo, p::kHazard); });
    shot(2, [] { return Dart(col::kFlameRed, col::kFlameYellow, col::kFlameYellow); });
    shot(3, [] { return Ball(col::kOrange, 0.05f); });
    shot(4, [] {
        Mesh m;
        // Five spheres of radius 0.035 sit only 0.03 from the axis, so they merge into one lumpy
        // piece.
        for (int k = 0; k < 5; ++k)
            m.Add(kit::Sphere(0.035f, k == 0 ? col::kFlameYellow : Color::Hex(0xfff3c0), 4, 8),
                  Vec3{0.03f * std::cos(k * 1.3f), 0.03f * std::sin(k * 1.3f), 0.02f * (k % 2)});
        return m;
    });
    shot(5, [] {
        Mesh m = Ball(col::kCarbon, 0.07f);
        // The cap is sunk partly into the ball's top at y 0.07, and the bright spark sits on it.
        m.Add(kit::Cylinder(0.02f, 0.03f, p::kGold, 8), Vec3{0, 0.07f, -0.01f});
        m.Add(kit::Sphere(0.022f, col::kFlameYellow, 3, 6), Vec3{0, 0.095f, -0.02f});
        return m;
    });
    shot(6, [] { return TomatoShot(col::kTomato, Color::Hex(0x3a9a3a)); });
    shot(7, [] {
        Mesh m = Ellipsoid({0.06f, 0.05f, 0.1f}, col::kTomato, 6, 10);
        m.Add(kit::Sphere(0.03f, col::kTomato, 4, 8), Vec3{0, 0, -0.1f});
        return m;
    });
    shot(8, [] { return TomatoShot(col::kRadioactive, p::kHazard); });
    shot(9, [] { return Rocket(col::kPink, p::kHazard, p::kHazard, false); });
    shot(10, [] { return Rocket(Color::Hex(0x5a6a3a), p::kWarn, p::kHazard, false); });
    shot(11, [] { return Rocket(p::kNavigate, p::kWhite, p::kWarn, true); });
    shot(12, [] { return Record(col::kCarbon, col::kPink, false); });
    shot(13, [] { return Record(col::kFlameRed, col::kFlameYellow, false); });
    // The pizza branch does not read the two colours, so default ones will do.
    shot(14, [] { return Record(Color{}, Color{}, true); });
    shot(15, [] { return Dart(Color::Hex(0xd8a040), Color::Hex(0xb87830), Color::Hex(0x3a3e4a)); });
    return out;
}

} // namespace items
