/*
 * Compiles a controller's tables, which refer to states and parameters by name, into index-based
 * ones at construction, then runs them. The setters only store values; Update advances the mixer
 * and tests the transitions against the normalised time before and after that step. A state's
 * index is also the tag of its mixer layer, by which SetClips and SetOverrides find each playing
 * layer's clip again. Compiled transitions point into the controller, which the shared pointer
 * held here keeps alive.
 */
#include "engine/animation/animator_state_machine.h"

#include "engine/core/log.h"

#include <cmath>

namespace eng {
namespace {

const std::string kNoState;

int StateIndex(const AnimatorController& c, std::string_view name) {
    for (size_t i = 0; i < c.states.size(); ++i)
        if (c.states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// A null controller becomes an empty one; with no states current_ stays -1 and Update does
// nothing. Faulty transitions are logged and left out while the rest still run.
AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller,
                                           ClipSet clips)
    : controller_(controller ? std::move(controller) : std::make_shared<AnimatorController>()),
      clips_(std::move(clips)) {
    const AnimatorController& c = *controller_;
    for (const AnimatorParameter& p : c.parameters) {
        Param v{p.type};
        // A default of 2.5 gives f = 2.5 and i = 3. Only a Bool takes b from it, so a trigger
        // starts clear whatever its default.
        v.f = p.defaultValue;
        v.i = static_cast<int>(std::lround(p.defaultValue));
        v.b = p.type == ParameterType::Bool && p.defaultValue != 0.0f;
        paramIndex_[p.name] = static_cast<int>(params_.size());
        params_.push_back(v);
    }
    for (const AnimatorTransition& t : c.transitions) {
        // StateIndex also gives -1 for an unknown name, so the check below looks at t.from itself
        // to tell that from any state.
        Transition compiled{t.from == kAnyState ? -1 : StateIndex(c, t.from), StateIndex(c, t.to), {}, &t};
        bool ok = compiled.to >= 0 && (t.from == kAnyState || compiled.from >= 0);
        if (!ok)
            Log::Error(
                "Animator:: controller \"{}\" has a transition from \"{}\" to \"{}\", a state it lacks; "
                "the transition is ignored",
                c.name, t.from, t.to);
        for (const AnimatorCondition& cond : t.conditions) {
            const auto it = paramIndex_.find(cond.parameter);
            if (it == paramIndex_.end()) {
                Log::Error("Animator:: controller \"{}\" tests parameter \"{}\", which it does not declare; "
                           "the transition to \"{}\" is ignored",
                           c.name, cond.parameter, t.to);
                ok = false;
                break;
            }
            compiled.conditions.push_back({it->second, cond.mode, cond.threshold});
        }
        // Such a transition would pass both tests in every Update that tries it.
        if (ok && t.conditions.empty() && !t.exitTime) {
            Log::Error(
                "Animator:: controller \"{}\" has a transition to \"{}\" with neither conditions nor an "
                "exit time; it is ignored",
                c.name, t.to);
            ok = false;
        }
        if (ok)
            transitions_.push_back(std::move(compiled));
    }
    int start = c.defaultState.empty() ? 0 : StateIndex(c, c.defaultState);
    if (start < 0) {
        Log::Error(
            "Animator:: controller \"{}\" starts in \"{}\", a state it lacks; it starts in its first state",
            c.name, c.defaultState);
        start = 0;
    }
    // start is 0 even for an empty table, where Enter would index past the end.
    if (!c.states.empty())
        Enter(start, 0.0f, 0.0f);
}

// Overrides win over the clip set, and a null replacement is returned as it is, without falling
// back to the set.
std::shared_ptr<const AnimationClip> AnimatorStateMachine::ClipOf(int state) const {
    if (state < 0 || static_cast<size_t>(state) >= controller_->states.size())
        return nullptr;
    const std::string& name = controller_->states[static_cast<size_t>(state)].clip;
    if (name.empty())
        return nullptr;
    if (overrides_)
        for (const auto& [original, replacement] : overrides_->clips)
            if (original == name)
                return replacement;
    auto clip = clips_.Find(name);
    if (!clip && !clips_.clips.empty()) // no clips at all: they are not given yet
        WarnOnce(name, "clip");
    return clip;
}

void AnimatorStateMachine::SetClips(ClipSet clips) {
    clips_ = std::move(clips);
    // Layers that are fading out are looked up again too. Their time stays in seconds, so a layer
    // at 1 s goes from 0.5 to 0.25 normalised if its length goes from 2 to 4.
    for (MixerLayer& layer : mixer_.Layers())
        layer.clip = ClipOf(layer.tag);
}

void AnimatorStateMachine::SetOverrides(std::shared_ptr<const ClipOverrides> overrides) {
    overrides_ = std::move(overrides);
    for (MixerLayer& layer : mixer_.Layers())
        layer.clip = ClipOf(layer.tag);
}

void AnimatorStateMachine::Enter(int state, float fadeSeconds, float offset) {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
    auto clip = ClipOf(state);
    const float length = clip ? clip->length : 1.0f;
    current_ = state;
    mixer_.CrossFade(std::move(clip), s.loop, s.speed, state, fadeSeconds, offset * length);
}

const std::string& AnimatorStateMachine::CurrentStateName() const {
    if (current_ < 0)
        return kNoState;
    return controller_->states[static_cast<size_t>(current_)].name;
}

float AnimatorStateMachine::NormalizedTime() const {
    const MixerLayer* target = mixer_.Target();
    return target ? target->NormalizedTime() : 0.0f;
}

bool AnimatorStateMachine::ConditionsHold(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        const Param& p = params_[static_cast<size_t>(c.param)];
        bool holds = false;
        switch (c.mode) {
        // b is only ever set for triggers and bools, so on an int or float If fails and IfNot
        // holds.
        case ConditionMode::If:
            holds = p.b;
            break;
        case ConditionMode::IfNot:
            holds = !p.b;
            break;
        case ConditionMode::Greater:
            holds = p.type == ParameterType::Int ? static_cast<float>(p.i) > c.threshold : p.f > c.threshold;
            break;
        case ConditionMode::Less:
            holds = p.type == ParameterType::Int ? static_cast<float>(p.i) < c.threshold : p.f < c.threshold;
            break;
        // Ints compare with the rounded threshold, so 1.6 tests for 2; floats must match exactly.
        case ConditionMode::Equals:
            holds = p.type == ParameterType::Int ? p.i == static_cast<int>(std::lround(c.threshold))
                                                 : p.f == c.threshold;
            break;
        case ConditionMode::NotEqual:
            holds = p.type == ParameterType::Int ? p.i != static_cast<int>(std::lround(c.threshold))
                                                 : p.f != c.threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

bool AnimatorStateMachine::ExitTimeReached(const Transition& t, float before, float after) const {
    if (!t.source->exitTime)
        return true;
    const float exit = *t.source->exitTime;
    const bool loop = controller_->states[static_cast<size_t>(current_)].loop;
    // Stays true once reached, so a condition that comes to hold later can still take the
    // transition.
    if (!loop)
        return after >= exit;
    // True only in the step that passes it: with exit 2, a step from 1.9 to 2.1 counts and the
    // next one, from 2.1, does not.
    if (exit >= 1.0f)
        return before <= exit && exit < after;
    // Every pass: is some k + exit (k = 0, 1, ...) in [before, after)?
    const float k = std::max(0.0f, std::ceil(before - exit));
    // k + exit is the first such point not before the step. With exit 0.9, a step from 1.85 to
    // 1.95 gives k = 1 and 1.9, which is inside; the next, to 2.05, gives k = 2 and 2.9, which is
    // not.
    return k + exit < after;
}

void AnimatorStateMachine::Update(float seconds, std::vector<RaisedClipEvent>& events) {
    if (current_ < 0)
        return;
    const float before = NormalizedTime();
    // Must sit between the two readings of the time, and before Enter, so that a destination
    // starts exactly at its offset. With zero seconds a transition without an exit time can still
    // be taken.
    mixer_.Advance(seconds, speed, events);
    const float after = NormalizedTime();
    // Any-state transitions first, then the current state's, each in table order.
    for (int pass = 0; pass < 2; ++pass)
        for (const Transition& t : transitions_) {
            if ((pass == 0) != (t.from < 0) || (pass == 1 && t.from != current_))
                continue;
            // Without this, a bool that stays true would restart the state on every update.
            if (pass == 0 && t.to == current_ && !t.source->canTransitionToSelf)
                continue;
            if (!ConditionsHold(t) || !ExitTimeReached(t, before, after))
                continue;
            // Clears just the triggers this transition tested; others stay set for a later update.
            for (const Condition& c : t.conditions)
                if (params_[static_cast<size_t>(c.param)].type == ParameterType::Trigger)
                    params_[static_cast<size_t>(c.param)].b = false;
            Enter(t.to, t.source->duration, t.source->offset);
            return;
        }
}

// The kind is part of the key, so a clip and a parameter of one name warn separately.
void AnimatorStateMachine::WarnOnce(std::string_view name, const char* what) const {
    const std::string key = std::string(what) + ":" + std::string(name);
    if (warned_.insert(key).second)
        Log::Warning("Animator:: controller \"{}\" has no {} \"{}\"", controller_->name, what, name);
}

// Used by the setters, which skip the write on null. The call's name is in the key, so SetBool and
// SetFloat on the same trigger warn once each.
AnimatorStateMachine::Param* AnimatorStateMachine::Find(std::string_view name, ParameterType type,
                                                        const char* call) {
    const auto it = paramIndex_.find(std::string(name));
    if (it == paramIndex_.end()) {
        WarnOnce(name, "parameter");
        return nullptr;
    }
    Param& p = params_[static_cast<size_t>(it->second)];
    if (p.type != type) {
        const std::string key = std::string(call) + ":" + std::string(name);
        if (warned_.insert(key).second)
            Log::Warning("Animator:: {} on \"{}\" of controller \"{}\", which is a parameter of another type",
                         call, name, controller_->name);
        return nullptr;
    }
    return &p;
}

// Used by the getters; quiet, so polling a name does not log.
const AnimatorStateMachine::Param* AnimatorStateMachine::Find(std::string_view name,
                                                              ParameterType type) const {
    const auto it = paramIndex_.find(std::string(name));
    if (it == paramIndex_.end() || params_[static_cast<size_t>(it->second)].type != type)
        return nullptr;
    return &params_[static_cast<size_t>(it->second)];
}

void AnimatorStateMachine::SetTrigger(std::string_view name) {
    if (Param* p = Find(name, ParameterType::Trigger, "SetTrigger"))
        p->b = true;
}
void AnimatorStateMachine::ResetTrigger(std::string_view name) {
    if (Param* p = Find(name, ParameterType::Trigger, "ResetTrigger"))
        p->b = false;
}
void AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    if (Param* p = Find(name, ParameterType::Bool, "SetBool"))
        p->b = value;
}
void AnimatorStateMachine::SetInteger(std::string_view name, int value) {
    if (Param* p = Find(name, ParameterType::Int, "SetInteger"))
        p->i = value;
}
void AnimatorStateMachine::SetFloat(std::string_view name, float value) {
    if (Param* p = Find(name, ParameterType::Float, "SetFloat"))
        p->f = value;
}
bool AnimatorStateMachine::GetTrigger(std::string_view name) const {
    const Param* p = Find(name, ParameterType::Trigger);
    return p && p->b;
}
bool AnimatorStateMachine::GetBool(std::string_view name) const {
    const Param* p = Find(name, ParameterType::Bool);
    return p && p->b;
}
// 0 can also mean an unknown name or another type; HasParameter answers only for the name.
int AnimatorStateMachine::GetInteger(std::string_view name) const {
    const Param* p = Find(name, ParameterType::Int);
    return p ? p->i : 0;
}
float AnimatorStateMachine::GetFloat(std::string_view name) const {
    const Param* p = Find(name, ParameterType::Float);
    return p ? p->f : 0.0f;
}

} // namespace eng
