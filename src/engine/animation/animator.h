#pragma once
// Plays an AnimatorController on the node hierarchy under its object (see
// animator_controller.h for the table, animator_state_machine.h for the timing).
// It advances and poses its nodes in LateUpdate, by the scaled frame time, so the triggers and
// values that behaviours set in Update are acted on in the same frame.
//
//   auto& animator = character.AddComponent<Animator>(controller);
//   animator.SetTrigger("Jump");
//   if (!animator.IsInState("Hoverboard_Ride")) ...
//
// Clips come from SetClips, or else from the model the object was made from (ModelClips).

#include "engine/animation/animator_state_machine.h"
#include "engine/animation/pose_binding.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class Animator final : public Behaviour {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr, ClipSet clips = {});
    Animator(const Animator& other); // a fresh copy: same controller, clips and overrides
    ~Animator() override;

    // Starts over in the new controller's default state; parameters take its defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetClips(ClipSet clips);
    // A character's own clips over the shared controller's; nullptr goes back to the plain ones.
    void SetOverrides(std::shared_ptr<const ClipOverrides> overrides) {
        machine_.SetOverrides(std::move(overrides));
    }
    const std::shared_ptr<const ClipOverrides>& Overrides() const { return machine_.Overrides(); }

    void SetTrigger(std::string_view name) { machine_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { machine_.ResetTrigger(name); }
    void SetBool(std::string_view name, bool value) { machine_.SetBool(name, value); }
    void SetInteger(std::string_view name, int value) { machine_.SetInteger(name, value); }
    void SetFloat(std::string_view name, float value) { machine_.SetFloat(name, value); }
    bool GetBool(std::string_view name) const { return machine_.GetBool(name); }
    int GetInteger(std::string_view name) const { return machine_.GetInteger(name); }
    float GetFloat(std::string_view name) const { return machine_.GetFloat(name); }
    bool HasParameter(std::string_view name) const { return machine_.HasParameter(name); }

    const std::string& CurrentStateName() const { return machine_.CurrentStateName(); }
    bool IsInState(std::string_view name) const { return machine_.IsInState(name); }
    float NormalizedTime() const { return machine_.NormalizedTime(); }
    bool IsInTransition() const { return machine_.IsInTransition(); }
    float TransitionProgress() const { return machine_.TransitionProgress(); }

    float Speed() const { return machine_.speed; }
    void SetSpeed(float speed) { machine_.speed = speed; }

    // Raised for each clip event passed, after the frame's pose is written. Handlers may set
    // parameters (taken in the next update).
    Event<const AnimationClip&, const ClipEvent&>& ClipEvents() { return clipEvents_; }

    // Advances by `seconds` and poses the nodes; LateUpdate calls it with the frame time.
    void Evaluate(float seconds);
    void LateUpdate() override;

    const AnimatorStateMachine& Machine() const { return machine_; }

private:
    void EnsureBound();

    std::shared_ptr<const AnimatorController> controller_;
    ClipSet givenClips_; // from the constructor or SetClips; empty: the model's
    AnimatorStateMachine machine_;
    PoseBinding binding_;
    bool bound_ = false;
    std::vector<RaisedClipEvent> raised_;
    Event<const AnimationClip&, const ClipEvent&> clipEvents_;
};

} // namespace eng
