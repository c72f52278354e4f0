#include "engine/render/mesh_cache.h"

namespace eng {

MeshHandle MeshCache::Get(const std::shared_ptr<const MeshData>& data) {
    if (!data)
        return nullptr;
    // Now and then drop entries whose mesh or data has gone.
    if (++getsSinceSweep_ >= 256) {
        getsSinceSweep_ = 0;
        std::erase_if(entries_,
                      [](const auto& e) { return e.second.mesh.expired() || e.second.data.expired(); });
    }
    Entry& entry = entries_[data.get()];
    if (auto mesh = entry.mesh.lock(); mesh && entry.data.lock() == data)
        return mesh;
    MeshHandle mesh = MakeMesh(renderer_, *data);
    entry = {data, mesh};
    return mesh;
}

} // namespace eng
