// The eighteen hoverboards: five families of three (each step up adds trim, fins and jets) and
// the three event boards. A board's deck top lies on y = 0 (the rider's soles), nose on +z.

#include "recipes.h"

#include <cmath>

namespace items {

namespace {

namespace p = kit::palette;
using kit::ModelBuilder;

constexpr float kWidth = 0.44f;
constexpr float kLength = 1.16f;

struct Board {
    Color deck, top, pods, glow;
    float noseRound = 1.0f, tailRound = 0.6f, taper = 0.2f;
    int tier = 0;           // 0 common, 1 rare, 2 epic
    Color trim = p::kWhite; // fins and thruster bands
    bool hoverPods = true;  // the event boards bring their own undersides
};

Mesh Lifted(Mesh m, float y) {
    return Mesh{}.Add(m, Vec3{0, y, 0});
}

// A flat piece lying on the deck's top surface.
Mesh OnTop(const std::vector<Vec2>& outline, Color color, float layer = 0.0f) {
    return Lifted(Slab(outline, 0.008f, color), 0.004f + layer);
}

// A stripe across the deck at `z`, leaning by `lean` metres, `w` wide, spanning `span` of the
// width.
std::vector<Vec2> Stripe(float z, float w, float lean, float span = 0.8f) {
    const float hx = kWidth * 0.5f * span;
    return {{-hx, z - lean}, {hx, z + lean}, {hx, z + lean + w}, {-hx, z - lean + w}};
}

std::vector<Vec2> Scaled(std::vector<Vec2> pts, Vec2 k, Vec2 offset = {0, 0}) {
    for (Vec2& q : pts)
        q = q * k + offset;
    return pts;
}

// Deck, grip top, hover pods and the tier's fins and thrusters.
Mesh BoardBody(const Board& b) {
    Mesh m;
    const auto outline = DeckOutline(kWidth, kLength, b.noseRound, b.tailRound, b.taper, 5);
    Mesh deck = Slab(outline, 0.055f, b.deck);
    deck.GradeByHeight(-0.03f, 0.78f, 0.02f, 1.0f);
    m.Add(deck, Vec3{0, -0.05f, 0});
    m.Add(Slab(Scaled(outline, {0.88f, 0.93f}), 0.024f, b.top), Vec3{0, -0.012f, 0});
    if (b.hoverPods)
        for (float z : {-0.32f, 0.32f}) {
            m.Add(kit::RoundedBox({0.28f, 0.07f, 0.2f}, 0.03f, b.pods, 1), Vec3{0, -0.1f, z});
            m.Add(kit::Cylinder(0.085f, 0.03f, b.glow, 10), Vec3{0, -0.14f, z});
        }
    if (b.tier >= 1) {
        // Tail fins leaning out.
        const std::vector<Vec2> fin{{0, 0}, {0.2f, 0}, {0.05f, 0.14f}, {0, 0.14f}};
        for (int side : {-1, 1}) {
            Mesh f = kit::Extrude(fin, 0.025f, b.trim);
            m.Add(f, Vec3{side * 0.17f, -0.02f, -0.5f},
                  eng::EulerDegrees(0, -90.0f, static_cast<float>(side) * -20.0f));
        }
        // A bumper along the nose.
        m.Add(kit::RoundedBox({kWidth * (1.0f - b.taper) * 0.8f, 0.05f, 0.06f}, 0.02f, b.trim, 1),
              Vec3{0, -0.04f, kLength * 0.5f - 0.03f});
    }
    if (b.tier >= 2) {
        // Twin thrusters at the tail with glowing mouths.
        for (int side : {-1, 1}) {
            const Vec3 at{side * 0.11f, -0.07f, -kLength * 0.5f + 0.06f};
            m.Add(RodZ(0.055f, 0.065f, 0.2f, p::kSteel, 10), at, eng::EulerDegrees(0, 180, 0));
            m.Add(RodZ(0.068f, 0.068f, 0.04f, b.trim, 10), at + Vec3{0, 0, -0.12f},
                  eng::EulerDegrees(0, 180, 0));
            m.Add(kit::Cylinder(0.045f, 0.02f, b.glow, 10), at + Vec3{0, 0, -0.2f},
                  eng::EulerDegrees(90, 0, 0));
        }
    }
    return m;
}

// Inactive effect points the game switches on: boost, slow, nitro, trail.
void EffectPoints(ModelBuilder& m, int root) {
    const Vec3 tail{0, -0.07f, -kLength * 0.5f - 0.1f};
    for (const char* name : {"Fx.Boost", "Fx.Slow", "Fx.Nitro", "Fx.Trail"}) {
        const int n = m.Node(name, root, tail);
        m.Extras(n, R"({"active": false})");
    }
}

eng::Model Build(const Board& b, Mesh decor) {
    ModelBuilder m;
    const int root = m.Node("Hoverboard");
    Mesh all = BoardBody(b);
    all.Add(decor);
    m.Attach(root, all);
    EffectPoints(m, root);
    return Finish(m, 0.18f);
}

// ---- families ----

eng::Model Hazard(int tier) {
    Board b{tier == 2 ? col::kCarbon : p::kHazard, tier == 2 ? col::kCarbon : p::kHazard, col::kRubber,
            tier == 2 ? p::kWarn : p::kHazard};
    b.noseRound = 0.45f;
    b.tailRound = 0.45f;
    b.taper = 0.05f;
    b.tier = tier;
    b.trim = tier == 2 ? p::kHazard : col::kCarbon;
    Mesh d;
    const Color stripe = tier == 2 ? p::kHazard : col::kCarbon;
    const int count = 3 + tier * 2;
    for (int i = 0; i < count; ++i) {
        const float z = -0.42f + 0.84f * static_cast<float>(i) / static_cast<float>(count - 1) - 0.03f;
        d.Add(OnTop(Stripe(z, 0.07f, 0.06f), stripe));
    }
    if (tier >= 1) // warning beacons on the nose corners
        for (int side : {-1, 1}) {
            d.Add(kit::Cylinder(0.03f, 0.03f, col::kRubber, 8), Vec3{side * 0.15f, 0.015f, 0.5f});
            d.Add(kit::Sphere(0.032f, p::kWarn, 4, 8), Vec3{side * 0.15f, 0.04f, 0.5f});
        }
    if (tier == 2) // a red warning triangle in the middle
        d.Add(OnTop(Polygon(3, 0.1f, eng::kPi * 0.5f), p::kWarn, 0.008f), Vec3{0, 0, 0.0f});
    return Build(b, d);
}

eng::Model Satsuma(int tier) {
    Board b{col::kOrange, col::kPeel, p::kWhite, p::kGlow};
    b.noseRound = 1.0f;
    b.tailRound = 1.0f;
    b.tier = tier;
    b.trim = p::kLeaf;
    if (tier == 2)
        b.glow = p::kHazard;
    Mesh d;
    // Citrus slices: a pith ring with segments.
    auto slice = [&](float z, float r) {
        Mesh s;
        s.Add(OnTop(Polygon(14, r, 0, {0, z}), col::kPith));
        for (int k = 0; k < 7; ++k) {
            const float a0 = 2.0f * eng::kPi * static_cast<float>(k) / 7.0f + 0.08f;
            const float a1 = a0 + 2.0f * eng::kPi / 7.0f - 0.16f;
            const float ri = r * 0.82f;
            s.Add(OnTop({{0, z},
                         {ri * std::cos(a0), z + ri * std::sin(a0)},
                         {ri * std::cos((a0 + a1) * 0.5f), z + ri * std::sin((a0 + a1) * 0.5f)},
                         {ri * std::cos(a1), z + ri * std::sin(a1)}},
                        col::kOrange, 0.008f));
        }
        return s;
    };
    d.Add(slice(0.0f, 0.16f));
    if (tier >= 1) {
        d.Add(slice(-0.36f, 0.12f));
        d.Add(slice(0.34f, 0.12f));
    }
    // A leaf and stem on the nose.
    const std::vector<Vec2> leaf{{0, 0}, {0.06f, 0.05f}, {0.07f, 0.13f}, {0, 0.2f}, {-0.05f, 0.1f}};
    d.Add(Lifted(Slab(leaf, 0.02f, p::kLeaf), 0.03f), Vec3{0.04f, 0, 0.38f}, eng::EulerDegrees(0, 30, 0));
    d.Add(kit::Cylinder(0.018f, 0.06f, p::kBark, 6), Vec3{0, 0.03f, 0.44f});
    if (tier == 2) { // a second leaf
        d.Add(Lifted(Slab(leaf, 0.02f, p::kLeaf), 0.03f), Vec3{-0.04f, 0, 0.4f},
              eng::EulerDegrees(0, -40, 0));
    }
    return Build(b, d);
}

eng::Model PinkPunk(int tier) {
    Board b{col::kPink, col::kCarbon, col::kCarbon, col::kPink};
    b.noseRound = 1.0f;
    b.tailRound = 0.3f;
    b.taper = 0.45f;
    b.tier = tier;
    b.trim = col::kChrome;
    Mesh d;
    // A lightning bolt down the middle.
    const std::vector<Vec2> bolt{{0.06f, 0.3f},   {-0.09f, 0.0f}, {0.0f, 0.0f},
                                 {-0.07f, -0.3f}, {0.1f, 0.05f},  {0.01f, 0.05f}};
    d.Add(OnTop(bolt, col::kPinkLight));
    // Studs along the sides, more of them up the tiers; spikes on the epic.
    const int studs = 4 + tier * 2;
    for (int i = 0; i < studs; ++i) {
        const float z = -0.45f + 0.55f * static_cast<float>(i) / static_cast<float>(studs - 1);
        for (int side : {-1, 1}) {
            const Vec3 at{side * 0.15f, 0.0f, z};
            if (tier == 2)
                d.Add(kit::Cone(0.025f, 0.07f, col::kChrome, 6), at);
            else
                d.Add(kit::Sphere(0.03f, col::kChrome, 4, 8), at);
        }
    }
    if (tier >= 1) // a mohawk crest on the tail
        for (int i = 0; i < 3; ++i)
            d.Add(kit::Cone(0.04f, 0.12f - 0.02f * i, col::kPinkLight, 6), Vec3{0, 0.0f, -0.42f + 0.07f * i});
    return Build(b, d);
}

eng::Model GreenCarbon(int tier) {
    Board b{col::kCarbon, col::kCarbonLight, col::kCarbon, col::kLime};
    b.noseRound = 1.0f;
    b.tailRound = 0.35f;
    b.taper = 0.3f;
    b.tier = tier;
    b.trim = col::kLime;
    Mesh d;
    // Carbon weave: faint diagonal bands; racing stripes in green.
    for (int i = 0; i < 6; ++i)
        d.Add(OnTop(Stripe(-0.42f + 0.15f * i, 0.04f, 0.08f, 0.7f), col::kCarbon));
    for (int side : {-1, 1}) {
        const float x = side * (0.04f + tier * 0.01f);
        d.Add(OnTop({{x - 0.02f, -0.5f}, {x + 0.02f, -0.5f}, {x + 0.02f, 0.45f}, {x - 0.02f, 0.45f}},
                    col::kLime, 0.008f));
    }
    if (tier == 2) {
        // The one huge jet: a fat engine on the tail with a glowing mouth.
        Mesh jet;
        jet.Add(LatheZ({{0, 0},
                        {0.1f, 0.02f},
                        {0.12f, 0.1f},
                        {0.12f, 0.26f},
                        {0.1f, 0.32f},
                        {0.07f, 0.34f},
                        {0, 0.34f}},
                       12, p::kMetal),
                Vec3{0, 0.06f, -0.62f});
        jet.Add(kit::Cylinder(0.125f, 0.05f, col::kLime, 12), Vec3{0, 0.06f, -0.46f},
                eng::EulerDegrees(90, 0, 0));
        jet.Add(kit::Cylinder(0.08f, 0.02f, p::kHazard, 12), Vec3{0, 0.06f, -0.625f},
                eng::EulerDegrees(90, 0, 0));
        jet.Add(kit::RoundedBox({0.08f, 0.06f, 0.2f}, 0.02f, col::kCarbon, 1), Vec3{0, 0.02f, -0.4f});
        d.Add(jet);
    }
    return Build(b, d);
}

std::vector<Vec2> Flame(float length, float width) {
    // A flame licking backwards from the nose: points along -z.
    return {{0, 0},
            {width * 0.5f, -length * 0.25f},
            {width * 0.25f, -length * 0.55f},
            {width * 0.45f, -length * 0.7f},
            {0.0f, -length},
            {-width * 0.3f, -length * 0.6f},
            {-width * 0.5f, -length * 0.3f}};
}

eng::Model PurpleFlame(int tier) {
    Board b{col::kPurple, col::kPurpleDark, col::kCarbon, col::kPurple};
    b.noseRound = 1.0f;
    b.tailRound = 0.5f;
    b.taper = 0.15f;
    b.tier = tier;
    b.trim = col::kFlameYellow;
    if (tier >= 1)
        b.glow = col::kFlameRed;
    Mesh d;
    const int flames = 3 + tier * 2;
    for (int i = 0; i < flames; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(flames - 1) * 0.5f) *
                        (0.3f / static_cast<float>(flames));
        const float len =
            0.5f - 0.12f * std::abs(static_cast<float>(i) - (flames - 1) * 0.5f) / flames * 2.0f;
        d.Add(OnTop(Scaled(Flame(len, 0.11f), {1, 1}, {x, 0.46f}), col::kFlameRed));
        d.Add(OnTop(Scaled(Flame(len * 0.6f, 0.06f), {1, 1}, {x, 0.44f}), col::kFlameYellow, 0.008f));
    }
    return Build(b, d);
}

// Mr. Peel's board: a curved banana with brown tips and peel flaps at the tail, riding on
// springs.
eng::Model Springboard() {
    ModelBuilder m;
    const int root = m.Node("Hoverboard");
    Mesh all;
    const Color ridge = Color::Hex(0xe8b820);
    // The banana: a curved outline, wide in the middle, thin at both ends.
    const int n = 14;
    auto centreX = [](float t) { return 0.16f * std::cos((t - 0.5f) * eng::kPi) - 0.08f; };
    auto halfWidth = [](float t) { return 0.04f + 0.19f * std::sin(t * eng::kPi); };
    std::vector<Vec2> outline;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        outline.push_back({centreX(t) + halfWidth(t), (t - 0.5f) * kLength * 1.08f});
    }
    for (int i = n; i >= 0; --i) {
        const float t = static_cast<float>(i) / n;
        outline.push_back({centreX(t) - halfWidth(t), (t - 0.5f) * kLength * 1.08f});
    }
    Mesh deck = Slab(outline, 0.07f, col::kBanana);
    deck.GradeByHeight(-0.035f, 0.8f, 0.035f, 1.0f);
    all.Add(deck, Vec3{0, -0.035f, 0});
    // Three ridges along the peel.
    for (float k : {-0.5f, 0.0f, 0.5f}) {
        std::vector<Vec3> line;
        for (int i = 1; i < n; ++i) {
            const float t = static_cast<float>(i) / n;
            line.push_back({centreX(t) + k * halfWidth(t) * 1.2f, 0.002f, (t - 0.5f) * kLength * 1.08f});
        }
        all.Add(kit::Tube(line, 0.012f, ridge, 4, false));
    }
    // Brown tips; a stalk at the nose.
    const float tipZ = kLength * 0.54f;
    all.Add(kit::Sphere(0.045f, p::kBark, 4, 8), Vec3{centreX(0.0f), -0.02f, -tipZ});
    all.Add(kit::Cylinder(0.03f, 0.12f, p::kBark, 8), Vec3{centreX(1.0f), 0.0f, tipZ + 0.03f},
            eng::EulerDegrees(60, 0, 0));
    // Peel flaps curling out at the tail.
    for (int k = 0; k < 3; ++k) {
        const float a = -50.0f + 50.0f * k;
        const std::vector<Vec2> flap{
            {-0.05f, 0}, {0.05f, 0}, {0.035f, -0.22f}, {0.0f, -0.26f}, {-0.035f, -0.22f}};
        all.Add(Slab(flap, 0.02f, col::kBanana), Vec3{centreX(0.0f), 0.0f, -tipZ + 0.1f},
                eng::EulerDegrees(-25, a, 0));
    }
    // Springs: coils of rings under the deck, with red feet, standing out at the sides.
    for (float z : {-0.3f, 0.3f})
        for (int side : {-1, 1}) {
            const float x = centreX(z / (kLength * 1.08f) + 0.5f) + side * 0.13f;
            for (int k = 0; k < 4; ++k)
                all.Add(kit::Cylinder(0.05f, 0.016f, p::kMetal, 10), Vec3{x, -0.08f - 0.032f * k, z},
                        eng::EulerDegrees(0, 0, k % 2 == 0 ? 8.0f : -8.0f));
            all.Add(kit::Cylinder(0.06f, 0.025f, p::kWarn, 10), Vec3{x, -0.21f, z});
        }
    m.Attach(root, all);
    EffectPoints(m, root);
    return Finish(m, 0.18f);
}

