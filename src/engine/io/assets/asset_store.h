#pragma once
// The engine's store of models (one per engine). Assets are named by an AssetRef under the
// asset root and counted: every successful load adds one count, Release takes one away, and at
// zero the asset is freed (a Ref to it then reads as absent; copies already made keep their
// shared meshes and clips).
//
// LoadAsync reads the file at once but calls back `completionFrames` updates later, on the main
// thread, from Update (which the engine calls once a frame), so when a load completes never
// depends on the disk. A missing or damaged file, or a missing object in it, logs one error that
// names the file and completes with nullptr; play goes on.
//
// Named resources are assets loaded by name at start-up (AddResource) and looked up by that
// name later, without counting (Resource).

#include "engine/io/assets/asset_ref.h"
#include "engine/io/assets/model_asset.h"
#include "engine/io/assets/node_extras.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Object;
class Scene;

struct AssetStoreSettings {
    std::string root;         // folder that asset paths are relative to
    int completionFrames = 1; // updates between LoadAsync and its callback, at least 1
};

// What Instantiate adds for a node's mesh and collider: set by the modules that own those
// components (the renderer's MeshRenderer, the physics colliders). Unset: nothing is added.
struct ModelComponentMakers {
    std::function<void(Object& object, const ModelAsset& asset, size_t meshIndex)> mesh;
    // `meshIndex` is the node's mesh (for mesh colliders), or -1.
    std::function<void(Object& object, const ModelAsset& asset, const ColliderDesc& collider, int meshIndex)>
        collider;
    // The game's behaviours by the name of a "behaviours" entry: called for each entry that has
    // a maker, while the copy is still inactive, after its mesh, collider and ModelBehaviours.
    std::unordered_map<std::string, std::function<void(Object& object, const BehaviourDesc& entry)>>
        behaviours;
};

class AssetStore {
public:
    using LoadCallback = std::function<void(ModelAsset* asset)>; // nullptr: it could not load

    explicit AssetStore(AssetStoreSettings settings = {});
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;
    ~AssetStore();

    void LoadAsync(const AssetRef& ref, LoadCallback callback);
    // Loads at once (start-up, tools, tests); counted like LoadAsync. nullptr on failure.
    ModelAsset* Load(const AssetRef& ref);
    // Takes away one count; at zero the asset is freed. A released or unknown asset is ignored.
    void Release(const ModelAsset* asset);
    void Release(const AssetRef& ref);

    // Completes the loads that are due. Once a frame, on the main thread.
    void Update();

    int RefCount(const AssetRef& ref) const;
    bool IsLoaded(const AssetRef& ref) const { return RefCount(ref) > 0; }
    size_t LoadedCount() const { return entries_.size(); }

    // Loads `ref` at once under `name` and keeps a count on it for the store's life. False
    // (with the load's error logged) when it cannot load.
    bool AddResource(std::string name, const AssetRef& ref);
    // The asset loaded under `name`, or nullptr (with a warning).
    ModelAsset* Resource(std::string_view name) const;

    // A copy of the asset as scene objects under `parent`: one object per node with its
    // transform, tag, layer, active flag and the behaviours list of its extras
    // (ModelBehaviours), a mesh and a collider through the makers, and the model's clips on the
    // copy's root (ModelClips) for an Animator or ClipPlayer there. A whole file with several
    // roots comes as one object named after the file holding them.
    Object& Instantiate(const ModelAsset& asset, Scene& scene, Object* parent = nullptr);

    ModelComponentMakers makers;
    const AssetStoreSettings& Settings() const { return settings_; }

private:
    struct Entry {
        std::unique_ptr<ModelAsset> asset;
        int count = 0;
    };
    struct Pending {
        uint64_t dueFrame;
        std::string key; // empty: failed
        LoadCallback callback;
    };

    // The asset under `ref`, loaded if need be, with one count added; nullptr on failure.
    ModelAsset* Acquire(const AssetRef& ref);
    std::shared_ptr<const LoadedModel> ReadFile(const std::string& path, std::string& problem);
    // Fills `object` from node `index` and makes its children; returns the node's own active flag.
    bool BuildNode(const ModelAsset& asset, int index, Object& object);

    AssetStoreSettings settings_;
    std::unordered_map<std::string, Entry> entries_; // by AssetRef::Text()
    std::unordered_map<std::string, std::weak_ptr<const LoadedModel>> files_;
    std::unordered_map<std::string, AssetRef> resources_;
    std::vector<Pending> pending_;
    uint64_t frame_ = 0;
};

} // namespace eng
