// The forest: a dirt track with worn ruts, bushes and mushrooms along its edges, pines and
// autumn trees, grey rocks, a stream among stones, camper vans parked off the road.

#include "props.h"
#include "theme.h"

#include <map>

namespace tiles {

namespace {

namespace p = kit::palette;

const Color kRut = p::kDirt.Scaled(0.86f);
const Color kAutumnReds[] = {p::kAutumn, Color::Hex(0xe85a2a), Color::Hex(0xf2a43a), Color::Hex(0xd94a30)};
const Color kBush = Color::Hex(0x62b845);
const Color kLog = Color::Hex(0x8a5a32);

// Pebble patches, the verge and the road quad are all laid out against this width.
constexpr float kTrack = 2.9f; // dirt half width
constexpr float kEdge = 3.4f;

// Builds the requested parts in the road's own frame, with z from 0 to length, and moves them into
// place together at the end. `parts` is a bit mask, so the bed, the ruts and either verge can be
// asked for separately.
void Road(Mesh& out, const Frame& frame, float length, int parts) {
    Mesh m;
    if (parts & kBed) {
        m.Add(Quad(-kTrack, kTrack, 0, length, 0.0f, p::kDirt));
        // Pebbles and darker patches, the same along every tile.
        for (float z = 1.3f; z < length - 0.5f; z += 3.7f) {
            // Depends on z alone: z 1.3 gives x -0.72 and z 5.0 gives -0.65. The result stays
            // within 2.5 of the centre, so a patch of radius 0.4 ends at the dirt's edge, 2.9.
            const float x = std::fmod(z * 1.37f, 5.0f) - 2.5f;
            Mesh patch = kit::Cylinder(0.4f, 0.02f, p::kDirt.Mix(p::kWhite, 0.18f), 7);
            m.Add(patch, Vec3{x, 0.0f, z}, eng::EulerDegrees(0, z * 40.0f, 0), Vec3{1.0f, 1.0f, 0.6f});
        }
    }
    // The ruts float 0.005 above the bed so the two surfaces don't flicker against each other.
    if (parts & kMarks)
        for (float x : {-0.75f, 0.75f, -2.25f, 2.25f})
            m.Add(Quad(x - 0.05f, x + 0.05f, 0, length, 0.005f, kRut));
    for (int s : {-1, 1}) {
        if (!(parts & (s < 0 ? kLeftSide : kRightSide)))
            continue;
        Mesh side;
        // Modelled for the right side and mirrored by the x scale of s. It starts where the dirt
        // ends and lies 0.01 lower.
        side.Add(Quad(kTrack, kEdge + 0.6f, 0, length, -0.01f, p::kGrass.Scaled(0.95f)));
        m.Add(side, Vec3{0.0f}, Quat{1, 0, 0, 0}, Vec3{static_cast<float>(s), 1, 1});
    }
    Place(out, m, frame);
}

// One seed settles both the crown's colour and the tree's shape.
Mesh AutumnTree(uint32_t seed, float height) {
    Rng r(seed);
    return BroadTree(kAutumnReds[r.Pick(4)], seed, height);
}

// The ball is flattened to 0.7 of its size and raised by only 0.35, so roughly a quarter of its
// height stays buried and no gap shows underneath.
Mesh Rock(uint32_t seed, float size) {
    Mesh m = Blob(size, p::kRock, seed, 0.28f, 3, 6);
    m.Transform(eng::Compose(Vec3{0, size * 0.35f, 0}, eng::EulerDegrees(0, static_cast<float>(seed % 90), 0),
                             Vec3{1.0f, 0.7f, 1.1f}));
    return Foot(m, -0.2f, size);
}

Mesh Mushroom(uint32_t seed) {
    Mesh m;
    m.Add(kit::Cylinder(0.05f, 0.22f, p::kWhite, 5), Vec3{0, 0.11f, 0});
    const eng::Vec2 cap[] = {{0.17f, 0.0f}, {0.14f, 0.08f}, {0.0f, 0.12f}};
    // The cap starts at 0.2, just under the stem's top at 0.22, so the two overlap.
    m.Add(kit::Lathe(cap, 7, seed % 2 ? p::kWarn : Color::Hex(0xe0683a), false), Vec3{0, 0.2f, 0});
    return m;
}

// Stands on y 0 with its awning towards -x. A strip's x grows away from the road, so that is the
// side the runner sees.
Mesh Camper(uint32_t seed) {
    Rng r(seed);
    const Color body = p::kPaper;
    const Color stripe = r.Next() < 0.5f ? Color::Hex(0x1fa89a) : p::kPay;
    Mesh m;
    m.Add(kit::RoundedBox({2.2f, 2.3f, 5.2f}, 0.35f, body, 1), Vec3{0, 1.55f, 0});
    // Slightly larger than the body in width and length, so the stripe shows on its surface
    // instead of being hidden inside.
    m.Add(kit::RoundedBox({2.24f, 0.35f, 5.24f}, 0.1f, stripe, 1), Vec3{0, 1.2f, 0});
    m.Add(kit::RoundedBox({2.0f, 0.9f, 1.2f}, 0.3f, body, 1), Vec3{0, 3.0f, 1.5f});
    m.Add(kit::Box({2.25f, 0.7f, 1.6f}, Color::Hex(0x7fb8e6)), Vec3{0, 2.1f, 1.4f});
    m.Add(kit::Box({2.0f, 0.8f, 0.1f}, Color::Hex(0x7fb8e6)), Vec3{0, 2.05f, 2.62f});
    m.Add(kit::Box({0.1f, 1.7f, 0.8f}, stripe.Scaled(0.8f)), Vec3{-1.12f, 1.3f, -1.0f});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.6f, 1.7f}) {
            Mesh wheel = kit::Cylinder(0.42f, 0.3f, p::kInk, 8);
            // The quarter turn about z lays the wheel's axis along x; a centre height equal to the
            // radius makes it touch the ground.
            m.Add(wheel, Vec3{x, 0.42f, z}, eng::EulerDegrees(0, 0, 90));
        }
    // An awning and a folding chair on the road side.
    m.Add(kit::RoundedBox({1.6f, 0.08f, 2.4f}, 0.03f, stripe, 1), Vec3{-1.9f, 2.4f, -1.0f},
          eng::EulerDegrees(0, 0, 10));
    m.Add(kit::Box({0.05f, 2.4f, 0.05f}, p::kSteel), Vec3{-2.6f, 1.2f, -2.1f});
    m.Add(kit::Box({0.05f, 2.4f, 0.05f}, p::kSteel), Vec3{-2.6f, 1.2f, 0.1f});
    m.Add(kit::RoundedBox({0.5f, 0.08f, 0.5f}, 0.02f, p::kWarn, 1), Vec3{-2.2f, 0.45f, -0.6f});
    // The small yaw comes after the last part is added, so the awning, poles and chair turn with
    // the van.
    m.Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(0, r.Range(-12, 12), 0), Vec3{1.0f}));
    return Baked(std::move(m), 0.15f);
}

