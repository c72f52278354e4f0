// The device that plays through OpenAL: a small pool of sources, one buffer per clip in use.

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {

// Sources made at most; plenty for a pooled player plus one-shots, and within every OpenAL's limit.
constexpr size_t kMaxSources = 48;

// A source belongs either to a voice in voices_ or to free_, and moves between them through
// TakeSource and Release. Voice ids count up and are not reused, so an id kept after its voice
// ended finds nothing and the call does nothing.
class OpenAlAudioDevice final : public AudioDevice {
public:
    // Takes over both handles, which the destructor closes. The context must already be current,
    // as the AL calls here act on the current one.
    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ~OpenAlAudioDevice() override {
        for (auto& [id, v] : voices_)
            alSourceStop(v.source);
        // OpenAL refuses to delete a buffer that a source still holds, so sources are detached and
        // deleted first, then buffers, then the context, and the device last.
        std::vector<ALuint> sources = free_;
        for (auto& [id, v] : voices_)
            sources.push_back(v.source);
        for (ALuint s : sources)
            alSourcei(s, AL_BUFFER, 0);
        if (!sources.empty())
            alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        for (auto& [id, b] : buffers_)
            alDeleteBuffers(1, &b.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void SetVoice(VoiceId voice, const VoiceSettings& settings) override {
        if (Voice* v = Find(voice))
            Apply(v->source, Sanitised(settings));
    }
    void Stop(VoiceId voice) override {
        const auto it = voices_.find(voice);
        if (it == voices_.end())
            return;
        Release(it->second.source);
        voices_.erase(it);
    }
    void SetPaused(VoiceId voice, bool paused) override {
        Voice* v = Find(voice);
        // alSourcePlay on a source that is already playing starts it again from the beginning, so
        // a repeated call must not get that far.
        if (!v || v->paused == paused)
            return;
        // While the whole device is paused, lifting a voice's pause changes only this flag;
        // SetAllPaused(false) reads it and starts the voice then.
        v->paused = paused;
        if (paused)
            alSourcePause(v->source);
        else if (!allPaused_)
            alSourcePlay(v->source);
    }
    bool IsAlive(VoiceId voice) const override {
        const auto it = voices_.find(voice);
        // Paused and not yet started sources count as alive. A voice that ran out is dead at once,
        // even before Update removes it.
        return it != voices_.end() && State(it->second.source) != AL_STOPPED;
    }
    float VoiceTime(VoiceId voice) const override {
        if (!IsAlive(voice))
            return 0.0f;
        ALfloat seconds = 0.0f;
        alGetSourcef(voices_.at(voice).source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    void SetVoiceTime(VoiceId voice, float seconds) override {
        if (Voice* v = Find(voice))
            alSourcef(v->source, AL_SEC_OFFSET, std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f);
    }
    void SetListenerVolume(float volume) override {
        listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
        alListenerf(AL_GAIN, listenerVolume_);
    }
    void SetAllPaused(bool paused) override {
        if (allPaused_ == paused)
            return;
        allPaused_ = paused;
        for (auto& [id, v] : voices_) {
            const ALint state = State(v.source);
            // A voice paused on its own is not playing, so it is left alone here, and its flag
            // keeps it held on resume. AL_INITIAL is a voice started during the pause, which has
            // yet to get its first alSourcePlay. Stopped sources are skipped, or ended sounds
            // would play again.
            if (paused && state == AL_PLAYING)
                alSourcePause(v.source);
            else if (!paused && !v.paused && (state == AL_PAUSED || state == AL_INITIAL))
                alSourcePlay(v.source);
        }
    }

    void Update(float /*realSeconds*/) override {
        // Voices go before buffers: releasing one detaches its buffer and drops its hold on the
        // clip, so a clip that only this voice kept alive can lose its buffer in the same pass.
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (State(it->second.source) == AL_STOPPED) {
                Release(it->second.source);
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
        // A buffer goes once its clip is gone; a playing voice holds its clip, so none is in use.
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
        // Reading the error also clears it, so this reports what earlier calls left behind.
        if (const ALenum error = alGetError(); error != AL_NO_ERROR)
            Log::Warning("Audio:: OpenAL error {:#x}", error);
    }

    bool Audible() const override { return true; }

protected:
    VoiceId Start(const AudioClipRef& clip, const VoiceSettings& settings, float offsetSeconds) override {
        const ALuint buffer = BufferFor(clip);
        if (buffer == 0)
            return 0;
        const ALuint source = TakeSource();
        // With no source to be had, the new sound is dropped and the ones playing go on.
        if (source == 0) {
            Log::Warning("Audio:: All {} voices busy; {} not played", kMaxSources, clip->Name());
            return 0;
        }
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE); // no positional sound: all at the listener
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        // A reused source still has the gain, pitch and looping of its last voice, so all three
        // are set before it plays.
        Apply(source, settings);
        if (offsetSeconds > 0.0f)
            alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
        // During a device-wide pause the source stays in AL_INITIAL until SetAllPaused(false)
        // starts it.
        if (!allPaused_)
            alSourcePlay(source);
        const VoiceId id = nextId_++;
        voices_[id] = Voice{source, clip, false};
        return id;
    }

private:
    struct Voice {
        ALuint source = 0;
        AudioClipRef clip; // keeps the buffer's clip alive while it plays
        bool paused = false;
    };
    struct Buffer {
        // Weak, so that the cached buffer does not keep its clip alive; Update deletes the buffer
        // once the clip has expired.
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    Voice* Find(VoiceId voice) {
        const auto it = voices_.find(voice);
        return it == voices_.end() ? nullptr : &it->second;
    }
    static ALint State(ALuint source) {
        // The starting value stands if the query fails, so such a source counts as ended.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }
    static void Apply(ALuint source, const VoiceSettings& s) {
        alSourcef(source, AL_GAIN, s.volume);
        alSourcef(source, AL_PITCH, s.pitch);
        alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    }

    ALuint TakeSource() {
        // Update also deletes buffers of expired clips, but not the one Start has just fetched, as
        // Start's caller still holds that clip.
        if (free_.empty()) {
            // Voices that ended since the last update are free already.
            Update(0.0f);
        }
        if (!free_.empty()) {
            const ALuint s = free_.back();
            free_.pop_back();
            return s;
        }
        // free_ is empty here, so voices_ holds all the sources made so far: with 47 one more is
        // made, with 48 none.
        if (voices_.size() >= kMaxSources)
            return 0;
        // Clears any older error, so that the check below sees only what alGenSources did.
        alGetError();
        ALuint s = 0;
        alGenSources(1, &s);
        return alGetError() == AL_NO_ERROR ? s : 0;
    }
    void Release(ALuint source) {
        // The buffer of a playing source cannot be changed, so the stop comes first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        free_.push_back(source);
    }

    ALuint BufferFor(const AudioClipRef& clip) {
        if (const auto it = buffers_.find(clip->Id()); it != buffers_.end())
            return it->second.buffer;
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // Float clips are sent as 16-bit: every OpenAL takes that, and effects need no more.
        const std::vector<int16_t> converted =
            clip->Format() == SampleFormat::Pcm16 ? std::vector<int16_t>{} : clip->ToPcm16();
        // Refers to the clip's own samples when they are 16-bit, without a copy. alBufferData
        // copies what it is given, so `converted` may go at the end of the call.
        const std::vector<int16_t>& pcm = clip->Format() == SampleFormat::Pcm16 ? clip->Pcm16() : converted;
        // The size is in bytes: one second of stereo at 44100 Hz is 88200 samples, or 176400
        // bytes.
        alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->SampleRate());
        if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
            Log::Error("Audio:: Cannot load {} into a buffer (OpenAL error {:#x})", clip->Name(), error);
            // Nothing is cached on failure, so the next play of this clip tries again.
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers_[clip->Id()] = Buffer{clip, buffer};
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<uint64_t, Buffer> buffers_;
    std::vector<ALuint> free_;
    // Starts at 1 because 0 tells the caller that nothing was started.
    VoiceId nextId_ = 1;
};

} // namespace

std::unique_ptr<AudioDevice> MakeOpenAlAudioDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("Audio:: No sound device; playing silently");
        return MakeSilentAudioDevice();
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Either failure gives back what was opened, context before device, and falls back to the
    // silent device, so the caller has a device to use in each case.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Warning("Audio:: Cannot start the sound device; playing silently");
        return MakeSilentAudioDevice();
    }
    return std::make_unique<OpenAlAudioDevice>(device, context);
}

} // namespace eng
