#pragma once
// The base of everything attached to a scene object: the game's behaviours and the engine's own
// components (renderers, colliders, animators, widgets) alike.
//
// Calls, all on the main thread:
//   Awake       once, when the object is first active (for a loading scene: after every object
//               of the scene exists, in the scene's order)
//   OnEnable    after Awake, and each time it becomes active and enabled again
//   Start       once, before its first Update
//   Update, LateUpdate   every frame while active and enabled (a behaviour that does not
//               override one is no longer called for it once the base's empty one has run)
//   OnDisable   when it stops being active and enabled, also before destruction
//   OnDestroy   once, when it is destroyed (at the end of the frame that asked for it)
//   OnApplicationPause, OnApplicationFocus   when the platform reports them
//   OnGui       every frame, after the late updates, inside the immediate-mode interface's
//               frame; only in scenes that ask for that interface (Scene::SetUsesImmediateGui)
// An exception thrown from any of them is logged and ends that call only.

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {

class Object;
class Scene;
class Engine;
struct FrameTime;

// Source to copy, for objects and behaviours of one Instantiate call.
class CopyMap {
public:
    void Add(const Tracked& source, Tracked& copy) { pairs_.push_back({source.Slot(), copy.Slot()}); }
    template <class T> Ref<T> operator()(Ref<T> ref) const {
        for (const auto& [from, to] : pairs_)
            if (from == ref.Id())
                return Ref<T>(static_cast<T*>(slots::Resolve(to)));
        return ref;
    }

private:
    std::vector<std::pair<SlotId, SlotId>> pairs_;
};

class Behaviour : public Tracked {
public:
    Behaviour() = default;
    // A copy (of a template) starts its own life: unattached, not yet woken or started.
    Behaviour(const Behaviour& other) : Tracked(other), enabled_(other.enabled_) {}
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base's own per-frame calls do nothing; reaching one tells the scene to leave this
    // behaviour out of that call from then on. Overrides never call them.
    virtual void Update() { callsUpdate_ = false; }
    virtual void LateUpdate() { callsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnGui() {}
    // After Scene::Instantiate copied this behaviour from a template: references that pointed
    // into the template's tree should now point at the same place in the copy. `remap` answers
    // the copy of anything of the template's tree and leaves anything else as it was.
    virtual void RemapReferences(const CopyMap& /*remap*/) {}

    Object& GetObject() const { return *object_; }
    Scene& GetScene() const;
    Engine& GetEngine() const;
    const FrameTime& Time() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Waiting routines owned by this behaviour (see routine.h).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Position in the scene's call order; smaller runs first, ties in creation order.
    int ExecutionOrder() const { return executionOrder_; }

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    uint64_t creationIndex_ = 0;
    uint64_t listedIndex_ = 0; // when it joined its scene's list of behaviours
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool callsUpdate_ = true;     // false once the base's empty Update ran
    bool callsLateUpdate_ = true; // the same for LateUpdate
};

} // namespace eng
