/*
 * Registers the component as copyable during static initialisation, copies its settings but not
 * its caches, and fills those caches in Awake.
 */
#include "services/pools/pooled_object.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace fq {

namespace {
[[maybe_unused]] const bool kCopyable = (eng::Scene::RegisterCopyable<PooledObject>(), true);
} // namespace

PooledObject::PooledObject(const PooledObject& other)
    : eng::Behaviour(other), templateObject(other.templateObject), Active(other.Active),
      DisableRenderers(other.DisableRenderers) {}

void PooledObject::Awake() {
    // A handle that is already set is kept, whereas Renderers is replaced on each Awake.
    if (!gameObjCached)
        gameObjCached = GetObject();
    if (!transformCached)
        transformCached = GetObject();
    std::vector<eng::MeshRenderer*> found;
    GetObject().GetComponentsInChildren(found, false);
    Renderers.assign(found.begin(), found.end());
}

} // namespace fq
