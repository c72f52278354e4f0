/*
 * Lends copies of assets that load asynchronously. CreateObject returns a handle at once; if it
 * has no copy, a callback waits in the pool for the asset, then MakeCopy creates the copy and
 * Completed places it and runs the actions queued on the handle. Recycling makes a handle
 * InActive, the state in which TryGetPrefabFromPool may lend it again and Incinerate may remove
 * it. Removed handles wait in incinerationList_, from which Update destroys one copy per call. The
 * map allPools_ and the list order_ hold the same pools and must change together.
 */
#include "services/pools/wf_pooling_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace fq {

using Stage = WFPoolingManager::PooledObject::ActivationStage;

eng::Ref<WFPoolingManager> WFPoolingManager::manager_;
int64_t WFPoolingManager::poolId_ = 0;

// --- handle ---

eng::Object* WFPoolingManager::PooledObject::Object() const {
    eng::Object* copy = object_.Get();
    return copy && !copy->PendingDestroy() ? copy : nullptr;
}

// Without a copy only the wish is stored, and SetUp applies it when the copy arrives.
void WFPoolingManager::PooledObject::SetActive() {
    setActiveOnInstantiation_ = true;
    if (eng::Object* copy = Object()) {
        copy->SetActive(true);
        stage_ = Stage::Active;
    }
}

void WFPoolingManager::PooledObject::SetInactive() {
    setActiveOnInstantiation_ = false;
    if (eng::Object* copy = Object()) {
        stage_ = Stage::InActive;
        copy->SetActive(false);
        return;
    }
    // The queue belongs to this handle and only it runs the queue, so `this` outlives the action.
    postInstantiationQueue_.push_back([this] {
        stage_ = Stage::InActive;
        if (eng::Object* copy = Object())
            copy->SetActive(false);
    });
}

void WFPoolingManager::PooledObject::UpdatePosition(eng::Vec3 position, bool worldSpace) {
    // Stored even when a copy exists, because SetUp reads these values whenever it places the
    // handle's copy.
    instantiatePosition_ = position;
    instantiateInWorldSpace_ = worldSpace;
    if (eng::Object* copy = Object()) {
        if (worldSpace)
            copy->SetPosition(position);
        else
            copy->SetLocalPosition(position);
    }
}

void WFPoolingManager::PooledObject::DelayedCall(std::function<void()> action) {
    if (!action)
        return;
    if (Object())
        action();
    else
        postInstantiationQueue_.push_back(std::move(action));
}

void WFPoolingManager::PooledObject::SetUp() {
    eng::Object* copy = Object();
    if (!copy)
        return;
    // The parent comes first because a local position is relative to it. Activation comes last, so
    // a reused copy is already in its new place when it turns on.
    copy->SetParent(instantiateParent_.Get(), false);
    if (instantiateInWorldSpace_)
        copy->SetPositionAndRotation(instantiatePosition_, instantiateRotation_);
    else
        copy->SetLocalPositionAndRotation(instantiatePosition_, instantiateRotation_);
    copy->SetActive(setActiveOnInstantiation_);
    stage_ = setActiveOnInstantiation_ ? Stage::Active : Stage::InActive;
}

void WFPoolingManager::PooledObject::Completed(eng::Object* copy) {
    object_ = copy;
    isInstantiated_ = true;
    // Must precede the queue: queued actions expect a placed copy, and a queued SetInactive has to
    // have the last word over the stage set here.
    SetUp();
    // Actions may queue more; each one is moved out before it runs, as the queue may grow.
    for (size_t i = 0; i < postInstantiationQueue_.size(); ++i) {
        std::function<void()> action = std::move(postInstantiationQueue_[i]);
        action();
    }
    postInstantiationQueue_.clear();
}

// --- pool ---

eng::ModelAsset* WFPoolingManager::Pool::LoadedAsset() const {
    return loadedAssetObject_.Get();
}