// The sushi board: a block of rice under a salmon slice, a nori band round the middle.
eng::Model SushiBoard() {
    ModelBuilder m;
    const int root = m.Node("Hoverboard");
    Mesh all;
    const auto outline = DeckOutline(kWidth, kLength, 0.9f, 0.9f, 0.0f, 5);
    Mesh rice = Slab(outline, 0.08f, col::kRice);
    rice.GradeByHeight(-0.04f, 0.85f, 0.04f, 1.0f);
    all.Add(rice, Vec3{0, -0.075f, 0});
    // Rice grains along the edge.
    for (int i = 0; i < 9; ++i)
        for (int side : {-1, 1})
            all.Add(Ellipsoid({0.03f, 0.025f, 0.045f}, col::kRice, 3, 6),
                    Vec3{side * 0.215f, -0.06f, -0.44f + 0.11f * i});
    // The salmon slice on top, with pale fat stripes.
    Mesh fish = Slab(Scaled(outline, {0.96f, 1.02f}), 0.035f, col::kSalmon);
    all.Add(fish, Vec3{0, -0.018f, 0.0f});
    for (int i = 0; i < 5; ++i)
        all.Add(OnTop(Stripe(-0.46f + 0.22f * i, 0.035f, 0.1f, 0.9f), Color::Hex(0xffd0b8)),
                Vec3{0, 0.0f, 0});
    // The nori band across the middle.
    all.Add(kit::RoundedBox({kWidth + 0.03f, 0.13f, 0.16f}, 0.02f, col::kNori, 1), Vec3{0, -0.04f, 0});
    // Pods: small wasabi-green glows.
    for (float z : {-0.32f, 0.32f})
        all.Add(kit::Cylinder(0.085f, 0.03f, p::kGo, 10), Vec3{0, -0.125f, z});
    m.Attach(root, all);
    EffectPoints(m, root);
    return Finish(m, 0.18f);
}

