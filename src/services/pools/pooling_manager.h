#pragma once
// Pools of copies of object templates that scene objects reference directly (scenery, clouds,
// decoration), keyed by the template itself. Copies are made at once; each is held in a
// WFManagedGameObject that callers keep while they use it and give back with Recycle.
// A pool grows to the largest number of copies lent at once and shrinks only with NukeAll.
//
// A copy that was destroyed behind the pool's back (its borrower parented it under an object that
// went away) is dropped from its pool when the pool next looks for a free copy, never lent again.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "services/pools/wf_managed_game_object.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace eng {
class Object;
class Random;
} // namespace eng

namespace fq {

class PoolingManager final : public eng::Behaviour {
public:
    using Wrapper = std::shared_ptr<WFManagedGameObject>;

    struct ManagedObjectPool {
        std::vector<Wrapper> Objects; // in the order they were made
    };

    // The single instance, published when its object is created; nullptr when there is none.
    static PoolingManager* Manager() { return manager_.Get(); }

    void Awake() override;

    // --- static forms, on Manager (nullptr and a warning when there is no manager) ---
    static Wrapper Create(const eng::Object& prefab, eng::Vec3 position = eng::Vec3(0.0f),
                          eng::Quat rotation = eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // One template picked with `random` over the whole array; the array must not be empty.
    static Wrapper CreateRandom(std::span<const eng::Object* const> prefabs, eng::Random& random);
    static bool GetIsOneInPool(const eng::Object& prefab);
    static int GetPrefabAmount(const eng::Object& prefab);
    // Gives a copy back; an absent wrapper is ignored.
    static void Recycle(const Wrapper& wrapper);
    // Destroys an object that no pool lends out; an absent or destroyed object is ignored. A copy
    // that a pool lends out is given back instead, so that its pool never lends a dead copy.
    static void Recycle(eng::Object* object);
    // Over all pools, the first wrapper made from the template (lent or not), or nullptr.
    static Wrapper GetObject(const eng::Object& prefab);
    using eng::Behaviour::GetObject;
    static void NukePools();

    // --- on the instance ---
    Wrapper GetPrefabObject(const eng::Object& prefab, eng::Vec3 position, eng::Quat rotation);
    // First free copy of the template's pool, or nullptr; the pool must exist.
    Wrapper FindPrefabInPool(const eng::Object& prefab);
    Wrapper CreateNewPrefabInPool(const eng::Object& prefab);
    // Makes the pool if need be; 1 when it holds a free copy, else 0.
    int GetPrefabObjAmount(const eng::Object& prefab);
    void DestroyManagedGameObject(WFManagedGameObject& wrapper);
    void DestroyObject(eng::Object& object);
    void NukeAll();
    void NukeObject(eng::Object& object);

    const ManagedObjectPool* FindPool(const eng::Object& prefab) const;
    size_t PoolCount() const { return order_.size(); }

private:
    ManagedObjectPool& PoolOf(const eng::Object& prefab);
    Wrapper FindLent(const eng::Object& object) const;

    static eng::Ref<PoolingManager> manager_;

    std::unordered_map<eng::Ref<eng::Object>, std::unique_ptr<ManagedObjectPool>> managedObjectPools_;
    std::vector<eng::Ref<eng::Object>> order_; // the table's order: first request first
};

} // namespace fq