// Keeps at most four baked vans, keyed by seed modulo 4, so occlusion is baked once per key. A
// seed of 6 uses key 2, built from seed 3. Map entries don't move when others are inserted, so
// returned references stay valid.
const Mesh& AnyCamper(uint32_t seed) {
    static std::map<uint32_t, Mesh> cache;
    auto it = cache.find(seed % 4u);
    if (it == cache.end())
        it = cache.emplace(seed % 4u, Camper(seed % 4u + 1u)).first;
    return it->second;
}

// Bushes along the edge of the track, with a few mushrooms between.
void Edge(Mesh& m, const StripOptions& o, Rng& r) {
    for (float z = r.Range(0.3f, 1.2f); z < o.length - 0.5f; z += r.Range(1.4f, 2.4f)) {
        const float s = r.Range(0.45f, 0.8f);
        // The seed comes from the position, so neighbouring bushes get different lumps. Bushes
        // start 0.4 beyond kEdge, which leaves room for the mushrooms nearer the track.
        Put(m, o, Blob(s, kBush.Scaled(r.Range(0.85f, 1.1f)), static_cast<uint32_t>(z * 100), 0.2f, 3, 6),
            Vec3{kEdge + 0.4f + r.Range(0, 0.6f), o.groundY + s * 0.35f, z});
        if (r.Next() < 0.25f)
            Put(m, o, Mushroom(static_cast<uint32_t>(z * 10)), Vec3{kEdge + 0.05f, o.groundY, z + 0.6f});
    }
}

void Stream(Mesh& m, const StripOptions& o, Rng& r) {
    const float x0 = 9.0f, x1 = 11.5f;
    Put(m, o, Quad(x0 - 0.6f, x1 + 0.6f, 0, o.length, o.groundY - 0.02f, p::kDirt.Scaled(0.8f)));
    // The water lies 0.02 above the wider bed, which shows as a 0.6 margin along both banks.
    Put(m, o, Quad(x0, x1, 0, o.length, o.groundY + 0.0f, p::kWater));
    for (float z = r.Range(0, 2); z < o.length; z += r.Range(1.5f, 3.0f)) {
        Put(m, o, Rock(static_cast<uint32_t>(z * 13), r.Range(0.25f, 0.5f)), Vec3{x0 - 0.4f, o.groundY, z});
        // The far bank's stones sit 0.7 further along, so the two rows don't line up.
        Put(m, o, Rock(static_cast<uint32_t>(z * 17), r.Range(0.25f, 0.5f)),
            Vec3{x1 + 0.4f, o.groundY, z + 0.7f});
    }
}

