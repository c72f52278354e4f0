// The device without output: voices are clocks that run at their pitch.

#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace eng {

namespace {

// Time moves only in Update, which erases a voice when it reaches its end; being in the map is
// therefore what being alive means.
class SilentAudioDevice final : public AudioDevice {
public:
    void SetVoice(VoiceId voice, const VoiceSettings& settings) override {
        if (Voice* v = Find(voice))
            v->settings = Sanitised(settings);
    }
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override {
        if (Voice* v = Find(voice))
            v->paused = paused;
    }
    bool IsAlive(VoiceId voice) const override { return voices_.contains(voice); }
    float VoiceTime(VoiceId voice) const override {
        const auto it = voices_.find(voice);
        return it == voices_.end() ? 0.0f : static_cast<float>(it->second.position);
    }
    void SetVoiceTime(VoiceId voice, float seconds) override {
        // Seeking to the very end is allowed: the next Update that runs ends the voice, or takes
        // it back to 0 if it loops.
        if (Voice* v = Find(voice))
            v->position = std::isfinite(seconds) ? std::clamp<double>(seconds, 0.0, v->length) : 0.0;
    }
    void SetListenerVolume(float volume) override {
        listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    }
    void SetAllPaused(bool paused) override { allPaused_ = paused; }

    void Update(float realSeconds) override {
        // Written as a negated comparison so that NaN is turned away along with zero and negative
        // steps.
        if (allPaused_ || !(realSeconds > 0.0f))
            return;
        for (auto it = voices_.begin(); it != voices_.end();) {
            Voice& v = it->second;
            // At pitch 2, half a real second moves the voice one second through its clip.
            if (!v.paused)
                v.position += static_cast<double>(realSeconds) * v.settings.pitch;
            if (v.position < v.length) {
                // A looping clip of length 0 must not reach fmod, which would give NaN; it ends
                // like any other.
                ++it;
            } else if (v.settings.loop && v.length > 0.0) {
                // Keeps the overshoot, so the loop stays in time: a 2 second clip at 1.9 that
                // moves on by 0.5 lands on 0.4. A step longer than several loops works too.
                v.position = std::fmod(v.position, v.length);
                ++it;
            } else {
                it = voices_.erase(it);
            }
        }
    }

    bool Audible() const override { return false; }

protected:
    VoiceId Start(const AudioClipRef& clip, const VoiceSettings& settings, float offsetSeconds) override {
        const VoiceId id = nextId_++;
        // A voice started during a device-wide pause needs no special state, since Update returns
        // before moving it.
        voices_[id] = Voice{clip->Length(), offsetSeconds, settings, false};
        return id;
    }

private:
    struct Voice {
        double length = 0.0;   // seconds of clip time
        double position = 0.0; // kept in double so long loops do not drift
        VoiceSettings settings;
        bool paused = false;
    };
    Voice* Find(VoiceId voice) {
        const auto it = voices_.find(voice);
        return it == voices_.end() ? nullptr : &it->second;
    }

    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
};

} // namespace

std::unique_ptr<AudioDevice> MakeSilentAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

} // namespace eng
