/*
 * Builds obstacle models from nodes, colliders and simple coloured shapes. What the game needs to
 * know about a node (collider, tag, layer, behaviours, active flag) is kept as text in the node's
 * extras, so the helpers that change a node parse that text, alter their part and write it back.
 * The shape functions only return meshes, which become part of a model once Solid, Decor or
 * SlopeSolid attaches them. Finish takes the model out of the builder and bakes its shading, while
 * MarkHits works on a model, not on a builder.
 */
#include "parts.h"

#include "engine/io/assets/node_extras.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace obstacles {

namespace p = kit::palette;

// Built on the first call and kept for the rest of the run, so callers may hold on to the
// reference.
const Theme& Suburb() {
    static const Theme t{"suburb", p::kWarn, p::kWhite, p::kSteel, p::kHazard};
    return t;
}
const Theme& Forest() {
    static const Theme t{"forest", p::kBark, p::kAutumn, Color::Hex(0x4a2c18), p::kGrass};
    return t;
}
const Theme& Army() {
    static const Theme t{"army", Color::Hex(0xf08a24), p::kHazard, p::kSteel, p::kGlow};
    return t;
}

namespace {

// The index subscripts the node list directly, so it has to be one that m.Node returned.
eng::NodeExtras ExtrasOf(ModelBuilder& m, int node) {
    eng::NodeExtras e;
    eng::ParseNodeExtras(m.Model().nodes[static_cast<size_t>(node)].extras, e);
    return e;
}

void Store(ModelBuilder& m, int node, const eng::NodeExtras& e) {
    m.Extras(node, eng::FormatNodeExtras(e));
}

// Replaces the collider, tag and layer but keeps the node's behaviours and active flag. Corners
// become centre and size: y from 0 to 2 gives centre 1 and size 2.
void SetBox(ModelBuilder& m, int node, Box3 box, const std::string& tag, int layer, bool trigger) {
    eng::NodeExtras e = ExtrasOf(m, node);
    eng::ColliderDesc c;
    c.shape = eng::ColliderShape::Box;
    c.center = (box.min + box.max) * 0.5f;
    c.size = box.max - box.min;
    c.trigger = trigger;
    e.collider = c;
    e.tag = tag;
    e.layer = layer;
    Store(m, node, e);
}

} // namespace

int Solid(ModelBuilder& m, const std::string& name, const Mesh& mesh, const std::string& tag, int layer,
          int parent) {
    const int node = m.Node(name, parent);
    m.Attach(node, mesh);
    // The bounds are computed on a copy because the caller's mesh is const.
    Mesh copy = mesh;
    copy.data.ComputeBounds();
    SetBox(m, node, {copy.data.bounds.min, copy.data.bounds.max}, tag, layer, false);
    return node;
}

int Decor(ModelBuilder& m, const std::string& name, const Mesh& mesh, int parent) {
    const int node = m.Node(name, parent);
    m.Attach(node, mesh);
    return node;
}

int Volume(ModelBuilder& m, const std::string& name, Box3 box, const std::string& tag, int layer,
           bool trigger, int parent) {
    const int node = m.Node(name, parent);
    SetBox(m, node, box, tag, layer, trigger);
    return node;
}

// Fills the space under a bar with a solid box, so a runner who stays upright hits it. The top
// reaches 0.02 above the underside, so an underside of 1.2 gives a top of 1.22 and leaves no slit
// below the bar. Being a non-trigger tagged "Obstacle", it is also picked up by MarkHits.
int SlideGap(ModelBuilder& m, float x0, float x1, float z0, float z1, float underside, int layer) {
    return Volume(m, "slideGap", {{x0, kSlideVolumeFloor, z0}, {x1, underside + 0.02f, z1}}, "Obstacle",
                  layer, false);
}

int SlopeSolid(ModelBuilder& m, const std::string& name, const Mesh& mesh, const std::string& tag) {
    const int node = m.Node(name);
    m.Attach(node, mesh);
    // The node is new, so its extras start blank instead of being parsed first.
    eng::NodeExtras e;
    eng::ColliderDesc c;
    // The collider follows the mesh itself, since a box around a slope would put a wall at its low
    // end.
    c.shape = eng::ColliderShape::Mesh;
    c.convex = true;
    e.collider = c;
    e.tag = tag;
    e.layer = kSolidLayer;
    Store(m, node, e);
    return node;
}

void AddBehaviour(ModelBuilder& m, int node, const std::string& json) {
    eng::NodeExtras e = ExtrasOf(m, node);
    eng::BehaviourDesc b;
    b.json = json;
    // Always appends, so adding the same behaviour twice leaves two entries.
    e.behaviours.push_back(std::move(b));
    Store(m, node, e);
}

void MarkHits(eng::Model& model, const HitStyle& style) {
    for (eng::ModelNode& node : model.nodes) {
        eng::NodeExtras e;
        eng::ParseNodeExtras(node.extras, e);
        // Only solid parts tagged "Obstacle" can kill by impact; other nodes keep their extras
        // text untouched.
        if (!e.collider || e.collider->trigger || e.tag != "Obstacle")
            continue;
        auto it = std::find_if(e.behaviours.begin(), e.behaviours.end(),
                               [](const eng::BehaviourDesc& b) { return b.name == "ObstacleOverride"; });
        if (it == e.behaviours.end()) {
            // insert may move the vector's storage, so the iterator is taken again from its
            // result.
            it = e.behaviours.insert(e.behaviours.end(), eng::BehaviourDesc{"ObstacleOverride", ""});
            it->json = R"({"name":"ObstacleOverride"})";
        }
        // Parsing without exceptions yields a discarded value for bad text, which the object check
        // below then replaces with a bare entry.
        nlohmann::json entry = nlohmann::json::parse(it->json, nullptr, false);
        if (!entry.is_object())
            entry = nlohmann::json{{"name", "ObstacleOverride"}};
        // emplace leaves an existing key alone, so an animation or sound the part has set for
        // itself wins over the recipe's style.
        entry.emplace("animationToPlay", style.animation);
        if (style.sound != nullptr)
            entry.emplace("hitSoundToPlay", style.sound);
        it->json = entry.dump();
        node.extras = eng::FormatNodeExtras(e);
    }
}

