// The themed generic obstacles of the suburb, the forest and the army base, and the two
// sub-generic sets. Heights say what to do: below 0.9 jump, a bar with a gap beneath slide,
// 2 m and more change lane.

#include "../creatures/shapes.h"
#include "obstacles.h"
#include "parts.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace obstacles {

namespace {

namespace p = kit::palette;

// Picks the art for a builder. Most builders test for Suburb and Forest and treat whatever is left
// as Army, so a new value would quietly get army shapes until every branch is extended.
enum class Set { Suburb, Forest, Army };

const Color kHedge = Color::Hex(0x3f9a3a);
const Color kMoss = Color::Hex(0x7bc043);
const Color kConcrete = Color::Hex(0xc4bcae);
const Color kOlive = Color::Hex(0x6f7f3a);
const Color kSand = Color::Hex(0xd2b070);
const Color kCardboard = Color::Hex(0xc9924a);
const Color kStone = Color::Hex(0x8e94a6);

// No rotation. It fills the rotation argument of Add where only the scale after it matters, as for
// the mushroom caps in SubJump.
const Quat kNone{1, 0, 0, 0};

// A coarse sphere with a fixed tilt, so its facets look uneven. `squash` scales the height: the
// half height is about size times squash, 0.42 * 0.75 = 0.315 for the first jump rock, and callers
// pick `at.y` near that to rest it on the ground. Values above 1 give a standing stone.
Mesh Rock(float size, Color c, Vec3 at, float squash = 0.75f, int rings = 4) {
    return Mesh{}.Add(kit::Sphere(size, c, rings, 7), at, eng::EulerDegrees(12, 30, 8),
                      Vec3{1.0f, squash, 0.9f});
}

// `at` is the centre of the log, so a caller that wants it on the ground passes its radius as the
// height. The cylinder is built upright and turned 90 degrees to lie across the lane.
Mesh Log(float length, float radius, Vec3 at) {
    Mesh log = Mesh{}.Add(kit::Cylinder(radius, length, p::kBark, 10), at, eng::EulerDegrees(0, 0, 90));
    // Pale discs, slightly smaller than the trunk, leave a rim of bark showing round the cut ends.
    for (float s : {-1.0f, 1.0f})
        log.Add(Mesh{}.Add(kit::Cylinder(radius * 0.82f, 0.02f, Color::Hex(0xe0b070), 10),
                           at + Vec3{s * length * 0.5f, 0, 0}, eng::EulerDegrees(0, 0, 90)));
    // The moss starts 0.04 below the top of the trunk so that its flat underside sinks into the
    // round bark, and it sits a little off centre.
    log.Add(Block({length * 0.5f, 0.06f, radius * 0.9f}, kMoss, 0.03f,
                  at + Vec3{-length * 0.1f, radius - 0.04f, 0}));
    return log;
}

// A road barrier: a striped board on two legs with lamps, `width` wide.
Mesh RoadBarrier(float width) {
    // Setting the lowest bit makes the stripe count odd, so a two-colour board can begin and end
    // in the same colour: width 1.4 gives 4, then 5, and width 4.45 gives 14, then 15. Narrow
    // boards still get three.
    Mesh b = StripedBar({width, 0.3f, 0.12f}, p::kWarn, p::kWhite,
                        std::max(3, static_cast<int>(width / 0.3f)) | 1, Vec3{0, 0.6f, 0});
    // Two legs for one lane, four for the barrier across all lanes. The count never drops to one,
    // which the division by legs - 1 below relies on.
    const int legs = width > 2.0f ? 4 : 2;
    for (int i = 0; i < legs; ++i) {
        // The outer legs stand 0.15 in from the ends and the others share the space between: -0.55
        // and 0.55 for width 1.4, steps of about 1.38 for 4.45.
        const float x =
            -width * 0.5f + 0.15f + (width - 0.3f) * static_cast<float>(i) / static_cast<float>(legs - 1);
        b.Add(Block({0.07f, 0.75f, 0.07f}, p::kWhite, 0.02f, Vec3{x, 0, 0}));
        b.Add(Block({0.1f, 0.06f, 0.5f}, p::kSteel, 0.02f, Vec3{x, 0, 0}));
        b.Add(Lamp(0.07f, Color::Hex(0xff9a1f), Vec3{x, 0.82f, 0}));
    }
    return b;
}

Mesh ConcreteBarrier(float width) {
    // The cross-section of the barrier: a foot 0.7 wide that narrows to 0.2 at height 0.8. It is
    // extruded by `width` and then turned 90 degrees, so that the length runs across the lanes.
    const Vec2 profile[] = {{-0.35f, 0},  {0.35f, 0},    {0.14f, 0.3f},
                            {0.1f, 0.8f}, {-0.1f, 0.8f}, {-0.14f, 0.3f}};
    Mesh b = Mesh{}.Add(kit::Extrude(profile, width, kConcrete), Vec3{0}, eng::EulerDegrees(0, 90, 0));
    // The stripe count grows with the width, so stripes look alike on short and long barriers:
    // 4.45 / 0.35 gives 12.
    b.Add(
        HazardFace(width - 0.1f, 0.3f, Vec3{0, 0.55f, -0.12f}, p::kHazard, static_cast<int>(width / 0.35f)));
    // At this height the concrete reaches about 0.13 forward, so the dark line stands out by
    // roughly 0.03.
    b.Add(Block({width, 0.05f, 0.04f}, Color::Hex(0x2a2d3a), 0.0f, Vec3{0, 0.4f, -0.14f}));
    return b;
}

Mesh Sandbags(float width, int rows) {
    Mesh s;
    for (int r = 0; r < rows; ++r) {
        // Whole bags only: width 1.4 holds three, at x -0.45, 0 and 0.45. Odd rows shift by 0.12
        // so the joints don't line up, and rows rise by 0.21 for bags 0.22 high, which presses
        // them together.
        const int n = static_cast<int>(width / 0.45f);
        for (int i = 0; i < n; ++i)
            s.Add(kit::RoundedBox({0.44f, 0.22f, 0.36f}, 0.09f, r % 2 ? kSand : kSand.Scaled(0.9f), 1),
                  Vec3{-width * 0.5f + 0.25f + 0.45f * i + (r % 2) * 0.12f, 0.11f + 0.21f * r, 0});
    }
    return s;
}

Mesh PipeBundle(float width) {
    Mesh s;
    const float r = 0.2f;
    // Each pair is depth and height, not x and y across the lane: three pipes on the ground and
    // two in the hollows between them. The upper centres at 2.7 radii, 0.54, are just below the
    // height at which round pipes would only touch, so no gap shows.
    const Vec2 at[] = {{-r * 2, r}, {0, r}, {r * 2, r}, {-r, r * 2.7f}, {r, r * 2.7f}};
    int i = 0;
    for (Vec2 c : at) {
        // RailX takes the height before the depth, hence c.y ahead of c.x.
        s.Add(RailX(-width * 0.5f, width * 0.5f, c.y, c.x, r, i % 2 ? p::kHazard : Color::Hex(0xf08a24)));
        ++i;
    }
    // A steel upright near either end holds the stack together, 0.2 in from the pipe ends.
    s.Add(Block({0.12f, 0.95f, 1.0f}, p::kSteel, 0.03f, Vec3{-width * 0.5f + 0.2f, 0, 0}));
    s.Add(Block({0.12f, 0.95f, 1.0f}, p::kSteel, 0.03f, Vec3{width * 0.5f - 0.2f, 0, 0}));
    return s;
}

// `size.y` is the full height including the planter. The green starts at 0.3, inside the 0.35 high
// box, and ends at size.y, so the height has to be more than 0.3; a hedge of 0.8 shows green from
// 0.35 up.
Mesh Hedge(Vec3 size, Vec3 at, Color box) {
    Mesh h = Block({size.x, 0.35f, size.z}, box, 0.05f, at);
    h.Add(Block({size.x - 0.08f, size.y - 0.3f, size.z - 0.08f}, kHedge, 0.15f, at + Vec3{0, 0.3f, 0}));
    return h;
}

Mesh Pickets(float width, float height, Color c) {
    Mesh f;
    // Stakes stand every 0.2, the first one 0.1 in from the edge; a width that is no multiple of
    // 0.2 leaves the remainder free on the right.
    const int n = static_cast<int>(width / 0.2f);
    for (int i = 0; i < n; ++i) {
        const float x = -width * 0.5f + 0.1f + 0.2f * i;
        f.Add(Block({0.11f, height - 0.08f, 0.05f}, c, 0.02f, Vec3{x, 0, 0}));
        // The point starts 0.02 below the top of the stake to hide the joint and ends 0.02 above
        // `height`.
        f.Add(Mesh{}.Add(kit::Cone(0.08f, 0.12f, c, 4), Vec3{x, height - 0.1f, 0}));
    }
    // The rails go behind the stakes. Fronts face -z in these models, as the signs and stripes
    // show, so the runner sees the stakes first.
    for (float y : {0.25f, height - 0.3f})
        f.Add(Block({width, 0.08f, 0.04f}, c.Scaled(0.9f), 0.01f, Vec3{0, y, 0.05f}));
    return f;
}

// `at` is the middle of the crate's underside, which lets BlockTall stack a second crate by
// passing the first one's size as its height.
Mesh Crate(float size, Color wood, Color band, Vec3 at) {
    Mesh c = Block({size, size, size}, wood, 0.05f, at);
    // Block is placed by its underside, so 0.05 is taken off to centre each band on y. On a 0.9
    // crate the bands cover 0.03 to 0.13 and 0.77 to 0.87.
    for (float y : {0.08f, size - 0.08f})
        c.Add(Block({size + 0.02f, 0.1f, size + 0.02f}, band, 0.02f, at + Vec3{0, y - 0.05f, 0}));
    // The diagonal board is shorter than the face's true diagonal, 1.25 against about 1.41 times
    // the size, so its ends stay within the front.
    c.Add(Mesh{}.Add(kit::Box({size * 1.25f, 0.1f, 0.03f}, band),
                     at + Vec3{0, size * 0.5f, -size * 0.5f - 0.02f}, eng::EulerDegrees(0, 0, 45)));
    return c;
}

Mesh Pine(float height, Vec3 at) {
    Mesh t = Mesh{}.Add(kit::Cylinder(0.1f, height * 0.3f, p::kBark, 6), at + Vec3{0, height * 0.15f, 0});
    // Three cones that shrink to 100, 75 and 50 percent. Each is 0.4 of the height tall but only
    // 0.2 above the last, so they overlap by half, and the tip ends at about 1.02 times `height`.
    for (int i = 0; i < 3; ++i) {
        const float k = 1.0f - 0.25f * i;
        t.Add(kit::Cone(height * 0.22f * k, height * 0.4f, p::kPine, 7),
              at + Vec3{0, height * (0.22f + 0.2f * i), 0});
    }
    return t;
}

Mesh Blossom(float height, Vec3 at) {
    Mesh t = Mesh{}.Add(kit::Cylinder(0.08f, height * 0.5f, p::kBark, 6), at + Vec3{0, height * 0.25f, 0});
    // The crown spans 0.42 to 0.98 of the height, and the trunk ends at half height inside it.
    t.Add(kit::Sphere(height * 0.28f, p::kBlossom, 4, 7), at + Vec3{0, height * 0.7f, 0});
    return t;
}

// A sign with an arrow pointing to the free side (+1 right, -1 left).
Mesh ArrowSign(float side, Vec3 at, Color board, Color arrow) {
    // The arrow sits on the board's front face at half its height. Unturned it points up, so -90
    // degrees turns it to the right for side +1 and +90 to the left for -1.
    Mesh s = Block({0.9f, 0.6f, 0.06f}, board, 0.04f, at);
    s.Add(Chevron(0.42f, 0.14f, 0.03f, arrow), at + Vec3{0, 0.3f, -0.045f},
          eng::EulerDegrees(0, 0, -90.0f * side));
    return s;
}

// ---- the kinds ----

eng::Model Jump(Set set, int variant) {
    ModelBuilder m;
    Mesh mesh;
    // There is no default case: a new Set without its own case would give an empty mesh. Within a
    // set, a variant other than 0 and 1 takes the third shape.
    switch (set) {
    case Set::Suburb:
        if (variant == 0)
            mesh = RoadBarrier(1.4f);
        else if (variant == 1)
            mesh = Hedge({1.4f, 0.8f, 0.7f}, Vec3{0}, p::kWhite);
        else
            mesh = Pickets(1.4f, 0.8f, p::kWhite);
        break;
    case Set::Forest:
        if (variant == 0)
            mesh = Log(1.45f, 0.36f, Vec3{0, 0.36f, 0});
        else if (variant == 1) {
            // Three rocks overlap to close the lane, and the moss patch lies over the top of the
            // largest.
            mesh = Rock(0.42f, p::kRock, Vec3{-0.35f, 0.3f, 0});
            mesh.Add(Rock(0.36f, kStone, Vec3{0.35f, 0.27f, 0.05f}));
            mesh.Add(Rock(0.28f, p::kRock, Vec3{0.0f, 0.2f, -0.15f}));
            mesh.Add(Block({0.5f, 0.06f, 0.3f}, kMoss, 0.03f, Vec3{-0.3f, 0.58f, 0}));
        } else {
            // Two posts 0.8 high carry rails whose upper edge is at 0.72, within the height for a
            // jump.
            mesh = Block({0.14f, 0.8f, 0.14f}, p::kBark, 0.03f, Vec3{-0.6f, 0, 0});
            mesh.Add(Block({0.14f, 0.8f, 0.14f}, p::kBark, 0.03f, Vec3{0.6f, 0, 0}));
            mesh.Add(Block({1.45f, 0.14f, 0.1f}, p::kAutumn, 0.04f, Vec3{0, 0.58f, 0}));
            mesh.Add(Block({1.45f, 0.14f, 0.1f}, p::kAutumn.Scaled(0.85f), 0.04f, Vec3{0, 0.25f, 0}));
        }
        break;
    case Set::Army:
        if (variant == 0)
            mesh = ConcreteBarrier(1.4f);
        else if (variant == 1)
            mesh = Sandbags(1.4f, 3);
        else
            mesh = PipeBundle(1.4f);
        break;
    }
    Solid(m, "jump", mesh);
    return Finish(m);
}

// A barrier that rises out of a slot in the floor when its switch or distance fires.
eng::Model DynamicJump(Set set) {
    ModelBuilder m;
    // The floor plate is a separate decoration, so only the barrier node is solid and carries the
    // dissolve behaviour, and the slot stays visible without it. The barrier is modelled in its
    // raised position.
    Mesh plate = Block({1.5f, 0.03f, 0.6f}, p::kSteel, 0.0f);
    Mesh bar;
    if (set == Set::Suburb)
        bar = StripedBar({1.4f, 0.7f, 0.2f}, p::kWarn, p::kWhite, 5, Vec3{0, 0.38f, 0});
    else if (set == Set::Forest)
        bar = Log(1.4f, 0.34f, Vec3{0, 0.34f, 0}).Add(Rock(0.2f, p::kRock, Vec3{0.55f, 0.62f, 0}));
    else {
        bar = Block({1.4f, 0.75f, 0.3f}, Color::Hex(0x9aa4bc), 0.05f);
        bar.Add(HazardFace(1.3f, 0.4f, Vec3{0, 0.4f, -0.15f}, p::kHazard, 5));
        bar.Add(Block({1.2f, 0.06f, 0.02f}, p::kGlow, 0.0f, Vec3{0, 0.68f, -0.16f}));
    }
    Decor(m, "slot", plate);
    const int node = Solid(m, "barrier", bar);
    AddBehaviour(m, node, R"({"name":"DissolveShaderMaterialController"})");
    return Finish(m);
}

eng::Model Stackable(Set set) {
    ModelBuilder m;
    Mesh mesh;
    // The body is 0.9 high in all three sets, so piles come out equally high whichever set they
    // use. The tape, straps and bands add no more than 0.02.
    if (set == Set::Suburb) {
        mesh = Block({1.3f, 0.9f, 1.1f}, kCardboard, 0.04f);
        mesh.Add(Block({1.32f, 0.1f, 0.25f}, Color::Hex(0xe8d8a8), 0.0f, Vec3{0, 0.82f, 0}));
        mesh.Add(Block({0.4f, 0.25f, 0.02f}, p::kWhite, 0.0f, Vec3{0.3f, 0.4f, -0.56f}));
    } else if (set == Set::Forest) {
        mesh = Block({1.35f, 0.9f, 1.0f}, Color::Hex(0xe8c25a), 0.2f);
        for (float x : {-0.35f, 0.35f})
            mesh.Add(Block({0.06f, 0.92f, 1.02f}, Color::Hex(0xa8582a), 0.02f, Vec3{x, 0, 0}));
    } else {
        mesh = Crate(0.9f, kOlive, p::kHazard, Vec3{0});
        mesh.Add(Block({0.5f, 0.2f, 0.02f}, p::kWhite, 0.0f, Vec3{0, 0.45f, -0.47f}));
    }
    Solid(m, "stackable", mesh);
    return Finish(m);
}

// A long tall island filling one lane; the three variants dress their tops differently.
eng::Model Island(Set set, int variant) {
    ModelBuilder m;
    const float length = 8.0f, w = 1.4f;
    // The base and what stands on it are built apart and merged at the end. The top lies at 2.25
    // for the hedge, 1.9 for the stone and 2.2 for the steel block, and the dressing heights below
    // are set against those, so change them together.
    Mesh base;
    Mesh dressing;
    if (set == Set::Suburb) {
        base = Block({w, 0.4f, length}, p::kWhite, 0.08f);
        base.Add(Block({w - 0.1f, 1.9f, length - 0.1f}, kHedge, 0.3f, Vec3{0, 0.35f, 0}));
        for (int i = 0; i < 3; ++i) {
            const float z = -2.6f + 2.6f * i;
            // AddGenerics uses variant 0 for the left island, 1 for the right and 2 for the
            // centre, and the other sets follow the same numbering.
            if (variant == 0)
                dressing.Add(Blossom(1.6f, Vec3{0, 2.15f, z}));
            else if (variant == 1)
                dressing.Add(kit::Sphere(0.35f, i % 2 ? p::kBlossom : p::kHazard, 4, 7), Vec3{0, 2.3f, z});
            else
                dressing.Add(Block({0.2f, 0.9f, 0.2f}, p::kSteel, 0.04f, Vec3{0, 2.2f, z}))
                    .Add(Lamp(0.2f, p::kHazard, Vec3{0, 3.2f, z}));
        }
    } else if (set == Set::Forest) {
        base = Block({w, 1.8f, length}, kStone, 0.35f);
        // The moss slab sinks 0.05 into the stone and ends at 1.9; the trees and rocks start a
        // little lower so their feet are hidden.
        base.Add(Block({w - 0.2f, 0.15f, length - 0.3f}, kMoss, 0.07f, Vec3{0, 1.75f, 0}));
        for (int i = 0; i < 3; ++i) {
            const float z = -2.5f + 2.5f * i;
            if (variant == 0)
                dressing.Add(Pine(2.4f, Vec3{0, 1.85f, z}));
            else if (variant == 1)
                dressing.Add(kit::Sphere(0.6f, p::kAutumn, 4, 7), Vec3{0, 2.5f, z})
                    .Add(kit::Cylinder(0.1f, 0.6f, p::kBark, 6), Vec3{0, 2.0f, z});
            else
                dressing.Add(Rock(0.45f, p::kRock, Vec3{0, 2.0f, z}));
        }
    } else {
        base = Block({w, 2.2f, length}, Color::Hex(0x5a6078), 0.08f);
        for (int i = 0; i < 4; ++i)
            base.Add(Block({w + 0.04f, 0.1f, 0.2f}, p::kHazard, 0.02f, Vec3{0, 0, -3.0f + 2.0f * i}));
        // Light strips along both long sides; the right-hand island has them in the warning colour
        // instead of the glow.
        for (float x : {-w * 0.5f - 0.02f, w * 0.5f + 0.02f})
            base.Add(Block({0.04f, 0.12f, length - 0.4f}, variant == 1 ? p::kWarn : p::kGlow, 0.0f,
                           Vec3{x, 1.6f, 0}));
        for (int i = 0; i < 3; ++i) {
            // For variant 2 the three pieces are long pipes side by side at x -0.3, 0 and 0.3, so
            // z doesn't place them. They stop 0.2 short of both ends of the block.
            const float z = -2.6f + 2.6f * i;
            if (variant == 0)
                dressing.Add(kit::Cylinder(0.35f, 0.5f, p::kMetal, 10), Vec3{0, 2.45f, z});
            else if (variant == 1)
                dressing.Add(Block({0.9f, 0.5f, 0.9f}, Color::Hex(0xf08a24), 0.05f, Vec3{0, 2.2f, z}));
            else
                dressing.Add(RailZ(-3.8f, 3.8f, 2.35f + 0.0f * z, -0.3f + 0.3f * i, 0.12f, p::kMetal));
        }
    }
    // Merged before Solid, so the island and its dressing form a single node.
    base.Add(dressing);
    Solid(m, "island", base);
    return Finish(m);
}

// A bar across one lane with a gap beneath: slide under it.
eng::Model Slide(Set set) {
    ModelBuilder m;
    // The bar's lower edge for all sets. StripedBar and Log are placed by their centre, so half
    // their thickness is added: 0.95 + 0.3 for the log of radius 0.3. Block is placed by its
    // underside and takes the value as it is.
    const float underside = 0.95f, w = 1.5f;
    // One volume per post, so that the gap between them stays open for the slide.
    Mesh posts[2], bar;
    // Sorts a part into the left or right post by the sign of x, so the loops below can fill both
    // with one statement.
    auto post = [&posts](float x) -> Mesh& { return posts[x < 0 ? 0 : 1]; };
    if (set == Set::Suburb) {
        for (float x : {-0.75f, 0.75f})
            post(x)
                .Add(Block({0.12f, 1.8f, 0.12f}, p::kWhite, 0.03f, Vec3{x, 0, 0}))
                .Add(Block({0.3f, 0.08f, 0.5f}, p::kSteel, 0.02f, Vec3{x, 0, 0}));
        bar = StripedBar({w, 0.55f, 0.12f}, p::kWarn, p::kWhite, 5, Vec3{0, underside + 0.28f, 0});
        bar.Add(Lamp(0.08f, Color::Hex(0xff9a1f), Vec3{-0.5f, underside + 0.62f, 0}));
        bar.Add(Lamp(0.08f, Color::Hex(0xff9a1f), Vec3{0.5f, underside + 0.62f, 0}));
    } else if (set == Set::Forest) {
        // A squash of 1.6 makes standing stones that reach about 1.0, high enough to meet the
        // log's underside at 0.95.
        for (float x : {-0.8f, 0.8f})
            post(x).Add(Rock(0.35f, p::kRock, Vec3{x, 0.45f, 0}, 1.6f));
        bar = Log(2.0f, 0.3f, Vec3{0, underside + 0.3f, 0});
        bar.Add(kit::Sphere(0.2f, p::kLeaf, 3, 6), Vec3{0.4f, underside + 0.6f, 0});
    } else {
        for (float x : {-0.78f, 0.78f})
            post(x).Add(Block({0.16f, 1.9f, 0.3f}, p::kSteel, 0.04f, Vec3{x, 0, 0}));
        bar = Block({w + 0.2f, 0.5f, 0.3f}, p::kHazard, 0.04f, Vec3{0, underside, 0});
        bar.Add(HazardFace(w + 0.1f, 0.4f, Vec3{0, underside + 0.25f, -0.15f}, Color::Hex(0x2a2d3a), 6));
        bar.Add(Lamp(0.09f, p::kWarn, Vec3{0, underside + 0.56f, 0}));
    }
    Solid(m, "postLeft", posts[0]);
    Solid(m, "postRight", posts[1]);
    Solid(m, "bar", bar);
    // Has to get the same underside as the bar, or the marked gap and the drawn one would differ.
    SlideGap(m, -0.7f, 0.7f, -0.15f, 0.15f, underside);
    return Finish(m);
}

eng::Model ThreeLane(Set set, bool sub) {
    ModelBuilder m;
    // Wide enough for all three lanes; the builders shared with Jump adapt their legs and stripes
    // to it.
    const float w = 4.45f;
    Mesh mesh;
    // `sub` knows only the suburb and the forest. An army call with it would get the logs, which
    // is why AddGenerics skips that set.
    if (sub && set == Set::Suburb) {
        // Road works: a low trench fence with cones at each lane.
        mesh = Block({w, 0.12f, 0.7f}, p::kSteel, 0.03f);
        mesh.Add(StripedBar({w, 0.2f, 0.08f}, Color::Hex(0xff9a1f), p::kWhite, 15, Vec3{0, 0.62f, 0}));
        // Four cones 1.333 apart, from x -2.0 to about 2.0.
        for (int i = 0; i < 4; ++i)
            mesh.Add(kit::Cone(0.22f, 0.75f, Color::Hex(0xff9a1f), 8), Vec3{-2.0f + 1.333f * i, 0.0f, 0});
    } else if (sub) {
        mesh = Log(w, 0.33f, Vec3{0, 0.33f, 0});
        // The upper log's centre at 0.78 lets it sink 0.1 into the main log, whose top is at 0.66,
        // so it looks settled and not balanced.
        mesh.Add(Log(1.8f, 0.22f, Vec3{-0.8f, 0.78f, 0.05f}));
        mesh.Add(kit::Sphere(0.25f, p::kWarn, 3, 6), Vec3{1.2f, 0.7f, 0});
    } else if (set == Set::Suburb) {
        mesh = RoadBarrier(w);
    } else if (set == Set::Forest) {
        mesh = Log(w, 0.38f, Vec3{0, 0.38f, 0});
    } else {
        mesh = ConcreteBarrier(w);
    }
    Solid(m, "barrier", mesh);
    return Finish(m);
}

// A tall block filling one lane.
eng::Model BlockTall(Set set, bool sub, bool dynamic) {
    ModelBuilder m;
    Mesh mesh;
    // Tested first, so `dynamic` wins over `sub`; the recipes never set both.
    if (dynamic) {
        // A gate that fades in: a frame and a glowing panel of the set's colour.
        const Color panel = set == Set::Suburb ? p::kVideo : (set == Set::Forest ? p::kAutumn : p::kGlow);
        for (float x : {-0.7f, 0.7f})
            mesh.Add(Block({0.14f, 2.5f, 0.3f}, p::kSteel, 0.04f, Vec3{x, 0, 0}));
        mesh.Add(Block({1.54f, 0.2f, 0.3f}, p::kSteel, 0.04f, Vec3{0, 2.4f, 0}));
        // The panel is 0.02 wider than the opening on both sides and tucks into the posts. The
        // white lines after it are slightly thicker than the panel, so they show on both faces.
        mesh.Add(Block({1.3f, 2.35f, 0.08f}, panel, 0.03f, Vec3{0, 0.02f, 0}));
        for (int i = 0; i < 3; ++i)
            mesh.Add(Block({1.2f, 0.05f, 0.1f}, p::kWhite, 0.0f, Vec3{0, 0.6f + 0.6f * i, 0}));
    } else if (sub && set == Set::Suburb) {
        // A bus shelter end on, with its timetable board.
        mesh = Block({1.4f, 2.4f, 1.6f}, Color::Hex(0x4a8ad8), 0.08f);
        mesh.Add(Block({1.5f, 0.15f, 1.8f}, p::kWhite, 0.04f, Vec3{0, 2.4f, 0}));
        mesh.Add(Block({0.9f, 1.1f, 0.04f}, p::kPaper, 0.02f, Vec3{0, 0.8f, -0.82f}));
        mesh.Add(Block({0.9f, 0.25f, 0.05f}, p::kHazard, 0.02f, Vec3{0, 2.0f, -0.82f}));
    } else if (sub) {
        // A thick tree trunk with a ring of mushrooms.
        mesh = Mesh{}.Add(kit::Cylinder(0.65f, 3.0f, p::kBark, 10), Vec3{0, 1.5f, 0});
        mesh.Add(kit::Sphere(1.1f, p::kAutumn, 4, 8), Vec3{0, 3.4f, 0});
        for (int i = 0; i < 4; ++i)
            mesh.Add(kit::Sphere(0.18f, p::kWarn, 3, 6), Vec3{-0.5f + 0.33f * i, 0.15f, -0.62f});
    } else if (set == Set::Suburb) {
        // A rubbish skip stood on end: tall, yellow and hard to miss.
        mesh = Block({1.4f, 2.3f, 1.2f}, p::kHazard, 0.1f);
        mesh.Add(Block({1.44f, 0.2f, 1.24f}, p::kSteel, 0.04f, Vec3{0, 2.1f, 0}));
        mesh.Add(HazardFace(1.3f, 0.35f, Vec3{0, 0.4f, -0.6f}, Color::Hex(0x2a2d3a), 5));
        mesh.Add(Block({0.6f, 0.3f, 0.03f}, p::kWhite, 0.0f, Vec3{0, 1.3f, -0.62f}));
    } else if (set == Set::Forest) {
        // A standing boulder, tall and narrow enough to leave the next lane free.
        mesh = Rock(0.72f, p::kRock, Vec3{0, 1.15f, 0}, 1.6f, 5);
        mesh.Add(Rock(0.32f, kStone, Vec3{0.25f, 0.3f, -0.5f}));
    } else {
        // The second crate starts at 1.2, on top of the first, for 2.3 in total.
        mesh = Crate(1.2f, kOlive, p::kHazard, Vec3{0});
        mesh.Add(Crate(1.1f, Color::Hex(0xf08a24), p::kSteel, Vec3{0, 1.2f, 0}));
    }
    // Fixed and dynamic blocks share the node name; only the dynamic one gets the dissolve
    // behaviour.
    const int node = Solid(m, "block", mesh);
    if (dynamic)
        AddBehaviour(m, node, R"({"name":"DissolveShaderMaterialController"})");
    return Finish(m);
}

// A wall two lanes wide; its sign points to the free lane (`free`: +1 right, -1 left).
eng::Model BlockWide(Set set, float free) {
    ModelBuilder m;
    const float w = 2.9f;
    Mesh mesh;
    if (set == Set::Suburb) {
        mesh = Block({w, 2.4f, 0.3f}, p::kWhite, 0.05f);
        mesh.Add(Block({w - 0.2f, 2.0f, 0.05f}, p::kNavigate, 0.02f, Vec3{0, 0.2f, -0.16f}));
        mesh.Add(StripedBar({w, 0.25f, 0.08f}, p::kWarn, p::kWhite, 9, Vec3{0, 2.3f, -0.17f}));
        for (float x : {-w * 0.5f, w * 0.5f})
            mesh.Add(Block({0.2f, 0.12f, 0.8f}, p::kSteel, 0.03f, Vec3{x, 0, 0}));
    } else if (set == Set::Forest) {
        // Four boulders 0.7 apart with radius 0.75 overlap well, so no gap looks passable. They
        // sink about 0.15 into the ground and reach 1.95, where the moss covers the tops.
        for (int i = 0; i < 4; ++i)
            mesh.Add(Rock(0.75f, i % 2 ? p::kRock : kStone, Vec3{-1.05f + 0.7f * i, 0.9f, 0}, 1.4f));
        mesh.Add(Block({w - 0.3f, 0.15f, 0.8f}, kMoss, 0.07f, Vec3{0, 1.85f, 0}));
    } else {
        mesh = Block({w, 2.5f, 0.6f}, kConcrete, 0.08f);
        mesh.Add(HazardFace(w - 0.2f, 0.5f, Vec3{0, 0.35f, -0.3f}, p::kHazard, 8));
    }
    // The sign is shifted 0.6 towards the free lane as well as pointing to it. The army wall is
    // thicker, with its front at -0.3, and a sign 0.06 thick centred at -0.33 lies flat against
    // it.
    mesh.Add(ArrowSign(free, Vec3{free * 0.6f, 1.1f, set == Set::Army ? -0.33f : -0.45f}, p::kWhite, p::kGo));
    Solid(m, "wall", mesh);
    return Finish(m);
}

// Something tall that falls over across the lane: its pieces break away.
eng::Model Collapsible(Set set) {
    ModelBuilder m;
    // Two meshes, because the clip squashes the lower one and drops the upper one independently.
    Mesh lower, upper;
    if (set == Set::Suburb) {
        for (float x : {-0.6f, 0.6f})
            lower.Add(Block({0.08f, 3.0f, 0.08f}, p::kMetal, 0.02f, Vec3{x, 0, 0}));
        for (int i = 0; i < 3; ++i)
            upper.Add(Block({1.4f, 0.1f, 0.5f}, p::kHazard, 0.02f, Vec3{0, 0.9f + 1.0f * i, 0}));
        upper.Add(Block({1.3f, 0.8f, 0.04f}, p::kNavigate, 0.02f, Vec3{0, 2.1f, -0.26f}));
    } else if (set == Set::Forest) {
        lower = Mesh{}.Add(kit::Cylinder(0.32f, 1.6f, p::kBark, 9), Vec3{0, 0.8f, 0});
        lower.Add(Block({0.7f, 0.12f, 0.7f}, Color::Hex(0xe0b070), 0.05f, Vec3{0, 1.55f, 0}));
        // This trunk spans 1.6 to 3.4 and so starts exactly where the lower one ends.
        upper = Mesh{}.Add(kit::Cylinder(0.3f, 1.8f, p::kBark.Scaled(0.9f), 9), Vec3{0, 2.5f, 0});
        upper.Add(kit::Sphere(0.8f, p::kAutumn, 4, 7), Vec3{0, 3.6f, 0});
    } else {
        lower = Block({0.5f, 1.5f, 0.5f}, kConcrete, 0.05f);
        upper = Block({0.3f, 2.6f, 0.3f}, p::kSteel, 0.04f, Vec3{0, 1.5f, 0});
        upper.Add(Block({1.5f, 0.12f, 0.12f}, p::kSteel, 0.03f, Vec3{0, 3.6f, 0}));
        upper.Add(Lamp(0.14f, p::kWarn, Vec3{0, 4.2f, 0}));
        upper.Add(HazardFace(0.4f, 1.0f, Vec3{0, 0.75f, -0.26f}, p::kHazard, 2));
    }
    const int a = Solid(m, "lower", lower);
    const int b = Solid(m, "upper", upper);
    for (int n : {a, b})
        AddBehaviour(m, n, R"({"name":"ZRBreakableObject"})");
    // Played when the runner comes near: the lower part gives way and the upper one drops onto
    // it. It only ever shrinks within its own footprint.
    const float drop = set == Set::Suburb ? 0.8f : set == Set::Forest ? 1.4f : 1.2f;
    // The tracks refer to the nodes by the names passed to Solid above, so rename them together.
    m.Clip(creatures::ClipBuilder(m, "Collapse")
               .Scale("lower", {{0, {1, 1, 1}}, {0.3f, {1, 0.5f, 1}}})
               .Move("upper", {{0, {0, 0, 0}},
                               {0.3f, {0, -drop - 0.1f, 0}},
                               {0.42f, {0, -drop + 0.08f, 0}},
                               {0.5f, {0, -drop, 0}}})
               .Take());
    return Finish(m);
}

eng::Model SubJump(Set set, int variant) {
    ModelBuilder m;
    Mesh mesh;
    if (set == Set::Suburb) {
        if (variant == 0) {
            // Two bins, green on the left and blue on the right, with a gap of 0.14 between the
            // bodies. The bodies start at 0.05 to leave room for the wheels, and the lids close
            // the top at 0.87.
            for (float x : {-0.38f, 0.38f}) {
                mesh.Add(
                    Block({0.62f, 0.75f, 0.6f}, x < 0 ? p::kGo : p::kNavigate, 0.06f, Vec3{x, 0.05f, 0}));
                mesh.Add(Block({0.66f, 0.07f, 0.66f}, Color::Hex(0x2a2d3a), 0.03f, Vec3{x, 0.8f, 0}));
                mesh.Add(Wheel(0.07f, 0.05f, Vec3{x - 0.2f, 0.07f, 0.25f}));
            }
        } else {
            for (int i = 0; i < 3; ++i)
                mesh.Add(kit::Cone(0.2f, 0.7f, Color::Hex(0xff9a1f), 8), Vec3{-0.5f + 0.5f * i, 0, 0})
                    .Add(Block({0.34f, 0.04f, 0.34f}, Color::Hex(0x2a2d3a), 0.0f,
                               Vec3{-0.5f + 0.5f * i, 0, 0}));
            // The rail passes through all three cones at 0.55 and ties them into one obstacle.
            mesh.Add(RailX(-0.7f, 0.7f, 0.55f, 0, 0.04f, p::kWhite));
        }
    } else {
        if (variant == 0) {
            mesh = Mesh{}.Add(kit::Cylinder(0.5f, 0.6f, p::kBark, 10), Vec3{0, 0.3f, 0});
            // The pale disc lies on the stump's top at 0.6 and marks the cut face.
            mesh.Add(kit::Cylinder(0.42f, 0.02f, Color::Hex(0xe0b070), 10), Vec3{0, 0.61f, 0});
            mesh.Add(kit::Sphere(0.12f, p::kWarn, 3, 6), Vec3{0.5f, 0.12f, -0.3f});
        } else {
            const float xs[] = {-0.45f, 0.0f, 0.45f};
            int i = 0;
            for (float x : xs) {
                // The middle mushroom is taller, 0.6 against 0.45 for its neighbours. The caps are
                // flattened to 0.55 and centred on the stalk's end, so the tallest reaches about
                // 0.74.
                const float h = 0.45f + 0.15f * (i % 2);
                mesh.Add(kit::Cylinder(0.07f, h, p::kWhite, 6), Vec3{x, h * 0.5f, 0});
                mesh.Add(
                    Mesh{}.Add(kit::Sphere(0.26f, p::kWarn, 3, 8), Vec3{x, h, 0}, kNone, Vec3{1, 0.55f, 1}));
                ++i;
            }
        }
    }
    Solid(m, "jump", mesh);
    return Finish(m);
}

} // namespace

