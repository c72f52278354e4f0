#pragma once
// The sound output. The OpenAL form mixes and plays; the silent form plays nothing but keeps
// every voice's time exactly as the OpenAL form would, so code that waits for a sound to end
// behaves the same on a machine without a sound device (and in the driver and tests).
//
// A voice is one play of one clip, named by an id that stays unique (0 names nothing). Voices
// end by themselves when a clip that does not loop runs out; asking about an ended voice is
// fine and reports it as not alive. Every play is also recorded in a short list of clip names
// that the driver reads.

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

using VoiceId = uint64_t;

struct VoiceSettings {
    float volume = 1.0f; // linear gain 0..1, before the listener volume
    float pitch = 1.0f;  // speed factor: 2 plays an octave up in half the time
    bool loop = false;
};

struct PlayedSound {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
};

class AudioDevice {
public:
    // Entries kept in the played-sound record; older ones are dropped first.
    static constexpr size_t kPlayedRecordSize = 256;
    // Pitch is kept inside this range (OpenAL refuses 0 and below).
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.0f;

    virtual ~AudioDevice() = default;

    // Starts `clip` `offsetSeconds` into it and records the play. 0 when nothing could start (no
    // clip, or every voice of the device busy).
    VoiceId Play(const AudioClipRef& clip, const VoiceSettings& settings, float offsetSeconds = 0.0f,
                 bool oneShot = false);

    virtual void SetVoice(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Started and neither ended nor stopped; a paused voice is alive.
    virtual bool IsAlive(VoiceId voice) const = 0;
    // Seconds into the clip (of clip time, so pitch 2 advances it twice as fast); 0 when not alive.
    virtual float VoiceTime(VoiceId voice) const = 0;
    virtual void SetVoiceTime(VoiceId voice, float seconds) = 0;

    // Master gain over every voice, 0..1.
    virtual void SetListenerVolume(float volume) = 0;
    float ListenerVolume() const { return listenerVolume_; }
    // Pauses every voice while the application is paused, keeping each voice's own pause.
    virtual void SetAllPaused(bool paused) = 0;
    bool AllPaused() const { return allPaused_; }

    // Once a frame with the real seconds that passed: the silent form advances its voices'
    // time, both forms reclaim ended voices and unused buffers.
    virtual void Update(float realSeconds) = 0;

    // False for the silent form.
    virtual bool Audible() const = 0;

    // The played-sound record, oldest first.
    const std::vector<PlayedSound>& Played() const { return played_; }
    std::vector<PlayedSound> TakePlayed();

protected:
    virtual VoiceId Start(const AudioClipRef& clip, const VoiceSettings& settings, float offsetSeconds) = 0;
    static VoiceSettings Sanitised(const VoiceSettings& settings);

    float listenerVolume_ = 1.0f;
    bool allPaused_ = false;

private:
    std::vector<PlayedSound> played_;
};

std::unique_ptr<AudioDevice> MakeSilentAudioDevice();
// Opens the default output device; when there is none, logs one line and returns the silent form.
std::unique_ptr<AudioDevice> MakeOpenAlAudioDevice();

} // namespace eng