void SetInactive(ModelBuilder& m, int node) {
    eng::NodeExtras e = ExtrasOf(m, node);
    e.active = false;
    Store(m, node, e);
}

eng::Model Finish(ModelBuilder& m) {
    eng::Model model = m.Take();
    for (eng::ModelMesh& mm : model.meshes) {
        Mesh mesh;
        mesh.data = std::move(mm.data);
        kit::OcclusionSettings s;
        mesh.data.ComputeBounds();
        // The longest side decides the cell size: 12 units gives 12 / 60 = 0.2, while anything up
        // to 4.8 units stays at the 0.08 minimum.
        const Vec3 extent = mesh.data.bounds.max - mesh.data.bounds.min;
        // Coarser cells on big pieces keep the build quick.
        s.voxelSize = std::max(0.08f, std::max({extent.x, extent.y, extent.z}) / 60.0f);
        s.reach = 0.5f;
        kit::BakeOcclusion(mesh, s);
        mm.data = std::move(mesh.data);
    }
    return model;
}

// ---- shapes ----

Mesh Block(Vec3 size, Color c, float radius, Vec3 at) {
    // A bevel as deep as half the box would fold its faces flat.
    radius = std::min(radius, 0.4f * std::min({size.x, size.y, size.z}));
    // Raised by half its height, so the given point is the middle of the underside: a block 1 high
    // at y 0 is centred at 0.5.
    return Mesh{}.Add(kit::RoundedBox(size, radius, c, radius > 0.0f ? 1 : 0),
                      at + Vec3{0, size.y * 0.5f, 0});
}

Mesh StripedBar(Vec3 size, Color a, Color b, int count, Vec3 centre, float radius) {
    Mesh out;
    const float w = size.x / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Centre of band i: a bar 3 long with 3 bands around x 0 puts them at -1, 0 and 1. An odd
        // count ends in colour a on both sides.
        const float x = centre.x - size.x * 0.5f + w * (static_cast<float>(i) + 0.5f);
        // Long barriers keep their bands sharp to stay within budget.
        out.Add(kit::RoundedBox({w, size.y, size.z}, count > 7 ? 0.0f : radius, i % 2 == 0 ? a : b, 1),
                Vec3{x, centre.y, centre.z});
    }
    return out;
}

Mesh HazardFace(float width, float height, Vec3 faceCentre, Color stripe, int count) {
    Mesh out;
    const float step = width / static_cast<float>(count);
    // The stripe takes 45% of each step and the rest shows the face behind. A width of 2 with 4
    // stripes gives steps of 0.5 and bands of 0.225.
    const float band = step * 0.45f;
    for (int i = 0; i < count; ++i) {
        const float x = faceCentre.x - width * 0.5f + step * (static_cast<float>(i) + 0.5f);
        // A parallelogram band leaning 45 degrees, clipped to the face height.
        const float h = height * 0.5f, lean = std::min(height, step) * 0.35f;
        const Vec2 outline[] = {{x - band * 0.5f - lean, -h},
                                {x + band * 0.5f - lean, -h},
                                {x + band * 0.5f + lean, h},
                                {x - band * 0.5f + lean, h}};
        // The outline already holds x, so only y and z are shifted. The 0.011 is half the stripe's
        // 0.02 depth plus 0.001, which keeps it from flickering against the face.
        out.Add(kit::Extrude(outline, 0.02f, stripe), Vec3{0, faceCentre.y, faceCentre.z - 0.011f});
    }
    return out;
}

Mesh Wheel(float radius, float width, Vec3 at) {
    Mesh w = kit::Cylinder(radius, width, Color::Hex(0x2a2d3a), 10);
    // The hub is 0.02 wider than the tyre, so it stands out 0.01 on each side; both are then
    // turned together to lay the axle along x.
    w.Add(kit::Cylinder(radius * 0.5f, width + 0.02f, p::kMetal, 8));
    return Mesh{}.Add(w, at, eng::EulerDegrees(0, 0, 90));
}

Mesh Chevron(float size, float thickness, float depth, Color c) {
    const float s = size * 0.5f, t = thickness;
    // Runs over the top edge from left to right and back along the lower one, with the tip towards
    // +y. Size 1 and thickness 0.2 put the tip at y 0.4 and the inner notch at 0.12.
    const Vec2 outline[] = {{-s, -s * 0.2f},          {0, s * 0.8f},
                            {s, -s * 0.2f},           {s - t, -s * 0.2f - t * 0.7f},
                            {0, s * 0.8f - t * 1.4f}, {-s + t, -s * 0.2f - t * 0.7f}};
    return kit::Extrude(outline, depth, c);
}

Mesh Lamp(float radius, Color c, Vec3 at) {
    return Mesh{}.Add(kit::Sphere(radius, c, 4, 8), at);
}

Mesh RailX(float x0, float x1, float y, float z, float radius, Color c) {
    const Vec3 path[] = {{x0, y, z}, {x1, y, z}};
    return kit::Tube(path, radius, c, 8);
}

// Height comes before x in the arguments, so the fixed pair is not in x, y order.
Mesh RailZ(float z0, float z1, float y, float x, float radius, Color c) {
    const Vec3 path[] = {{x, y, z0}, {x, y, z1}};
    return kit::Tube(path, radius, c, 8);
}

} // namespace obstacles
