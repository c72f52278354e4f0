#pragma once
// Plays clips with cross-fades: the plain core of both the clip player and the animator.
// One layer per playing clip. A cross-fade brings a new layer from weight 0 to 1 over its
// duration while every older layer fades out in proportion to the weight it had when the fade
// began; a cross-fade that interrupts another freezes the blend it interrupts and fades that
// out as a whole. Weights always add up to 1.
//
// Clip events are raised once per pass over their time: an advance from t0 to t1 raises every
// event at a time in [t0, t1), so nothing is missed when a long frame jumps over an event, and a
// looping clip raises it again on every pass (each pass counts, also several in one advance).
// A clip that plays once raises its events up to and including its end, once. Events of layers
// that are fading out are raised too. Playing backwards raises no events.

#include "engine/animation/clip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct MixerLayer {
    std::shared_ptr<const AnimationClip> clip; // may be empty: plays nothing, lasts 1 s
    double time = 0.0;  // seconds since the start, not wrapped (a once clip may pass its end)
    float speed = 1.0f; // times the owner's speed; changeable at any time
    bool loop = true;
    int tag = 0;             // the owner's name for it (a state's index)
    float fadeWeight = 1.0f; // its weight when the running fade began

    float Length() const { return clip ? clip->length : 1.0f; }
    // Seconds into the clip to sample: wrapped for loops, held at the end for once clips.
    float SampleTime() const;
    // Passes completed plus the fraction of this one; for a once clip past its end, above 1.
    float NormalizedTime() const;
};

struct RaisedClipEvent {
    std::shared_ptr<const AnimationClip> clip; // keeps `event` alive
    const ClipEvent* event = nullptr;
    int tag = 0;
};

class ClipMixer {
public:
    // Starts `clip` at once, `startTime` seconds in, dropping every other layer.
    void Play(std::shared_ptr<const AnimationClip> clip, bool loop, float speed, int tag,
              float startTime = 0.0f);
    // Fades `clip` in over `seconds` (0: as Play).
    void CrossFade(std::shared_ptr<const AnimationClip> clip, bool loop, float speed, int tag, float seconds,
                   float startTime = 0.0f);
    void Stop() { layers_.clear(); }

    // Advances every layer by `seconds` times its speed and `speedFactor`, and the fade by
    // `seconds`; appends the events passed over to `events`.
    void Advance(float seconds, float speedFactor, std::vector<RaisedClipEvent>& events);

    bool Empty() const { return layers_.empty(); }
    // The newest layer: the one playing or fading in.
    MixerLayer* Target() { return layers_.empty() ? nullptr : &layers_.back(); }
    const MixerLayer* Target() const { return layers_.empty() ? nullptr : &layers_.back(); }
    std::vector<MixerLayer>& Layers() { return layers_; }
    const std::vector<MixerLayer>& Layers() const { return layers_; }
    bool Fading() const { return layers_.size() > 1; }
    // 0..1 through the running fade; 1 when none runs.
    float FadeProgress() const;
    // Weight of layer `i` now.
    float Weight(size_t i) const;

private:
    std::vector<MixerLayer> layers_;
    float fadeSeconds_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

} // namespace eng
