// The eleven parachutes. The origin is the harness on the rider's back; the canopy opens about
// 1.7 m above it, its lines running down to the harness.

#include "recipes.h"

#include <cmath>

namespace items {

namespace {

namespace p = kit::palette;
using kit::ModelBuilder;

constexpr float kRadius = 1.0f;  // canopy radius, metres
constexpr float kHeight = 0.55f; // canopy rise above its rim
constexpr float kLift = 1.6f;    // rim height above the harness
constexpr int kGores = 10;

// A point on the canopy at azimuth `turn` (radians, 0 = +z) and `down` (0 top .. 1 rim).
Vec3 DomePoint(float turn, float down, float lift = 0.0f) {
    // Down = 0 gives a height of 1.6 + 0.55 = 2.15 and down = 1 the rim at 1.6. `lift` moves along
    // the surface normal, not straight up, so a piece keeps its clearance on the steep sides too.
    const float phi = down * eng::kPi * 0.5f;
    const Vec3 n = {std::sin(phi) * std::sin(turn), std::cos(phi), std::sin(phi) * std::cos(turn)};
    return Vec3{n.x * kRadius, kLift + n.y * kHeight, n.z * kRadius} +
           eng::Normalized(Vec3{n.x / kRadius, n.y / kHeight, n.z / kRadius}) * lift;
}

Vec3 DomeNormal(float turn, float down) {
    // Dividing by each semi-axis gives the normal of the flattened dome. At down = 0.5 it leans
    // about 29 degrees from vertical; a sphere's would lean 45 and tilt the pieces into the
    // canopy.
    const float phi = down * eng::kPi * 0.5f;
    return eng::Normalized(Vec3{std::sin(phi) * std::sin(turn) / kRadius, std::cos(phi) / kHeight,
                                std::sin(phi) * std::cos(turn) / kRadius});
}

// A flat piece laid on the canopy.
Mesh OnDome(const std::vector<Vec2>& outline, Color c, float turn, float down, float spin = 0.0f,
            float lift = 0.012f) {
    // The piece's underside sits `lift` off the dome, so a default one fills 0.012 to 0.026 m.
    // Anything laid over it needs more lift: callers use 0.022, which ends at 0.036.
    return Decal(outline, 0.014f, c, DomePoint(turn, down, lift), DomeNormal(turn, down), spin);
}

struct Canopy {
    // Called with 0 to kGores - 1, then with 0 again for the hem. It must be set, since calling an
    // empty std::function throws.
    std::function<Color(int)> gore;
    Color lines = p::kWhite;
};

Mesh CanopyMesh(const Canopy& c) {
    Mesh m;
    std::vector<Vec2> profile;
    const int steps = 6;
    for (int i = 0; i <= steps; ++i) {
        const float a = eng::kPi * 0.5f * static_cast<float>(i) / steps; // rim .. top
        profile.push_back({kRadius * std::cos(a), kLift + kHeight * std::sin(a)});
    }
    // The cosine of a rounded quarter turn is not exactly zero; pinning the last point to the axis
    // closes the crown.
    profile.back().x = 0.0f;
    // The lining is the same curve, 2 % narrower and 15 mm lower, so the two shells do not
    // coincide and flicker.
    std::vector<Vec2> inner = profile;
    for (Vec2& q : inner)
        q = {q.x * 0.98f, q.y - 0.015f};
    // Each gore is a separate tenth of a turn so that it can have its own colour; gore 3 is swung
    // round by 108 degrees.
    for (int g = 0; g < kGores; ++g) {
        const Quat turn = eng::EulerDegrees(0, 360.0f * g / kGores, 0);
        const Color colour = c.gore(g);
        m.Add(kit::Lathe(profile, 3, colour, true, 1.0f / kGores), Vec3{0.0f}, turn);
        // `under` is a named mesh because Flip edits its argument in place. Flipped, the darker
        // lining faces the rider below.
        Mesh under = kit::Lathe(inner, 3, colour.Scaled(0.72f), true, 1.0f / kGores);
        m.Add(Flip(under), Vec3{0.0f}, turn);
        // A rolled hem along the rim.
    }
    m.Add(kit::Lathe(std::vector<Vec2>{{kRadius * 1.01f, kLift - 0.04f}, {kRadius * 1.015f, kLift + 0.02f}},
                     kGores * 2, c.gore(0).Scaled(0.85f), true));
    // Lines from the rim to the harness, and the risers.
    for (int k = 0; k < 8; ++k) {
        // The half step puts the lines at 22.5, 67.5 degrees and so on, so none hangs straight
        // ahead of the rider.
        const float a = 2.0f * eng::kPi * (k + 0.5f) / 8.0f;
        const Vec3 rim{kRadius * 0.97f * std::sin(a), kLift, kRadius * 0.97f * std::cos(a)};
        const Vec3 path[] = {rim, Vec3{std::sin(a) * 0.12f, 0.2f, std::cos(a) * 0.08f}};
        m.Add(kit::Tube(path, 0.009f, c.lines, 4, false));
    }
    m.Add(kit::RoundedBox({0.26f, 0.12f, 0.08f}, 0.03f, p::kSteel, 1), Vec3{0, 0.16f, 0});
    return m;
}

// `decor` must already be in canopy coordinates, since it is added without a transform and shares
// the canopy's single node.
eng::Model Build(const Canopy& c, Mesh decor) {
    ModelBuilder b;
    const int root = b.Node("Parachute");
    Mesh m = CanopyMesh(c);
    m.Add(decor);
    b.Attach(root, m);
    return Finish(b, 0.3f);
}

// The colours are captured by value because the function outlives this call. An even kGores closes
// the pattern: gore 9 is `b` beside gore 0's `a`.
std::function<Color(int)> Alternate(Color a, Color b) {
    return [a, b](int g) { return g % 2 == 0 ? a : b; };
}

constexpr float kFront = 0.0f;
constexpr float kBack = eng::kPi;

// A face (or skull) on both sides of the canopy.
Mesh Face(Color eyes, float eyeSize, Color mouth, bool smile, bool skull) {
    Mesh d;
    for (float side : {kFront, kBack}) {
        for (int e : {-1, 1}) {
            const float t = side + e * 0.3f;
            d.Add(
                OnDome(skull ? Polygon(6, eyeSize) : Polygon(10, eyeSize * 0.7f), eyes, t, 0.52f, 0, 0.012f));
        }
        // The nose and teeth reuse the eye colour; `mouth` is read only for a smile.
        if (skull) {
            d.Add(OnDome(Polygon(3, 0.07f, -eng::kPi * 0.5f), eyes, side, 0.68f));
            for (int k = -2; k <= 2; ++k)
                d.Add(OnDome({{-0.025f, -0.05f}, {0.025f, -0.05f}, {0.025f, 0.05f}, {-0.025f, 0.05f}}, eyes,
                             side + k * 0.1f, 0.85f));
        }
        // The dots rise towards the ends: k = 0 sits at down 0.88, k = 3 and -3 at 0.73, nearer
        // the top.
        if (smile)
            for (int k = -3; k <= 3; ++k)
                d.Add(OnDome(Polygon(8, 0.045f), mouth, side + k * 0.11f,
                             0.88f - 0.05f * static_cast<float>(std::abs(k))));
    }
    return d;
}

// Petals are offset within the outline's own plane, so all five share one anchor and normal and
// form a flat flower.
Mesh Flower(float turn, float down, Color petal, Color centre) {
    Mesh d;
    for (int k = 0; k < 5; ++k) {
        const float a = 2.0f * eng::kPi * k / 5.0f;
        d.Add(OnDome(Polygon(8, 0.06f, 0, {0.08f * std::cos(a), 0.08f * std::sin(a)}), petal, turn, down));
    }
    d.Add(OnDome(Polygon(8, 0.05f), centre, turn, down, 0, 0.022f));
    return d;
}

} // namespace

std::vector<ItemRecipe> ParachuteRecipes() {
    std::vector<ItemRecipe> out;
    // `add` only stores the builder; the mesh is made when the recipe's function is called. Id 3
    // gives the key "3" and the file "parachutes/03.glb".
    auto add = [&](int id, std::function<eng::Model()> f) {
        out.push_back({"parachutes", std::to_string(id), "parachutes/" + IdStem(id) + ".glb", std::move(f)});
    };
    add(0, [] { return Build({Alternate(p::kWarn, p::kWhite)}, {}); });
    add(1, [] { // Football: white panels with black patches
        Mesh d;
        for (int k = 0; k < 5; ++k) {
            d.Add(OnDome(Polygon(5, 0.16f), col::kCarbon, 2.0f * eng::kPi * k / 5.0f, 0.62f));
            d.Add(OnDome(Polygon(5, 0.14f), col::kCarbon, 2.0f * eng::kPi * (k + 0.5f) / 5.0f, 0.25f));
        }
        d.Add(OnDome(Polygon(5, 0.12f), col::kCarbon, 0, 0.0f));
        return Build({Alternate(p::kWhite, Color::Hex(0xe8e6e0)), col::kCarbon}, d);
    });
    add(2, [] { // Camo: green gores with brown and khaki blotches
        Mesh d;
        const Color blotch[] = {Color::Hex(0x6a4a2a), Color::Hex(0xb8a070), Color::Hex(0x2f4a22)};
        // Steps of 1.37 radians scatter the blotches without random numbers, so each build is the
        // same. `down` runs from 0.2 to 0.805 at k = 11, then k = 12 starts again at 0.2.
        for (int k = 0; k < 14; ++k)
            d.Add(OnDome(Polygon(7, 0.1f + 0.04f * (k % 3), k * 0.4f), blotch[k % 3], k * 1.37f,
                         0.2f + 0.055f * (k % 12)));
        return Build({[](int g) { return g % 3 == 0 ? Color::Hex(0x4e6a32) : Color::Hex(0x5a7a3a); },
                      Color::Hex(0x3a3a2a)},
                     d);
    });
    add(3, [] { // Turtle: a shell of plates, a head and four flippers at the rim
        Mesh d;
        d.Add(OnDome(Polygon(6, 0.2f), Color::Hex(0x8ac050), 0, 0.0f));
        for (int k = 0; k < 6; ++k)
            d.Add(OnDome(Polygon(6, 0.19f), Color::Hex(0x8ac050), 2.0f * eng::kPi * k / 6.0f, 0.5f));
        const Color skin = Color::Hex(0x9ad870);
        d.Add(Ellipsoid({0.16f, 0.13f, 0.2f}, skin, 5, 8), Vec3{0, kLift + 0.02f, kRadius + 0.12f});
        // The eye centres lie almost on the head's surface: the squares of 0.08/0.16, 0.06/0.13
        // and 0.15/0.2 sum to 1.03, so about half of each eye shows.
        for (int e : {-1, 1})
            d.Add(kit::Sphere(0.035f, p::kInk, 3, 6), Vec3{e * 0.08f, kLift + 0.08f, kRadius + 0.27f});
        for (int k = 0; k < 4; ++k) {
            // The flippers sit at 45, 135, 225 and 315 degrees, clear of the head at 0. The extra
            // 90 degrees below points the ellipsoid's long x axis outwards.
            const float a = eng::kPi * (0.25f + 0.5f * k);
            d.Add(Ellipsoid({0.16f, 0.04f, 0.1f}, skin, 4, 8),
                  Vec3{std::sin(a) * 1.06f, kLift - 0.02f, std::cos(a) * 1.06f},
                  eng::EulerDegrees(0, a * 57.3f + 90.0f, 0));
        }
        return Build({Alternate(Color::Hex(0x3a8a3a), Color::Hex(0x2f7a32)), Color::Hex(0x2a4a2a)}, d);
    });
    add(4, [] { // Floral
        Mesh d;
        for (int k = 0; k < 6; ++k)
            d.Add(Flower(k * 1.05f, 0.35f + 0.3f * (k % 2), k % 2 ? p::kWhite : Color::Hex(0xffd23a),
                         k % 2 ? p::kHazard : col::kOrange));
        d.Add(Flower(0, 0.0f, p::kWhite, p::kHazard));
        return Build({Alternate(p::kBlossom, Color::Hex(0xf27ab0))}, d);
    });
    add(5, [] { // Baseball: white with two red stitched seams
        Mesh d;
        for (int seam : {0, 1})
            for (int k = 0; k < 16; ++k) {
                const float t = static_cast<float>(k) / 15.0f;
                const float turn = seam * eng::kPi + (t - 0.5f) * 2.4f;
                // The seam hangs lowest in the middle, near down = 0.6, and both ends climb to
                // 0.1, close to the top.
                const float down = 0.35f + 0.25f * std::cos((t - 0.5f) * eng::kPi * 2.0f);
                d.Add(OnDome({{-0.05f, -0.012f}, {0.05f, -0.012f}, {0.05f, 0.012f}, {-0.05f, 0.012f}},
                             p::kWarn, turn, down, 60.0f));
            }
        return Build({Alternate(p::kWhite, Color::Hex(0xf0ece0)), p::kWarn}, d);
    });
    add(6, [] { // Day of the Dead: a painted skull with marigolds
        Mesh d = Face(col::kCarbon, 0.13f, col::kCarbon, false, true);
        for (float side : {kFront, kBack})
            for (int k = -1; k <= 1; k += 2)
                d.Add(Flower(side + k * 0.75f, 0.55f, col::kOrange, p::kVideo));
        d.Add(Flower(0, 0.0f, p::kWarn, p::kHazard));
        return Build({[](int g) { return g % 2 ? p::kWhite : Color::Hex(0xf0e8ff); }, p::kVideo}, d);
    });
    add(7, [] { // Smiley
        return Build({Alternate(p::kHazard, Color::Hex(0xffc81a)), col::kCarbon},
                     Face(col::kCarbon, 0.12f, col::kCarbon, true, false));
    });
    add(8, [] { // Pop Art: bright gores, a red burst and halftone dots
        Mesh d;
        for (float side : {kFront, kBack}) {
            d.Add(OnDome(Star(8, 0.34f, 0.18f), p::kWarn, side, 0.5f));
            d.Add(OnDome(Star(8, 0.2f, 0.12f), p::kHazard, side, 0.5f, 10.0f, 0.022f));
        }
        // Integer division picks the side: k below 5 starts at +x, the rest at -x, away from the
        // bursts. For k = 7 the azimuth is 1.57 + 0.32 + 3.14 = 5.03 and `down` is 0.4.
        for (int k = 0; k < 10; ++k)
            d.Add(OnDome(Polygon(8, 0.04f), col::kCarbon,
                         eng::kPi * 0.5f + (k % 5) * 0.16f + (k / 5) * eng::kPi, 0.3f + 0.1f * (k % 3)));
        return Build(
            {[](int g) { return g % 3 == 0   ? p::kXp
                                : g % 3 == 1 ? p::kHazard
                                             : col::kPink; }, col::kCarbon},
            d);
    });
    add(9, [] { // Pirate: black with a white skull and crossed bones
        Mesh d;
        for (float side : {kFront, kBack}) {
            d.Add(OnDome(Polygon(12, 0.22f), p::kWhite, side, 0.45f));
            for (int e : {-1, 1})
                d.Add(OnDome(Polygon(8, 0.06f), col::kCarbon, side + e * 0.09f, 0.43f, 0, 0.022f));
            // Turns of 35 and -35 degrees cross the two bones; they share one colour, so equal
            // lift does not show.
            for (int x : {-1, 1})
                d.Add(OnDome({{-0.32f, -0.035f}, {0.32f, -0.035f}, {0.32f, 0.035f}, {-0.32f, 0.035f}},
                             p::kWhite, side, 0.72f, x * 35.0f));
        }
        return Build({Alternate(col::kCarbon, Color::Hex(0x3a3040)), p::kWhite}, d);
    });
    add(10, [] { // Gold Star
        Mesh d;
        for (int k = 0; k < 5; ++k)
            d.Add(OnDome(Star(5, 0.17f, 0.07f), p::kWhite, 2.0f * eng::kPi * k / 5.0f, 0.55f));
        // This star stands upright instead of lying on the dome: its centre is at 2.35 m and its
        // lowest tips near 2.17, just above the crown.
        d.Add(kit::Extrude(Star(5, 0.22f, 0.1f), 0.08f, p::kHazard), Vec3{0, kLift + kHeight + 0.2f, 0});
        return Build({Alternate(p::kGold, col::kCoinDeep), p::kGold}, d);
    });
    return out;
}

} // namespace items