// The splatter board: tomato red with yellow and white splats.
eng::Model SplatterBoard() {
    Board b{col::kTomato, Color::Hex(0xc82a28), Color::Hex(0x2a8a3a), col::kFlameYellow};
    b.noseRound = 0.9f;
    b.tailRound = 0.9f;
    b.tier = 1;
    b.trim = Color::Hex(0x3a9a3a);
    Mesh d;
    auto splat = [&](Vec2 at, float r, Color c, int seed) {
        std::vector<Vec2> blob;
        for (int k = 0; k < 10; ++k) {
            const float a = 2.0f * eng::kPi * k / 10.0f;
            const float rr = r * (0.7f + 0.45f * static_cast<float>((k * 7 + seed * 3) % 5) / 4.0f);
            blob.push_back(at + Vec2{rr * std::cos(a), rr * std::sin(a)});
        }
        d.Add(OnTop(blob, c, seed % 2 == 0 ? 0.0f : 0.008f));
        d.Add(kit::Sphere(r * 0.22f, c, 3, 6), Vec3{at.x + r * 1.3f, 0.004f, at.y + r * 0.4f}, kNoTurn,
              Vec3{1, 0.3f, 1});
    };
    splat({0.03f, 0.2f}, 0.1f, col::kFlameYellow, 1);
    splat({-0.06f, -0.15f}, 0.085f, col::kFlameYellow, 2);
    splat({0.07f, -0.38f}, 0.05f, p::kWhite, 3);
    splat({-0.05f, 0.42f}, 0.05f, p::kWhite, 4);
    // A tomato calyx on the nose.
    for (int k = 0; k < 5; ++k)
        d.Add(Ellipsoid({0.02f, 0.012f, 0.06f}, Color::Hex(0x3a9a3a), 3, 6), Vec3{0, 0.01f, 0.46f},
              eng::EulerDegrees(0, 72.0f * k, 0) * Quat{1, 0, 0, 0});
    return Build(b, d);
}

