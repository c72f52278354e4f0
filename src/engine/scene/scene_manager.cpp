/*
 * Turns registered builder functions into live scenes and tears them down again. LoadAsync and
 * Unload only queue requests; AdvanceLoads counts queued loads down, and FinishFrame flushes
 * destroyed objects, unloads, then builds the loads that are ready. LoadNow skips the queue and
 * goes straight to Build, which both routes share. The persistent scene is held apart from
 * scenes_, so a Single load, which empties that list, leaves it standing.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"
#include "engine/engine.h"

#include <algorithm>

namespace eng {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {
    persistent_->Activate();
}

SceneManager::~SceneManager() {
    // Newest scene first, the persistent one last: its objects may be used by the others.
    while (!scenes_.empty()) {
        scenes_.back()->Clear();
        scenes_.pop_back();
    }
    persistent_->Clear();
}

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return builders_.count(std::string(name)) > 0;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::string(name);
    load->mode_ = mode;
    if (!IsRegistered(name)) {
        Log::Error("SceneManager:: No scene named {}", name);
        return load;
    }
    pending_.push_back(load);
    return load;
}

Scene* SceneManager::LoadNow(std::string_view name, LoadMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("SceneManager:: No scene named {}", name);
        return nullptr;
    }
    return &Build(std::string(name), mode);
}

Scene& SceneManager::Build(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) {
        while (!scenes_.empty())
            UnloadNow(*scenes_.back());
        active_ = nullptr;
    }
    scenes_.push_back(std::make_unique<Scene>(engine_, name));
    Scene& scene = *scenes_.back();
    // An additive load becomes active only when no scene is; a Single load has just reset active_,
    // so its scene takes over.
    if (!active_)
        active_ = &scene;
    scene.BeginBuild();
    // A throwing builder is logged, not passed on: the scene stays listed with whatever it had
    // created, and is still activated and announced.
    try {
        builders_.at(name)(scene);
    } catch (const std::exception& e) {
        Log::Exception("SceneManager:: Building {} failed: {}", name, e.what());
    } catch (...) {
        Log::Exception("SceneManager:: Building {} failed with an unknown exception", name);
    }
    scene.Activate();
    sceneLoaded.Raise(scene);
    return scene;
}

void SceneManager::Unload(std::string_view name) {
    toUnload_.emplace_back(name);
}

void SceneManager::UnloadNow(Scene& scene) {
    sceneUnloading.Raise(scene);
    scene.Clear();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes_.end())
        return;
    // Compared before erase, which destroys the scene and would leave active_ dangling; the oldest
    // remaining scene takes over, or null if none is left.
    const bool wasActive = active_ == it->get();
    scenes_.erase(it);
    if (wasActive)
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

Scene* SceneManager::Get(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->Name() == name)
            return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::All() const {
    std::vector<Scene*> all;
    for (const auto& s : scenes_)
        all.push_back(s.get());
    all.push_back(persistent_.get());
    return all;
}

void SceneManager::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->Parent())
        root = root->Parent();
    if (&root->GetScene() != persistent_.get())
        root->GetScene().MoveRootTo(*root, *persistent_);
}

void SceneManager::AdvanceLoads() {
    for (auto& load : pending_) {
        if (load->framesLeft_ > 0) {
            --load->framesLeft_;
            // With framesLeft_ starting at 2, progress goes 0.45, then 0.9, and stays there until
            // FinishFrame sets 1.
            load->progress_ = 0.9f * (1.0f - static_cast<float>(load->framesLeft_) / 2.0f);
        }
    }
}

void SceneManager::FinishFrame() {
    for (Scene* s : All())
        s->FlushDestroyed();

    // Swapped out first, so an Unload called from a sceneUnloading handler waits in the emptied
    // list for the next frame.
    std::vector<std::string> unloads;
    unloads.swap(toUnload_);
    for (const std::string& name : unloads)
        if (Scene* s = Get(name))
            UnloadNow(*s);

    // Activations, in request order; a held load keeps later ones waiting too.
    while (!pending_.empty()) {
        std::shared_ptr<SceneLoad> load = pending_.front();
        if (load->framesLeft_ > 0 || !load->allowActivation)
            break;
        // Taken off the queue before Build, since builders and handlers may call LoadAsync; a load
        // added that way still has frames left, so the loop stops at it.
        pending_.erase(pending_.begin());
        Scene& scene = Build(load->name_, load->mode_);
        load->progress_ = 1.0f;
        load->done_ = true;
        load->completed.Raise(scene);
    }
}

} // namespace eng
