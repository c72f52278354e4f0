// The tile shapes, the same for every art set: where the road runs, where the roadside strips
// go, and the colliders the runner stands on.

#include "theme.h"
#include "tiles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tiles {

namespace {

constexpr float kL = 2.0f * kHalfLength; // 39.99
constexpr float kFieldHalf = 26.0f;      // the ground plane's half width

Frame Along(float z0, float side, float y = 0.0f) {
    return Frame{Vec3{0, y, z0}, Vec3{0, 0, 1}, Vec3{side, 0, 0}};
}

// The crossing road of junctions and corners: along +x through the centre, side +z = far.
Frame Across(float x0, float side) {
    return Frame{Vec3{x0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 0, side}};
}

uint32_t Seed(const Theme& t, int variation, int salt) {
    uint32_t h = 2166136261u;
    for (const char* c = t.key; *c; ++c)
        h = (h ^ static_cast<uint32_t>(*c)) * 16777619u;
    return h ^ static_cast<uint32_t>(variation * 7919 + salt * 104729);
}

void Field(Tile& tile, const Theme& t, float z0, float z1, float y = -0.04f) {
    tile.mesh.Add(Quad(-kFieldHalf, kFieldHalf, z0, z1, y, t.field));
}

void Sides(Tile& tile, const Theme& t, const StripOptions& o, int variation, float z0 = -kHalfLength) {
    for (int s : {-1, 1})
        Place(tile.mesh, t.strip(o, Seed(t, variation, s + 3)), Along(z0, static_cast<float>(s), 0.0f));
}

void StraightGround(Tile& tile, const Theme& t) {
    tile.Ground(-t.roadHalf, t.roadHalf, -kHalfLength, kHalfLength);
}

// Moves every vertex up or down to the running surface's height at its z.
void Bend(Mesh& mesh, Surface surface) {
    for (eng::Vertex& v : mesh.data.vertices)
        v.position.y += SurfaceHeight(surface, v.position.z);
    mesh.data.ComputeBounds();
}

Tile Plain(const Theme& t, int variation, const StripOptions& o) {
    Tile tile;
    Field(tile, t, -kHalfLength, kHalfLength, o.groundY - 0.04f);
    t.road(tile.mesh, Along(-kHalfLength, 1), kL, kAll);
    Sides(tile, t, o, variation);
    StraightGround(tile, t);
    return tile;
}

} // namespace

void Put(Mesh& strip, const StripOptions& options, const Mesh& prop, Vec3 at, Quat rotation) {
    float z0 = 1e9f, z1 = -1e9f;
    for (const eng::Vertex& v : prop.data.vertices) {
        const float z = (rotation * v.position).z + at.z;
        z0 = std::min(z0, z);
        z1 = std::max(z1, z);
    }
    constexpr float kOverhang = 0.6f; // metres a prop may reach past the strip's ends
    if (z0 < -kOverhang || z1 > options.length + kOverhang)
        return;
    strip.Add(prop, at, rotation);
}

float SurfaceHeight(Surface surface, float z) {
    const float u = std::clamp((z + kHalfLength) / kL, 0.0f, 1.0f);
    switch (surface) {
    case Surface::Hill:
        return -10.0f * u;
    case Surface::RampEnd: {
        constexpr float kBottom = 0.65f; // where the descent turns into the kicker
        if (u < kBottom)
            return -11.0f * u / kBottom;
        return -11.0f + 3.0f * (u - kBottom) / (1.0f - kBottom);
    }
    default:
        return 0.0f;
    }
}

