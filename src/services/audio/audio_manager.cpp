/*
 * Plays sound effects through a pool of sources and two extra ones, and keeps the mute state.
 * Awake publishes the instance; Start gathers the extra sources, adds the pool and applies the
 * saved flags, so no effect plays before it has run. Each pooled source shares its index with a
 * paused mark, and FreeSource reads both to choose where the next sound goes. Muting sets volumes
 * to zero instead of stopping sources, and the saved flags decide what comes back. Music is
 * started by GameAudioController, which reads the same music flag.
 */
#include "services/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "services/audio/audio_hooks.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/save_wrappers.h"

#include <cmath>
#include <vector>

namespace fq {

eng::Ref<AudioManager> AudioManager::manager_;

namespace {

constexpr const char* kNullClip = "AudioManager: PlaySound() - * AudioClip == null *";

// Built on first use instead of during static initialisation, so the save layer is not touched
// before a flag is asked for.
save::WFSaveBool& SfxMutedSave() {
    static save::WFSaveBool value(AudioManager::SFXMutedKey, false);
    return value;
}
save::WFSaveBool& MusicMutedSave() {
    static save::WFSaveBool value(AudioManager::MusicMutedKey, false);
    return value;
}

// Stands in when no hooks were given, so MuteSFX can call through a reference; the base class
// methods do nothing.
AudioHooks& NoHooks() {
    static AudioHooks none;
    return none;
}

} // namespace

AudioManager::AudioManager(const GameData& gameData, AudioHooks* hooks)
    : gameData_(&gameData), hooks_(hooks) {}

bool AudioManager::IsSFXMuted() {
    return SfxMutedSave().Value();
}
void AudioManager::SetIsSFXMuted(bool muted) {
    SfxMutedSave().SetValue(muted);
}
bool AudioManager::IsMusicMuted() {
    return MusicMutedSave().Value();
}
void AudioManager::SetIsMusicMuted(bool muted) {
    MusicMutedSave().SetValue(muted);
}

void AudioManager::SetMusicSource(eng::AudioSource* source) {
    camAudioSrc_ = source;
}
eng::AudioSource* AudioManager::MusicSource() const {
    return camAudioSrc_.Get();
}

// An index outside 0 to 9 throws std::out_of_range, a negative one too, because the cast makes it
// huge. Slots are null until Start fills them.
eng::AudioSource* AudioManager::PooledSource(int index) const {
    return audioSourcePool_.at(static_cast<size_t>(index)).Get();
}

void AudioManager::Awake() {
    manager_ = this;
}

void AudioManager::Start() {
    std::vector<eng::AudioSource*> sources;
    // Collected before the pool is added, so entries 0 and 1 can only be sources the object
    // already carried.
    GetObject().GetComponents(sources);
    if (!sources.empty())
        audioSource_ = sources[0];
    if (sources.size() > 1)
        pitchAudioSource_ = sources[1];
    eng::AudioDevice& device = GetEngine().Audio();
    for (int i = 0; i < MaxAudioSources; ++i) {
        eng::AudioSource& pooled = GetObject().AddComponent<eng::AudioSource>(device);
        pooled.SetVolume(0.0f);
        audioSourcePool_[static_cast<size_t>(i)] = &pooled;
        audioPausedArray_[static_cast<size_t>(i)] = false;
    }
    poolMade_ = true;
    // Both calls also write their flag back and flush the save. Unmuted music starts here only if
    // the sound bank is already published; otherwise PlayMainMusic returns.
    MuteMusic(IsMusicMuted());
    MuteSFX(IsSFXMuted());
}

bool AudioManager::HasPool() const {
    return poolMade_;
}

float AudioManager::OneShotVolume() const {
    return gameData_->OptionSoundVolume;
}

// Covers the pool and both extra sources but not the music. Empty handles are skipped, so it may
// run before Start.
void AudioManager::SetEffectVolumes(float volume) {
    for (const eng::Ref<eng::AudioSource>& s : audioSourcePool_)
        if (s)
            s->SetVolume(volume);
    if (audioSource_)
        audioSource_->SetVolume(volume);
    if (pitchAudioSource_)
        pitchAudioSource_->SetVolume(volume);
}

void AudioManager::MuteMusic(bool muted) {
    if (muted) {
        if (camAudioSrc_)
            camAudioSrc_->SetVolume(0.0f);
        // Must be set before PlayMainMusic below, which reads the flag and returns early when it
        // is true.
        SetIsMusicMuted(true);
        SaveData::SaveAll();
    } else {
        UnMuteMusic();
    }
    GameAudioController::PlayMainMusic();
}

void AudioManager::UnMuteMusic() {
    if (camAudioSrc_)
        camAudioSrc_->SetVolume(1.0f);
    SetIsMusicMuted(false);
    SaveData::SaveAll();
}

void AudioManager::MuteSFX(bool muted) {
    if (!muted) {
        UnMuteSFX();
        return;
    }
    SetEffectVolumes(0.0f);
    SetIsSFXMuted(true);
    (hooks_ != nullptr ? *hooks_ : NoHooks()).MuteObstacles(true);
    SaveData::SaveAll();
}

void AudioManager::UnMuteSFX() {
    SetEffectVolumes(1.0f);
    SetIsSFXMuted(false);
    SaveData::SaveAll();
}

void AudioManager::PauseSoundForVideo() {
    SetEffectVolumes(0.0f);
    if (camAudioSrc_)
        camAudioSrc_->SetVolume(0.0f);
}

// Working from the saved flags keeps muted sound muted after the advert. Unmuted music goes
// through PlayMainMusic, which sets the main clip again.
void AudioManager::RestoreSound() {
    MuteMusic(IsMusicMuted());
    MuteSFX(IsSFXMuted());
}

// The lowest free index wins. A source that is not playing may merely be paused, so the mark is
// checked too; otherwise a new sound would take its place and ResumeAll could not bring it back.
int AudioManager::FreeSource() const {
    for (int i = 0; i < MaxAudioSources; ++i) {
        const eng::AudioSource* s = audioSourcePool_[static_cast<size_t>(i)].Get();
        if (s != nullptr && (!s->Clip() || !s->IsPlaying()) && !audioPausedArray_[static_cast<size_t>(i)])
            return i;
    }
    return -1;
}

void AudioManager::PlaySound(const eng::AudioClipRef& clip) {
    if (!clip || !HasPool())
        return;
    // The same clip may occupy several slots, which lets repeats overlap. FreeSource returns only
    // indices of non-null sources, so the dereference below needs no check.
    const int free = FreeSource();
    if (free >= 0) {
        eng::AudioSource& s = *audioSourcePool_[static_cast<size_t>(free)];
        s.SetClip(clip);
        s.SetLoop(false);
        s.Play();
    }
    if (audioSource_)
        audioSource_->SetPitch(InitialPitch);
}

void AudioManager::PlaySoundLooping(const eng::AudioClipRef& clip) {
    if (!clip || !HasPool()) {
        eng::Log::Warning(kNullClip);
        return;
    }
    bool found = false;
    // Slots keep their clip after stopping, so a clip can return to the slot it had. Only the
    // first match is started: asking twice restarts one loop instead of adding another.
    for (int i = 0; i < MaxAudioSources; ++i) {
        eng::AudioSource* s = audioSourcePool_[static_cast<size_t>(i)].Get();
        if (s != nullptr && s->Clip() == clip) {
            s->SetLoop(true);
            s->Play();
            // A mark left on a playing slot would keep FreeSource from reusing it once it ends.
            audioPausedArray_[static_cast<size_t>(i)] = false;
            found = true;
            break;
        }
    }
    if (!found) {
        const int free = FreeSource();
        if (free >= 0) {
            eng::AudioSource& s = *audioSourcePool_[static_cast<size_t>(free)];
            s.SetClip(clip);
            s.SetLoop(true);
            s.Play();
        }
    }
    if (audioSource_)
        audioSource_->SetPitch(InitialPitch);
}

void AudioManager::PlaySoundOneShot(const eng::AudioClipRef& clip) {
    if (!clip || !audioSource_) {
        eng::Log::Warning(kNullClip);
        return;
    }
    audioSource_->SetPitch(InitialPitch);
    audioSource_->PlayOneShot(clip, OneShotVolume());
}

// After a quiet spell, plays at 10.0, 10.25 and 10.75 s use steps 1, 2 and 3, with pitches 1,
// about 1.059 and about 1.122; a gap of exactly 0.5 s still rises. A next play at 11.5 s is back
// at step 1.
void AudioManager::PlaySoundWithIncreasingPitch(const eng::AudioClipRef& clip) {
    if (!clip || !pitchAudioSource_)
        return;
    const float now = Time().unscaledTime;
    if (now - timeSinceLastPitchIncrease_ > TimeBeforePitchReset) {
        pitchAudioSource_->SetPitch(InitialPitch);
        pitchCount_ = 1;
    } else {
        // Tested before the increment, so the count stops at 15, a pitch of about 2.24, and
        // further quick plays repeat that tone.
        if (pitchCount_ <= 14)
            ++pitchCount_;
        pitchAudioSource_->SetPitch(GetSoundTone(pitchCount_));
    }
    pitchAudioSource_->PlayOneShot(clip, OneShotVolume());
    timeSinceLastPitchIncrease_ = now;
}

// Acts on each slot that holds the clip, playing or paused, and clears its mark so that the slot
// is free again.
void AudioManager::StopSound(const eng::AudioClipRef& clip) {
    if (!clip || !HasPool())
        return;
    for (int i = 0; i < MaxAudioSources; ++i) {
        eng::AudioSource* s = audioSourcePool_[static_cast<size_t>(i)].Get();
        if (s != nullptr && s->Clip() == clip) {
            s->Stop();
            s->SetLoop(false);
            audioPausedArray_[static_cast<size_t>(i)] = false;
        }
    }
}

void AudioManager::StopAll() {
    for (int i = 0; i < MaxAudioSources; ++i) {
        if (eng::AudioSource* s = audioSourcePool_[static_cast<size_t>(i)].Get()) {
            s->Pause();
            s->Stop();
            s->SetLoop(false);
        }
        audioPausedArray_[static_cast<size_t>(i)] = false;
    }
    // Clears the bank's running-loop flag; if it stayed true, PlayRun would take the stopped loop
    // as still playing.
    GameAudioController::AllSoundsStopped();
}

void AudioManager::PauseAll() {
    for (int i = 0; i < MaxAudioSources; ++i) {
        eng::AudioSource* s = audioSourcePool_[static_cast<size_t>(i)].Get();
        // Only playing sources are marked, so ResumeAll does not wake finished ones. Marks from an
        // earlier pause stay set.
        if (s != nullptr && s->IsPlaying()) {
            s->Pause();
            audioPausedArray_[static_cast<size_t>(i)] = true;
        }
    }
}

// Marks do not record who set them, so clips paused singly with PauseSound resume here as well.
void AudioManager::ResumeAll() {
    for (int i = 0; i < MaxAudioSources; ++i) {
        eng::AudioSource* s = audioSourcePool_[static_cast<size_t>(i)].Get();
        if (s != nullptr && audioPausedArray_[static_cast<size_t>(i)]) {
            s->UnPause();
            audioPausedArray_[static_cast<size_t>(i)] = false;
        }
    }
}

void AudioManager::ResumeSound(const eng::AudioClipRef& clip) {
    if (!clip) {
        eng::Log::Warning(kNullClip);
        return;
    }
    for (int i = 0; i < MaxAudioSources; ++i) {
        eng::AudioSource* s = audioSourcePool_[static_cast<size_t>(i)].Get();
        if (s != nullptr && s->Clip() == clip && audioPausedArray_[static_cast<size_t>(i)]) {
            s->UnPause();
            audioPausedArray_[static_cast<size_t>(i)] = false;
        }
    }
}

void AudioManager::PauseSound(const eng::AudioClipRef& clip) {
    if (!clip) {
        eng::Log::Warning(kNullClip);
        return;
    }
    for (int i = 0; i < MaxAudioSources; ++i) {
        eng::AudioSource* s = audioSourcePool_[static_cast<size_t>(i)].Get();
        if (s != nullptr && s->Clip() == clip && s->IsPlaying()) {
            s->Pause();
            audioPausedArray_[static_cast<size_t>(i)] = true;
        }
    }
}

// 440 / 27.5 is 16, or 2^4, which shifts the exponent from index - 49 to index - 1. Index 1 gives
// 2^-4 * 16 = 1, and index 13 gives 2^-3 * 16 = 2.
float AudioManager::GetSoundTone(int index) {
    return std::pow(2.0f, static_cast<float>(index - 49) / 12.0f) * 440.0f / 27.5f;
}

} // namespace fq
