#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioDevice& AudioSource::Device() const {
    return *device_;
}

VoiceSettings AudioSource::MainSettings() const {
    return VoiceSettings{mute_ ? 0.0f : volume_, pitch_, loop_};
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Refresh();
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, AudioDevice::kMinPitch, AudioDevice::kMaxPitch) : 1.0f;
    Refresh();
}
void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Refresh();
}
void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Refresh();
}

void AudioSource::Refresh() {
    if (main_ == 0 && oneShots_.empty())
        return;
    AudioDevice& device = Device();
    const VoiceSettings main = MainSettings();
    if (main_ != 0)
        device.SetVoice(main_, main);
    for (const OneShot& o : oneShots_)
        device.SetVoice(o.voice, VoiceSettings{main.volume * o.volumeScale, pitch_, false});
}

void AudioSource::Play() {
    AudioDevice& device = Device();
    if (main_ != 0)
        device.Stop(main_);
    main_ = 0;
    if (paused_) {
        // Play after Pause goes on from where everything was held.
        paused_ = false;
        for (const OneShot& o : oneShots_)
            device.SetPaused(o.voice, false);
    }
    main_ = device.Play(clip_, MainSettings());
}

void AudioSource::Stop() {
    if (main_ == 0 && oneShots_.empty()) {
        paused_ = false;
        return;
    }
    AudioDevice& device = Device();
    if (main_ != 0)
        device.Stop(main_);
    for (const OneShot& o : oneShots_)
        device.Stop(o.voice);
    main_ = 0;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_)
        return;
    paused_ = true;
    if (main_ == 0 && oneShots_.empty())
        return;
    AudioDevice& device = Device();
    if (main_ != 0)
        device.SetPaused(main_, true);
    for (const OneShot& o : oneShots_)
        device.SetPaused(o.voice, true);
}

void AudioSource::UnPause() {
    if (!paused_)
        return;
    paused_ = false;
    if (main_ == 0 && oneShots_.empty())
        return;
    AudioDevice& device = Device();
    if (main_ != 0)
        device.SetPaused(main_, false);
    for (const OneShot& o : oneShots_)
        device.SetPaused(o.voice, false);
}

void AudioSource::Prune() const {
    if (oneShots_.empty())
        return;
    const AudioDevice& device = Device();
    std::erase_if(oneShots_, [&](const OneShot& o) { return !device.IsAlive(o.voice); });
}

bool AudioSource::IsPlaying() const {
    if (paused_ || (main_ == 0 && oneShots_.empty()))
        return false;
    const AudioDevice& device = Device();
    if (main_ != 0 && device.IsAlive(main_))
        return true;
    Prune();
    return !oneShots_.empty();
}

float AudioSource::PlaybackTime() const {
    return main_ != 0 ? Device().VoiceTime(main_) : 0.0f;
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (main_ != 0)
        Device().SetVoiceTime(main_, seconds);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip)
        return;
    Prune();
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    const float volume = (mute_ ? 0.0f : volume_) * scale;
    AudioDevice& device = Device();
    const VoiceId voice = device.Play(clip, VoiceSettings{volume, pitch_, false}, 0.0f, true);
    if (voice == 0)
        return;
    if (paused_)
        device.SetPaused(voice, true);
    oneShots_.push_back({voice, scale});
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace eng