namespace {

// A low pipe over the middle lane that the runner slides through: a tube of the set's abutment
// colour with ribs and a striped mouth. The mouth's gap stops a runner on its feet; inside, a
// trigger tagged "Pipe" holds the slide until the far end.
void AddPipe(Tile& tile, const Theme& t) {
    constexpr float kZ0 = -8.0f, kZ1 = 10.0f;     // the pipe's ends
    constexpr float kInner = 0.72f, kWall = 0.2f; // half the opening's width; wall thickness
    constexpr float kUnder = 0.95f, kRoof = 0.4f; // the opening's height (a slide bar's); roof
    const float length = kZ1 - kZ0, mid = (kZ0 + kZ1) * 0.5f;
    const Color body = Color::Hex(0x2fa8c8).Mix(t.under, 0.15f);
    const float outer = kInner + kWall;
    Mesh pipe;
    for (float s : {-1.0f, 1.0f})
        pipe.Add(kit::RoundedBox({kWall, kUnder, length}, 0.05f, body),
                 Vec3{s * (kInner + kWall * 0.5f), kUnder * 0.5f, mid});
    pipe.Add(kit::RoundedBox({outer * 2.0f, kRoof, length}, 0.12f, body),
             Vec3{0, kUnder + kRoof * 0.5f, mid});
    // Ribs round the outside of the tube, and hazard stripes over both mouths. The ribs are plain
    // boxes: on ribs a few centimetres thick rounding does not show, and eighteen rounded ones
    // cost over five thousand triangles.
    const Color rib = body.Scaled(0.78f);
    for (float z = kZ0 + 1.5f; z < kZ1 - 1.0f; z += 3.0f) {
        for (float s : {-1.0f, 1.0f})
            pipe.Add(kit::Box({0.08f, kUnder + kRoof + 0.04f, 0.3f}, rib),
                     Vec3{s * (outer + 0.04f), (kUnder + kRoof + 0.04f) * 0.5f, z});
        pipe.Add(kit::Box({outer * 2.0f + 0.16f, 0.08f, 0.3f}, rib), Vec3{0, kUnder + kRoof + 0.04f, z});
    }
    for (float z : {kZ0 - 0.02f, kZ1 + 0.02f})
        for (int i = 0; i < 4; ++i)
            pipe.Add(kit::Box({0.38f, kRoof - 0.1f, 0.04f},
                              i % 2 == 0 ? kit::palette::kHazard : kit::palette::kInk.Mix(body, 0.3f)),
                     Vec3{-outer + 0.23f + 0.46f * static_cast<float>(i), kUnder + kRoof * 0.5f, z});
    Foot(pipe, 0.0f, 0.6f);
    tile.mesh.Add(pipe);

    // Solid walls and roof; the mouth's gap, which only a slide passes; the pipe's inside.
    for (float s : {-1.0f, 1.0f})
        tile.colliders.push_back({Vec3{s * (kInner + kWall * 0.5f), kUnder * 0.5f, mid}, Quat{1, 0, 0, 0},
                                  Vec3{kWall, kUnder, length}, "Wall", kWallLayer});
    tile.colliders.push_back({Vec3{0, kUnder + kRoof * 0.5f, mid}, Quat{1, 0, 0, 0},
                              Vec3{outer * 2.0f, kRoof, length}, "Wall", kWallLayer});
    tile.colliders.push_back({Vec3{0, kUnder * 0.5f, kZ0 - 0.15f}, Quat{1, 0, 0, 0},
                              Vec3{kInner * 2.0f, kUnder, 0.3f}, "Wall", kSlidePassLayer});
    // The inside starts a little before the mouth: the runner's previous sample, a step behind
    // it, must already lie in the pipe when the slide carries it in.
    constexpr float kLead = 1.0f;
    BoxCollider inside{Vec3{0, 0.35f, mid - kLead * 0.5f}, Quat{1, 0, 0, 0},
                       Vec3{kInner * 2.0f - 0.1f, 1.1f, length + kLead}, "Pipe", kWallLayer};
    inside.trigger = true;
    tile.colliders.push_back(inside);
}

} // namespace

eng::Model Straight(const Theme& t, int variation) {
    StripOptions o;
    o.variation = variation;
    Tile tile = Plain(t, variation, o);
    if (variation == kPipeStraight)
        AddPipe(tile, t);
    return tile.Build();
}

eng::Model StraightTall(const Theme& t, int variation) {
    StripOptions o;
    o.tall = true;
    o.variation = variation;
    return Plain(t, variation + 10, o).Build();
}

