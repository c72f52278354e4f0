/*
 * Plays clips in layers and blends them by weight. The last layer is the one faded to; those
 * before it hold the weights they had when the fade began and sink together as it rises. Advance
 * moves every layer, collects the events it passes and, when the fade ends, drops all but the last
 * layer.
 */
#include "engine/animation/clip_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kMaxPassesPerAdvance = 64; // a guard against tiny loops and huge frames
constexpr float kDroppedWeight = 1e-4f;  // layers fading below this are let go

void RaiseEvents(const MixerLayer& layer, double t0, double t1, std::vector<RaisedClipEvent>& out) {
    const AnimationClip* clip = layer.clip.get();
    if (!clip || clip->events.empty() || !(t1 > t0))
        return;
    const double length = clip->length;
    if (!layer.loop || length <= 0.0) {
        for (const ClipEvent& e : clip->events) {
            const double at = std::min(static_cast<double>(e.time), length);
            // The end belongs to the advance that reaches it.
            if ((t0 <= at && at < t1) || (at == length && t0 < length && t1 >= length))
                out.push_back({layer.clip, &e, layer.tag});
        }
        return;
    }
    // Pass n covers [n * length, (n + 1) * length); an event at e recurs at n * length + e.
    const auto firstPass = static_cast<int64_t>(std::floor(t0 / length));
    // A step from 0.9 to 2.1 over a 1 s clip visits passes 0, 1 and 2; an event at 0.5 is raised
    // once, at 1.5.
    for (int64_t n = firstPass, k = 0; k < kMaxPassesPerAdvance; ++n, ++k) {
        const double passStart = static_cast<double>(n) * length;
        if (passStart >= t1)
            break;
        for (const ClipEvent& e : clip->events) {
            // Pulls an event at the very end just inside its own pass, so it does not fall on the
            // start of the next.
            const double at = passStart + std::min(static_cast<double>(e.time), length - 1e-6);
            if (t0 <= at && at < t1)
                out.push_back({layer.clip, &e, layer.tag});
        }
    }
}

} // namespace

float MixerLayer::SampleTime() const {
    const double length = Length();
    if (length <= 0.0)
        return 0.0f;
    if (!loop)
        return static_cast<float>(std::clamp(time, 0.0, length));
    // fmod keeps the sign, hence the correction: -0.25 in a 1 s clip becomes 0.75.
    double t = std::fmod(time, length);
    if (t < 0.0)
        t += length;
    return static_cast<float>(t);
}

// Not wrapped or clamped: 2.5 is halfway through the third pass, and exit times of 1 or more
// depend on this. A zero length counts as finished.
float MixerLayer::NormalizedTime() const {
    const double length = Length();
    if (length <= 0.0)
        return 1.0f;
    return static_cast<float>(time / length);
}

void ClipMixer::Play(std::shared_ptr<const AnimationClip> clip, bool loop, float speed, int tag,
                     float startTime) {
    layers_.clear();
    MixerLayer layer;
    layer.clip = std::move(clip);
    layer.loop = loop;
    layer.speed = speed;
    layer.tag = tag;
    layer.time = startTime;
    layers_.push_back(std::move(layer));
    fadeSeconds_ = fadeElapsed_ = 0.0f;
}

void ClipMixer::CrossFade(std::shared_ptr<const AnimationClip> clip, bool loop, float speed, int tag,
                          float seconds, float startTime) {
    if (seconds <= 0.0f || layers_.empty()) {
        Play(std::move(clip), loop, speed, tag, startTime);
        return;
    }
    // Freeze the present blend: each layer keeps the share it has now.
    std::vector<MixerLayer> kept;
    // Weight still reads the old layers and fade timing, so these may change only after the loop.
    // A fade from A to B caught at 0.25 leaves A 0.75 and B 0.25.
    for (size_t i = 0; i < layers_.size(); ++i) {
        const float w = Weight(i);
        if (w > kDroppedWeight) {
            kept.push_back(std::move(layers_[i]));
            kept.back().fadeWeight = w;
        }
    }
    layers_ = std::move(kept);
    MixerLayer layer;
    layer.clip = std::move(clip);
    layer.loop = loop;
    layer.speed = speed;
    layer.tag = tag;
    layer.time = startTime;
    layer.fadeWeight = 0.0f;
    layers_.push_back(std::move(layer));
    fadeSeconds_ = seconds;
    fadeElapsed_ = 0.0f;
}

float ClipMixer::FadeProgress() const {
    if (layers_.size() < 2 || fadeSeconds_ <= 0.0f)
        return 1.0f;
    return std::clamp(fadeElapsed_ / fadeSeconds_, 0.0f, 1.0f);
}

// With kept weights 0.75 and 0.25 and p = 0.5 the result is 0.375, 0.125 and 0.5, a sum of 1.
float ClipMixer::Weight(size_t i) const {
    if (i >= layers_.size())
        return 0.0f;
    if (layers_.size() == 1)
        return 1.0f;
    const float p = FadeProgress();
    return i + 1 == layers_.size() ? p : layers_[i].fadeWeight * (1.0f - p);
}

void ClipMixer::Advance(float seconds, float speedFactor, std::vector<RaisedClipEvent>& events) {
    for (MixerLayer& layer : layers_) {
        const double t0 = layer.time;
        layer.time += static_cast<double>(seconds) * layer.speed * speedFactor;
        // Layers that are fading out raise their events too.
        RaiseEvents(layer, t0, layer.time, events);
    }
    if (layers_.size() > 1) {
        // The fade runs on plain seconds, so a speed of 0 freezes the clips but not the fade.
        fadeElapsed_ += std::max(seconds, 0.0f);
        if (fadeElapsed_ >= fadeSeconds_) {
            layers_.erase(layers_.begin(), layers_.end() - 1);
            layers_.back().fadeWeight = 1.0f;
            fadeSeconds_ = fadeElapsed_ = 0.0f;
        }
    }
}

} // namespace eng
