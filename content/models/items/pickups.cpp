// The pick-ups the track places, one per power-up slot, and the coin. A pick-up's origin is on
// the track; the item floats with its centre 0.75 m up (waist height), turned three-quarters to
// the runner so that it reads at speed. The runner takes pick-ups and coins by distance, so they
// carry no colliders: only their tag, and layer 18, which the runner's front, side and shadow
// rays skip.

#include "recipes.h"

#include <cmath>

namespace items {

namespace {

namespace p = kit::palette;
using kit::ModelBuilder;

constexpr float kFloat = 0.75f; // item centre above the track, metres
constexpr const char* kPickupExtras = R"({"tag": "Powerup", "layer": 18})";

eng::Model Pickup(Mesh item, float turn = 30.0f) {
    ModelBuilder b;
    const int root = b.Node("Pickup");
    b.Extras(root, kPickupExtras);
    b.Attach(root, Mesh{}.Add(item, Vec3{0, kFloat, 0}, eng::EulerDegrees(0, turn, 0)));
    return Finish(b, 0.15f);
}

// A token: a thick bevelled disc facing +z with a raised emblem on both faces.
Mesh Token(Color rim, Color face, const std::vector<Vec2>& emblem, Color emblemColor, float r = 0.28f,
           int sides = 16) {
    Mesh m;
    const std::vector<Vec2> edge{{r * 0.86f, -0.05f}, {r, -0.03f}, {r, 0.03f}, {r * 0.86f, 0.05f}};
    m.Add(kit::Lathe(edge, sides, rim, false), Vec3{0.0f}, eng::EulerDegrees(90, 0, 0));
    m.Add(kit::Cylinder(r * 0.87f, 0.09f, face, sides), Vec3{0.0f}, eng::EulerDegrees(90, 0, 0));
    for (float side : {1.0f, -1.0f})
        m.Add(Decal(emblem, 0.03f, emblemColor, {0, 0, side * 0.045f}, {0, 0, side}));
    return m;
}

std::vector<Vec2> ShieldOutline(float s) {
    return {{-0.2f * s, 0.2f * s}, {0.2f * s, 0.2f * s},     {0.2f * s, 0.0f}, {0.14f * s, -0.14f * s},
            {0.0f, -0.25f * s},    {-0.14f * s, -0.14f * s}, {-0.2f * s, 0.0f}};
}

Mesh Crate(Color wood, Color band, Color trim, float size) {
    Mesh m;
    m.Add(kit::RoundedBox({size, size * 0.8f, size * 0.8f}, 0.04f, wood, 2));
    for (float x : {-0.5f, 0.5f})
        m.Add(kit::RoundedBox({0.06f, size * 0.84f, size * 0.84f}, 0.02f, band, 1),
              Vec3{x * (size - 0.08f), 0, 0});
    m.Add(kit::RoundedBox({size * 0.84f, 0.06f, size * 0.84f}, 0.02f, trim, 1));
    return m;
}

Mesh Magnet() {
    Mesh m;
    m.Add(MagnetMesh(), Vec3{0.0f}, eng::EulerDegrees(0, 0, 180), Vec3{1.6f}); // poles up, like a U
    return m;
}

Mesh AmmoCrate() {
    Mesh m = Crate(Color::Hex(0x5a7a3a), Color::Hex(0x4a6a2e), p::kHazard, 0.5f);
    // Rounds standing on the lid.
    for (int k = 0; k < 4; ++k) {
        const Vec3 at{-0.15f + 0.1f * k, 0.2f, 0.0f};
        m.Add(kit::Cylinder(0.035f, 0.14f, p::kGold, 8), at + Vec3{0, 0.07f, 0});
        m.Add(kit::Cone(0.035f, 0.07f, Color::Hex(0xd87a3a), 8), at + Vec3{0, 0.14f, 0});
    }
    return m;
}

Mesh LootCrate(bool legendary) {
    const Color body = legendary ? p::kVideo : p::kNavigate;
    const Color band = legendary ? p::kGold : Color::Hex(0x1f5ab0);
    Mesh m = Crate(body, band, p::kGold, legendary ? 0.6f : 0.52f);
    const float s = legendary ? 0.6f : 0.52f;
    // A gold lock on the front and (legendary) gems bursting from the lid.
    m.Add(kit::RoundedBox({0.1f, 0.12f, 0.04f}, 0.015f, p::kGold, 1), Vec3{0, 0.0f, s * 0.42f});
    m.Add(kit::Sphere(0.02f, p::kInk, 3, 6), Vec3{0, -0.01f, s * 0.445f});
    if (legendary)
        for (int k = 0; k < 3; ++k) {
            Mesh gem = kit::Lathe(std::vector<Vec2>{{0, -0.08f}, {0.07f, 0.0f}, {0.05f, 0.04f}, {0, 0.05f}},
                                  6, k == 1 ? p::kXp : col::kPink, false);
            m.Add(gem, Vec3{-0.14f + 0.14f * k, s * 0.4f + 0.06f + (k == 1 ? 0.04f : 0.0f), 0},
                  eng::EulerDegrees(0, 0, -15.0f + 15.0f * k));
        }
    return m;
}

Mesh Nitro() {
    Mesh m;
    std::vector<Vec2> bottle{{0, -0.26f},   {0.11f, -0.26f}, {0.13f, -0.22f}, {0.13f, 0.12f},
                             {0.09f, 0.2f}, {0.05f, 0.22f},  {0.05f, 0.27f},  {0, 0.27f}};
    m.Add(kit::Lathe(bottle, 14, p::kNavigate, true));
    m.Add(kit::Cylinder(0.06f, 0.06f, col::kChrome, 10), Vec3{0, 0.28f, 0});
    m.Add(kit::Cylinder(0.133f, 0.04f, p::kWhite, 14), Vec3{0, -0.14f, 0});
    // A flame on the front.
    const std::vector<Vec2> flame{{0, -0.1f},    {0.07f, -0.05f}, {0.05f, 0.03f},  {0.02f, 0.0f},
                                  {0.0f, 0.09f}, {-0.03f, 0.01f}, {-0.06f, 0.03f}, {-0.07f, -0.05f}};
    m.Add(Decal(flame, 0.02f, col::kFlameRed, {0, 0.0f, 0.125f}, {0, 0, 1}));
    m.Add(Decal(flame, 0.02f, col::kFlameRed, {0, 0.0f, -0.125f}, {0, 0, -1}));
    return m;
}

Mesh DoubleCoins() {
    Mesh m;
    m.Add(CoinShape(1.0f), Vec3{-0.12f, 0.05f, -0.04f}, eng::EulerDegrees(0, 0, 12));
    m.Add(CoinShape(1.0f), Vec3{0.12f, -0.05f, 0.04f}, eng::EulerDegrees(0, 0, -12));
    return m;
}

Mesh ShieldEmblem() {
    Mesh m;
    m.Add(kit::Extrude(ShieldOutline(1.35f), 0.1f, p::kWhite));
    m.Add(kit::Extrude(ShieldOutline(1.12f), 0.13f, p::kXp), Vec3{0, 0.01f, 0});
    m.Add(kit::Extrude(Star(5, 0.08f, 0.035f), 0.16f, p::kWhite), Vec3{0, 0.03f, 0});
    return m;
}

Mesh ExoToken() {
    // Red hexagon with the armoured suit's dark bubble visor and a cyan core.
    Mesh m =
        Token(Color::Hex(0xa82030), Color::Hex(0xd8343e), Polygon(10, 0.11f), Color::Hex(0x1b2350), 0.27f, 6);
    for (float side : {1.0f, -1.0f})
        m.Add(kit::Sphere(0.03f, p::kGlow, 3, 6), Vec3{0, -0.11f, side * 0.06f});
    return m;
}

Mesh ScoreDoubler() {
    Mesh m;
    m.Add(kit::Extrude(Star(5, 0.3f, 0.14f), 0.1f, p::kGold));
    m.Add(kit::Extrude(Star(5, 0.2f, 0.09f), 0.13f, p::kHazard));
    for (int side : {-1, 1})
        m.Add(kit::Extrude(Star(5, 0.08f, 0.035f), 0.06f, p::kVideo), Vec3{side * 0.27f, 0.22f, 0});
    return m;
}

Mesh EventToken() {
    Mesh m;
    // A faceted violet gem in a gold ring.
    m.Add(kit::Lathe(std::vector<Vec2>{{0, -0.22f}, {0.18f, 0.02f}, {0.13f, 0.1f}, {0, 0.12f}}, 8, p::kVideo,
                     false));
    std::vector<Vec3> ring;
    for (int i = 0; i <= 16; ++i) {
        const float a = 2.0f * eng::kPi * i / 16.0f;
        ring.push_back({0.26f * std::cos(a), 0.26f * std::sin(a) - 0.02f, 0});
    }
    m.Add(kit::Tube(ring, 0.03f, p::kGold, 6, false));
    return m;
}

// The seasonal events' tokens: a coin of the event's colour with its fruit or fish on both faces.
std::vector<Vec2> Arc(Vec2 centre, float r, float from, float to, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = (from + (to - from) * i / steps) * eng::kPi / 180.0f;
        out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return out;
}

Mesh BananaToken() {
    // A crescent: the outer arc along the bottom, the inner one back along the top.
    std::vector<Vec2> banana = Arc({0, 0.05f}, 0.17f, 200.0f, 340.0f, 10);
    for (const Vec2& v : Arc({0, 0.12f}, 0.14f, 330.0f, 210.0f, 10))
        banana.push_back(v);
    return Token(Color::Hex(0x5fd038), Color::Hex(0x2f6a2a), banana, Color::Hex(0xffe040));
}

Mesh FishToken() {
    // The body's oval from the tail round the head, then the forked tail.
    std::vector<Vec2> fish = Arc({-0.03f, 0}, 0.12f, 30.0f, 330.0f, 14);
    for (Vec2& v : fish)
        v.y *= 0.6f;
    fish.push_back({0.17f, -0.08f});
    fish.push_back({0.14f, 0.0f});
    fish.push_back({0.17f, 0.08f});
    return Token(Color::Hex(0x3fe0ff), Color::Hex(0x2f7ad0), fish, Color::Hex(0xff9a30));
}

Mesh TomatoToken() {
    Mesh m = Token(Color::Hex(0xb02030), Color::Hex(0xffd0c4), Polygon(14, 0.15f, 0.0f, {0, -0.02f}),
                   Color::Hex(0xef3b4f));
    for (float side : {1.0f, -1.0f})
        m.Add(Decal(Star(5, 0.08f, 0.035f, 90.0f), 0.03f, Color::Hex(0x5fd038), {0, 0.11f, side * 0.06f},
                    {0, 0, side}));
    return m;
}

Mesh Jet() {
    Mesh m;
    m.Add(JetpackMesh(), Vec3{0, 0.05f, 0.1f}, eng::EulerDegrees(0, 180, 0), Vec3{1.3f});
    return m;
}

Mesh Llama() {
    Mesh m;
    m.Add(LlamaRocketMesh(true), Vec3{0, 0.0f, 0.0f}, kNoTurn, Vec3{0.32f});
    return m;
}

Mesh XpToken() {
    return Token(Color::Hex(0x1fa8c8), p::kXp, Star(5, 0.16f, 0.07f), p::kWhite);
}

Mesh GunPickup() {
    Mesh m;
    m.Add(StarterGunMesh(), Vec3{0, -0.05f, -0.15f}, kNoTurn, Vec3{1.5f});
    std::vector<Vec3> ring;
    for (int i = 0; i <= 16; ++i) {
        const float a = 2.0f * eng::kPi * i / 16.0f;
        ring.push_back({0.32f * std::cos(a), -0.28f, 0.32f * std::sin(a)});
    }
    m.Add(kit::Tube(ring, 0.025f, p::kWarn, 4, false));
    return m;
}

} // namespace

// The coin: a bevelled gold disc facing +z, a raised rim and an upright slot on both faces.
// Kept coarse: hundreds are on screen at once.
Mesh CoinShape(float scale) {
    Mesh m;
    const int sides = 12;
    const float h = 0.045f;
    const std::vector<Vec2> rim{{0.17f, -h}, {0.222f, -0.022f}, {0.222f, 0.022f}, {0.17f, h}};
    Mesh edge = kit::Lathe(rim, sides, col::kCoinDeep, false);
    edge.data.indices.resize(edge.data.indices.size() -
                             static_cast<size_t>(6 * sides)); // no caps: the faces close it
    m.Add(edge, Vec3{0.0f}, eng::EulerDegrees(90, 0, 0));
    // The faces: flat discs, the front one outward-in so that both face out.
    m.Add(kit::Lathe(std::vector<Vec2>{{0.1705f, h}, {0.0f, h}}, sides, col::kCoinGold, false), Vec3{0.0f},
          eng::EulerDegrees(90, 0, 0));
    m.Add(kit::Lathe(std::vector<Vec2>{{0.0f, -h}, {0.1705f, -h}}, sides, col::kCoinGold, false), Vec3{0.0f},
          eng::EulerDegrees(90, 0, 0));
    m.Add(kit::Box({0.05f, 0.17f, 0.11f}, col::kCoinShine));
    m.Transform(eng::Compose(Vec3{0.0f}, kNoTurn, Vec3{scale}));
    return m;
}

std::vector<ItemRecipe> PickupRecipes() {
    std::vector<ItemRecipe> out;
    auto add = [&](const char* slot, const char* file, std::function<Mesh()> item, float turn = 30.0f) {
        out.push_back({"powerups", slot, std::string("pickups/") + file + ".glb",
                       [item, turn] { return Pickup(item(), turn); }});
    };
    add("magnet", "magnet", Magnet);
    add("jetPack", "jetpack", Jet);
    add("llamaRocket", "llama_rocket", Llama, 60.0f);
    add("xpToken", "xp_token", XpToken);
    add("ammoCrate", "ammo_crate", AmmoCrate);
    add("lootCrate", "loot_crate", [] { return LootCrate(false); });
    add("legendaryLootCrate", "legendary_loot_crate", [] { return LootCrate(true); });
    add("gun", "gun", GunPickup, 60.0f);
    add("nitroPrefab", "nitro", Nitro);
    add("doubleCoins", "double_coins", DoubleCoins);
    add("shield", "shield", ShieldEmblem);
    add("redExoToken", "red_exo_token", ExoToken);
    add("scoreDoubler", "score_doubler", ScoreDoubler);
    add("eventToken", "event_token", EventToken);
    add("eventTokenBanana", "event_token_banana", BananaToken);
    add("eventTokenFish", "event_token_fish", FishToken);
    add("eventTokenTomato", "event_token_tomato", TomatoToken);
    out.push_back({"coin", "coin", "coin.glb", [] {
                       ModelBuilder b;
                       const int root = b.Node("Coin");
                       b.Extras(root, R"({"tag": "Coin", "layer": 18})");
                       b.Attach(root, Mesh{}.Add(CoinShape(1.0f), Vec3{0, kFloat, 0}));
                       // Flat bright gold, no occlusion: it must read at speed.
                       return Finish(b, 0.0f);
                   }});
    return out;
}

} // namespace items
