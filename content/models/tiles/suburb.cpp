// The suburb: an asphalt road with white markings, kerbs and pavements, picket fences, lawns,
// houses with gabled roofs, blossom and green trees, street lamps; tall blocks with rooftops.

#include "props.h"
#include "theme.h"

#include <array>
#include <map>

namespace tiles {

namespace {

namespace p = kit::palette;

// House, Block and Shop index this table with Pick(6), so adding or removing a colour means
// changing that number in all three.
const Color kWalls[] = {Color::Hex(0xf3e2c0), Color::Hex(0xc9b6e4), Color::Hex(0xa9d8c8),
                        Color::Hex(0xf4c09a), Color::Hex(0x9cc3ea), Color::Hex(0xf2d27a)};
const Color kRoofs[] = {p::kRoof, Color::Hex(0x5a6b9a), Color::Hex(0x8a4a3a), Color::Hex(0x6a5a8a)};
const Color kGlass = Color::Hex(0x7fb8e6);
const Color kHedge = p::kLeaf.Scaled(0.85f);
const Color kKerb = p::kPavement.Scaled(0.86f);
const Color kLampGreen = Color::Hex(0x2f6a58);

constexpr float kRoad = 3.0f; // asphalt half width
constexpr float kWalk = 5.0f; // outer edge of the pavement

// Builds the road along local +z from 0 to length, then Place moves the whole mesh into the frame
// at once. The bits in parts let a caller leave out the bed, the markings or either side.
void Road(Mesh& out, const Frame& frame, float length, int parts) {
    Mesh m;
    if (parts & kBed)
        m.Add(Quad(-kRoad, kRoad, 0, length, 0.0f, p::kAsphalt));
    if (parts & kMarks) {
        // Dashes are 2 long, start every 4 and lie midway between the lanes. With a length of 10
        // they start at 0.5, 4.5 and 8.5, and std::min cuts the last one from 10.5 to 10. The
        // 0.006 lift keeps the paint from flickering against the bed at 0.
        for (float z = 0.5f; z < length - 0.5f; z += 4.0f)
            for (float x : {-0.75f, 0.75f})
                m.Add(Quad(x - 0.07f, x + 0.07f, z, std::min(z + 2.0f, length), 0.006f, p::kWhite));
        for (float x : {-2.65f, 2.65f})
            m.Add(Quad(x - 0.08f, x + 0.08f, 0.0f, length, 0.006f, p::kWhite));
    }
    for (int s : {-1, 1}) {
        if (!(parts & (s < 0 ? kLeftSide : kRightSide)))
            continue;
        const float k = static_cast<float>(s);
        Mesh side;
        // The kerb covers x from 3.0 to 3.25 with its top at 0.14, so it stands 0.02 above the
        // pavement, which starts where the kerb ends.
        side.Add(kit::Box({0.25f, 0.14f, length}, kKerb), Vec3{kRoad + 0.125f, 0.07f, length * 0.5f});
        side.Add(Quad(kRoad + 0.25f, kWalk, 0, length, 0.12f, p::kPavement));
        // Paving joints.
        for (float z = 1.5f; z < length; z += 3.0f)
            side.Add(Quad(kRoad + 0.25f, kWalk, z, z + 0.06f, 0.125f, p::kPavement.Scaled(0.9f)));
        // The side is modelled once, for +x; a scale of -1 in x mirrors it to the left.
        m.Add(side, Vec3{0.0f}, Quat{1, 0, 0, 0}, Vec3{k, 1, 1});
    }
    Place(out, m, frame);
}

Mesh House(int style, uint32_t seed) {
    // Wall, roof, width, depth and roof height all come from this one generator in that order, so
    // a draw added in between changes every later value for the same seed.
    Rng r(seed);
    const Color wall = kWalls[r.Pick(6)];
    const Color roof = kRoofs[r.Pick(4)];
    const float w = r.Range(5.0f, 6.5f), d = r.Range(5.5f, 7.0f);
    const float h = style == 1 ? 5.6f : 3.2f;
    Mesh m = kit::RoundedBox({w, h, d}, 0.15f, wall, 1);
    // The box is centred on the origin, so it is lifted by half its height to bring the base to y
    // = 0. Block and Shop do the same.
    m.Transform(eng::Compose(Vec3{0, h * 0.5f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    // Gable roof along z, ridge across the house's depth.
    const float rh = r.Range(1.6f, 2.3f);
    const eng::Vec2 tri[] = {{-w * 0.5f - 0.45f, 0.0f}, {w * 0.5f + 0.45f, 0.0f}, {0.0f, rh}};
    m.Add(kit::Extrude(tri, d + 0.5f, roof), Vec3{0, h, 0});
    m.Add(kit::Box({0.6f, 1.2f, 0.6f}, roof.Scaled(0.8f)), Vec3{w * 0.2f, h + rh * 0.6f, d * 0.25f});
    // The front faces -x (the road): door, windows with white frames.
    const float fx = -w * 0.5f - 0.04f;
    m.Add(kit::Box({0.1f, 1.9f, 1.0f}, Color::Hex(0x8a4a3a)), Vec3{fx, 0.95f, 0.0f});
    m.Add(kit::Box({0.5f, 0.15f, 1.6f}, p::kWhite), Vec3{fx - 0.2f, 0.07f, 0.0f});
    const int floors = style == 1 ? 2 : 1;
    for (int f = 0; f < floors; ++f)
        for (float z : {-d * 0.3f, d * 0.3f}) {
            const float y = 1.6f + 2.3f * static_cast<float>(f);
            m.Add(kit::Box({0.08f, 1.2f, 1.3f}, p::kWhite), Vec3{fx, y, z});
            // The glass reaches 0.03 further out than the white box and is 0.25 smaller in both
            // directions, so the box shows as a frame 0.125 wide.
            m.Add(kit::Box({0.1f, 0.95f, 1.05f}, kGlass), Vec3{fx - 0.02f, y, z});
        }
    if (style == 1)
        m.Add(kit::Box({0.08f, 1.0f, 0.9f}, kGlass), Vec3{fx, 3.9f, 0.0f});
    Foot(m, 0.0f, h);
    return Baked(std::move(m), 0.2f);
}

// Flat-roofed blocks several storeys high, with rooftop tanks, vents and aerials.
Mesh Block(uint32_t seed) {
    Rng r(seed);
    const Color wall = kWalls[r.Pick(6)].Mix(p::kWhite, 0.15f);
    const float w = r.Range(7.0f, 9.0f), d = r.Range(7.0f, 9.0f);
    // Pick(3) gives 0 to 2, hence three to five storeys and heights of 9.6, 12.6 or 15.6.
    const int storeys = 3 + r.Pick(3);
    const float h = 3.0f * static_cast<float>(storeys) + 0.6f;
    Mesh m = kit::RoundedBox({w, h, d}, 0.2f, wall, 1);
    m.Transform(eng::Compose(Vec3{0, h * 0.5f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    // The top of this slab is at h + 0.4, and the rooftop pieces are centred half their own height
    // above that: the 1.6 tank at h + 1.2, the 0.8 vent at h + 0.8 and the 2.2 aerial at h + 1.5.
    m.Add(kit::Box({w + 0.3f, 0.4f, d + 0.3f}, wall.Scaled(0.8f)), Vec3{0, h + 0.2f, 0});
    const float fx = -w * 0.5f - 0.04f;
    for (int f = 0; f < storeys; ++f)
        for (float z = -d * 0.5f + 1.4f; z < d * 0.5f - 1.0f; z += 2.2f) {
            const float y = 1.7f + 3.0f * static_cast<float>(f);
            m.Add(kit::Box({0.1f, 1.3f, 1.2f}, kGlass), Vec3{fx, y, z});
            m.Add(kit::Box({0.4f, 0.12f, 1.4f}, p::kWhite), Vec3{fx - 0.15f, y - 0.72f, z});
        }
    // Rooftops.
    m.Add(kit::Cylinder(0.9f, 1.6f, Color::Hex(0xb08a5a), 8), Vec3{w * 0.2f, h + 1.2f, d * 0.2f});
    m.Add(kit::Box({1.4f, 0.8f, 1.0f}, p::kMetal), Vec3{-w * 0.15f, h + 0.8f, -d * 0.25f});
    m.Add(kit::Cylinder(0.04f, 2.2f, p::kSteel, 4), Vec3{-w * 0.3f, h + 1.5f, d * 0.3f});
    Foot(m, 0.0f, 3.0f);
    return Baked(std::move(m), 0.3f);
}

// A row shop with an awning and a sign on its flat roof.
Mesh Shop(uint32_t seed) {
    Rng r(seed);
    const Color wall = kWalls[r.Pick(6)];
    const Color awning =
        std::array<Color, 4>{p::kWarn, p::kNavigate, p::kGo, p::kPay}[static_cast<size_t>(r.Pick(4))];
    const float w = 5.5f, d = r.Range(6.0f, 8.0f), h = 4.2f;
    Mesh m = kit::RoundedBox({w, h, d}, 0.15f, wall, 1);
    m.Transform(eng::Compose(Vec3{0, h * 0.5f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    const float fx = -w * 0.5f - 0.04f;
    m.Add(kit::Box({0.1f, 2.0f, d * 0.7f}, kGlass), Vec3{fx, 1.4f, 0});
    m.Add(kit::RoundedBox({1.2f, 0.15f, d * 0.8f}, 0.05f, awning, 1), Vec3{fx - 0.55f, 2.75f, 0},
          eng::EulerDegrees(0, 0, -14));
    m.Add(kit::RoundedBox({0.3f, 1.1f, d * 0.6f}, 0.1f, awning.Mix(p::kWhite, 0.3f), 1),
          Vec3{-w * 0.3f, h + 0.6f, 0});
    Foot(m, 0.0f, h);
    return Baked(std::move(m), 0.2f);
}

// Baking occlusion is the slow part of a prop: each design is baked once and reused.
template <typename Make> const Mesh& Cached(std::map<uint32_t, Mesh>& cache, uint32_t key, Make make) {
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, make()).first;
    // A std::map does not move its elements when others are added, so references handed out
    // earlier stay valid as long as nothing is erased.
    return it->second;
}

const Mesh& AnyHouse(int style, uint32_t seed) {
    static std::map<uint32_t, Mesh> cache;
    // Ten designs per style, with the styles 100 apart so that their keys cannot meet: seed 37
    // gives 7 for style 0 and 107 for style 1. House is seeded from the key, so the cached mesh
    // does not depend on which caller's seed came first.
    const uint32_t key = static_cast<uint32_t>(style) * 100u + seed % 10u;
    return Cached(cache, key, [&] { return House(style, key); });
}

const Mesh& AnyBlock(uint32_t seed) {
    static std::map<uint32_t, Mesh> cache;
    // Six designs, keyed 0 to 5 and built from seeds 1 to 6: seed 13 finds key 1, made by
    // Block(2). AnyShop uses the same keys, so it needs a map of its own.
    return Cached(cache, seed % 6u, [&] { return Block(seed % 6u + 1u); });
}

const Mesh& AnyShop(uint32_t seed) {
    static std::map<uint32_t, Mesh> cache;
    return Cached(cache, seed % 6u, [&] { return Shop(seed % 6u + 1u); });
}

// The section runs from z = 0 to z = 2 instead of being centred, which lets Strip lay sections end
// to end by stepping z by 2.
Mesh FenceSection() {
    static const Mesh section = [] {
        std::vector<eng::Vec2> outline;
        // Five pickets with pointed tops, joined by a rail line at the bottom: drawn in the
        // yz plane later by turning the extrusion.
        const float step = 2.0f / 5.0f;
        outline.push_back({0.0f, 0.0f});
        outline.push_back({2.0f, 0.0f});
        // Pickets are added from right to left because the outline has already gone along the
        // bottom to x = 2 and must return to 0 without crossing itself. The first, i = 4, spans
        // 1.68 to 1.90; the last spans 0.08 to 0.30.
        for (int i = 4; i >= 0; --i) {
            const float x0 = static_cast<float>(i) * step + 0.08f, x1 = x0 + 0.22f;
            outline.push_back({x1, 0.3f});
            outline.push_back({x1, 0.85f});
            outline.push_back({(x0 + x1) * 0.5f, 0.97f});
            outline.push_back({x0, 0.85f});
            outline.push_back({x0, 0.3f});
        }
        outline.push_back({0.0f, 0.3f});
        Mesh fence = kit::Extrude(outline, 0.06f, p::kWhite);
        fence.Add(kit::Box({2.0f, 0.08f, 0.08f}, p::kWhite), Vec3{1.0f, 0.62f, 0.0f});
        // Turn so the section runs along +z, facing x.
        Mesh turned;
        turned.Add(fence, Vec3{0.0f}, eng::EulerDegrees(0, -90, 0));
        return turned;
    }();
    return section;
}

Mesh Lamp() {
    static const Mesh lamp = [] {
        Mesh m;
        m.Add(kit::Cylinder(0.08f, 4.6f, kLampGreen, 6), Vec3{0, 2.3f, 0});
        m.Add(kit::Cylinder(0.16f, 0.4f, kLampGreen, 6), Vec3{0, 0.2f, 0});
        // The arm starts at 4.4, inside a column that ends at 4.6, which hides the joint. It
        // reaches towards -x, the road side once Strip has placed the lamp.
        const Vec3 arm[] = {{0, 4.4f, 0}, {-0.3f, 4.75f, 0}, {-1.0f, 4.85f, 0}};
        m.Add(kit::Tube(arm, 0.05f, kLampGreen, 5));
        m.Add(kit::RoundedBox({0.5f, 0.14f, 0.3f}, 0.05f, kLampGreen, 1), Vec3{-1.05f, 4.82f, 0});
        m.Add(kit::Sphere(0.17f, Color::Hex(0xfff2b0), 3, 6), Vec3{-1.05f, 4.68f, 0});
        return m;
    }();
    return lamp;
}

Mesh Hedge(float length, uint32_t seed) {
    Mesh m = kit::RoundedBox({0.9f, 1.0f, length}, 0.3f, kHedge, 1);
    m.Transform(eng::Compose(Vec3{0, 0.5f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    Rng r(seed);
    for (float z = -length * 0.5f + 0.6f; z < length * 0.5f; z += 1.6f)
        m.Add(kit::Sphere(0.16f, r.Next() < 0.5f ? p::kBlossom : p::kWhite, 2, 5),
              Vec3{-0.45f, r.Range(0.5f, 0.9f), z});
    return Foot(m, 0.0f, 1.0f);
}

// Dresses the roadside in passes over the same length: lamps, fence, building plots, then far
// trees. The passes share one generator, so changing the number of draws in one pass shifts
// everything placed after it.
Mesh Strip(const StripOptions& o, uint32_t seed) {
    Rng r(seed);
    Mesh m;
    const float y = o.groundY;
    // The tall flag overrides the variation. Otherwise 0 gives houses, 1 houses mixed with small
    // parks, and 2 shops without a fence; a variation of 4 wraps to 1.
    const int mode = o.tall ? 3 : o.variation % 3;
    // Street lamps on the pavement, facing the road.
    if (o.groundY == 0.0f)
        for (float z = 6.0f + r.Range(0, 4); z < o.length - 1.0f; z += 18.0f)
            Put(m, o, Lamp(), Vec3{kWalk - 0.5f, 0.12f, z});
    // Fence along the lawns, with gaps for paths.
    float z = 0.2f;
    while (z < o.length - 2.0f) {
        // A run is 2 to 6 sections. Three sections from 0.2 end at 6.2, and the 1.5 gap starts the
        // next run at 7.7. Shop strips place no sections but still step through the loop.
        const int run = 2 + r.Pick(5);
        for (int i = 0; i < run && z < o.length - 2.0f; ++i, z += 2.0f)
            if (mode != 2)
                Put(m, o, FenceSection(), Vec3{kWalk + 0.5f, y, z});
        z += mode == 2 ? 2.0f : 1.5f;
    }
    // Buildings, trees between them.
    z = r.Range(1.0f, 4.0f);
    int n = 0;
    while (z < o.length - 3.0f) {
        // Neighbouring plots get consecutive seeds, so two blocks or two shops side by side never
        // share a cached design.
        const uint32_t s = seed * 31u + static_cast<uint32_t>(n++);
        // Too little room drops only the building; z still moves on by a full plot, so the loop
        // ends.
        const float room = o.length - z;
        if (mode == 3) {
            if (room > 8.0f)
                Put(m, o, AnyBlock(s), Vec3{r.Range(12.0f, 14.0f), y, z + 4.5f});
            Put(m, o, BroadTree(p::kLeaf, s, 4.0f), Vec3{8.0f, y, z + 9.0f});
            z += 11.0f;
        } else if (mode == 2) {
            if (room > 6.5f)
                Put(m, o, AnyShop(s), Vec3{9.5f, y, z + 3.2f});
            if (r.Next() < 0.5f)
                Put(m, o, BroadTree(p::kBlossom, s, 4.0f), Vec3{6.6f, y, z + 6.9f});
            z += 7.0f;
        } else if (mode == 1 && r.Next() < 0.5f) {
            // A little park: blossom trees, a bench, a hedge.
            Put(m, o, BroadTree(p::kBlossom, s, r.Range(4.0f, 5.5f)),
                Vec3{r.Range(8.0f, 10.0f), y, z + 2.0f});
            Put(m, o, BroadTree(p::kLeaf, s + 3u, r.Range(4.5f, 6.0f)),
                Vec3{r.Range(12.0f, 15.0f), y, z + 5.0f});
            Put(m, o, Hedge(4.0f, s), Vec3{7.0f, y, z + 6.0f});
            z += 9.0f;
        } else {
            if (room > 7.0f)
                Put(m, o, AnyHouse(r.Pick(3) == 0 ? 1 : 0, s), Vec3{r.Range(10.5f, 12.0f), y, z + 3.5f});
            const Color crown = r.Next() < 0.45f ? p::kBlossom : p::kLeaf.Scaled(r.Range(0.9f, 1.1f));
            if (!o.sparse || r.Next() < 0.4f)
                Put(m, o, BroadTree(crown, s, r.Range(3.8f, 5.2f)), Vec3{r.Range(7.0f, 7.8f), y, z + 7.8f});
            if (r.Next() < 0.4f)
                Put(m, o, Hedge(2.6f, s), Vec3{6.5f, y, z + 2.0f});
            // From a start of z = 2 on the default length, steps of 9.5 give four plots, at 2,
            // 11.5, 21 and 30.5. Steps of 12 give three, at 2, 14 and 26.
            z += o.sparse ? 12.0f : 9.5f;
        }
    }
    // Trees further back behind the first row, to fill the view.
    for (float zz = r.Range(2.0f, 6.0f); zz < o.length - 4.0f; zz += 13.0f)
        if (!o.sparse && o.length > 12.0f)
            Put(m, o,
                FarTree(r.Next() < 0.5f ? p::kLeaf : p::kBlossom, seed + static_cast<uint32_t>(zz * 10),
                        5.5f),
                Vec3{r.Range(17.0f, 21.0f), y, zz});
    return m;
}

Mesh Gate(bool entrance) {
    Mesh m;
    const Color brick = Color::Hex(0xc0654a);
    const Color board = entrance ? p::kGo.Scaled(0.8f) : p::kNavigate;
    for (float s : {-1.0f, 1.0f}) {
        m.Add(kit::RoundedBox({0.9f, 7.0f, 0.9f}, 0.12f, brick, 1), Vec3{s * 4.4f, 3.5f, 0});
        m.Add(kit::RoundedBox({1.1f, 0.3f, 1.1f}, 0.08f, p::kWhite, 1), Vec3{s * 4.4f, 7.1f, 0});
        m.Add(Blob(0.7f, p::kBlossom, entrance ? 3u : 5u), Vec3{s * 5.4f, 0.6f, 0.0f});
    }
    // The board ends at x = 4.3 on both sides, inside the pillars, whose inner faces are at 3.95.
    // Its underside is at 5.7, and the white bars stand just proud of its front at z = -0.15.
    m.Add(kit::RoundedBox({8.6f, 1.4f, 0.3f}, 0.12f, board, 1), Vec3{0, 6.4f, 0});
    // Letters as white bars on the board.
    for (int i = 0; i < 7; ++i)
        m.Add(kit::Box({0.5f, 0.6f, 0.06f}, p::kWhite),
              Vec3{-3.0f + static_cast<float>(i) * 1.0f, 6.4f, -0.17f});
    return Baked(std::move(m), 0.2f);
}

Mesh Wall(int arrows) {
    Mesh m;
    const Color brick = Color::Hex(0xc0654a);
    // The wall is 1.2 thick and centred at z = 0.6, which puts its front face exactly on z = 0.
    // The courses and the chevron board sit at small negative z to show in front of it.
    m.Add(kit::RoundedBox({7.4f, 6.2f, 1.2f}, 0.15f, brick, 1), Vec3{0, 3.1f, 0.6f});
    // Brick courses.
    for (float y = 0.5f; y < 6.0f; y += 0.5f)
        m.Add(kit::Box({7.42f, 0.05f, 0.02f}, brick.Scaled(0.8f)), Vec3{0, y, -0.01f});
    m.Add(ChevronBoard(6.0f, 1.4f, arrows, p::kWarn, p::kWhite), Vec3{0, 2.6f, -0.1f});
    m.Add(TurnSign(arrows), Vec3{3.6f, 0.0f, -10.0f});
    m.Add(TurnSign(arrows), Vec3{-3.6f, 0.0f, -10.0f});
    return m;
}

Mesh Overpass() {
    Mesh m;
    const Color concrete = Color::Hex(0xc8c2d2);
    // The underside is at 6.5, the height of the pillars. The inner pillars start 4.0 from the
    // centre line and so leave the road clear.
    m.Add(kit::Box({52.0f, 1.2f, 6.0f}, concrete), Vec3{0, 7.1f, 0});
    m.Add(kit::Box({52.0f, 0.5f, 0.2f}, p::kWarn), Vec3{0, 7.3f, -3.05f});
    m.Add(kit::Box({52.0f, 0.6f, 0.15f}, concrete.Scaled(0.9f)), Vec3{0, 8.0f, -2.9f});
    for (float x : {-4.5f, 4.5f, -14.0f, 14.0f})
        m.Add(kit::RoundedBox({1.0f, 6.5f, 1.6f}, 0.2f, concrete.Scaled(0.95f), 1), Vec3{x, 3.25f, 0});
    return Baked(std::move(m), 0.4f);
}

Mesh Gap(float width) {
    Mesh m;
    m.Add(Quad(-26.0f, 26.0f, -width * 0.5f, width * 0.5f, -2.6f, p::kWater));
    for (float s : {-1.0f, 1.0f})
        m.Add(kit::Box({52.0f, 2.6f, 0.3f}, Color::Hex(0xb8aa98)),
              Vec3{0, -1.3f, s * (width * 0.5f - 0.15f)});
    // The bushes stand at x = -20, -13, -6, 1, 8 and 15. Adding 40 makes each value positive
    // before the cast, since converting a negative float to an unsigned type is undefined; the
    // seeds run from 20 to 55.
    for (float x = -20.0f; x < 21.0f; x += 7.0f)
        m.Add(Blob(0.5f, p::kLeaf, static_cast<uint32_t>(x + 40)), Vec3{x, -2.4f, width * 0.5f - 1.0f});
    return m;
}

Mesh Deck(float length) {
    Mesh m;
    const Color concrete = Color::Hex(0xc8c2d2);
    // The top of the deck is at -0.01, just under the road bed at 0, so the two surfaces do not
    // coincide.
    m.Add(kit::Box({7.6f, 0.9f, length}, concrete), Vec3{0, -0.46f, 0});
    for (float s : {-1.0f, 1.0f}) {
        m.Add(kit::Box({0.3f, 0.25f, length}, concrete.Scaled(1.05f)), Vec3{s * 3.6f, 0.12f, 0});
        m.Add(kit::RoundedBox({0.1f, 0.1f, length}, 0.03f, p::kNavigate, 1), Vec3{s * 3.6f, 1.05f, 0});
        // Posts span y from 0.25 to 1.05, from the top of the kerb to the middle of the handrail;
        // moving either means changing the post height too.
        for (float z = -length * 0.5f + 1.0f; z < length * 0.5f; z += 2.0f)
            m.Add(kit::Box({0.08f, 0.8f, 0.08f}, p::kNavigate), Vec3{s * 3.6f, 0.65f, z});
    }
    for (float z : {-length * 0.25f, length * 0.25f})
        m.Add(kit::Box({5.0f, 2.4f, 1.4f}, concrete.Scaled(0.9f)), Vec3{0, -2.0f, z});
    return m;
}

// A bus stop beside the road, where the menus show the runner.
Mesh Start() {
    // The shelter and the sign pole keep to x of about 3.5 or more, off the road, and the posts
    // and pole are centred so that their feet rest on the pavement at 0.12.
    Mesh m;
    const Color frame = p::kNavigate;
    m.Add(kit::RoundedBox({1.6f, 0.15f, 3.2f}, 0.05f, frame, 1), Vec3{4.4f, 2.6f, -4.0f});
    for (float z : {-5.4f, -2.6f})
        m.Add(kit::Cylinder(0.06f, 2.5f, frame, 6), Vec3{3.8f, 1.37f, z});
    m.Add(kit::Box({0.06f, 2.2f, 2.8f}, Color::Hex(0xbfe3f5)), Vec3{4.95f, 1.3f, -4.0f});
    m.Add(kit::RoundedBox({0.5f, 0.1f, 2.2f}, 0.04f, Color::Hex(0x8a4a3a), 1), Vec3{4.6f, 0.6f, -4.0f});
    m.Add(kit::Cylinder(0.05f, 2.6f, p::kSteel, 6), Vec3{3.6f, 1.42f, -6.5f});
    m.Add(kit::RoundedBox({0.1f, 0.6f, 0.6f}, 0.1f, p::kGo, 1), Vec3{3.6f, 2.6f, -6.5f});
    // A painted start line across the road.
    m.Add(Quad(-3.0f, 3.0f, -3.2f, -2.8f, 0.008f, p::kWhite));
    return Baked(std::move(m), 0.12f);
}

} // namespace

const Theme& SuburbTheme() {
    // The values are matched to Theme by position. Overpass and Start have the same function type,
    // as do Gap and Deck, so swapping either pair would still compile and build the wrong piece.
    static const Theme theme{"suburb", kRoad, kWalk, p::kGrass, Color::Hex(0xc8c2d2), Road, Strip, Gate, Wall,
                             Overpass, Gap,   Deck,  Start};
    return theme;
}

} // namespace tiles