// Dresses one side of the road from the edge outwards: bushes, then perhaps a stream and a van,
// then trees, rocks and cliffs. These steps draw from one random sequence, so adding or moving a
// draw changes what comes after it.
Mesh Strip(const StripOptions& o, uint32_t seed) {
    Rng r(seed);
    Mesh m;
    const float y = o.groundY;
    Edge(m, o, r);
    // Tall strips get no stream, since their cliffs stand at x 9.5 to 11, across the stream's 9 to
    // 11.5.
    const bool stream = !o.tall && (o.variation % 3 == 1 || (seed % 5 == 0)) && o.length > 10.0f;
    if (stream)
        Stream(m, o, r);
    // The length check keeps the range below valid: a strip of 20 places the van between z 6 and
    // 12, while one under 14 would turn the bounds round.
    const bool camper = !o.tall && o.variation % 3 != 1 && (seed % 2 == 0) && o.length > 14.0f;
    // With no van, -100 is far from any tree's z, so the clearance test below rejects nothing.
    float campZ = camper ? r.Range(6.0f, o.length - 8.0f) : -100.0f;
    if (camper)
        Put(m, o, AnyCamper(seed), Vec3{7.2f, y, campZ});
    // Trees: a near row and a far wood, pines mixed with autumn crowns.
    const float density = o.sparse ? 4.5f : 2.6f;
    for (float z = r.Range(0, 2); z < o.length; z += r.Range(density, density * 1.6f)) {
        const float x = r.Range(5.5f, 8.5f);
        // Keeps trunks 4 from the van's centre along the road and off the stream's bed, which
        // begins at x 8.4.
        if (std::abs(z - campZ) < 4.0f || (stream && x > 8.0f))
            continue;
        // Mixes strip and position so that trees within a strip differ: seed 3 at z 2.5 gives 393
        // + 17 = 410.
        const uint32_t s = seed * 131u + static_cast<uint32_t>(z * 7);
        if (r.Next() < (o.variation % 3 == 2 ? 0.7f : 0.45f))
            Put(m, o, AutumnTree(s, r.Range(4.5f, 6.5f)), Vec3{x, y, z});
        else
            Put(m, o, Pine(s, r.Range(5.5f, 8.0f)), Vec3{x, y, z});
    }
    for (float z = r.Range(0, 3); z < o.length; z += r.Range(3.0f, 5.0f)) {
        const uint32_t s = seed * 71u + static_cast<uint32_t>(z * 3);
        // Beside a stream the far wood starts at 13, past the bed's outer edge at 12.1.
        const float x = r.Range(stream ? 13.0f : 10.0f, 20.0f);
        if (o.tall)
            Put(m, o, Pine(s, r.Range(10.0f, 14.0f)), Vec3{x, y, z});
        else if (r.Next() < 0.6f)
            Put(m, o, Pine(s, r.Range(7.0f, 10.0f)), Vec3{x, y, z});
        else
            Put(m, o, AutumnTree(s, r.Range(5.5f, 7.5f)), Vec3{x, y, z});
    }
    // Rocks here and there; cliffs for the tall pieces.
    for (float z = r.Range(1, 6); z < o.length; z += r.Range(7.0f, 12.0f))
        Put(m, o, Rock(seed + static_cast<uint32_t>(z), r.Range(0.5f, 1.1f)),
            Vec3{r.Range(4.6f, 6.0f), y, z});
    if (o.tall)
        for (float z = 0.0f; z < o.length; z += 6.0f) {
            Mesh cliff = Blob(4.0f, p::kRock.Scaled(r.Range(0.85f, 1.0f)), seed + static_cast<uint32_t>(z),
                              0.25f, 4, 7);
            // Stretches the ball to about 2.8 by 6.4 by 4 in half sizes. At 8 long and one every
            // 6, neighbours overlap into a continuous face.
            cliff.Transform(eng::Compose(Vec3{0}, Quat{1, 0, 0, 0}, Vec3{0.7f, 1.6f, 1.0f}));
            // Foot runs before placement, so its heights are measured from the cliff's own centre.
            Put(m, o, Foot(cliff, -6.0f, 6.0f), Vec3{9.5f + r.Range(0, 1.5f), y + 2.0f, z + 3.0f});
        }
    return m;
}

