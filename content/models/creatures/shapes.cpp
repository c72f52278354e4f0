/*
 * Gives the creature recipes their common shapes, node extras and clip builder. The shape
 * functions return plain meshes for the caller to place and attach, and the extras functions
 * return text for ModelBuilder::Extras. ClipBuilder collects channels for one clip: each keying
 * call finds its node in the model, turns the keys into channel values and returns the builder for
 * chaining, until Take hands the clip over.
 */
#include "shapes.h"

#include "engine/core/log.h"
#include "engine/io/assets/node_extras.h"

#include <algorithm>
#include <cmath>

namespace creatures {

Mesh RBox(Vec3 size, float radius, Color color, int segments) {
    // For a box of {0.7, 0.06, 0.24} the cap is 0.027: a radius of 0.02 stands, while 0.05 would
    // be cut to 0.027.
    const float thinnest = std::min(size.x, std::min(size.y, size.z));
    return kit::RoundedBox(size, std::min(radius, thinnest * 0.45f), color, segments);
}

Mesh Ellipsoid(Vec3 radii, Color color, int rings, int sides) {
    // Scales a unit sphere, so each radius is a half extent along its axis and the centre stays at
    // the origin.
    return kit::Sphere(1.0f, color, rings, sides)
        .Transform(eng::Compose(Vec3{0.0f}, Quat{1, 0, 0, 0}, radii));
}

Mesh Limb(Vec3 a, Vec3 b, float radius, Color color, int sides) {
    const Vec3 path[] = {a, b};
    Mesh m = kit::Tube(path, radius, color, sides, false);
    // The balls close the tube's open ends and reach one radius past `a` and `b`, so the limb is
    // longer than the distance between them by twice the radius.
    m.Add(kit::Sphere(radius, color, 4, sides), a);
    m.Add(kit::Sphere(radius, color, 4, sides), b);
    return m;
}

Mesh HazardPlate(Vec2 size, float depth, int stripes, Color a, Color b) {
    Mesh m;
    m.Add(kit::Box({size.x, size.y, depth}, a));
    // Slanted bars just in front of the plate, clipped to its width by their length.
    const float pitch = size.x / static_cast<float>(stripes);
    // Bars and gaps are equally wide. A plate 1 wide with 4 stripes has a pitch of 0.25, bars of
    // 0.125 and centres at -0.375, -0.125, 0.125 and 0.375. With 0 stripes the loop does not run
    // and the bare plate is returned.
    const float bar = pitch * 0.5f;
    const float length = std::min(size.y, size.x) * 1.2f;
    for (int i = 0; i < stripes; ++i) {
        const float x = -size.x * 0.5f + pitch * (static_cast<float>(i) + 0.5f);
        Mesh s = kit::Box({bar, std::min(length, size.y * 1.0f), depth * 0.2f}, b);
        // The bar spans -0.45 to -0.65 of the depth and the plate's face lies at -0.5, so the bar
        // is sunk in a little and no two faces share a plane.
        m.Add(s, Vec3{x, 0, -depth * 0.55f}, eng::EulerDegrees(0, 0, 30));
    }
    return m;
}

Mesh Crosshair(float radius) {
    Mesh m;
    std::vector<Vec3> ring;
    // Thirteen points for twelve sides: the last repeats the first to close the ring.
    for (int s = 0; s <= 12; ++s) {
        const float a = 6.2831853f * static_cast<float>(s) / 12.0f;
        ring.push_back({std::cos(a) * radius, std::sin(a) * radius, 0});
    }
    m.Add(kit::Tube(ring, radius * 0.07f, kTargetRed, 4, false));
    // Each tick runs from about 0.83 to 1.28 of the radius and so crosses the ring.
    for (int k = 0; k < 4; ++k)
        m.Add(kit::Box({radius * 0.1f, radius * 0.45f, radius * 0.1f}, kit::palette::kWhite),
              eng::EulerDegrees(0, 0, k * 90.0f) * Vec3{0, radius * 1.05f, 0},
              eng::EulerDegrees(0, 0, k * 90.0f));
    return m;
}

void AddCrosshair(ModelBuilder& m, int parent, Vec3 at, float radius) {
    const int node = m.Node("Crosshair", parent, at);
    m.Extras(node, InactiveExtras());
    m.Attach(node, Crosshair(radius));
}

std::string BoxExtras(Vec3 center, Vec3 size, const char* tag, int layer,
                      const std::vector<std::string>& behaviours, bool trigger) {
    eng::NodeExtras e;
    eng::ColliderDesc c;
    c.shape = eng::ColliderShape::Box;
    c.center = center;
    c.size = size;
    c.trigger = trigger;
    e.collider = c;
    e.tag = tag;
    e.layer = layer;
    // Each entry is passed on as text in the given order; nothing here parses it.
    for (const std::string& json : behaviours)
        e.behaviours.push_back({"", json});
    std::string text = eng::FormatNodeExtras(e);
    return text;
}

std::string InactiveExtras() {
    eng::NodeExtras e;
    e.active = false;
    return eng::FormatNodeExtras(e);
}

// Holds a reference, not a copy: the model must outlive the builder, and nodes added to it later
// can still be keyed.
ClipBuilder::ClipBuilder(const ModelBuilder& model, std::string name) : model_(model) {
    clip_.name = std::move(name);
}

int ClipBuilder::NodeIndex(const char* node) const {
    // The cast is there just to call Model() through a const reference; the model is only read.
    const int index = const_cast<ModelBuilder&>(model_).Model().FindNode(node);
    if (index < 0)
        eng::Log::Error("ClipBuilder:: clip {} keys a missing node {}", clip_.name, node);
    return index;
}

ClipBuilder& ClipBuilder::Move(const char* node, const std::vector<Key>& offsets) {
    const int index = NodeIndex(node);
    if (index < 0)
        return *this;
    // Channel values are full positions in the parent's space, so the rest position is added in:
    // resting at y 2, an offset of 0.1 is keyed as 2.1. It is read now, so place the node before
    // keying it.
    const Vec3 rest = const_cast<ModelBuilder&>(model_).Model().nodes[static_cast<size_t>(index)].position;
    eng::ClipChannel c;
    c.target = node;
    c.path = eng::ChannelPath::Translation;
    for (const Key& k : offsets) {
        c.times.push_back(k.time);
        c.values.push_back(eng::Vec4{rest + k.value, 0.0f});
    }
    clip_.channels.push_back(std::move(c));
    return *this;
}

ClipBuilder& ClipBuilder::Turn(const char* node, const std::vector<Key>& degrees) {
    const int index = NodeIndex(node);
    if (index < 0)
        return *this;
    const Quat rest = const_cast<ModelBuilder&>(model_).Model().nodes[static_cast<size_t>(index)].rotation;
    eng::ClipChannel c;
    c.target = node;
    c.path = eng::ChannelPath::Rotation;
    for (const Key& k : degrees) {
        c.times.push_back(k.time);
        // With the rest rotation on the left, the keyed turn happens about the node's own rested
        // axes, not its parent's.
        c.values.push_back(eng::Vec4FromQuat(rest * eng::EulerDegrees(k.value)));
    }
    clip_.channels.push_back(std::move(c));
    return *this;
}

ClipBuilder& ClipBuilder::Scale(const char* node, const std::vector<Key>& factors) {
    // The index serves only as a check here. Unlike Move and Turn, the factors are stored as
    // given, without the node's rest scale.
    if (NodeIndex(node) < 0)
        return *this;
    eng::ClipChannel c;
    c.target = node;
    c.path = eng::ChannelPath::Scale;
    for (const Key& k : factors) {
        c.times.push_back(k.time);
        c.values.push_back(eng::Vec4{k.value, 0.0f});
    }
    clip_.channels.push_back(std::move(c));
    return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::string name) {
    clip_.events.push_back({time, std::move(name)});
    return *this;
}

eng::AnimationClip ClipBuilder::Take() {
    // The length has to be computed before the clip is moved out. The builder is spent afterwards,
    // so call this once, last.
    clip_.ComputeLength();
    return std::move(clip_);
}

} // namespace creatures
