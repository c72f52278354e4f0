#pragma once
// The running form of an AnimatorController, without a scene: parameters, the current state,
// transitions and the clip mixer. The Animator component drives one and poses its nodes.
//
// Timing: setting a parameter never changes the state by itself. Update first advances the
// playing clips (raising their events), then takes at most one transition. From the update that
// takes a transition the current state is its destination (IsInState answers for it), while
// the state left behind fades out over the transition's duration. The Animator updates in
// LateUpdate, so a trigger set in any Update is taken in the same frame.

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_mixer.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace eng {

// Replaces clips by name: characters that share one rig and one controller, each with its own
// clips. A state whose clip is named here plays the replacement instead.
struct ClipOverrides {
    std::string name;
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> clips;
};

class AnimatorStateMachine {
public:
    AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller, ClipSet clips);

    // New clips or overrides apply at once, also to what is playing (times are kept).
    void SetClips(ClipSet clips);
    void SetOverrides(std::shared_ptr<const ClipOverrides> overrides);
    const std::shared_ptr<const ClipOverrides>& Overrides() const { return overrides_; }
    const AnimatorController& Controller() const { return *controller_; }

    // Parameters. Names the controller does not declare, or of another type, are ignored with
    // one warning per name; reads of them give false / 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetTrigger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return paramIndex_.contains(std::string(name)); }

    void Update(float seconds, std::vector<RaisedClipEvent>& events);

    // The current state (the destination of a running transition).
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Passes completed plus the fraction of this one, of the current state.
    float NormalizedTime() const;
    bool IsInTransition() const { return mixer_.Fading(); }
    // 0..1 through the running transition; 1 when none runs.
    float TransitionProgress() const { return mixer_.FadeProgress(); }

    // Multiplies every state's speed; 0 freezes the animator.
    float speed = 1.0f;

    const ClipMixer& Mixer() const { return mixer_; }

private:
    struct Param {
        ParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Condition {
        int param;
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from; // -1: any state
        int to;
        std::vector<Condition> conditions;
        const AnimatorTransition* source;
    };

    std::shared_ptr<const AnimationClip> ClipOf(int state) const;
    void Enter(int state, float fadeSeconds, float offset);
    bool ConditionsHold(const Transition& t) const;
    bool ExitTimeReached(const Transition& t, float before, float after) const;
    Param* Find(std::string_view name, ParameterType type, const char* call);
    const Param* Find(std::string_view name, ParameterType type) const;
    void WarnOnce(std::string_view name, const char* what) const;

    std::shared_ptr<const AnimatorController> controller_;
    ClipSet clips_;
    std::shared_ptr<const ClipOverrides> overrides_;
    std::vector<Param> params_;
    std::unordered_map<std::string, int> paramIndex_;
    std::vector<Transition> transitions_;
    int current_ = -1;
    ClipMixer mixer_;
    mutable std::unordered_set<std::string> warned_;
};

} // namespace eng
