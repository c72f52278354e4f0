/*
 * Builds a model whose nodes refer to their meshes by index, a negative index meaning no mesh.
 * Geometry has to be attached to a node before its glow or opacity is set, since those calls write
 * to the mesh and do nothing while the node has none. Further geometry for the same node is merged
 * into its existing mesh.
 */
#include "model_builder.h"

#include <algorithm>

namespace kit {

void AddBlendShape(eng::ModelMesh& mesh, std::string name, const std::function<Vec3(Vec3)>& offset) {
    eng::BlendShape shape;
    shape.name = std::move(name);
    shape.positionDeltas.reserve(mesh.data.vertices.size());
    for (const eng::Vertex& v : mesh.data.vertices)
        shape.positionDeltas.push_back(offset(v.position));
    mesh.blendShapes.push_back(std::move(shape));
}

int ModelBuilder::Node(std::string name, int parent, Vec3 position, Quat rotation) {
    const int index = model_.AddNode(std::move(name), parent);
    model_.nodes[static_cast<size_t>(index)].position = position;
    model_.nodes[static_cast<size_t>(index)].rotation = rotation;
    return index;
}

void ModelBuilder::Attach(int node, const Mesh& mesh) {
    if (mesh.Empty() || node < 0)
        return;
    eng::ModelNode& n = model_.nodes[static_cast<size_t>(node)];
    // The index is read from the list size before the push, so it is the slot the new mesh takes.
    if (n.mesh < 0) {
        n.mesh = static_cast<int>(model_.meshes.size());
        model_.meshes.push_back({n.name, mesh.data, Vec3{0.0f}, {}});
        return;
    }
    // Only the geometry is replaced, so emission and opacity set earlier survive a later attach.
    Mesh merged;
    merged.data = model_.meshes[static_cast<size_t>(n.mesh)].data;
    merged.Add(mesh);
    model_.meshes[static_cast<size_t>(n.mesh)].data = std::move(merged.data);
}

int ModelBuilder::Glow(int parent, std::string name, const Mesh& mesh, Color light) {
    const int node = Node(std::move(name), parent);
    Attach(node, mesh);
    // With an empty mesh the node is still created and returned, but there is nothing here to
    // light.
    Emit(node, light);
    return node;
}

void ModelBuilder::Emit(int node, Color light) {
    if (node < 0)
        return;
    if (const int index = model_.nodes[static_cast<size_t>(node)].mesh; index >= 0)
        model_.meshes[static_cast<size_t>(index)].emission = Vec3{light.r, light.g, light.b};
}

void ModelBuilder::SeeThrough(int node, float opacity) {
    if (node < 0)
        return;
    if (const int index = model_.nodes[static_cast<size_t>(node)].mesh; index >= 0)
        model_.meshes[static_cast<size_t>(index)].opacity = std::clamp(opacity, 0.0f, 1.0f);
}

void ModelBuilder::Extras(int node, std::string json) {
    if (node >= 0)
        model_.nodes[static_cast<size_t>(node)].extras = std::move(json);
}

void ModelBuilder::Clip(eng::AnimationClip clip) {
    clip.ComputeLength();
    model_.clips.push_back(std::move(clip));
}

} // namespace kit
