#pragma once
// A model as read from (or written to) a glTF 2.0 file: its node hierarchy, meshes and clips,
// in the engine's coordinates. Plain data: nothing here touches the renderer or a scene.
//
// Files are in glTF's right-handed space (+y up, +z the model's front, -x its right); the
// engine is left-handed with +x right. The reader mirrors x on the way in (positions and
// normals negate x, rotations negate y and z, triangles reverse their winding) and the writer
// mirrors it back, so models from any glTF tool show up unmirrored and round trips are exact.

#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/render/blend_shape.h"
#include "engine/render/renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ModelNode {
    std::string name;          // a node without a name in the file gets "Node<index>"
    int parent = -1;           // index into Model::nodes, -1 for a root
    std::vector<int> children; // indices into Model::nodes, in file order
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    int mesh = -1;      // index into Model::meshes, -1 for none
    std::string extras; // the node's "extras" JSON text as it stands in the file, "" for none
                        // (schema in node_extras.h)
};

struct ModelMesh {
    std::string name;
    MeshData data; // every triangle primitive of the glTF mesh, merged
    // Light the mesh gives off by itself, added after lighting: its material's emissive factor
    // in the file (the primitives of one mesh share it).
    Vec3 emission{0.0f};
    // Shapes the mesh can blend towards (glTF morph targets with their positions; the names are
    // the mesh's extras "targetNames"). Their deltas run over data.vertices.
    std::vector<BlendShape> blendShapes;
    // How much of what lies behind the mesh it hides: 1 solid, less see-through (its material's
    // base-colour alpha, blended).
    float opacity = 1.0f;
};

struct Model {
    std::vector<ModelNode> nodes;
    std::vector<int> roots; // the scene's top nodes, in order
    std::vector<ModelMesh> meshes;
    std::vector<AnimationClip> clips;

    // First node with this name, or -1.
    int FindNode(std::string_view name) const;
    // Adds a node under `parent` (-1: a root) and returns its index.
    int AddNode(std::string name, int parent = -1);
};

} // namespace eng
