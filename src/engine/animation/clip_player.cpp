/*
 * Keeps a list of named states and turns each play request into a mixer layer tagged with the
 * state's index in that list. Each Evaluate copies the states' speeds and loop flags to the
 * layers, advances the mixer, writes the blend to the nodes and raises the passed events last.
 * States are appended or replaced in place and not removed, so a tag stays right while its layer
 * lives. If no clip was added first, EnsureStates fills the list from the model on first use.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/model_clips.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

const bool kCopyRegistered = [] {
    Scene::RegisterCopyable<ClipPlayer>();
    return true;
}();

} // namespace

ClipPlayer::ClipPlayer(const ClipSet& clips) {
    (void)kCopyRegistered;
    for (const auto& clip : clips.clips)
        if (clip)
            AddClip(clip);
}

// Mixer, binding and event subscribers are left out, so the copy binds to its own object's nodes
// on its first Evaluate.
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Behaviour(other), states_(other.states_), statesReady_(other.statesReady_) {}

ClipPlayer::~ClipPlayer() = default;

// Replacing keeps the state's speed, loop flag and index, and layers already playing it switch
// clip without losing their time. The returned reference holds only until a later AddClip grows
// the list.
ClipState& ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    statesReady_ = true;
    if (name.empty() && clip)
        name = clip->name;
    const int existing = IndexOf(name);
    ClipState state{std::move(name), std::move(clip), 1.0f, true};
    if (existing >= 0) {
        ClipState& s = states_[static_cast<size_t>(existing)];
        s.clip = state.clip;
        for (MixerLayer& layer : mixer_.Layers())
            if (layer.tag == existing)
                layer.clip = s.clip;
        return s;
    }
    states_.push_back(std::move(state));
    return states_.back();
}

void ClipPlayer::EnsureStates() {
    if (statesReady_)
        return;
    // Set before the search, so a model without clips is searched just once.
    statesReady_ = true;
    for (auto& clip : FindModelClips(GetObject()).clips)
        if (clip)
            AddClip(clip);
}

size_t ClipPlayer::StateCount() {
    EnsureStates();
    return states_.size();
}

ClipState* ClipPlayer::State(size_t index) {
    EnsureStates();
    return index < states_.size() ? &states_[index] : nullptr;
}

int ClipPlayer::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

ClipState* ClipPlayer::FindState(std::string_view name) {
    EnsureStates();
    const int i = IndexOf(name);
    return i >= 0 ? &states_[static_cast<size_t>(i)] : nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    return CrossFade(name, 0.0f);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    EnsureStates();
    const int i = IndexOf(name);
    if (i < 0) {
        Log::Warning("ClipPlayer:: {} has no clip \"{}\"", GetObject().Name(), name);
        return false;
    }
    const ClipState& s = states_[static_cast<size_t>(i)];
    const MixerLayer* target = mixer_.Target();
    // Only a positive fade leaves a running target alone; Play passes 0 and so restarts it. A once
    // state that has reached its end starts again too.
    if (seconds > 0.0f && target && target->tag == i && LayerPlaying(*target))
        return true;
    mixer_.CrossFade(s.clip, s.loop, s.speed, i, seconds);
    return true;
}

void ClipPlayer::Stop() {
    mixer_.Stop();
}

bool ClipPlayer::LayerPlaying(const MixerLayer& layer) const {
    return layer.loop || layer.time < layer.Length();
}

bool ClipPlayer::IsPlaying() const {
    for (const MixerLayer& layer : mixer_.Layers())
        if (LayerPlaying(layer))
            return true;
    return false;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    // An unknown name gives -1, a tag CrossFade gives to no layer.
    const int i = IndexOf(name);
    for (const MixerLayer& layer : mixer_.Layers())
        if (layer.tag == i && LayerPlaying(layer))
            return true;
    return false;
}

float ClipPlayer::NormalizedTime(std::string_view name) const {
    const int i = IndexOf(name);
    const auto& layers = mixer_.Layers();
    // Newest first: fading from walk to run and back to walk can leave two layers with walk's tag.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (it->tag == i)
            return it->NormalizedTime();
    return 0.0f;
}

void ClipPlayer::Evaluate(float seconds) {
    EnsureStates();
    if (!bound_) {
        bound_ = true;
        binding_.Bind(&GetObject());
    }
    // States' speeds and loop flags may have changed since the last frame.
    for (MixerLayer& layer : mixer_.Layers())
        if (layer.tag >= 0 && static_cast<size_t>(layer.tag) < states_.size()) {
            layer.speed = states_[static_cast<size_t>(layer.tag)].speed;
            layer.loop = states_[static_cast<size_t>(layer.tag)].loop;
        }
    raised_.clear();
    mixer_.Advance(seconds, 1.0f, raised_);
    binding_.Apply(mixer_);
    // The loop runs over a local copy because a handler that calls Evaluate again would clear
    // raised_ under it.
    const std::vector<RaisedClipEvent> raised = raised_;
    for (const RaisedClipEvent& r : raised)
        clipEvents_.Raise(*r.clip, *r.event);
}

void ClipPlayer::LateUpdate() {
    Evaluate(Time().deltaTime);
}

} // namespace eng