// ---- tricks ----

constexpr const char* kDeck = "Deck";
constexpr float kTrickSeconds = 0.85f;

// Puts what the board's root carries (its mesh and its effect points) on a "Deck" node under
// it, at rest where the root is, for the tricks to move.
void AddDeck(eng::Model& model) {
    if (model.roots.empty())
        return;
    const int root = model.roots[0];
    const int deck = model.AddNode(kDeck, root);
    std::vector<int> moved;
    for (int child : model.nodes[static_cast<size_t>(root)].children)
        if (child != deck)
            moved.push_back(child);
    model.nodes[static_cast<size_t>(root)].children = {deck};
    for (int child : moved) {
        model.nodes[static_cast<size_t>(child)].parent = deck;
        model.nodes[static_cast<size_t>(deck)].children.push_back(child);
    }
    model.nodes[static_cast<size_t>(deck)].mesh = model.nodes[static_cast<size_t>(root)].mesh;
    model.nodes[static_cast<size_t>(root)].mesh = -1;
}

struct TrickKey {
    float t;      // share of the trick
    float height; // metres above the rest
    Vec3 turn;    // Euler degrees: pitch (nose up is negative), yaw, roll
};

eng::AnimationClip Trick(const char* name, std::initializer_list<TrickKey> keys) {
    eng::AnimationClip clip;
    clip.name = name;
    eng::ClipChannel lift, turn;
    lift.target = turn.target = kDeck;
    turn.path = eng::ChannelPath::Rotation;
    for (const TrickKey& k : keys) {
        const float at = k.t * kTrickSeconds;
        lift.times.push_back(at);
        lift.values.push_back(eng::Vec4{0.0f, k.height, 0.0f, 0.0f});
        turn.times.push_back(at);
        turn.values.push_back(eng::Vec4FromQuat(eng::EulerDegrees(k.turn.x, k.turn.y, k.turn.z)));
    }
    clip.channels.push_back(std::move(lift));
    clip.channels.push_back(std::move(turn));
    clip.ComputeLength();
    return clip;
}

