#pragma once
// A mesh of the older loaders: its object, its name and path, and the materials it wears.

#include "editor/legacy/wf_smart_material.h"
#include "engine/core/handle.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

namespace fq {

struct WFSmartMesh {
    eng::Ref<eng::Object> obj;
    std::string Name, MeshPath;
    std::vector<WFSmartMaterial> Materials;

    // The mesh path, or "Unset" without one.
    std::string ToString() const { return MeshPath.empty() ? "Unset" : MeshPath; }
};

} // namespace fq
