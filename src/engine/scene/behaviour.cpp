/*
 * Connects a behaviour to its object's scene and engine: enabling goes through the scene, routines
 * through the engine's routine runner. Both are reached through the object, so an unattached
 * behaviour has neither.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace eng {

Behaviour::~Behaviour() = default;

Scene& Behaviour::GetScene() const {
    return object_->GetScene();
}
Engine& Behaviour::GetEngine() const {
    return object_->GetScene().GetEngine();
}
const FrameTime& Behaviour::Time() const {
    return GetEngine().time;
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Before Awake, or under an inactive object, only the flag changes and no enable or disable
    // call is made.
    if (!object_ || !awoken_ || !object_->ActiveInHierarchy())
        return;
    Scene& scene = object_->GetScene();
    if (enabled)
        scene.CallEnable(*this);
    else
        scene.CallDisable(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // A refused start logs a warning and returns an empty handle.
    if (!object_ || destroyed_ || !object_->ActiveInHierarchy()) {
        Log::Warning("Routine:: Cannot start a routine on inactive or destroyed {}",
                     object_ ? object_->Name() : std::string("(detached behaviour)"));
        return {};
    }
    return GetEngine().Routines().Start(*this, std::move(routine), GetEngine().time);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    // Without an object there is no engine to ask, and GetEngine would dereference null.
    if (object_)
        GetEngine().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (object_)
        GetEngine().Routines().StopAllOf(*this);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    return object_ && GetEngine().Routines().Running(handle);
}

} // namespace eng
