/*
 * Keeps a source's settings and the ids of the voices it has started, and turns calls on the
 * source into calls on the device. Play and PlayOneShot start voices and record their ids in
 * playing_, where a main id of 0 means there is none. The setters store a bounded value and let
 * Refresh send it to those voices, while Stop, Pause and UnPause act on the main voice and the
 * one-shots together. Ids of ended voices may linger, so IsPlaying asks the device.
 */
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
    // NaN would pass through clamp, so it is caught first. Infinity also gives 0, while 1.7 gives
    // 1.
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
    if (playing_.main == 0 && playing_.oneShots.empty())
        return;
    AudioDevice& device = Device();
    const VoiceSettings main = MainSettings();
    if (playing_.main != 0)
        device.SetVoice(playing_.main, main);
    // main.volume is already 0 when muted, so mute reaches the one-shots too. A volume of 0.5 and
    // a scale of 0.4 give 0.2.
    for (const OneShot& o : playing_.oneShots)
        device.SetVoice(o.voice, VoiceSettings{main.volume * o.volumeScale, pitch_, false});
}

void AudioSource::Play() {
    AudioDevice& device = Device();
    if (playing_.main != 0)
        device.Stop(playing_.main);
    playing_.main = 0;
    if (playing_.paused) {
        // Play after Pause goes on from where everything was held.
        playing_.paused = false;
        // The one paused flag covers the one-shots as well. Left held here they would stay so,
        // since UnPause returns early once the flag is clear.
        for (const OneShot& o : playing_.oneShots)
            device.SetPaused(o.voice, false);
    }
    playing_.main = device.Play(clip_, MainSettings());
}

void AudioSource::Stop() {
    if (playing_.main == 0 && playing_.oneShots.empty()) {
        playing_.paused = false;
        return;
    }
    AudioDevice& device = Device();
    if (playing_.main != 0)
        device.Stop(playing_.main);
    for (const OneShot& o : playing_.oneShots)
        device.Stop(o.voice);
    playing_.main = 0;
    playing_.oneShots.clear();
    playing_.paused = false;
}

void AudioSource::Pause() {
    if (playing_.paused)
        return;
    // Set even with nothing playing, so that a one-shot started later begins held.
    playing_.paused = true;
    if (playing_.main == 0 && playing_.oneShots.empty())
        return;
    AudioDevice& device = Device();
    if (playing_.main != 0)
        device.SetPaused(playing_.main, true);
    for (const OneShot& o : playing_.oneShots)
        device.SetPaused(o.voice, true);
}

void AudioSource::UnPause() {
    if (!playing_.paused)
        return;
    playing_.paused = false;
    if (playing_.main == 0 && playing_.oneShots.empty())
        return;
    AudioDevice& device = Device();
    if (playing_.main != 0)
        device.SetPaused(playing_.main, false);
    for (const OneShot& o : playing_.oneShots)
        device.SetPaused(o.voice, false);
}

void AudioSource::Prune() const {
    if (playing_.oneShots.empty())
        return;
    const AudioDevice& device = Device();
    std::erase_if(playing_.oneShots, [&](const OneShot& o) { return !device.IsAlive(o.voice); });
}

bool AudioSource::IsPlaying() const {
    if (playing_.paused || (playing_.main == 0 && playing_.oneShots.empty()))
        return false;
    const AudioDevice& device = Device();
    if (playing_.main != 0 && device.IsAlive(playing_.main))
        return true;
    Prune();
    return !playing_.oneShots.empty();
}

float AudioSource::PlaybackTime() const {
    return playing_.main != 0 ? Device().VoiceTime(playing_.main) : 0.0f;
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (playing_.main != 0)
        Device().SetVoiceTime(playing_.main, seconds);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip)
        return;
    // Ended one-shots are dropped here too, or the list would keep growing between calls to
    // IsPlaying or Stop.
    Prune();
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    const float volume = (mute_ ? 0.0f : volume_) * scale;
    AudioDevice& device = Device();
    const VoiceId voice = device.Play(clip, VoiceSettings{volume, pitch_, false}, 0.0f, true);
    if (voice == 0)
        return;
    if (playing_.paused)
        device.SetPaused(voice, true);
    // The scale is stored, not the product, so Refresh can work out the volume again when the
    // source's own changes.
    playing_.oneShots.push_back({voice, scale});
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace eng
