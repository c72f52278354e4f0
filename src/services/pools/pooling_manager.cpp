/*
 * Lends copies of templates and takes them back, with one pool per template. The static calls find
 * the instance that Awake publishes and pass the work to it. Create looks for a free copy, makes
 * one if there is none, then marks it lent, activates it and places it. Recycling a pooled copy
 * clears that mark and deactivates it, so the next Create can lend it again. The table
 * managedObjectPools_ and the key list order_ describe the same pools and must change together.
 */
#include "services/pools/pooling_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace fq {

eng::Ref<PoolingManager> PoolingManager::manager_;

namespace {

// For calls that should warn when there is no manager. GetIsOneInPool and GetObject ask Manager
// directly and so stay silent.
PoolingManager* RequireManager() {
    PoolingManager* manager = PoolingManager::Manager();
    if (!manager)
        eng::Log::Warning("PoolingManager:: no manager in the scene");
    return manager;
}

bool Gone(const eng::Object* object) {
    return !object || object->PendingDestroy();
}

} // namespace

void PoolingManager::Awake() {
    manager_ = this;
}

PoolingManager::Wrapper PoolingManager::Create(const eng::Object& prefab, eng::Vec3 position,
                                               eng::Quat rotation) {
    PoolingManager* manager = RequireManager();
    return manager ? manager->GetPrefabObject(prefab, position, rotation) : nullptr;
}

PoolingManager::Wrapper PoolingManager::CreateRandom(std::span<const eng::Object* const> prefabs,
                                                     eng::Random& random) {
    if (prefabs.empty())
        return nullptr;
    const eng::Object* prefab =
        prefabs[static_cast<size_t>(random.Range(0, static_cast<int>(prefabs.size())))];
    // A null entry that gets picked yields nullptr; no second pick is made.
    return prefab ? Create(*prefab) : nullptr;
}

// A pure query: a template without a pool gives false and no pool is made, unlike GetPrefabAmount,
// which goes through PoolOf.
bool PoolingManager::GetIsOneInPool(const eng::Object& prefab) {
    PoolingManager* manager = Manager();
    const ManagedObjectPool* pool = manager ? manager->FindPool(prefab) : nullptr;
    if (!pool)
        return false;
    for (const Wrapper& w : pool->Objects)
        if (!w->ActiveInScene() && w->GameObject())
            return true;
    return false;
}

int PoolingManager::GetPrefabAmount(const eng::Object& prefab) {
    PoolingManager* manager = RequireManager();
    return manager ? manager->GetPrefabObjAmount(prefab) : 0;
}

void PoolingManager::Recycle(const Wrapper& wrapper) {
    if (!wrapper)
        return;
    if (PoolingManager* manager = RequireManager())
        manager->DestroyManagedGameObject(*wrapper);
}

void PoolingManager::Recycle(eng::Object* object) {
    if (Gone(object))
        return;
    if (PoolingManager* manager = RequireManager())
        manager->DestroyObject(*object);
}

// Matches on the template key alone and does not mark the wrapper as lent. The copy inside may
// already be gone, in which case GameObject of the result is nullptr.
PoolingManager::Wrapper PoolingManager::GetObject(const eng::Object& prefab) {
    PoolingManager* manager = Manager();
    if (!manager)
        return nullptr;
    const eng::Ref<eng::Object> key(const_cast<eng::Object&>(prefab));
    for (const auto& poolKey : manager->order_)
        for (const Wrapper& w : manager->managedObjectPools_.at(poolKey)->Objects)
            if (w->PrefabKey() == key)
                return w;
    return nullptr;
}

void PoolingManager::NukePools() {
    if (PoolingManager* manager = RequireManager())
        manager->NukeAll();
}

PoolingManager::ManagedObjectPool& PoolingManager::PoolOf(const eng::Object& prefab) {
    const eng::Ref<eng::Object> key(const_cast<eng::Object&>(prefab));
    // The lookup inserts an empty slot for an unknown template. Filling it and appending the key
    // happen together, so order_ holds each key once and at() on its keys cannot fail.
    auto& slot = managedObjectPools_[key];
    if (!slot) {
        slot = std::make_unique<ManagedObjectPool>();
        order_.push_back(key);
    }
    return *slot;
}

const PoolingManager::ManagedObjectPool* PoolingManager::FindPool(const eng::Object& prefab) const {
    auto it = managedObjectPools_.find(eng::Ref<eng::Object>(const_cast<eng::Object&>(prefab)));
    return it != managedObjectPools_.end() ? it->second.get() : nullptr;
}