// Spans the track with its origin on the ground at the centre line. The board and its squares are
// on the -z side, and the posts at x 4 stand outside the track's edge.
Mesh Gate(bool entrance) {
    Mesh m;
    for (float s : {-1.0f, 1.0f}) {
        m.Add(kit::Cylinder(0.35f, 7.0f, kLog, 7), Vec3{s * 4.0f, 3.5f, 0});
        m.Add(Blob(0.8f, kBush, entrance ? 11u : 13u), Vec3{s * 4.6f, 0.4f, -0.6f});
        m.Add(kit::Cylinder(0.12f, 0.3f, p::kHazard, 6), Vec3{s * 3.55f, 5.0f, -0.2f});
    }
    Mesh beam = kit::Cylinder(0.38f, 9.2f, kLog, 7);
    // Turned to lie across the road, the 9.2 beam reaches 0.6 past each post's centre.
    m.Add(beam, Vec3{0, 6.6f, 0}, eng::EulerDegrees(0, 0, 90));
    m.Add(kit::RoundedBox({4.6f, 0.9f, 0.2f}, 0.1f, Color::Hex(0xb07a48), 1), Vec3{0, 6.05f, -0.3f});
    for (int i = 0; i < 5; ++i)
        m.Add(kit::Box({0.5f, 0.5f, 0.06f}, entrance ? p::kPaper : p::kPay),
              Vec3{-1.6f + static_cast<float>(i) * 0.8f, 6.05f, -0.42f});
    return Baked(std::move(m), 0.2f);
}

Mesh Wall(int arrows) {
    Mesh m;
    // A barrier of stacked logs across the track's end.
    for (int i = 0; i < 6; ++i) {
        Mesh log = kit::Cylinder(0.5f, 7.4f, kLog.Scaled(i % 2 ? 0.92f : 1.0f), 8);
        // Logs are 1 thick but only 0.95 apart, so they bite into each other and leave no slits;
        // the sixth tops out at 5.75.
        m.Add(log, Vec3{0, 0.5f + static_cast<float>(i) * 0.95f, 0.6f}, eng::EulerDegrees(0, 0, 90));
    }
    for (float s : {-1.0f, 1.0f})
        m.Add(kit::Cylinder(0.3f, 6.4f, kLog.Scaled(0.8f), 7), Vec3{s * 3.9f, 3.2f, 0.2f});
    m.Add(ChevronBoard(6.0f, 1.4f, arrows, p::kHazard, p::kInk), Vec3{0, 2.4f, 0.0f});
    // The signs stand 10 before the barrier, one on either side, and repeat its arrow direction.
    m.Add(TurnSign(arrows), Vec3{3.4f, 0.0f, -10.0f});
    m.Add(TurnSign(arrows), Vec3{-3.4f, 0.0f, -10.0f});
    return m;
}

Mesh Overpass() {
    // A wooden trestle carrying a footpath over the track.
    Mesh m;
    m.Add(kit::Box({52.0f, 0.6f, 3.0f}, Color::Hex(0xb07a48)), Vec3{0, 7.0f, 0});
    for (float z : {-1.4f, 1.4f})
        m.Add(kit::Box({52.0f, 0.12f, 0.12f}, kLog), Vec3{0, 8.1f, z});
    // The innermost legs at x 4.3 clear the track's edge at 3.4, and the legs run up into the
    // footpath, whose underside is at 6.7.
    for (float x : {-4.3f, 4.3f, -12.0f, 12.0f, -20.0f, 20.0f}) {
        for (float z : {-1.2f, 1.2f})
            m.Add(kit::Cylinder(0.25f, 7.0f, kLog, 6), Vec3{x, 3.5f, z});
        const Vec3 brace[] = {{x, 0.3f, -1.2f}, {x, 6.7f, 1.2f}};
        m.Add(kit::Tube(brace, 0.1f, kLog.Scaled(0.85f), 5));
    }
    for (float x = -24.0f; x < 25.0f; x += 2.0f)
        m.Add(kit::Box({0.1f, 1.0f, 0.1f}, kLog), Vec3{x, 7.8f, -1.4f});
    return Baked(std::move(m), 0.3f);
}

