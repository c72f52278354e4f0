#pragma once
// A scene: its root objects, the order in which its behaviours are called, and the deferred
// work of a frame (starts, destructions). Scenes are built by code (see SceneManager).

#include "engine/scene/object.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return *engine_; }
    bool Loaded() const { return loaded_; }

    Object& CreateObject(std::string name, Object* parent = nullptr);
    // A deep copy of `original` and everything under it, behaviours included (each behaviour
    // type that can be copied registers how; see RegisterCopy). Placed under `parent`.
    Object& Instantiate(const Object& original, Object* parent = nullptr);

    // Deferred to the end of the frame; children go with their parent.
    void Destroy(Object& object);
    void Destroy(Behaviour& behaviour);

    size_t RootCount() const { return roots_.size(); }
    Object* Root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    // First root object with this name, or a path from a root ("Canvas/Hud").
    Object* Find(std::string_view path) const;
    size_t ObjectCount() const;

    template <class T> T* FindComponent(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& r : roots_)
            r->GetComponentsInChildren(out, includeInactive);
    }

    // Call order of a behaviour type; smaller first. Set by the scene's builder before it
    // creates objects; types without an entry have order 0.
    template <class T> void SetExecutionOrder(int order) { order_[typeid(T)] = order; }
    int ExecutionOrderOf(std::type_index type) const;

    // Frame phases, called by the engine in this order.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunApplicationPause(bool paused);
    void RunApplicationFocus(bool focused);
    // Inside the immediate-mode interface's frame, for scenes that use it.
    void RunGui();
    void FlushDestroyed();

    // Whether the behaviours of this scene draw immediate-mode interface (OnGui).
    void SetUsesImmediateGui(bool uses) { usesImmediateGui_ = uses; }
    bool UsesImmediateGui() const { return usesImmediateGui_; }

    // Builder support: during Build, behaviours added get no calls; Activate then calls Awake
    // and OnEnable on every active one in call order.
    void BeginBuild() { building_ = true; }
    void Activate();
    // Destroys everything now (scene unload).
    void Clear();

    // Moves a root object (and its subtree) to another scene.
    void MoveRootTo(Object& root, Scene& target);

    // Copy support for Instantiate: `copy` builds a new behaviour on `target` from `source`.
    using CopyFunction = std::function<void(const Behaviour& source, Object& target)>;
    static void RegisterCopy(std::type_index type, CopyFunction copy);
    template <class T> static void RegisterCopyable() {
        RegisterCopy(typeid(T), [](const Behaviour& source, Object& target) {
            target.AddComponent<T>(static_cast<const T&>(source));
        });
    }

private:
    friend class Object;
    friend class Behaviour;

    void Adopt(std::unique_ptr<Object> root);
    std::unique_ptr<Object> Detach(Object& object);
    void OnBehaviourAttached(Behaviour& behaviour, std::type_index type);
    void OnObjectActivated(Object& object);
    void OnObjectDeactivated(Object& object);
    void CallEnable(Behaviour& behaviour);
    void CallDisable(Behaviour& behaviour);
    // Drops the gone (and moved) behaviours from all_ and puts it in call order, when needed.
    void SortBehaviours();
    void SortedBehaviours(std::vector<Ref<Behaviour>>& out);
    // Calls `call` on every live, active and enabled behaviour in call order (only those that
    // have started, with startedOnly), over a snapshot so that calls may add or destroy others.
    template <class F> void ForEachLive(bool startedOnly, F&& call) {
        std::vector<Ref<Behaviour>> order;
        SortedBehaviours(order);
        for (const Ref<Behaviour>& ref : order) {
            Behaviour* b = ref.Get();
            if (b && (!startedOnly || b->started_) && b->IsActiveAndEnabled())
                call(*b);
        }
    }
    // The behaviours that may want one per-frame call (Update or LateUpdate), in call order:
    // those enabled (OnEnable ran) whose base, empty call has not run. A behaviour joins when it
    // is enabled, also during a walk (then it is called in that walk if it comes later in the
    // order); those disabled, gone or no longer wanting the call leave before the next walk.
    struct FrameCalls {
        // Ordered by execution order, then creation, then when it joined all_ (as all_ is).
        struct Entry {
            Ref<Behaviour> ref;
            int order;
            uint64_t creation;
            uint64_t listed;
        };
        std::vector<Entry> list;
        size_t at = 0; // during a walk, the entry being called
        bool walking = false;
        bool compact = false; // entries may have left
    };
    void JoinFrameCalls(Behaviour& behaviour);
    static void Join(FrameCalls& calls, Behaviour& behaviour);
    void Compact(FrameCalls& calls, bool Behaviour::*wanted);
    // Calls `call` on every started, active and enabled behaviour of `calls`, by index, as calls
    // re-enter (they may enable, add or destroy behaviours).
    void RunFrameCalls(FrameCalls& calls, bool Behaviour::*wanted, const char* what,
                       void (Behaviour::*call)());
    void CopyInto(const Object& source, Object& target, CopyMap& map);

    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::unordered_map<std::type_index, int> order_;
    std::vector<Ref<Behaviour>> all_; // every live behaviour, creation order
    bool allDirty_ = false;           // all_ needs compaction and sorting
    FrameCalls updates_;
    FrameCalls lateUpdates_;
    std::vector<Ref<Behaviour>> toStart_;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Behaviour>> destroyBehaviours_;
    uint64_t nextCreation_ = 0;
    uint64_t nextListed_ = 0; // the order in which behaviours joined all_, which breaks ties
    bool building_ = false;
    bool loaded_ = false;
    bool usesImmediateGui_ = false;
};

// Logs a behaviour call's failure; `reason` nullptr for an exception of no known kind.
void ReportCallFailure(Behaviour& behaviour, const char* what, const char* reason) noexcept;

// Runs a behaviour call, logging an exception instead of letting it out.
template <class F> void SafeCall(Behaviour& behaviour, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ReportCallFailure(behaviour, what, e.what());
    } catch (...) {
        ReportCallFailure(behaviour, what, nullptr);
    }
}
inline void SafeCall(Behaviour& behaviour, const char* what, void (Behaviour::*call)()) {
    SafeCall(behaviour, what, [&] { (behaviour.*call)(); });
}

} // namespace eng
