#pragma once
// One upload per shared mesh: every copy of a model draws the same renderer mesh. An entry lives
// while any renderer holds its handle; a mesh whose data has been freed is never confused with a
// later one at the same address.

#include "engine/render/mesh_resource.h"

#include <map>
#include <memory>

namespace eng {

class MeshCache {
public:
    explicit MeshCache(Renderer& renderer) : renderer_(renderer) {}

    MeshHandle Get(const std::shared_ptr<const MeshData>& data);
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const MeshData> data;
        std::weak_ptr<MeshResource> mesh;
    };
    Renderer& renderer_;
    std::map<const MeshData*, Entry> entries_;
    size_t getsSinceSweep_ = 0;
};

} // namespace eng
