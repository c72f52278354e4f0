#pragma once
// Plays named clips on the node hierarchy under its object, without a state table: props,
// scenery and effects. Each clip has a state with its own speed and loop flag, which a caller
// may change at any time (a pause sets speeds to 0 and puts them back). It advances and poses
// its nodes in LateUpdate, by the scaled frame time.
//
// Clips come from the constructor or AddClip, or else from the model the object was made from
// (ModelClips): one looping state per clip, named as the clip.

#include "engine/animation/clip_mixer.h"
#include "engine/animation/pose_binding.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ClipState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    bool loop = true;
};

class ClipPlayer final : public Behaviour {
public:
    explicit ClipPlayer(const ClipSet& clips = {});
    ClipPlayer(const ClipPlayer& other); // same states, nothing playing
    ~ClipPlayer() override;

    // Adds a state (named as the clip when `name` is empty); replaces one of the same name.
    ClipState& AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    size_t StateCount();
    ClipState* State(size_t index);
    ClipState* FindState(std::string_view name);

    // Starts the state from its beginning, stopping every other. False (and a warning) for a
    // name it lacks.
    bool Play(std::string_view name);
    // Fades the state in from its beginning over `seconds` while the others fade out; the state
    // already playing (and not fading out) just goes on.
    bool CrossFade(std::string_view name, float seconds = 0.3f);
    void Stop();

    // Some state, or this one, is playing: looping, or once and not yet at its end.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Of the newest layer playing this state, passes plus fraction; 0 when not playing.
    float NormalizedTime(std::string_view name) const;

    // Raised for each clip event passed, after the frame's pose is written.
    Event<const AnimationClip&, const ClipEvent&>& ClipEvents() { return clipEvents_; }

    void Evaluate(float seconds);
    void LateUpdate() override;

private:
    void EnsureStates();
    int IndexOf(std::string_view name) const;
    bool LayerPlaying(const MixerLayer& layer) const;

    std::vector<ClipState> states_;
    bool statesReady_ = false;
    bool bound_ = false;
    ClipMixer mixer_;
    PoseBinding binding_;
    std::vector<RaisedClipEvent> raised_;
    Event<const AnimationClip&, const ClipEvent&> clipEvents_;
};

} // namespace eng
