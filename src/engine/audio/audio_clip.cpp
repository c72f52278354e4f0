/*
 * Builds clips from 16-bit or float samples and answers questions about their length. Both
 * factories check the layout first and move the samples in only when it holds, so later divisions
 * by channel count and sample rate cannot meet a zero. Only the vector matching the format is
 * filled; an outline made without samples carries a stored frame count instead.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace eng {

namespace {

// Starts at 1, and the atomic increment gives clips made on different threads different ids.
std::atomic<uint64_t> g_nextClipId{1};

// The channel check must come before the remainder, which would otherwise divide by zero. Five
// stereo samples leave a remainder of 1 and are refused; an empty list passes and makes a clip of
// length 0.
bool ValidLayout(const std::string& name, int channels, int sampleRate, size_t samples) {
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip:: {} has {} channels; only mono and stereo play", name, channels);
        return false;
    }
    if (sampleRate < 1 || sampleRate > 384000) {
        Log::Error("AudioClip:: {} has an invalid sample rate {}", name, sampleRate);
        return false;
    }
    if (samples % static_cast<size_t>(channels) != 0) {
        Log::Error("AudioClip:: {} has {} samples, not a whole number of {}-channel frames", name, samples,
                   channels);
        return false;
    }
    return true;
}

} // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, SampleFormat format)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), format_(format),
      id_(g_nextClipId.fetch_add(1)) {}

std::shared_ptr<const AudioClip> AudioClip::FromPcm16(std::string name, int channels, int sampleRate,
                                                      std::vector<int16_t> samples) {
    if (!ValidLayout(name, channels, sampleRate, samples.size()))
        return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(name), channels, sampleRate, SampleFormat::Pcm16));
    clip->pcm16_ = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels, int sampleRate,
                                                      std::vector<float> samples) {
    if (!ValidLayout(name, channels, sampleRate, samples.size()))
        return nullptr;
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(name), channels, sampleRate, SampleFormat::Float32));
    clip->pcmFloat_ = std::move(samples);
    return clip;
}

// The outline gets an id of its own. Copying Frames() rather than frames_ makes it work for clips
// with samples and for other outlines alike.
std::shared_ptr<const AudioClip> AudioClip::WithoutSamples(const AudioClip& clip) {
    std::shared_ptr<AudioClip> outline(
        new AudioClip(clip.name_, clip.channels_, clip.sampleRate_, clip.format_));
    outline->frames_ = clip.Frames();
    return outline;
}

size_t AudioClip::Frames() const {
    const size_t samples = format_ == SampleFormat::Pcm16 ? pcm16_.size() : pcmFloat_.size();
    return samples == 0 ? frames_ : samples / static_cast<size_t>(channels_);
}

float AudioClip::Length() const {
    // Divided as double, since a float cannot hold every frame count above 16777216 exactly.
    return static_cast<float>(static_cast<double>(Frames()) / sampleRate_);
}

std::vector<int16_t> AudioClip::ToPcm16() const {
    if (format_ == SampleFormat::Pcm16)
        return pcm16_;
    std::vector<int16_t> out(pcmFloat_.size());
    for (size_t i = 0; i < pcmFloat_.size(); ++i) {
        const float v = pcmFloat_[i];
        // NaN becomes silence rather than an undefined conversion
        const float c = std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: -1 becomes -32767, and 0.5 gives 16383.5,
        // rounded to 16384.
        out[i] = static_cast<int16_t>(std::lround(c * 32767.0f));
    }
    return out;
}

} // namespace eng