void WFPoolingManager::Pool::GetAsset(AssetCallback callback) {
    if (hasLoadedAsset_)
        callback(LoadedAsset());
    else
        callBackQueue_.push_back(std::move(callback));
}

void WFPoolingManager::Pool::AssetLoaded(eng::ModelAsset* asset) {
    loadedAssetObject_ = asset;
    // Set for a null asset too, since it means that the load has ended, not that it succeeded. It
    // is set before the queue is sent off, so a callback that calls GetAsset again is answered at
    // once.
    hasLoadedAsset_ = true;
    SendOffReturnActionQueue();
}

void WFPoolingManager::Pool::SendOffReturnActionQueue() {
    for (size_t i = 0; i < callBackQueue_.size(); ++i) {
        AssetCallback callback = std::move(callBackQueue_[i]);
        callback(LoadedAsset());
    }
    callBackQueue_.clear();
}

// --- manager ---

WFPoolingManager::WFPoolingManager(eng::AssetStore& assets) : assets_(assets) {}

// Gives back the count of each loaded asset. A load still running is settled by the callback in
// MakePool, which then finds no pool and releases the asset itself.
WFPoolingManager::~WFPoolingManager() {
    for (const auto& pool : order_)
        ReleaseAsset(*pool);
}

void WFPoolingManager::Awake() {
    manager_ = this;
}

void WFPoolingManager::Update() {
    // Once a game second is often enough for a span of minutes.
    if (idleSeconds > 0.0f && Time().time >= nextIdleCheck_) {
        nextIdleCheck_ = Time().time + 1.0f;
        IncinerateIdle();
    }
    if (incinerationList_.empty())
        return;
    // One handle per call spreads the cost of destruction: 30 removed handles take 30 updates.
    objectToIncinerate_ = std::move(incinerationList_.front());
    incinerationList_.pop_front();
    DestroyCopy(*objectToIncinerate_);
    objectToIncinerate_.reset();
}

WFPoolingManager::Handle WFPoolingManager::CreateObject(const AssetReference& reference) {
    return CreateObject(reference, eng::Vec3(0.0f), eng::Quat(1.0f, 0.0f, 0.0f, 0.0f), true);
}

WFPoolingManager::Handle WFPoolingManager::CreateObject(const AssetReference& reference, eng::Vec3 position,
                                                        eng::Quat rotation, bool worldSpace) {
    if (!reference) {
        eng::Log::Error("WFPoolingManager:: CreateObject without an asset reference");
        return nullptr;
    }
    std::shared_ptr<Pool> pool;
    if (auto it = allPools_.find(reference.get()); it != allPools_.end())
        pool = it->second;
    else
        pool = MakePool(reference);
    // Only requests renew this time; giving a copy back does not. IncinerateIdle therefore
    // measures the time since the last CreateObject.
    pool->lastAsked_ = Time().time;

    Handle handle;
    if (!TryGetPrefabFromPool(*pool, handle))
        handle = CreatePrefabInPool(*pool);

    handle->instantiateParent_ = GetObject();
    handle->instantiatePosition_ = position;
    handle->instantiateRotation_ = rotation;
    handle->instantiateInWorldSpace_ = worldSpace;
    handle->setActiveOnInstantiation_ = true;
    // Takes the handle out of the InActive state at once, so another request made before the copy
    // arrives cannot pick the same one. SetUp later replaces this stage.
    handle->stage_ = Stage::ActivationInProgress;
    // A reused handle whose copy was destroyed elsewhere takes the other branch and gets a new
    // copy, just like a new handle.
    if (handle->Object()) {
        handle->SetUp();
    } else {
        eng::Ref<WFPoolingManager> self(*this);
        // Weak because the pool may store this callback in its own queue: a strong pointer there
        // would make the pool keep itself alive.
        std::weak_ptr<Pool> weakPool = pool;
        std::weak_ptr<PooledObject> weakHandle = handle;
        // If the asset is already loaded, this runs before CreateObject returns and the handle
        // comes back with its copy. Otherwise the caller gets an empty handle and can use
        // DelayedCall for work that needs the copy.
        pool->GetAsset([self, weakPool, weakHandle](eng::ModelAsset* asset) {
            if (WFPoolingManager* manager = self.Get())
                manager->MakeCopy(weakPool, weakHandle, asset);
        });
    }
    return handle;
}

