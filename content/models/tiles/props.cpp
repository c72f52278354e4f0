/*
 * Builds roadside props from primitive shapes, sized from the height or width the caller gives.
 * Trees and the turn sign stand on y = 0 at the origin, and a tree's variation comes from the seed
 * passed in. ChevronBoard extrudes one arrow outline and repeats it, mirrored where it must point
 * right; TurnSign sets such a board on a post. Each function returns its own mesh, which the
 * caller then places.
 */
#include "props.h"

#include <array>

namespace tiles {

namespace p = kit::palette;

Mesh BroadTree(Color crown, uint32_t seed, float height) {
    Rng r(seed);
    Mesh m;
    const float trunk = height * 0.45f;
    m.Add(kit::Cylinder(0.16f, trunk, p::kBark, 6), Vec3{0, trunk * 0.5f, 0});
    const float big = height * 0.3f;
    m.Add(Blob(big, crown, seed), Vec3{0, trunk + big * 0.6f, 0});
    for (int i = 0; i < 2; ++i) {
        const float s = big * r.Range(0.55f, 0.75f);
        const float a = r.Range(0.0f, 6.28f);
        // Seeds seed + 7 and seed + 14 keep the side crowns from reusing the main crown's Blob
        // seed.
        m.Add(Blob(s, crown.Scaled(r.Range(0.9f, 1.08f)), seed + 7u * static_cast<uint32_t>(i + 1)),
              Vec3{std::cos(a) * big * 0.7f, trunk + big * r.Range(0.2f, 0.9f), std::sin(a) * big * 0.7f});
    }
    Foot(m, 0.0f, height);
    return m;
}

Mesh FarTree(Color crown, uint32_t seed, float height) {
    Mesh m;
    const float trunk = height * 0.45f;
    m.Add(kit::Cylinder(0.16f, trunk, p::kBark, 5), Vec3{0, trunk * 0.5f, 0});
    const float big = height * 0.34f;
    m.Add(Blob(big, crown, seed), Vec3{0, trunk + big * 0.6f, 0});
    Foot(m, 0.0f, height);
    return m;
}

Mesh Pine(uint32_t seed, float height) {
    Rng r(seed);
    Mesh m;
    m.Add(kit::Cylinder(0.14f, height * 0.3f, p::kBark, 5), Vec3{0, height * 0.15f, 0});
    const Color green = p::kPine.Scaled(r.Range(0.85f, 1.1f));
    float y = height * 0.18f;
    float radius = height * 0.3f;
    for (int i = 0; i < 3; ++i) {
        const float h = height * (0.42f - 0.06f * static_cast<float>(i));
        m.Add(Faceted(kit::Cone(radius, h, green.Scaled(1.0f + 0.06f * static_cast<float>(i)), 7)),
              Vec3{0, y, 0}, eng::EulerDegrees(0, r.Range(0, 50), 0));
        // Rising by only 55% of the cone's height makes the tiers overlap. At height 6 they sit at
        // y 1.08, 2.47 and 3.65, with radii 1.8, 1.3 and 0.93.
        y += h * 0.55f;
        radius *= 0.72f;
    }
    Foot(m, 0.0f, height);
    return m;
}

Mesh ChevronBoard(float width, float height, int arrows, Color board, Color arrow) {
    Mesh m = kit::RoundedBox({width, height, 0.16f}, 0.05f, board, 1);
    // One chevron outline pointing to -x (left for a runner looking along +z).
    const float s = height * 0.32f;
    const eng::Vec2 outline[] = {{-s, 0.0f},         {0.0f, s},       {s * 0.55f, s},
                                 {-s * 0.45f, 0.0f}, {s * 0.55f, -s}, {0.0f, -s}};
    const Mesh chevron = kit::Extrude(outline, 0.06f, arrow);
    // One chevron per 0.7 heights of width, rounded down: 5.6 by 1.4 gives 5. The minimum of two
    // lets a narrow board still show both directions. height must be above zero.
    const int count = std::max(2, static_cast<int>(width / (height * 0.7f)));
    for (int i = 0; i < count; ++i) {
        const float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // Both ways: the left half points left, the right half right.
        const bool left = arrows < 0 || (arrows == 0 && x < 0.0f);
        // Seen from -z, +x is the runner's right; an outline pointing to -x points left.
        Mesh c = left ? chevron : kit::Mirrored(chevron, 0);
        m.Add(c, Vec3{x, 0, -0.1f});
    }
    return m;
}

Mesh TurnSign(int arrows) {
    Mesh m;
    m.Add(kit::Cylinder(0.06f, 2.2f, p::kSteel, 6), Vec3{0, 1.1f, 0});
    // Centred on the post's top, so the board spans y 1.85 to 2.55.
    m.Add(ChevronBoard(1.3f, 0.7f, arrows, p::kInk, p::kHazard), Vec3{0, 2.2f, -0.1f});
    return m;
}

} // namespace tiles
