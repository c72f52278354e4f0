#pragma once
// Pools of copies of assets named by an asset reference and loaded asynchronously. A request
// returns a handle at once; the copy behind it is made when the asset has loaded, and work that
// needs the copy waits on the handle until then. Holders give handles back and never destroy a
// copy themselves; surplus copies are destroyed by the manager, at most one per frame.
//
// The soft cap trims only free handles (stage InActive): a handle that is lent out keeps its copy.
// A handle waiting for its copy is never free, so the cap cannot take one; should a handle that
// has left its pool still be waiting, its copy is not made when the asset arrives.
//
// A pool nobody has asked for in `idleSeconds` of game time gives up its free copies the same
// way, and once none is lent out it releases its asset and leaves (a later request starts a new
// pool), so that over a long run what is kept follows what the track uses now rather than every
// kind it has ever met.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "services/pools/asset_reference.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class AssetStore;
class ModelAsset;
class Object;
} // namespace eng

namespace fq {

class WFPoolingManager final : public eng::Behaviour {
public:
    class Pool;

    // The handle that holders keep for one loan.
    class PooledObject {
    public:
        enum class ActivationStage { InActive = 0, ActivationInProgress = 1, Active = 2 };

        const AssetReference& Reference() const { return reference_; }
        // The copy; nullptr until the asset has arrived, and again once the copy is destroyed.
        eng::Object* Object() const;
        bool GetIsInstantiated() const { return isInstantiated_; }
        ActivationStage ActiveInScene() const { return stage_; }
        bool SetActiveOnInstantiation() const { return setActiveOnInstantiation_; }
        // False once the handle has left its pool (soft cap or clean-up).
        bool InPool() const { return inPool_; }

        void SetActive();
        // Gives the handle back: the copy is deactivated and kept for the next loan.
        void SetInactive();
        // Stores the position; applies it at once when the copy exists (rotation untouched).
        void UpdatePosition(eng::Vec3 position, bool worldSpace);
        // Runs the action now if the copy exists, else once it has been set up. An action that
        // keeps the handle should hold it weakly: the handle owns its queue.
        void DelayedCall(std::function<void()> action);

    private:
        friend class WFPoolingManager;
        friend class Pool;

        void SetUp();
        void Completed(eng::Object* copy);

        AssetReference reference_;
        eng::Ref<eng::Object> object_;
        eng::Ref<eng::Object> instantiateParent_;
        eng::Vec3 instantiatePosition_{0.0f};
        eng::Quat instantiateRotation_{1.0f, 0.0f, 0.0f, 0.0f};
        bool isInstantiated_ = false;
        bool instantiateInWorldSpace_ = true;
        bool setActiveOnInstantiation_ = false;
        bool inPool_ = true;
        ActivationStage stage_ = ActivationStage::InActive;
        std::vector<std::function<void()>> postInstantiationQueue_;
    };
    using Handle = std::shared_ptr<PooledObject>;

    // One pool per reference object.
    class Pool {
    public:
        const std::string& Name() const { return name_; }
        const AssetReference& Reference() const { return reference_; }
        const std::vector<Handle>& ObjectList() const { return objectList_; }
        bool HasLoadedAsset() const { return hasLoadedAsset_; }
        // The loaded asset, or nullptr (still loading, failed, or freed).
        eng::ModelAsset* LoadedAsset() const;

    private:
        friend class WFPoolingManager;
        using AssetCallback = std::function<void(eng::ModelAsset*)>;

        void GetAsset(AssetCallback callback);
        void AssetLoaded(eng::ModelAsset* asset);
        void SendOffReturnActionQueue();

        std::string name_;
        AssetReference reference_;
        std::vector<Handle> objectList_;
        eng::Ref<eng::ModelAsset> loadedAssetObject_;
        bool hasLoadedAsset_ = false;
        std::vector<AssetCallback> callBackQueue_;
        float lastAsked_ = 0.0f; // game time of the latest request
    };

    // `assets` must outlive the manager.
    explicit WFPoolingManager(eng::AssetStore& assets);
    ~WFPoolingManager() override;

    // The single instance, published when its object is created; nullptr when there is none.
    static WFPoolingManager* Manager() { return manager_.Get(); }
    // The current value, then one is added.
    static int64_t PoolID() { return poolId_++; }

    void Awake() override;
    // Destroys the copy of the oldest handle waiting in the incineration list; now and then
    // trims the pools that have gone idle.
    void Update() override;

    Handle CreateObject(const AssetReference& reference);
    Handle CreateObject(const AssetReference& reference, eng::Vec3 position, eng::Quat rotation,
                        bool worldSpace);
    // Gives the handle back; an absent handle is ignored.
    void RecycleObject(const Handle& handle);
    // Trims every pool's free handles beyond the soft cap; their copies go one per frame.
    void IncineratePastSoftCap();
    // Empties every pool and releases every asset; stops at a pool still loading.
    void CleanUpAssetReferences();
    void CleanUpSpecificAssetReferences(std::span<const AssetReference> references);
    int CountOfPrefabType(const AssetReference& reference, bool onlyActive = false) const;

    int poolCountSoftCap = 10;
    // Game seconds without a request after which a pool's free copies go; 0 or less: never.
    float idleSeconds = 300.0f;

    size_t PoolCount() const { return order_.size(); }
    // The pools in the order they were first asked for; nullptr past the end.
    const Pool* PoolAt(size_t i) const { return i < order_.size() ? order_[i].get() : nullptr; }
    const Pool* FindPool(const AssetReference& reference) const;
    size_t IncinerationCount() const { return incinerationList_.size(); }

private:
    bool TryGetPrefabFromPool(Pool& pool, Handle& out) const;
    Handle CreatePrefabInPool(Pool& pool);
    std::shared_ptr<Pool> MakePool(const AssetReference& reference);
    void MakeCopy(const std::weak_ptr<Pool>& pool, const std::weak_ptr<PooledObject>& handle,
                  eng::ModelAsset* asset);
    void ReleaseAsset(Pool& pool);
    void RemovePool(const Pool& pool);
    static void DestroyCopy(PooledObject& handle);
    // Sends the free handles of `pool` beyond its first `keep` to the incineration list.
    void Incinerate(Pool& pool, size_t keep);
    void IncinerateIdle();

    static eng::Ref<WFPoolingManager> manager_;
    static int64_t poolId_;

    eng::AssetStore& assets_;
    std::unordered_map<const eng::AssetRef*, std::shared_ptr<Pool>> allPools_;
    std::vector<std::shared_ptr<Pool>> order_; // the table's order: first request first
    std::deque<Handle> incinerationList_;
    Handle objectToIncinerate_;
    float nextIdleCheck_ = 0.0f;
};

} // namespace fq
