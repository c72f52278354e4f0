/*
 * Samples keyed channels, measures clips and finds them by name. Nothing is kept between samples:
 * each call searches the keys afresh, so one clip can serve many players at different times.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace eng {

// Times ascend, so a channel's last key is its end. Keys up to 1.2 s with an event at 1.5 s give
// 1.5; a clip with neither gives 0.
void AnimationClip::ComputeLength() {
    float end = 0.0f;
    for (const ClipChannel& c : channels)
        if (!c.times.empty())
            end = std::max(end, c.times.back());
    for (const ClipEvent& e : events)
        end = std::max(end, e.time);
    length = end;
}

Vec4 SampleChannel(const ClipChannel& channel, float seconds) {
    const size_t n = std::min(channel.times.size(), channel.values.size());
    if (n == 0)
        return channel.path == ChannelPath::Rotation
                   ? Vec4(0, 0, 0, 1)
                   : (channel.path == ChannelPath::Scale ? Vec4(1) : Vec4(0));
    if (n == 1 || seconds <= channel.times[0])
        return channel.values[0];
    if (seconds >= channel.times[n - 1])
        return channel.values[n - 1];
    // First key after `seconds`.
    const auto it =
        std::upper_bound(channel.times.begin(), channel.times.begin() + static_cast<long>(n), seconds);
    // The clamps above keep next within 1 to n - 1, so prev exists. With keys at 0, 1 and 2, a
    // time of 1 gives next = 2, prev = 1 and t = 0.
    const size_t next = static_cast<size_t>(it - channel.times.begin());
    const size_t prev = next - 1;
    if (channel.interpolation == Interpolation::Step)
        return channel.values[prev];
    const float span = channel.times[next] - channel.times[prev];
    const float t = span > 0.0f ? (seconds - channel.times[prev]) / span : 0.0f;
    if (channel.path == ChannelPath::Rotation) {
        const Quat a = QuatFromVec4(channel.values[prev]);
        Quat b = QuatFromVec4(channel.values[next]);
        // b and -b are the same rotation; the sign is chosen for the shorter arc.
        if (glm::dot(a, b) < 0.0f)
            b = -b;
        return Vec4FromQuat(glm::normalize(glm::slerp(a, b, t)));
    }
    return channel.values[prev] + (channel.values[next] - channel.values[prev]) * t;
}

std::shared_ptr<const AnimationClip> ClipSet::Find(std::string_view name) const {
    for (const auto& c : clips)
        if (c && c->name == name)
            return c;
    return nullptr;
}

} // namespace eng
