#pragma once
// One collision mesh per shared render mesh, so every copy of a tile tests against the same
// triangles. Keyed like the render side's MeshCache: an entry is only reused while its source
// data is still the same object.

#include "engine/physics/collision_mesh.h"
#include "engine/render/renderer.h"

#include <map>
#include <memory>

namespace eng {

class CollisionMeshCache {
public:
    std::shared_ptr<const CollisionMesh> Get(const std::shared_ptr<const MeshData>& data);

private:
    struct Entry {
        std::weak_ptr<const MeshData> data;
        std::weak_ptr<const CollisionMesh> mesh;
    };
    std::map<const MeshData*, Entry> entries_;
};

} // namespace eng
