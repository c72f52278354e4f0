#pragma once
// Builds an eng::Model (a node tree with meshes, extras and clips) from kit meshes.

#include "engine/io/assets/model.h"
#include "mesh.h"

#include <functional>
#include <string>
#include <string_view>

namespace kit {

// Gives `mesh` a blend shape: each vertex moves by `offset` of its rest position at weight 100.
// Made on the finished mesh, since welding and dropping triangles renumber the vertices.
void AddBlendShape(eng::ModelMesh& mesh, std::string name, const std::function<Vec3(Vec3)>& offset);

class ModelBuilder {
public:
    // Adds a node under `parent` (-1: a root) at a local position and rotation.
    int Node(std::string name, int parent = -1, Vec3 position = Vec3{0.0f}, Quat rotation = Quat{1, 0, 0, 0});
    // Gives a node a mesh; an empty mesh gives none. Meshes are merged per node.
    void Attach(int node, const Mesh& mesh);
    // Adds a child of `parent` named `name` whose mesh glows with `light` (added after lighting,
    // so it shows in shade too); returns the child.
    int Glow(int parent, std::string name, const Mesh& mesh, Color light);
    // Makes the mesh a node already has glow with `light`.
    void Emit(int node, Color light);
    // Makes the mesh a node already has see-through: `opacity` 1 solid .. 0 unseen.
    void SeeThrough(int node, float opacity);
    void Extras(int node, std::string json);
    void Clip(eng::AnimationClip clip);

    int Find(std::string_view name) const { return model_.FindNode(name); }
    eng::Model& Model() { return model_; }
    eng::Model Take() { return std::move(model_); }

private:
    eng::Model model_;
};

} // namespace kit
