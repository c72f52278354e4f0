#pragma once
// Loads and unloads scenes by name. A scene is a builder function registered under its name.
// Loads are asynchronous: a load reaches progress 0.9 over a few frames, then waits while its
// activation is held, then builds the scene (every creation call before any first-frame call)
// at the end of a frame. Objects kept with DontDestroyOnLoad live in a scene of their own.

#include "engine/core/event.h"
#include "engine/scene/scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

enum class LoadMode { Single, Additive };

class SceneLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool allowActivation = true;
    // Raised once, after the scene's Awake and OnEnable calls.
    Event<Scene&> completed;
    const std::string& SceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    LoadMode mode_ = LoadMode::Single;
    float progress_ = 0.0f;
    int framesLeft_ = 2;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Starts a load; the returned record reports progress. An unknown name logs an error and
    // returns a record that never completes.
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    // Builds at once (tests, the first scene). Returns nullptr for an unknown name.
    Scene* LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);
    // Unloads at the end of the frame.
    void Unload(std::string_view name);

    Scene* Active() const { return active_; }
    void SetActive(Scene& scene) { active_ = &scene; }
    Scene* Get(std::string_view name) const;
    Scene& Persistent() { return *persistent_; }
    // Loaded scenes, persistent one last.
    std::vector<Scene*> All() const;

    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(Object& object);

    // Engine frame hooks.
    void AdvanceLoads(); // start of frame: progress of pending loads
    void FinishFrame();  // end of frame: unloads, activations, destruction

    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloading;

private:
    Scene& Build(const std::string& name, LoadMode mode);
    void UnloadNow(Scene& scene);

    Engine& engine_;
    std::unordered_map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> pending_;
    std::vector<std::string> toUnload_;
};

} // namespace eng