// Width is measured along the road and centred on z 0; the water lies 3 below the track.
Mesh Gap(float width) {
    Mesh m;
    m.Add(Quad(-26.0f, 26.0f, -width * 0.5f, width * 0.5f, -3.0f, p::kWater));
    for (float s : {-1.0f, 1.0f}) {
        Mesh bank = kit::Box({52.0f, 3.0f, 0.6f}, p::kDirt.Scaled(0.8f));
        // Set in by half the bank's thickness so its outer face meets the gap's edge: at width 6
        // it spans z 2.4 to 3.0.
        m.Add(Foot(bank, -3.0f, 0.0f), Vec3{0, -1.5f, s * (width * 0.5f - 0.3f)});
        for (float x = -24.0f; x < 25.0f; x += 3.2f)
            m.Add(Rock(static_cast<uint32_t>(x * 5 + s * 50 + 100), 0.7f),
                  Vec3{x, -3.0f, s * (width * 0.5f - 1.2f)});
    }
    return m;
}

Mesh Deck(float length) {
    Mesh m;
    // Planks of 0.74 every 0.8 leave narrow slits. The 0.01 margin stops rounding from adding one
    // more: a length of 8 gives ten planks.
    for (float z = -length * 0.5f; z < length * 0.5f - 0.01f; z += 0.8f)
        m.Add(kit::Box({6.6f, 0.25f, 0.74f},
                       Color::Hex(0xb07a48).Scaled(1.0f -
                                                   0.05f * static_cast<float>(static_cast<int>(z * 3) % 2))),
              Vec3{0, -0.13f, z + 0.4f});
    for (float s : {-1.0f, 1.0f}) {
        m.Add(kit::Box({0.4f, 0.5f, length}, kLog), Vec3{s * 3.1f, -0.5f, 0});
        for (float z = -length * 0.5f + 1.0f; z < length * 0.5f; z += 3.25f)
            m.Add(kit::Cylinder(0.12f, 1.3f, kLog, 6), Vec3{s * 3.2f, 0.5f, z});
        // The middle point is 0.2 lower than the ends, which makes the rope sag.
        const Vec3 rope[] = {
            {s * 3.2f, 1.05f, -length * 0.5f}, {s * 3.2f, 0.85f, 0.0f}, {s * 3.2f, 1.05f, length * 0.5f}};
        m.Add(kit::Tube(rope, 0.05f, Color::Hex(0xe0c890), 5));
        // The piles reach down to -3.4, below the water that Gap lays at -3.
        for (float z : {-length * 0.3f, length * 0.3f})
            m.Add(kit::Cylinder(0.35f, 3.2f, kLog, 7), Vec3{s * 2.4f, -1.8f, z});
    }
    return m;
}

// A camp site by the track for the menus: a tent, a campfire, logs to sit on.
Mesh Start() {
    Mesh m;
    const eng::Vec2 tent[] = {{-1.2f, 0.0f}, {1.2f, 0.0f}, {0.0f, 1.6f}};
    m.Add(kit::Extrude(tent, 2.4f, p::kPay), Vec3{5.6f, 0.0f, -4.0f});
    // The tent's outline again, shrunk and set just beyond its front end at z -5.2, so it reads as
    // a doorway.
    m.Add(kit::Extrude(tent, 0.05f, Color::Hex(0xb07a48)), Vec3{5.6f, 0.0f, -5.23f}, Quat{1, 0, 0, 0},
          Vec3{0.5f, 0.7f, 1.0f});
    for (int i = 0; i < 5; ++i)
        m.Add(Rock(static_cast<uint32_t>(40 + i), 0.18f),
              Vec3{4.0f + 0.4f * std::cos(static_cast<float>(i) * 1.26f), 0.0f,
                   -7.0f + 0.4f * std::sin(static_cast<float>(i) * 1.26f)});
    m.Add(Faceted(kit::Cone(0.25f, 0.5f, p::kAutumn, 5)), Vec3{4.0f, 0.05f, -7.0f});
    m.Add(kit::Cylinder(0.22f, 1.4f, kLog, 7), Vec3{4.2f, 0.22f, -8.2f}, eng::EulerDegrees(0, 0, 90));
    return Baked(std::move(m), 0.1f);
}

} // namespace

// The one function here visible to other files; the rest are reached through the pointers in this
// table. The initialisers are positional, so their order must follow Theme's members. The table is
// made on the first call and lives until the program ends, so callers may keep the reference.
const Theme& ForestTheme() {
    static const Theme theme{"forest", kTrack, kEdge, p::kGrass, p::kDirt.Scaled(0.8f),
                             Road,     Strip,  Gate,  Wall,      Overpass,
                             Gap,      Deck,   Start};
    return theme;
}

} // namespace tiles
