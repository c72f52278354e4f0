/*
 * Loads glTF models, counts their users and builds scene objects from them. Two caches work
 * together: files_ holds weak links to parsed files by path, and entries_ holds one counted
 * ModelAsset per reference text, so assets naming different objects of one file share its data.
 * Each successful Acquire adds a count that a Release must give back, and the asset is destroyed
 * when the count reaches zero. LoadAsync queues a callback that Update delivers some frames later,
 * while Instantiate copies a model's nodes into a scene through the functions set in makers.
 */
#include "engine/io/assets/asset_store.h"

#include "engine/animation/model_clips.h"
#include "engine/core/log.h"
#include "engine/io/assets/gltf_reader.h"
#include "engine/io/assets/model_behaviours.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace eng {
namespace {

// Registers the component during static initialisation, once for the program and not once per
// store.
const bool kCopyRegistered = [] {
    Scene::RegisterCopyable<ModelBehaviours>();
    return true;
}();

// Asset paths stay under the root: relative, without ".." steps.
bool SafePath(const std::string& path) {
    // Backslashes are refused outright, because the loop below splits on '/' alone and would take
    // "..\x" for a single harmless name.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        // Compares whole steps, so "a/../b" is refused while "a..b/c" passes.
        if (path.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

// Turns "models/coin.glb" into "coin". Only the last extension goes, and a name whose only dot
// comes first, like ".glb", is kept whole.
std::string FileStem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

AssetStore::AssetStore(AssetStoreSettings settings) : settings_(std::move(settings)) {
    (void)kCopyRegistered;
    // With at least 1, a callback falls due in a later frame than its request. With 3, a load
    // asked for in frame 10 is delivered by the Update that reaches frame 13.
    settings_.completionFrames = std::max(settings_.completionFrames, 1);
}

AssetStore::~AssetStore() = default;

std::shared_ptr<const LoadedModel> AssetStore::ReadFile(const std::string& path, std::string& problem) {
    // The link is weak, so a file stays cached only while something else holds it. Once it has
    // expired, the file is read again and the entry replaced below.
    if (const auto it = files_.find(path); it != files_.end())
        if (auto file = it->second.lock())
            return file;
    if (!SafePath(path)) {
        problem = "the path is not a relative path under the asset root";
        return nullptr;
    }
    const std::string full = settings_.root.empty() ? path : settings_.root + "/" + path;
    std::optional<Model> model = ReadGltfFile(full, &problem);
    if (!model)
        return nullptr;
    auto file = std::make_shared<LoadedModel>();
    file->model = std::move(*model);
    // Meshes and clips are copied in order, so an index into the model's list also fits the shared
    // list.
    for (ModelMesh& mesh : file->model.meshes)
        file->meshes.push_back(std::make_shared<const MeshData>(mesh.data));
    for (AnimationClip& clip : file->model.clips)
        file->clips.clips.push_back(std::make_shared<const AnimationClip>(clip));
    files_[path] = file;
    return file;
}

// Returns null on failure and stores no entry, so nothing has to be released and a later call
// tries again. "models/pickups.glb" and "models/pickups.glb#Coin" are separate entries with
// separate counts over one shared file.
ModelAsset* AssetStore::Acquire(const AssetRef& ref) {
    const std::string key = ref.Text();
    if (const auto it = entries_.find(key); it != entries_.end()) {
        ++it->second.count;
        return it->second.asset.get();
    }
    std::string problem;
    std::shared_ptr<const LoadedModel> file = ReadFile(ref.path, problem);
    // A root of -1 stands for the whole file; it is an error only when the reference names an
    // object.
    int root = -1;
    if (file && !ref.object.empty()) {
        root = file->model.FindNode(ref.object);
        if (root < 0)
            problem = fmt::format("it has no object \"{}\"", ref.object);
    }
    if (!file || (!ref.object.empty() && root < 0)) {
        Log::Error("AssetStore:: cannot load \"{}\" from \"{}\": {}", ref.Text(), settings_.root, problem);
        return nullptr;
    }
    Entry entry{std::make_unique<ModelAsset>(ref, std::move(file), root), 1};
    // The asset lives behind a unique_ptr, so this address stays valid when the entry moves into
    // the map.
    ModelAsset* asset = entry.asset.get();
    entries_.emplace(key, std::move(entry));
    return asset;
}

void AssetStore::LoadAsync(const AssetRef& ref, LoadCallback callback) {
    // The file is read here, inside the call, and the count is taken at once; only the callback
    // waits. A failed load queues an empty key, for which Update passes null.
    ModelAsset* asset = Acquire(ref);
    pending_.push_back({frame_ + static_cast<uint64_t>(settings_.completionFrames),
                        asset ? ref.Text() : std::string(), std::move(callback)});
}

ModelAsset* AssetStore::Load(const AssetRef& ref) {
    return Acquire(ref);
}

void AssetStore::Update() {
    // A load requested by a callback is due in frame_ + 1 at the earliest, so it cannot run within
    // the same Update.
    ++frame_;
    // Callbacks may load, release or instantiate: take the due ones out first.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->dueFrame <= frame_) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) {
        // Looked up by key just before each call, since the asset may have been released
        // meanwhile, even by the callback before this one. The callback then receives null instead
        // of a dangling pointer.
        ModelAsset* asset = nullptr;
        if (!p.key.empty())
            if (const auto it = entries_.find(p.key); it != entries_.end())
                asset = it->second.asset.get();
        if (!p.callback)
            continue;
        // One callback that throws must not keep the remaining due ones from running, as they have
        // already left pending_.
        try {
            p.callback(asset);
        } catch (const std::exception& e) {
            Log::Exception(fmt::format("AssetStore:: a load callback threw: {}", e.what()));
        }
    }
}

void AssetStore::Release(const ModelAsset* asset) {
    if (!asset)
        return;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.asset.get() == asset) {
            // Erasing destroys the asset and invalidates the iterator, so the loop must end here.
            // A pointer that matches no entry is ignored.
            if (--it->second.count <= 0)
                entries_.erase(it);
            return;
        }
}

void AssetStore::Release(const AssetRef& ref) {
    const auto it = entries_.find(ref.Text());
    if (it != entries_.end() && --it->second.count <= 0)
        entries_.erase(it);
}

int AssetStore::RefCount(const AssetRef& ref) const {
    const auto it = entries_.find(ref.Text());
    return it == entries_.end() ? 0 : it->second.count;
}

bool AssetStore::AddResource(std::string name, const AssetRef& ref) {
    // A taken name counts as success even if `ref` differs: the first reference stays and no
    // further count is taken.
    if (resources_.contains(name)) {
        Log::Warning("AssetStore:: resource \"{}\" is already loaded; kept as it was", name);
        return true;
    }
    if (!Acquire(ref))
        return false;
    resources_.emplace(std::move(name), ref);
    return true;
}

ModelAsset* AssetStore::Resource(std::string_view name) const {
    const auto it = resources_.find(std::string(name));
    if (it == resources_.end()) {
        Log::Warning("AssetStore:: no resource named \"{}\"", name);
        return nullptr;
    }
    // Adds no count, so the caller owes no Release for the result. Null is also possible for a
    // known name, if its count was released elsewhere.
    const auto entry = entries_.find(it->second.Text());
    return entry == entries_.end() ? nullptr : entry->second.asset.get();
}

// Fills `object` from one node and then its children, depth first. It returns whether the node
// should be active instead of setting it, because Instantiate must keep the top object inactive
// until the end. `index` must be a valid node index.
bool AssetStore::BuildNode(const ModelAsset& asset, int index, Object& object) {
    const Model& model = asset.GetModel();
    const ModelNode& node = model.nodes[static_cast<size_t>(index)];
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    NodeExtras extras;
    std::string problem;
    if (!ParseNodeExtras(node.extras, extras, &problem))
        Log::Error("AssetStore:: \"{}\" node \"{}\" has extras that do not read ({}); what did read is used",
                   asset.Reference().Text(), node.name, problem);
    if (extras.tag)
        object.SetTag(*extras.tag);
    if (extras.layer)
        object.SetLayer(*extras.layer);
    if (node.mesh >= 0 && makers.mesh)
        makers.mesh(object, asset, static_cast<size_t>(node.mesh));
    if (extras.collider && makers.collider)
        makers.collider(object, asset, *extras.collider, node.mesh);
    // A behaviour without a maker is skipped here but still recorded in ModelBehaviours. The list
    // is moved only after this loop, which needs it intact.
    for (const BehaviourDesc& entry : extras.behaviours)
        if (auto maker = makers.behaviours.find(entry.name);
            maker != makers.behaviours.end() && maker->second)
            maker->second(object, entry);
    if (!extras.behaviours.empty())
        object.AddComponent<ModelBehaviours>(std::move(extras.behaviours));
    for (int child : node.children) {
        Object& c = object.GetScene().CreateObject(model.nodes[static_cast<size_t>(child)].name, &object);
        if (!BuildNode(asset, child, c))
            c.SetActive(false);
    }
    return extras.active.value_or(true);
}

Object& AssetStore::Instantiate(const ModelAsset& asset, Scene& scene, Object* parent) {
    const Model& model = asset.GetModel();
    // A named object or a lone root node becomes the top object itself. Otherwise, a "pickups.glb"
    // with two roots gets an extra object called "pickups" with both as its children.
    const bool single = asset.RootNode() >= 0 || model.roots.size() == 1;
    const int top = asset.RootNode() >= 0 ? asset.RootNode() : (single ? model.roots[0] : -1);
    Object& root = scene.CreateObject(
        single ? model.nodes[static_cast<size_t>(top)].name : FileStem(asset.Reference().path), parent);
    // Built inactive, so that no behaviour wakes before the whole copy exists.
    root.SetActive(false);
    bool active = true;
    if (single) {
        active = BuildNode(asset, top, root);
    } else {
        for (int r : model.roots) {
            Object& child = scene.CreateObject(model.nodes[static_cast<size_t>(r)].name, &root);
            if (!BuildNode(asset, r, child))
                child.SetActive(false);
        }
    }
    if (!asset.Clips().clips.empty())
        root.AddComponent<ModelClips>(asset.Clips());
    // Comes last, once children, components and clips are in place; a top node marked inactive
    // stays so.
    root.SetActive(active);
    return root;
}

} // namespace eng
