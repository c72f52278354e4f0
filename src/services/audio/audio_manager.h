#pragma once
// The main scene's sound player: ten pooled sources for effects that may overlap, one source for
// one-shots, one whose pitch rises while coins come in quick succession, and the music source. It
// keeps the two saved mute flags and silences everything while a full-screen advert shows.
//
// Set-up: the object carries two AudioSources before the player starts (the first plays
// one-shots, the second the rising pitch); the music source is set with SetMusicSource and lives
// elsewhere (the camera). Start adds the pool and applies the saved flags, which also starts the
// main music unless it is muted.

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <array>

namespace eng {
class AudioSource;
}

namespace fq {

struct GameData;
class AudioHooks;

class AudioManager final : public eng::Behaviour {
public:
    static constexpr int MaxAudioSources = 10;
    static constexpr float InitialPitch = 1.0f;
    static constexpr float TimeBeforePitchReset = 0.5f; // seconds between coins that keep rising
    static constexpr const char* MusicMutedKey = "MusicMuted";
    static constexpr const char* SFXMutedKey = "SoundMuted";

    // `gameData` gives the one-shot volume; both must outlive the player.
    explicit AudioManager(const GameData& gameData, AudioHooks* hooks = nullptr);

    // The single instance, published when its object is created; nullptr when there is none.
    static AudioManager* Manager() { return manager_.Get(); }

    // The saved flags (default false).
    static bool IsSFXMuted();
    static void SetIsSFXMuted(bool muted);
    static bool IsMusicMuted();
    static void SetIsMusicMuted(bool muted);

    void SetMusicSource(eng::AudioSource* source);
    eng::AudioSource* MusicSource() const;

    void Awake() override;
    void Start() override;

    // Mute flags: each change is saved and the store flushed.
    void MuteMusic(bool muted); // then the main music (re)starts unless muted
    void UnMuteMusic();
    void MuteSFX(bool muted);
    void UnMuteSFX();
    // Silences everything around an advert without touching the saved flags, and back.
    void PauseSoundForVideo();
    void RestoreSound();

    // Plays on the first free pooled source; with none free nothing plays.
    void PlaySound(const eng::AudioClipRef& clip);
    // Restarts the clip where a pooled source holds it, else takes a free one, looping.
    void PlaySoundLooping(const eng::AudioClipRef& clip);
    // Mixes on the one-shot source at the sound-option volume.
    void PlaySoundOneShot(const eng::AudioClipRef& clip);
    // One semitone up per play while plays come within TimeBeforePitchReset, up to 14 steps.
    void PlaySoundWithIncreasingPitch(const eng::AudioClipRef& clip);
    void StopSound(const eng::AudioClipRef& clip);
    void StopAll();
    // Pauses the pooled sources that play and marks them; a marked source is never reused
    // until it is resumed or stopped.
    void PauseAll();
    void ResumeAll();
    void ResumeSound(const eng::AudioClipRef& clip);
    // Pauses the playing pooled sources that hold the clip, marking them (ResumeSound's
    // counterpart).
    void PauseSound(const eng::AudioClipRef& clip);

    // Pitch factor of semitone step `index`: 2^((index - 1) / 12), so 1 gives 1 and 13 an octave.
    static float GetSoundTone(int index);

    // For inspection.
    eng::AudioSource* OneShotSource() const { return audioSource_.Get(); }
    eng::AudioSource* PitchSource() const { return pitchAudioSource_.Get(); }
    eng::AudioSource* PooledSource(int index) const;
    bool IsMarkedPaused(int index) const { return audioPausedArray_.at(static_cast<size_t>(index)); }
    int PitchCount() const { return pitchCount_; }

private:
    bool HasPool() const;
    int FreeSource() const; // -1 when none
    void SetEffectVolumes(float volume);
    float OneShotVolume() const;

    static eng::Ref<AudioManager> manager_;

    const GameData* gameData_;
    AudioHooks* hooks_;
    int pitchCount_ = 1;
    float timeSinceLastPitchIncrease_ = 0.0f; // seconds since start-up of the last rising play
    eng::Ref<eng::AudioSource> camAudioSrc_;
    eng::Ref<eng::AudioSource> audioSource_;
    eng::Ref<eng::AudioSource> pitchAudioSource_;
    std::array<eng::Ref<eng::AudioSource>, MaxAudioSources> audioSourcePool_{};
    std::array<bool, MaxAudioSources> audioPausedArray_{};
    bool poolMade_ = false;
};

} // namespace fq
