/*
 * Cleans the settings and offset of each play before the device's own Start sees them, and records
 * the plays that got a voice with the values actually used.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>

namespace eng {

VoiceId AudioDevice::Play(const AudioClipRef& clip, const VoiceSettings& settings, float offsetSeconds,
                          bool oneShot) {
    if (!clip)
        return 0;
    const VoiceSettings s = Sanitised(settings);
    const float offset =
        std::isfinite(offsetSeconds) ? std::clamp(offsetSeconds, 0.0f, clip->Length()) : 0.0f;
    const VoiceId voice = Start(clip, s, offset);
    // A play that got no voice leaves no record.
    if (voice == 0)
        return 0;
    if (played_.size() >= kPlayedRecordSize)
        played_.erase(played_.begin());
    played_.push_back({clip->Name(), s.volume, s.pitch, s.loop, oneShot});
    return voice;
}

std::vector<PlayedSound> AudioDevice::TakePlayed() {
    std::vector<PlayedSound> out;
    out.swap(played_);
    return out;
}

// std::clamp lets NaN through, so non-finite values are replaced first: volume by silence, pitch
// by normal speed.
VoiceSettings AudioDevice::Sanitised(const VoiceSettings& settings) {
    VoiceSettings s = settings;
    s.volume = std::isfinite(s.volume) ? std::clamp(s.volume, 0.0f, 1.0f) : 0.0f;
    s.pitch = std::isfinite(s.pitch) ? std::clamp(s.pitch, kMinPitch, kMaxPitch) : 1.0f;
    return s;
}

} // namespace eng