std::shared_ptr<WFPoolingManager::Pool> WFPoolingManager::MakePool(const AssetReference& reference) {
    auto pool = std::make_shared<Pool>();
    pool->name_ = reference->Text();
    // Owning the reference also protects the map key: its address cannot be reused by another
    // reference while the pool exists.
    pool->reference_ = reference;
    allPools_[reference.get()] = pool;
    order_.push_back(pool);

    eng::AssetStore* store = &assets_;
    std::weak_ptr<Pool> weakPool = pool;
    assets_.LoadAsync(*reference, [store, weakPool](eng::ModelAsset* asset) {
        if (auto target = weakPool.lock())
            target->AssetLoaded(asset);
        else if (asset)
            store->Release(asset); // the pool went with its manager: give back the count
    });
    return pool;
}

// Picks the first InActive handle in list order. Handles that are Active or still waiting for a
// copy are passed over.
bool WFPoolingManager::TryGetPrefabFromPool(Pool& pool, Handle& out) const {
    for (const Handle& handle : pool.objectList_) {
        if (handle->stage_ == Stage::InActive) {
            out = handle;
            return true;
        }
    }
    return false;
}

WFPoolingManager::Handle WFPoolingManager::CreatePrefabInPool(Pool& pool) {
    auto handle = std::make_shared<PooledObject>();
    handle->reference_ = pool.reference_;
    pool.objectList_.push_back(handle);
    return handle;
}

void WFPoolingManager::MakeCopy(const std::weak_ptr<Pool>& pool, const std::weak_ptr<PooledObject>& handle,
                                eng::ModelAsset* asset) {
    const Handle target = handle.lock();
    const std::shared_ptr<Pool> owner = pool.lock();
    if (!target || !owner || !target->inPool_)
        return; // a handle that has left its pool gets no copy
    // A failed load still yields an object, an empty one named after the pool, so the handle
    // completes and its queued actions run.
    eng::Object* copy = asset ? &assets_.Instantiate(*asset, GetScene(), &GetObject())
                              : &GetScene().CreateObject(owner->name_, &GetObject());
    target->Completed(copy);
}

// The handle stays in its pool's list, and its copy is kept for the next request.
void WFPoolingManager::RecycleObject(const Handle& handle) {
    if (handle)
        handle->SetInactive();
}

void WFPoolingManager::IncineratePastSoftCap() {
    // A negative cap counts as zero, which makes every InActive handle a candidate.
    const size_t cap = static_cast<size_t>(std::max(poolCountSoftCap, 0));
    for (const auto& pool : order_)
        Incinerate(*pool, cap);
}

void WFPoolingManager::IncinerateIdle() {
    const float now = Time().time;
    // Pools are collected first and removed afterwards, because RemovePool erases from order_,
    // which the loop is walking.
    std::vector<std::shared_ptr<Pool>> emptied;
    for (const auto& pool : order_) {
        if (now - pool->lastAsked_ < idleSeconds)
            continue;
        Incinerate(*pool, 0);
        // With nothing lent out, the asset goes too; a later request loads it again.
        if (pool->objectList_.empty() && pool->hasLoadedAsset_)
            emptied.push_back(pool);
    }
    for (const auto& pool : emptied) {
        ReleaseAsset(*pool);
        RemovePool(*pool);
    }
}