eng::Model StraightRaised(const Theme& t, int variation) {
    StripOptions o;
    o.groundY = -3.0f;
    o.variation = variation;
    Tile tile;
    Field(tile, t, -kHalfLength, kHalfLength, o.groundY - 0.04f);
    t.road(tile.mesh, Along(-kHalfLength, 1), kL, kAll);
    // The embankment the road runs on: walls down to the low ground.
    const float w = t.edge - 0.2f;
    for (float s : {-1.0f, 1.0f}) {
        Mesh side = kit::Box({0.4f, 3.0f, kL}, t.under);
        Foot(side, -3.0f, 0.0f);
        tile.mesh.Add(side, Vec3{s * (w + 0.2f), -1.5f - 0.02f, 0.0f});
        // A rail along the top edge.
        tile.mesh.Add(kit::RoundedBox({0.14f, 0.12f, kL}, 0.04f, t.under.Mix(kit::palette::kWhite, 0.6f), 1),
                      Vec3{s * (w + 0.2f), 0.95f, 0.0f});
        for (float z = -kHalfLength + 1.0f; z < kHalfLength; z += 2.5f)
            tile.mesh.Add(kit::Box({0.1f, 0.95f, 0.1f}, t.under.Scaled(0.8f)),
                          Vec3{s * (w + 0.2f), 0.47f, z});
    }
    Sides(tile, t, o, variation + 20);
    StraightGround(tile, t);
    return tile.Build();
}

eng::Model BridgeOver(const Theme& t, int variation) {
    constexpr float kDeck = 26.0f; // length of the span
    Tile tile;
    StripOptions o;
    o.variation = variation;
    o.length = kHalfLength - kDeck * 0.5f;
    Field(tile, t, -kHalfLength, -kDeck * 0.5f);
    Field(tile, t, kDeck * 0.5f, kHalfLength);
    t.road(tile.mesh, Along(-kHalfLength, 1), o.length, kAll);
    t.road(tile.mesh, Along(kDeck * 0.5f, 1), o.length, kAll);
    t.road(tile.mesh, Along(-kDeck * 0.5f, 1), kDeck, kBed | kMarks);
    Sides(tile, t, o, variation + 30);
    Sides(tile, t, o, variation + 31, kDeck * 0.5f);
    tile.mesh.Add(t.gap(kDeck));
    tile.mesh.Add(t.deck(kDeck));
    StraightGround(tile, t);
    return tile.Build();
}

eng::Model BridgeUnder(const Theme& t, int variation) {
    StripOptions o;
    o.variation = variation;
    Tile tile = Plain(t, variation + 40, o);
    tile.mesh.Add(t.overpass());
    return tile.Build();
}

eng::Model Entrance(const Theme& t, int variation) {
    StripOptions o;
    o.variation = variation;
    Tile tile = Plain(t, variation + 50, o);
    if (variation == 1) {
        // Where a first run begins: the start set piece, then the gate further on.
        tile.mesh.Add(t.start());
        tile.mesh.Add(t.gate(true), Vec3{0, 0, 14.0f});
    } else {
        tile.mesh.Add(t.gate(true), Vec3{0, 0, -8.0f});
    }
    return tile.Build();
}

eng::Model Exit(const Theme& t, int variation) {
    StripOptions o;
    o.variation = variation;
    o.sparse = true;
    Tile tile = Plain(t, variation + 60, o);
    tile.mesh.Add(t.gate(false), Vec3{0, 0, 10.0f});
    return tile.Build();
}

