/*
 * Runs a state machine over animation clips and applies its mix to the object. LateUpdate calls
 * Evaluate, which binds on first use, advances the machine, writes the pose and then raises the
 * clip events. Clips given by the caller win over those of the model, and a new controller or clip
 * set clears bound_ so that the next Evaluate binds again.
 */
#include "engine/animation/animator.h"

#include "engine/animation/model_clips.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

// Runs once during static initialization and registers both component types with Scene for
// copying.
const bool kCopiesRegistered = [] {
    Scene::RegisterCopyable<Animator>();
    Scene::RegisterCopyable<ModelClips>();
    return true;
}();

} // namespace

ClipSet FindModelClips(const Object& object) {
    const ModelClips* clips = object.GetComponentInParent<ModelClips>();
    return clips ? clips->Clips() : ClipSet{};
}

// The first two members copy the arguments and machine_ takes them by move, so machine_ must be
// declared last of the three.
Animator::Animator(std::shared_ptr<const AnimatorController> controller, ClipSet clips)
    : controller_(controller), givenClips_(clips), machine_(std::move(controller), std::move(clips)) {
    (void)kCopiesRegistered;
}

Animator::Animator(const Animator& other)
    : Behaviour(other), controller_(other.controller_), givenClips_(other.givenClips_),
      machine_(other.controller_, other.givenClips_) {
    // A copy begins with a fresh machine: overrides and speed carry over, but not the current
    // state, binding or event handlers.
    machine_.SetOverrides(other.machine_.Overrides());
    machine_.speed = other.machine_.speed;
}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Speed and overrides are saved because replacing the machine would lose them.
    const float speed = machine_.speed;
    std::shared_ptr<const ClipOverrides> overrides = machine_.Overrides();
    controller_ = controller;
    machine_ = AnimatorStateMachine(std::move(controller), givenClips_);
    machine_.SetOverrides(std::move(overrides));
    machine_.speed = speed;
    // The new machine has only givenClips_; if these are empty, EnsureBound must look up the
    // model's clips again.
    bound_ = false;
}

void Animator::SetClips(ClipSet clips) {
    givenClips_ = clips;
    machine_.SetClips(std::move(clips));
    bound_ = false;
}

void Animator::EnsureBound() {
    if (bound_)
        return;
    bound_ = true;
    if (givenClips_.clips.empty())
        machine_.SetClips(FindModelClips(GetObject()));
    binding_.Bind(&GetObject());
}

void Animator::Evaluate(float seconds) {
    EnsureBound();
    raised_.clear();
    machine_.Update(seconds, raised_);
    // Applied before the events are raised, so handlers run after this step's pose is written.
    binding_.Apply(machine_.Mixer());
    // Copies: a handler may change this animator (or destroy its object) while we raise.
    const std::vector<RaisedClipEvent> raised = raised_;
    for (const RaisedClipEvent& r : raised)
        clipEvents_.Raise(*r.clip, *r.event);
}

void Animator::LateUpdate() {
    Evaluate(Time().deltaTime);
}

} // namespace eng