// The four tricks, timed as the rider's on the board: a dip to load up, the throw, and the
// landing back at rest. Whole turns go in thirds, so that every step between keys is short.
void AddTricks(eng::Model& model) {
    AddDeck(model);
    const Vec3 flat{0.0f};
    // A nose grab: up, the nose lifted.
    model.clips.push_back(Trick("Hoverboard_Jump0", {{0.0f, 0.0f, flat},
                                                     {0.12f, -0.04f, flat},
                                                     {0.3f, 0.3f, {-25.0f, 0.0f, 0.0f}},
                                                     {0.6f, 0.3f, {-30.0f, 0.0f, 0.0f}},
                                                     {0.85f, 0.05f, {-5.0f, 0.0f, 0.0f}},
                                                     {1.0f, 0.0f, flat}}));
    // A flat spin: one whole turn about the vertical.
    model.clips.push_back(Trick("Hoverboard_Jump1", {{0.0f, 0.0f, flat},
                                                     {0.12f, -0.04f, flat},
                                                     {0.35f, 0.3f, {0.0f, 120.0f, 0.0f}},
                                                     {0.59f, 0.34f, {0.0f, 240.0f, 0.0f}},
                                                     {0.82f, 0.08f, {0.0f, 360.0f, 0.0f}},
                                                     {1.0f, 0.0f, flat}}));
    // A tail stall: the nose reared high, the tail kept low.
    model.clips.push_back(Trick("Hoverboard_Jump2", {{0.0f, 0.0f, flat},
                                                     {0.12f, -0.03f, flat},
                                                     {0.3f, 0.12f, {-40.0f, 0.0f, 0.0f}},
                                                     {0.7f, 0.14f, {-45.0f, 0.0f, 0.0f}},
                                                     {0.88f, 0.02f, {-8.0f, 0.0f, 0.0f}},
                                                     {1.0f, 0.0f, flat}}));
    // A kickflip: one whole roll about the board's length.
    model.clips.push_back(Trick("Hoverboard_Jump3", {{0.0f, 0.0f, flat},
                                                     {0.12f, -0.04f, flat},
                                                     {0.35f, 0.32f, {0.0f, 0.0f, 120.0f}},
                                                     {0.59f, 0.36f, {0.0f, 0.0f, 240.0f}},
                                                     {0.82f, 0.08f, {0.0f, 0.0f, 360.0f}},
                                                     {1.0f, 0.0f, flat}}));
}

} // namespace