eng::Model Junction(const Theme& t, int variation) {
    Tile tile;
    const float w = t.roadHalf;
    const float e = t.edge;
    Field(tile, t, -kHalfLength, kHalfLength);
    // Arrival road up to the crossing, the crossing road from side to side.
    t.road(tile.mesh, Along(-kHalfLength, 1), kHalfLength - e, kAll);
    t.road(tile.mesh, Across(-kHalfLength, 1), kL, kBed | kMarks | kRightSide);
    t.road(tile.mesh, Across(-kHalfLength, 1), kHalfLength - e, kLeftSide);
    t.road(tile.mesh, Across(e, 1), kHalfLength - e, kLeftSide);
    // The arrival's bed between its pavements and the crossing.
    t.road(tile.mesh, Along(-e, 1), e - w, kBed);
    StripOptions o;
    o.variation = variation;
    o.length = kHalfLength - e;
    for (int s : {-1, 1})
        Place(tile.mesh, t.strip(o, Seed(t, variation, 70 + s)), Along(-kHalfLength, static_cast<float>(s)));
    StripOptions far = o;
    far.length = kL;
    Place(tile.mesh, t.strip(far, Seed(t, variation, 75)), Across(-kHalfLength, 1));
    tile.mesh.Add(t.wall(0), Vec3{0, 0, e});
    tile.Wall(Vec3{0, 3.0f, e + 0.6f}, Vec3{2.0f * w + 1.0f, 6.0f, 1.0f});
    tile.Ground(-w, w, -kHalfLength, -w);
    tile.Ground(-kHalfLength, kHalfLength, -w, w);
    return tile.Build();
}

eng::Model Turn(const Theme& t, int variation, int direction) {
    Tile tile;
    const float w = t.roadHalf;
    const float e = t.edge;
    const float d = static_cast<float>(direction);
    Field(tile, t, -kHalfLength, kHalfLength);
    t.road(tile.mesh, Along(-kHalfLength, 1), kHalfLength - e, kAll);
    t.road(tile.mesh, Along(-e, 1), e - w, kBed);
    // The leaving road from the corner to the side it turns to (frame along +x or -x).
    const Frame out{Vec3{-d * e, 0, 0}, Vec3{d, 0, 0}, Vec3{0, 0, d}};
    const int far = direction > 0 ? kRightSide : kLeftSide;
    const int near = direction > 0 ? kLeftSide : kRightSide;
    t.road(tile.mesh, out, kHalfLength + e, kBed | kMarks | far);
    t.road(tile.mesh, Frame{Vec3{d * e, 0, 0}, Vec3{d, 0, 0}, Vec3{0, 0, d}}, kHalfLength - e, near);
    // The outer corner's kerb beside the arrival road.
    t.road(tile.mesh, Along(-e, 1), 2.0f * e, direction > 0 ? kLeftSide : kRightSide);
    StripOptions o;
    o.variation = variation;
    o.length = kHalfLength - e;
    for (int s : {-1, 1})
        Place(tile.mesh, t.strip(o, Seed(t, variation, 80 + s + direction * 5)),
              Along(-kHalfLength, static_cast<float>(s)));
    StripOptions across = o;
    across.length = kL;
    Place(tile.mesh, t.strip(across, Seed(t, variation, 88 + direction)), Across(-kHalfLength, 1));
    tile.mesh.Add(t.wall(direction), Vec3{0, 0, e});
    tile.Wall(Vec3{0, 3.0f, e + 0.6f}, Vec3{2.0f * w + 1.0f, 6.0f, 1.0f});
    tile.Ground(-w, w, -kHalfLength, -w);
    if (direction > 0)
        tile.Ground(-w, kHalfLength, -w, w);
    else
        tile.Ground(-kHalfLength, w, -w, w);
    return tile.Build();
}

