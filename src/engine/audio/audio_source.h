#pragma once
// A component that plays clips: one main clip (Play, Stop, Pause, with loop and time) and any
// number of overlapping one-shots. Volume, pitch and mute apply to both, at once to what is
// already playing. Disabling the component stops it. The device it plays on is given at
// construction and must outlive it (the engine's own device outlives every scene).

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {

class AudioSource : public Behaviour {
public:
    explicit AudioSource(AudioDevice& device) : device_(&device) {}

    const AudioClipRef& Clip() const { return clip_; }
    // Takes effect at the next Play; what plays now goes on.
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }

    float Volume() const { return volume_; }
    void SetVolume(float volume); // 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute); // keeps time running, silently

    // Plays the clip from its start (restarting it when it already plays).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and every one-shot where they are; Play or UnPause goes on.
    void Pause();
    void UnPause();
    bool IsPaused() const { return playing_.paused; }
    // The clip or a one-shot is sounding (not paused); false once they have run out.
    bool IsPlaying() const;

    // Seconds into the main clip; 0 when it does not play.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    // Plays `clip` once on top of whatever this source plays, at volume × volumeScale.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);

    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1.0f;
    };
    // What this source has playing; a copy of the source (Instantiate) starts with nothing.
    struct Playing {
        VoiceId main = 0;
        std::vector<OneShot> oneShots;
        bool paused = false;
        Playing() = default;
        Playing(const Playing&) {}
        Playing& operator=(const Playing&) { return *this; }
    };
    AudioDevice& Device() const;
    VoiceSettings MainSettings() const;
    void Refresh(); // pushes volume, pitch, loop and mute to the live voices
    void Prune() const;

    AudioDevice* device_;
    AudioClipRef clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    mutable Playing playing_; // ended one-shots are pruned on reading
};

} // namespace eng