PoolingManager::Wrapper PoolingManager::GetPrefabObject(const eng::Object& prefab, eng::Vec3 position,
                                                        eng::Quat rotation) {
    PoolOf(prefab);
    Wrapper wrapper = FindPrefabInPool(prefab);
    if (!wrapper)
        wrapper = CreateNewPrefabInPool(prefab);
    // Not null here: FindPrefabInPool returns only wrappers with a living copy, and a new wrapper
    // has just received one.
    eng::Object* copy = wrapper->GameObject();
    // From here on the copy counts as lent, and FindPrefabInPool passes over it until
    // DestroyManagedGameObject clears the flag.
    wrapper->SetActiveInScene(true);
    copy->SetActive(true);
    copy->SetPositionAndRotation(position, rotation);
    return wrapper;
}

PoolingManager::Wrapper PoolingManager::FindPrefabInPool(const eng::Object& prefab) {
    auto it = managedObjectPools_.find(eng::Ref<eng::Object>(const_cast<eng::Object&>(prefab)));
    if (it == managedObjectPools_.end())
        return nullptr;
    std::vector<Wrapper>& objects = it->second->Objects;
    // The index stays put after an erase because the next wrapper slides into its place. With a
    // dead, a lent and a free wrapper, the dead one is erased, the lent one is then seen at index
    // 0, and the free one is returned from index 1.
    for (size_t i = 0; i < objects.size();) {
        if (!objects[i]->GameObject()) {
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i)); // destroyed elsewhere
            continue;
        }
        if (!objects[i]->ActiveInScene())
            return objects[i];
        ++i;
    }
    return nullptr;
}

// The new wrapper joins the pool with its lent flag still false. GetPrefabObject sets the flag
// straight afterwards; a direct caller has to do so itself, or the same copy can be handed out
// again.
PoolingManager::Wrapper PoolingManager::CreateNewPrefabInPool(const eng::Object& prefab) {
    eng::Object& copy = GetScene().Instantiate(prefab);
    copy.SetParent(&GetObject(), true);
    auto wrapper = std::make_shared<WFManagedGameObject>(copy);
    wrapper->SetPrefabObjectReference(eng::Ref<eng::Object>(const_cast<eng::Object&>(prefab)));
    PoolOf(prefab).Objects.push_back(wrapper);
    return wrapper;
}

int PoolingManager::GetPrefabObjAmount(const eng::Object& prefab) {
    for (const Wrapper& w : PoolOf(prefab).Objects)
        if (!w->ActiveInScene() && w->GameObject())
            return 1;
    return 0;
}

// The wrapper stays in its pool and is the same object the borrower holds, so a borrower that
// keeps it after giving it back may see it lent to someone else. The flag is cleared even when the
// copy is gone.
void PoolingManager::DestroyManagedGameObject(WFManagedGameObject& wrapper) {
    wrapper.SetActiveInScene(false);
    if (eng::Object* copy = wrapper.GameObject())
        copy->SetActive(false);
}

// Walks the pools comparing addresses, so the cost grows with the number of copies. The lent flag
// is not checked: a free copy is found too, and giving it back twice merely leaves it free.
PoolingManager::Wrapper PoolingManager::FindLent(const eng::Object& object) const {
    for (const auto& key : order_)
        for (const Wrapper& w : managedObjectPools_.at(key)->Objects)
            if (w->GameObject() == &object)
                return w;
    return nullptr;
}

void PoolingManager::DestroyObject(eng::Object& object) {
    if (Wrapper lent = FindLent(object)) {
        DestroyManagedGameObject(*lent);
        return;
    }
    object.GetScene().Destroy(object);
}

// Lent copies are destroyed as well. Wrappers that borrowers still hold remain usable objects, but
// their GameObject is nullptr once the copy is destroyed.
void PoolingManager::NukeAll() {
    for (const auto& key : order_) {
        ManagedObjectPool& pool = *managedObjectPools_.at(key);
        for (const Wrapper& w : pool.Objects)
            if (eng::Object* copy = w->GameObject())
                copy->GetScene().Destroy(*copy);
        pool.Objects.clear();
    }
    managedObjectPools_.clear();
    order_.clear();
}

// Does not ask whether a pool owns the object, unlike DestroyObject. The wrapper of a pooled copy
// destroyed this way stays until FindPrefabInPool drops it.
void PoolingManager::NukeObject(eng::Object& object) {
    object.GetScene().Destroy(object);
}

} // namespace fq