namespace {

// A sloped piece: the road and the field follow the surface, the roadside steps down with it
// in short terraces so that houses and trees stay upright.
Tile Sloped(const Theme& t, Surface surface, float terraceEnd) {
    Tile tile;
    Mesh bent;
    for (float z = -kHalfLength; z < kHalfLength - 0.01f; z += 5.0f) {
        bent.Add(Quad(-kFieldHalf, kFieldHalf, z, std::min(z + 5.0f, kHalfLength), -0.04f, t.field));
        t.road(bent, Along(z, 1), std::min(5.0f, kHalfLength - z), kAll);
    }
    Bend(bent, surface);
    tile.mesh.Add(bent);
    StripOptions o;
    o.length = 8.0f;
    int i = 0;
    for (float z = -kHalfLength; z < terraceEnd - 0.01f; z += 8.0f, ++i) {
        o.length = std::min(8.0f, terraceEnd - z);
        const float y = std::min(SurfaceHeight(surface, z), SurfaceHeight(surface, z + o.length)) - 0.05f;
        for (int s : {-1, 1})
            Place(tile.mesh, t.strip(o, Seed(t, i, 90 + s)), Along(z, static_cast<float>(s), y));
    }
    // Barriers along both edges of the slope.
    for (float s : {-1.0f, 1.0f}) {
        Mesh rail;
        for (float z = -kHalfLength; z < kHalfLength - 0.01f; z += 2.5f) {
            rail.Add(kit::RoundedBox(
                         {0.3f, 0.7f, 2.4f}, 0.08f,
                         (static_cast<int>(z + 40) / 2 % 2) ? kit::palette::kWarn : kit::palette::kWhite, 1),
                     Vec3{s * (t.roadHalf + 0.45f), 0.35f, z + 1.25f});
        }
        Bend(rail, surface);
        tile.mesh.Add(rail);
    }
    return tile;
}

} // namespace

eng::Model MegaRampStart(const Theme& t) {
    StripOptions o;
    Tile tile = Plain(t, 95, o);
    tile.mesh.Add(t.gate(true), Vec3{0, 0, 12.0f});
    return tile.Build();
}

eng::Model MegaRampHill(const Theme& t) {
    Tile tile = Sloped(t, Surface::Hill, kHalfLength);
    tile.Slope(-t.roadHalf, t.roadHalf, -kHalfLength, 0.0f, kHalfLength, -10.0f, "Hill");
    return tile.Build();
}

eng::Model MegaRampEnd(const Theme& t) {
    const float bottom = -kHalfLength + 0.65f * kL;
    Tile tile = Sloped(t, Surface::RampEnd, bottom);
    tile.Slope(-t.roadHalf, t.roadHalf, -kHalfLength, 0.0f, bottom, -11.0f, "Hill");
    tile.Slope(-t.roadHalf, t.roadHalf, bottom, -11.0f, kHalfLength, -8.0f, "MegaRamp");
    // The frame the kicker stands on.
    Mesh frame = kit::Box({2.0f * t.roadHalf + 1.2f, 1.4f, kHalfLength - bottom + 2.0f}, t.under);
    tile.mesh.Add(Foot(frame, -1.0f, 0.4f), Vec3{0, -11.75f, (kHalfLength + bottom) * 0.5f - 1.0f});
    // The kicker's front, so the lip reads from behind.
    Mesh lip = kit::RoundedBox({2.0f * t.roadHalf + 1.2f, 0.5f, 0.6f}, 0.12f, kit::palette::kHazard, 1);
    tile.mesh.Add(lip, Vec3{0, -8.32f, kHalfLength - 0.3f});
    return tile.Build();
}

