// One glider for each character, in its colours and with its motif. The origin is the rider's
// back; the wing spreads 1.2 m above it (clear of the big head), the control bar hangs in front
// of the face.

#include "recipes.h"

#include <cmath>

namespace items {

namespace {

namespace p = kit::palette;
using kit::ModelBuilder;

// Height of the sail's mid-plane, from which the sail, its decorations, the keel and the jets are
// placed. The control bar and the feet of the struts sit at a fixed 0.6 in Frame, so changing this
// stretches the struts and does not move the bar.
constexpr float kWingY = 1.2f;

// A wing outline from the right half (x >= 0, from the nose round the tip to the tail at x = 0).
std::vector<Vec2> Mirror(const std::vector<Vec2>& right) {
    // Outlines are flat: x runs across the wing, and y becomes z once laid, so a larger y is
    // nearer the nose.
    std::vector<Vec2> out = right;
    // Walks the right half backwards so that the left half carries on from the tail round to the
    // nose, in one unbroken turn. The countdown tests before it decrements, so index 0 is visited
    // and an empty list is left alone.
    for (size_t i = right.size(); i-- > 0;) {
        if (right[i].x <= 1e-4f)
            continue;
        // Points on the centre line were skipped above, as their mirror image would repeat them:
        // the five points of DeltaWing give eight, not ten.
        out.push_back({-right[i].x, right[i].y});
    }
    return out;
}

// The tail at -0.22 lies ahead of the points on either side of it at -0.3, which gives the
// trailing edge a shallow notch.
std::vector<Vec2> DeltaWing() {
    return Mirror({{0, 0.75f}, {1.25f, -0.32f}, {1.18f, -0.44f}, {0.6f, -0.3f}, {0, -0.22f}});
}

// The recipes fill this by position, so the order of the fields matters. Values left off the end
// keep their defaults: a steel frame and a sail 0.04 thick.
struct Glider {
    std::vector<Vec2> wing = DeltaWing();
    Color sail, accent, frame = p::kSteel;
    float thickness = 0.04f;
};

// The frame: keel along the wing's centre, the A-frame struts and the control bar.
Mesh Frame(Color frame) {
    Mesh m;
    // The keel's centre is 0.03 below the sail's mid-plane and its radius is 0.025, so its top
    // reaches into the underside of a 0.04 sail and no gap shows.
    const Vec3 keel[] = {{0, kWingY - 0.03f, 0.7f}, {0, kWingY - 0.03f, -0.3f}};
    m.Add(kit::Tube(keel, 0.025f, frame, 6));
    const Vec3 top{0, kWingY - 0.03f, 0.15f};
    for (int side : {-1, 1}) {
        // Each strut ends on the control bar's own line, 0.02 short of the bar's end, so height
        // and depth here must match the bar's below.
        const Vec3 strut[] = {top, Vec3{side * 0.3f, 0.6f, 0.36f}};
        m.Add(kit::Tube(strut, 0.018f, frame, 6));
    }
    const Vec3 bar[] = {{-0.32f, 0.6f, 0.36f}, {0.32f, 0.6f, 0.36f}};
    m.Add(kit::Tube(bar, 0.022f, col::kRubber, 6));
    // The strap drops from the keel to just above the origin, where the rider's back is.
    const Vec3 hang[] = {{0, kWingY - 0.03f, 0.0f}, {0, 0.05f, -0.05f}};
    m.Add(kit::Tube(hang, 0.01f, col::kRubber, 4, false));
    return m;
}

// A piece laid on the sail's upper face.
Mesh OnSail(const std::vector<Vec2>& outline, Color c, float thickness = 0.04f, float layer = 0.0f) {
    // Lifted by half the sail's thickness plus half the piece's own 0.008, so it rests on the
    // surface. A piece that overlaps another needs a `layer`, or their top faces fall in the same
    // plane and flicker.
    return Mesh{}.Add(Slab(outline, 0.008f, c), Vec3{0, kWingY + thickness * 0.5f + 0.004f + layer, 0});
}

// A stripe from the nose towards each tip, `offset` back from the leading edge.
std::vector<Vec2> EdgeStripe(float offset, float width, int side) {
    const float s = static_cast<float>(side);
    // Only half the offset is applied at the tip, so stripes draw together as they run outwards.
    // With offset 0.12 the right stripe's front edge goes from (0, 0.63) to (1.05, -0.28). The
    // ends are measured from DeltaWing's nose at 0.75 and do not follow other outlines.
    const Vec2 a{0.0f, 0.75f - offset}, b{1.05f * s, -0.22f - offset * 0.5f};
    // The corners are listed in a different order for each side so that both quads turn the same
    // way round.
    return side > 0 ? std::vector<Vec2>{a, b, b + Vec2{0, -width}, a + Vec2{0, -width}}
                    : std::vector<Vec2>{a, a + Vec2{0, -width}, b + Vec2{0, -width}, b};
}

// `thickness` has to equal the glider's own, or the stripes float above the sail or sink into it;
// both default to 0.04.
Mesh Stripes(float offset, float width, Color c, float thickness = 0.04f) {
    Mesh m;
    for (int side : {-1, 1})
        m.Add(OnSail(EdgeStripe(offset, width, side), c, thickness));
    return m;
}

// `decor` arrives already in the model's coordinates, at wing height, so it is added without an
// offset. Everything merges into one mesh on the root node, so no part can be moved or tinted
// through a node of its own.
eng::Model Build(const Glider& g, Mesh decor) {
    ModelBuilder b;
    const int root = b.Node("Glider");
    Mesh m;
    Mesh sail = Slab(g.wing, g.thickness, g.sail);
    m.Add(sail, Vec3{0, kWingY, 0});
    m.Add(Frame(g.frame));
    m.Add(decor);
    b.Attach(root, m);
    return Finish(b, 0.25f);
}

// One jet under each half of the wing, with a glowing disc turned to face along z. The result is
// already at wing height and can go straight into a decor mesh.
Mesh Jets(Color body, Color glow) {
    Mesh m;
    for (int side : {-1, 1}) {
        const Vec3 at{side * 0.55f, kWingY - 0.08f, -0.25f};
        m.Add(RodZ(0.07f, 0.08f, 0.36f, body, 10), at);
        m.Add(kit::Cylinder(0.06f, 0.02f, glow, 10), at + Vec3{0, 0, -0.005f}, eng::EulerDegrees(90, 0, 0));
    }
    return m;
}

} // namespace

std::vector<ItemRecipe> GliderRecipes() {
    std::vector<ItemRecipe> out;
    // Nothing is built here: each recipe keeps its function for later. `add` holds a reference to
    // `out` and is used only inside this call, while the functions it stores capture nothing and
    // so can outlive it.
    auto add = [&](int id, std::function<eng::Model()> f) {
        out.push_back({"gliders", std::to_string(id), "gliders/" + IdStem(id) + ".glb", std::move(f)});
    };
    add(0, [] { // Chad: orange with a teal chevron
        Glider g{DeltaWing(), Color::Hex(0xf28a2e), Color::Hex(0x1fa89a)};
        return Build(g, Stripes(0.12f, 0.12f, Color::Hex(0x1fa89a)));
    });
    add(1, [] { // Laura: teal sail with a compass rose
        Glider g{DeltaWing(), Color::Hex(0x3f9e8a), Color::Hex(0xc9a46a)};
        Mesh d = Stripes(0.05f, 0.06f, Color::Hex(0xc9a46a));
        // OnSail has already raised the piece to the sail, so the offset given here and in the
        // recipes below has y = 0 and only slides it across the wing. Parts made straight from kit
        // shapes add kWingY themselves.
        d.Add(OnSail(Star(4, 0.24f, 0.07f), Color::Hex(0xf0e0b0)), Vec3{0, 0, 0.05f});
        // The smaller star overlaps the larger, so it is raised by 0.006 to keep its top face
        // clear.
        d.Add(OnSail(Star(4, 0.14f, 0.05f, eng::kPi * 0.25f), p::kWarn, 0.04f, 0.006f), Vec3{0, 0, 0.05f});
        return Build(g, d);
    });
    add(2, [] { // Chick-Hen: feathered yellow wings
        std::vector<Vec2> right{{0, 0.55f}, {0.5f, 0.42f}, {1.3f, 0.05f}};
        for (int k = 0; k < 6; ++k) { // feather tips along the trailing edge, tip to tail
            // Each feather adds a tip and the notch beside it, from x = 1.3 inwards. The sixth
            // starts at 0.2 and puts its notch at 0.07; a seventh would cross the centre line to
            // negative x, which Mirror drops from the left half.
            const float x = 1.3f - 0.22f * k;
            right.push_back({x - 0.02f, -0.2f - 0.03f * (k % 2)});
            right.push_back({x - 0.13f, -0.1f});
        }
        right.push_back({0, -0.1f});
        Glider g{Mirror(right), p::kHazard, col::kOrange};
        Mesh d;
        // The left feathers get a half turn about the upright axis, which points them outwards
        // with their upper face still up. It is not a mirror image: it reverses z too.
        for (int side : {-1, 1})
            for (int k = 0; k < 3; ++k)
                d.Add(OnSail({{0, 0}, {0.3f, -0.05f}, {0.28f, -0.14f}, {0.0f, -0.1f}}, Color::Hex(0xffe27a)),
                      Vec3{side * (0.35f + 0.3f * k), 0, 0.2f - 0.08f * k},
                      eng::EulerDegrees(0, side > 0 ? 0.0f : 180.0f, 0));
        d.Add(kit::Cone(0.07f, 0.16f, col::kOrange, 8), Vec3{0, kWingY, 0.58f},
              eng::EulerDegrees(90, 0, 0)); // beak
        return Build(g, d);
    });
    add(3, [] { // Armstrong: army-green swept wing, a star and jets
        Glider g{
            Mirror({{0, 0.7f}, {0.35f, 0.35f}, {1.2f, -0.1f}, {1.2f, -0.3f}, {0.35f, -0.25f}, {0, -0.35f}}),
            Color::Hex(0x5a7a3a), p::kHazard};
        Mesh d = Jets(Color::Hex(0x4e6432), col::kFlameYellow);
        for (int side : {-1, 1})
            d.Add(OnSail(Star(5, 0.15f, 0.06f), p::kWhite), Vec3{side * 0.75f, 0, -0.1f});
        return Build(g, d);
    });
    add(4, [] { // Tracy: a violet puffer sail in rolls
        Glider g{Mirror({{0, 0.5f}, {0.7f, 0.45f}, {1.25f, 0.3f}, {1.3f, 0.0f}, {1.2f, -0.3f}, {0, -0.3f}}),
                 Color::Hex(0xa958f0), Color::Hex(0x3fe0ff)};
        Mesh d;
        for (int k = 0; k < 5; ++k) {
            // Centres run from -1 to 1 in steps of 0.5. At 0.42 wide, the rolls leave gaps of 0.08
            // and end at 1.21, inside the 1.3 tip.
            const float x = -1.0f + 0.5f * k;
            d.Add(kit::RoundedBox({0.42f, 0.1f, 0.7f}, 0.05f,
                                  Color::Hex(0xb46af4).Scaled(1.0f - 0.03f * (k % 2)), 2),
                  Vec3{x, kWingY + 0.04f, 0.08f});
        }
        d.Add(OnSail({{-0.6f, -0.2f}, {0.6f, -0.2f}, {0.6f, -0.26f}, {-0.6f, -0.26f}}, Color::Hex(0x3fe0ff)));
        return Build(g, d);
    });
    add(5, [] { // The Merc: a red armoured wing with twin jets and a glowing core
        // The fourth colour replaces the default steel of the frame.
        Glider g{
            Mirror({{0, 0.8f}, {0.4f, 0.2f}, {1.3f, -0.2f}, {1.25f, -0.38f}, {0.45f, -0.3f}, {0, -0.45f}}),
            Color::Hex(0xd8343e), Color::Hex(0x3a3e4e), Color::Hex(0x3a3e4e)};
        Mesh d = Jets(Color::Hex(0x3a3e4e), p::kGlow);
        d.Add(Stripes(0.2f, 0.08f, Color::Hex(0x3a3e4e)));
        d.Add(kit::Cylinder(0.09f, 0.04f, p::kGlow, 12), Vec3{0, kWingY + 0.03f, 0.15f});
        return Build(g, d);
    });
    add(6, [] { // Ram-Doh!: olive canvas with a red bandana band and patches
        Glider g{DeltaWing(), Color::Hex(0x8a8a5a), Color::Hex(0xef3b4f)};
        Mesh d = Stripes(0.18f, 0.14f, Color::Hex(0xef3b4f));
        // The patches sit at x = -0.45, -0.15, 0.15 and 0.45, with z at 0.04, 0.16, 0.16 and 0.04,
        // a shallow chevron like the band's.
        for (int k = 0; k < 4; ++k)
            d.Add(OnSail(Polygon(6, 0.03f), p::kWhite, 0.04f, 0.008f),
                  Vec3{-0.45f + 0.3f * k, 0, 0.22f - std::abs(-0.45f + 0.3f * k) * 0.4f});
        return Build(g, d);
    });
    add(7, [] { // Neon: purple with pink and cyan neon lines
        Glider g{Mirror({{0, 0.75f}, {1.3f, -0.2f}, {1.1f, -0.35f}, {0.5f, -0.15f}, {0, -0.3f}}),
                 Color::Hex(0x6a2ab0), Color::Hex(0xf25aac)};
        // All three pairs lie at the same height, so they must not overlap. At the tip they cover
        // -0.25 to -0.30, -0.31 to -0.35 and -0.37 to -0.40, which leaves a gap of only 0.01
        // between the first two.
        Mesh d = Stripes(0.06f, 0.05f, Color::Hex(0xf25aac));
        d.Add(Stripes(0.18f, 0.04f, p::kXp));
        d.Add(Stripes(0.3f, 0.03f, Color::Hex(0xf25aac)));
        return Build(g, d);
    });
    add(8, [] { // Claire Baire: a round brown wing with bear ears and a paw print
        Glider g{
            Mirror({{0, 0.55f}, {0.6f, 0.5f}, {1.15f, 0.25f}, {1.25f, -0.05f}, {1.0f, -0.3f}, {0, -0.28f}}),
            Color::Hex(0xa8703e), Color::Hex(0xf0d2a8)};
        Mesh d;
        for (int side : {-1, 1}) {
            d.Add(kit::Cylinder(0.16f, 0.05f, Color::Hex(0xa8703e), 12), Vec3{side * 0.55f, kWingY, 0.55f});
            // The inner ear is slightly taller and raised by 0.005, so it stands 0.01 proud of the
            // outer ear's top.
            d.Add(kit::Cylinder(0.09f, 0.06f, Color::Hex(0xf0d2a8), 10),
                  Vec3{side * 0.55f, kWingY + 0.005f, 0.57f});
        }
        d.Add(OnSail(Polygon(10, 0.16f), Color::Hex(0xf0d2a8)), Vec3{0, 0, -0.02f});
        // Four toes 0.12 apart, the middle two 0.05 further forward.
        for (int k = 0; k < 4; ++k)
            d.Add(OnSail(Polygon(8, 0.055f), Color::Hex(0xf0d2a8)),
                  Vec3{-0.18f + 0.12f * k, 0, 0.2f + (k == 1 || k == 2 ? 0.05f : 0.0f)});
        return Build(g, d);
    });
    add(9, [] { // Exo: white swept wing with cyan light strips and jets
        Glider g{Mirror({{0, 0.8f}, {1.3f, -0.15f}, {1.3f, -0.3f}, {0.3f, -0.3f}, {0, -0.4f}}),
                 Color::Hex(0xeef0f6), p::kGlow, Color::Hex(0x3a4256)};
        Mesh d = Jets(Color::Hex(0x3a4256), p::kGlow);
        d.Add(Stripes(0.1f, 0.035f, p::kGlow));
        // The bar stops at 0.9 because the edge stripes, at the same height, come back to its
        // front edge at about x = 0.95.
        d.Add(OnSail({{-0.9f, -0.22f}, {0.9f, -0.22f}, {0.9f, -0.26f}, {-0.9f, -0.26f}}, p::kGlow));
        return Build(g, d);
    });
    add(10, [] { // Scratch: a torn bat wing with patches and stitches
        std::vector<Vec2> right{{0, 0.6f},       {0.5f, 0.45f},  {1.3f, 0.2f},
                                {1.15f, -0.25f}, {0.9f, -0.05f}, {0.7f, -0.3f},
                                {0.45f, -0.08f}, {0.2f, -0.3f},  {0, -0.15f}};
        Glider g{Mirror(right), Color::Hex(0x5a4a5a), Color::Hex(0xb8a0b0)};
        Mesh d;
        d.Add(OnSail(Polygon(4, 0.16f, 0.3f), Color::Hex(0x7a9a5a)), Vec3{0.6f, 0, 0.15f});
        d.Add(OnSail(Polygon(4, 0.13f, 0.1f), Color::Hex(0xb8a0b0)), Vec3{-0.7f, 0, 0.05f});
        for (int k = 0; k < 5; ++k)
            d.Add(OnSail({{-0.015f, -0.06f}, {0.015f, -0.06f}, {0.015f, 0.06f}, {-0.015f, 0.06f}}, p::kInk,
                         0.04f, 0.008f),
                  Vec3{-0.2f + 0.1f * k, 0, 0.3f});
        // The long thread shares the stitches' layer and ink, so their crossings do not show.
        d.Add(OnSail({{-0.25f, 0.29f}, {0.25f, 0.29f}, {0.25f, 0.31f}, {-0.25f, 0.31f}}, p::kInk, 0.04f,
                     0.008f));
        return Build(g, d);
    });
    add(11, [] { // Mr. Peel: two banana-peel flaps
        std::vector<Vec2> right;
        for (int k = 0; k <= 8; ++k) {
            const float t = static_cast<float>(k) / 8.0f;
            right.push_back({1.3f * t, 0.3f - 0.45f * t * t + 0.12f * std::sin(t * eng::kPi)});
        }
        // Runs back from tip to centre so that the outline continues where the leading curve
        // ended. The flap is about 0.46 deep halfway out and 0.08 at the tip.
        for (int k = 8; k >= 0; --k) {
            const float t = static_cast<float>(k) / 8.0f;
            right.push_back(
                {1.3f * t * 0.98f, 0.3f - 0.45f * t * t - 0.26f * std::sin(t * eng::kPi) - 0.08f});
        }
        // The curves' own centre points, at 0.3 and 0.22, give way to 0.32 and 0.2, which makes
        // the neck joining the flaps 0.12 deep. Both stay at x = 0 so that Mirror does not double
        // them.
        right.erase(right.begin());
        right.insert(right.begin(), Vec2{0, 0.32f});
        right.back() = {0, 0.2f};
        Glider g{Mirror(right), col::kBanana, p::kBark};
        Mesh d;
        for (int side : {-1, 1})
            d.Add(kit::Sphere(0.06f, p::kBark, 4, 8), Vec3{side * 1.27f, kWingY, -0.15f});
        d.Add(kit::Cylinder(0.05f, 0.16f, p::kBark, 8), Vec3{0, kWingY + 0.06f, 0.3f},
              eng::EulerDegrees(60, 0, 0));
        return Build(g, d);
    });
    add(12, [] { // Fishboy: ribbed fins, blue-green with orange tips
        std::vector<Vec2> right{{0, 0.55f},     {0.6f, 0.4f},   {1.3f, 0.1f},
                                {1.35f, -0.1f}, {1.0f, -0.25f}, {0, -0.2f}};
        Glider g{Mirror(right), Color::Hex(0x2fb8c8), Color::Hex(0xff8a3a)};
        Mesh d;
        for (int side : {-1, 1})
            for (int k = 0; k < 5; ++k) {
                // The ribs shorten towards the tip as the leading edge falls back: the front end
                // is at 0.375 for x = 0.25 and at 0.111 for x = 1.13.
                const float x = 0.25f + 0.22f * k;
                d.Add(OnSail({{x - 0.015f, 0.45f - 0.3f * x},
                              {x + 0.015f, 0.45f - 0.3f * x},
                              {x + 0.015f, -0.2f},
                              {x - 0.015f, -0.2f}},
                             Color::Hex(0x1f7a9a)),
                      Vec3{0.0f},
                      side > 0 ? kNoTurn : eng::EulerDegrees(0, 180, 0) * eng::EulerDegrees(0, 0, 0));
            }
        for (int side : {-1, 1})
            d.Add(Ellipsoid({0.2f, 0.05f, 0.14f}, Color::Hex(0xff8a3a), 4, 8),
                  Vec3{side * 1.22f, kWingY, -0.04f});
        d.Add(Ellipsoid({0.04f, 0.18f, 0.2f}, Color::Hex(0xff8a3a), 4, 8), Vec3{0, kWingY + 0.12f, -0.1f});
        return Build(g, d);
    });
    add(13, [] { // Beefy Tomato: two broad tomato leaves
        std::vector<Vec2> right{{0, 0.3f},      {0.4f, 0.42f},  {0.9f, 0.35f}, {1.3f, 0.05f},
                                {1.0f, -0.15f}, {0.5f, -0.22f}, {0, -0.1f}};
        Glider g{Mirror(right), Color::Hex(0x3a9a3a), Color::Hex(0xe83a32)};
        Mesh d;
        for (int side : {-1, 1}) {
            const float s = static_cast<float>(side);
            // As in EdgeStripe, the left vein lists its corners in another order to turn the same
            // way as the right one.
            d.Add(OnSail(
                side > 0 ? std::vector<Vec2>{{0.05f, 0.08f}, {1.2f, 0.04f}, {1.2f, 0.0f}, {0.05f, 0.04f}}
                         : std::vector<Vec2>{{-0.05f, 0.08f}, {-0.05f, 0.04f}, {-1.2f, 0.0f}, {-1.2f, 0.04f}},
                Color::Hex(0x7ac050)));
            for (int k = 1; k < 4; ++k)
                d.Add(OnSail({{0, 0}, {0.02f, 0.0f}, {0.12f, 0.16f}, {0.1f, 0.16f}}, Color::Hex(0x7ac050)),
                      Vec3{s * 0.3f * k, 0, 0.05f}, side > 0 ? kNoTurn : eng::EulerDegrees(0, 0, 0));
        }
        d.Add(kit::Sphere(0.14f, Color::Hex(0xe83a32), 6, 10), Vec3{0, kWingY + 0.05f, 0.25f}, kNoTurn,
              Vec3{1, 0.8f, 1});
        // The squashed tomato's top is 0.162 above the wing's mid-plane and the stalk starts at
        // 0.13, so the stalk is rooted in it.
        d.Add(kit::Cylinder(0.025f, 0.1f, Color::Hex(0x2a7a2a), 6), Vec3{0, kWingY + 0.18f, 0.25f});
        return Build(g, d);
    });
    return out;
}

} // namespace items