void AddGenerics(std::vector<ObstacleRecipe>& out) {
    const struct {
        Set set;
        const char* name;
        const char* stem;
    } sets[] = {{Set::Suburb, "suburbGenerics", "suburb"},
                {Set::Forest, "forestGenerics", "forest"},
                {Set::Army, "armyBaseGenerics", "army"}};
    // Every set gets the same 15 recipes under the same slot names; only the group name and the
    // file stem tell them apart.
    for (const auto& s : sets) {
        // The lambdas run after this table is gone, so they take the set as a copy.
        const Set set = s.set;
        const std::string stem = std::string(s.stem) + "_";
        // Variants count from 0 but files from 1: variant 0 of the forest becomes
        // forest_jump_1.glb.
        for (int v = 0; v < 3; ++v)
            out.push_back({s.name, "jumpObstacles", stem + fmt::format("jump_{}.glb", v + 1),
                           [=] { return Jump(set, v); }});
        out.push_back(
            {s.name, "dynamicJumpObstacle", stem + "jump_dynamic.glb", [=] { return DynamicJump(set); }});
        out.push_back({s.name, "stackableObstacle", stem + "stackable.glb", [=] { return Stackable(set); }});
        out.push_back(
            {s.name, "islandLeftObstacle", stem + "island_left.glb", [=] { return Island(set, 0); }});
        out.push_back(
            {s.name, "islandRightObstacle", stem + "island_right.glb", [=] { return Island(set, 1); }});
        out.push_back(
            {s.name, "islandCentreObstacle", stem + "island_centre.glb", [=] { return Island(set, 2); }});
        out.push_back({s.name, "slideObstacle", stem + "slide.glb", [=] { return Slide(set); }});
        out.push_back(
            {s.name, "threeLaneObstacle", stem + "three_lane.glb", [=] { return ThreeLane(set, false); }});
        out.push_back(
            {s.name, "blockObstacle", stem + "block.glb", [=] { return BlockTall(set, false, false); }});
        // The slot name says where the wall stands and the argument which side is free, so the
        // left block passes +1 for an arrow to the right.
        out.push_back(
            {s.name, "blockObstacleLeft", stem + "block_left.glb", [=] { return BlockWide(set, 1.0f); }});
        out.push_back(
            {s.name, "blockObstacleRight", stem + "block_right.glb", [=] { return BlockWide(set, -1.0f); }});
        out.push_back(
            {s.name, "collapsibleObstacle", stem + "collapsible.glb", [=] { return Collapsible(set); }});
        // The same builder as the fixed block, with the last flag set for the gate that fades in.
        out.push_back({s.name, "dynamicBlockObstacle", stem + "block_dynamic.glb",
                       [=] { return BlockTall(set, false, true); }});
    }
    for (const auto& s : sets) {
        // The sub-generic branches have no army shapes and would fall through to the forest ones.
        if (s.set == Set::Army)
            continue;
        const Set set = s.set;
        const std::string name = s.set == Set::Suburb ? "suburbSubGenerics" : "forestSubGenerics";
        // Slot names repeat those of the main sets, so the group name and "_sub_" in the file keep
        // the two apart, as in suburb_sub_block.glb.
        const std::string stem = std::string(s.stem) + "_sub_";
        for (int v = 0; v < 2; ++v)
            out.push_back({name, "jumpObstacles", stem + fmt::format("jump_{}.glb", v + 1),
                           [=] { return SubJump(set, v); }});
        out.push_back(
            {name, "threeLaneObstacle", stem + "three_lane.glb", [=] { return ThreeLane(set, true); }});
        out.push_back(
            {name, "blockObstacle", stem + "block.glb", [=] { return BlockTall(set, true, false); }});
    }
}

} // namespace obstacles