void WFPoolingManager::Incinerate(Pool& pool, size_t keep) {
    std::vector<Handle>& list = pool.objectList_;
    // Walking from the back keeps the indexes still to be visited valid after an erase. With keep
    // 2 and five handles of which the second and fourth are lent, the fifth and third are removed;
    // the first stays although it is free, and three remain.
    for (size_t i = list.size(); i > keep; --i) {
        const Handle handle = list[i - 1];
        if (handle->stage_ != Stage::InActive)
            continue; // lent out (or waiting for its copy): its holder still uses it
        handle->SetInactive();
        // Tells MakeCopy to refuse this handle should a callback for it still be pending.
        handle->inPool_ = false;
        incinerationList_.push_back(handle);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
}

// Destroys copies that are still lent, too, and stops at the first pool whose asset has not
// loaded. With four pools of which the third is still loading, the first two are removed and the
// last two stay untouched.
void WFPoolingManager::CleanUpAssetReferences() {
    size_t emptied = 0;
    for (; emptied < order_.size(); ++emptied) {
        Pool& pool = *order_[emptied];
        if (!pool.hasLoadedAsset_) {
            eng::Log::Info("WFPoolingManager:: Aborting asset pool cleanup due to unloaded asset reference");
            break;
        }
        for (const Handle& handle : pool.objectList_) {
            handle->SetInactive();
            DestroyCopy(*handle);
            handle->inPool_ = false;
        }
        pool.objectList_.clear();
        ReleaseAsset(pool);
    }
    // The map entries go first because their keys are read from the pools in order_.
    for (size_t i = 0; i < emptied; ++i)
        allPools_.erase(order_[i]->reference_.get());
    order_.erase(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(emptied));
}

void WFPoolingManager::CleanUpSpecificAssetReferences(std::span<const AssetReference> references) {
    for (const AssetReference& reference : references) {
        if (!reference)
            continue;
        auto it = allPools_.find(reference.get());
        if (it == allPools_.end())
            continue;
        // This extra owner keeps the pool alive while RemovePool drops the pointers in both
        // containers.
        const std::shared_ptr<Pool> pool = it->second;
        if (!pool->hasLoadedAsset_) {
            eng::Log::Info("WFPoolingManager:: Aborting {} asset cleanup due to unloaded asset reference",
                           SubObjectName(*reference));
            // Only this reference is skipped; the remaining ones are still handled, unlike in
            // CleanUpAssetReferences, which stops.
            continue;
        }
        for (const Handle& handle : pool->objectList_) {
            DestroyCopy(*handle);
            handle->inPool_ = false;
        }
        pool->objectList_.clear();
        ReleaseAsset(*pool);
        RemovePool(*pool);
    }
}

// Without onlyActive the count includes recycled handles and those waiting for a copy; with it,
// both are left out.
int WFPoolingManager::CountOfPrefabType(const AssetReference& reference, bool onlyActive) const {
    const Pool* pool = FindPool(reference);
    if (!pool)
        return 0;
    if (!onlyActive)
        return static_cast<int>(pool->objectList_.size());
    int count = 0;
    for (const Handle& handle : pool->objectList_)
        if (handle->stage_ == Stage::Active)
            ++count;
    return count;
}

const WFPoolingManager::Pool* WFPoolingManager::FindPool(const AssetReference& reference) const {
    if (!reference)
        return nullptr;
    auto it = allPools_.find(reference.get());
    return it != allPools_.end() ? it->second.get() : nullptr;
}

void WFPoolingManager::ReleaseAsset(Pool& pool) {
    if (eng::ModelAsset* asset = pool.LoadedAsset())
        assets_.Release(asset);
    // Cleared so that a second call, for example from the destructor, does not release the same
    // count again.
    pool.loadedAssetObject_.Reset();
}

// The caller must own the pool during this call, since both containers give up their pointers to
// it while it is still being read.
void WFPoolingManager::RemovePool(const Pool& pool) {
    allPools_.erase(pool.reference_.get());
    for (auto it = order_.begin(); it != order_.end(); ++it) {
        if (it->get() == &pool) {
            order_.erase(it);
            return;
        }
    }
}

// Only the copy goes. A holder keeps a valid handle whose Object returns nullptr from then on.
void WFPoolingManager::DestroyCopy(PooledObject& handle) {
    if (eng::Object* copy = handle.Object())
        copy->GetScene().Destroy(*copy);
}

} // namespace fq