namespace {

constexpr float kBarrierZ = 11.0f;      // past the start line, ahead of where the menus stand the character
constexpr float kBarrierHeight = 1.0f;  // of the arm's pivot, and of the arm when down
constexpr float kBarrierRaised = 84.0f; // degrees the arm stands up from across the road
constexpr float kBarrierStripe = 0.7f;  // metres of one red or white band

// The boom barrier's post on the left roadside and the fork its arm rests on at the right.
void BarrierPosts(Tile& tile, const Theme& t, float pivotX) {
    namespace p = kit::palette;
    Mesh m;
    m.Add(kit::RoundedBox({0.34f, kBarrierHeight + 0.05f, 0.34f}, 0.06f, p::kSteel, 1),
          Vec3{pivotX, (kBarrierHeight + 0.05f) * 0.5f, kBarrierZ});
    m.Add(kit::RoundedBox({0.5f, 0.12f, 0.5f}, 0.04f, p::kSteel.Scaled(0.8f), 1),
          Vec3{pivotX, 0.06f, kBarrierZ});
    const float forkX = t.roadHalf - 0.1f;
    const float forkTop = kBarrierHeight - 0.1f;
    m.Add(kit::Box({0.1f, forkTop, 0.1f}, p::kSteel), Vec3{forkX, forkTop * 0.5f, kBarrierZ});
    for (float dz : {-0.1f, 0.1f})
        m.Add(kit::Box({0.06f, 0.24f, 0.04f}, p::kSteel), Vec3{forkX, forkTop + 0.08f, kBarrierZ + dz});
    tile.mesh.Add(Baked(std::move(m), 0.08f));
}

// The arm, along +x from its pivot: a counterweight behind, red and white bands to its tip.
Mesh BarrierArm(float length) {
    namespace p = kit::palette;
    Mesh m;
    m.Add(kit::RoundedBox({0.44f, 0.44f, 0.44f}, 0.08f, p::kHazard, 1), Vec3{0, 0, 0});
    m.Add(kit::RoundedBox({0.5f, 0.3f, 0.24f}, 0.06f, p::kSteel, 1), Vec3{-0.55f, 0, 0});
    int band = 0;
    for (float x = 0.22f; x < length - 0.01f; x += kBarrierStripe, ++band) {
        const float w = std::min(kBarrierStripe, length - x);
        m.Add(kit::RoundedBox({w, 0.2f, 0.12f}, 0.04f, band % 2 == 0 ? p::kWarn : p::kWhite, 1),
              Vec3{x + w * 0.5f, 0, 0});
    }
    m.Add(kit::RoundedBox({0.12f, 0.24f, 0.16f}, 0.04f, p::kWarn, 1), Vec3{length, 0, 0});
    return m;
}

} // namespace

eng::Model StartTile(const Theme& t) {
    StripOptions o;
    Tile tile = Plain(t, 99, o);
    // Ahead of the runner's place, where the menus' camera looks.
    tile.mesh.Add(t.start(), Vec3{0, 0, 12.0f});
    tile.mesh.Add(t.gate(true), Vec3{0, 0, 18.0f});
    const float pivotX = -(t.roadHalf + 0.45f);
    BarrierPosts(tile, t, pivotX);

    kit::ModelBuilder m;
    const int root = tile.BuildInto(m);
    // The arm stands raised, clear of the lanes, wherever the tile is simply laid in a track.
    // The menus pose it down across the road at the start of "StartSequenceEnd" and play the clip
    // when a run starts from them: the arm lifts with a little overshoot, in under a second.
    const int arm = m.Node("StartBarrier", root, Vec3{pivotX, kBarrierHeight, kBarrierZ},
                           eng::EulerDegrees(0.0f, 0.0f, kBarrierRaised));
    m.Attach(arm, BarrierArm(t.roadHalf - 0.1f - pivotX));
    eng::AnimationClip lift;
    lift.name = "StartSequenceEnd";
    eng::ClipChannel turn;
    turn.target = "StartBarrier";
    turn.path = eng::ChannelPath::Rotation;
    const Quat rest = eng::EulerDegrees(0.0f, 0.0f, kBarrierRaised);
    const std::pair<float, float> keys[] = {
        {0.0f, 0.0f},   {0.1f, 1.0f},   {0.22f, 6.0f},  {0.34f, 24.0f}, {0.46f, 50.0f},
        {0.58f, 76.0f}, {0.66f, 88.0f}, {0.74f, 82.0f}, {0.82f, 85.0f}, {0.9f, kBarrierRaised}};
    for (const auto& [time, up] : keys) {
        turn.times.push_back(time);
        turn.values.push_back(eng::Vec4FromQuat(rest * eng::EulerDegrees(0.0f, 0.0f, up - kBarrierRaised)));
    }
    lift.channels.push_back(std::move(turn));
    lift.ComputeLength();
    m.Clip(std::move(lift));
    return m.Take();
}

} // namespace tiles