eng::AnimatorController BoardController() {
    eng::AnimatorController c;
    c.name = "Hoverboard";
    c.defaultState = "Idle";
    c.states.push_back({"Idle", "", 1.0f, true});
    c.parameters.push_back({"Hoverboard_JumpIndex", eng::ParameterType::Int, 0.0f});
    c.parameters.push_back({"Hoverboard_Jump", eng::ParameterType::Trigger, 0.0f});
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Hoverboard_Jump" + std::to_string(i);
        c.states.push_back({name, name, 1.0f, false});
        c.transitions.push_back(
            {eng::kAnyState,
             name,
             {{"Hoverboard_Jump", eng::ConditionMode::If, 0.0f},
              {"Hoverboard_JumpIndex", eng::ConditionMode::Equals, static_cast<float>(i)}},
             std::nullopt,
             0.05f});
        c.transitions.push_back({name, "Idle", {}, 1.0f, 0.05f});
    }
    return c;
}

std::vector<ItemRecipe> BoardRecipes() {
    std::vector<ItemRecipe> out;
    auto add = [&](int id, std::function<eng::Model()> f) {
        out.push_back(
            {"hoverboards", std::to_string(id), "hoverboards/" + IdStem(id) + ".glb", [f = std::move(f)] {
                 eng::Model model = f();
                 AddTricks(model);
                 return model;
             }});
    };
    for (int tier = 0; tier < 3; ++tier) {
        add(0 + tier, [tier] { return Hazard(tier); });
    }
    for (int tier = 0; tier < 3; ++tier)
        add(3 + tier, [tier] { return Satsuma(tier); });
    for (int tier = 0; tier < 3; ++tier)
        add(6 + tier, [tier] { return PinkPunk(tier); });
    for (int tier = 0; tier < 3; ++tier)
        add(9 + tier, [tier] { return GreenCarbon(tier); });
    for (int tier = 0; tier < 3; ++tier)
        add(12 + tier, [tier] { return PurpleFlame(tier); });
    add(15, Springboard);
    add(16, SushiBoard);
    add(17, SplatterBoard);
    return out;
}

} // namespace items
