#pragma once
// Animation clips of rigid jointed models: keyed translation, rotation and scale of named
// nodes, plus named events at times in the clip. Clips name their nodes rather than index them,
// so one clip plays on every copy of a rig (and on other characters that share its node names).

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ChannelPath : uint8_t { Translation, Rotation, Scale };
enum class Interpolation : uint8_t { Linear, Step };

struct ClipChannel {
    std::string target; // node name
    ChannelPath path = ChannelPath::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times; // seconds, ascending
    std::vector<Vec4> values; // one per time: xyz for translation and scale, a quaternion
                              // as (x, y, z, w) for rotation
};

struct ClipEvent {
    float time = 0.0f; // seconds from the clip's start
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f; // seconds; at least the last key's time
    std::vector<ClipChannel> channels;
    std::vector<ClipEvent> events;

    // Sets length to the last key's (or event's) time.
    void ComputeLength();
};

// Value of a channel at `seconds` (clamped to its keys); rotations come out normalised.
Vec4 SampleChannel(const ClipChannel& channel, float seconds);

inline Quat QuatFromVec4(Vec4 v) {
    return Quat(v.w, v.x, v.y, v.z);
}
inline Vec4 Vec4FromQuat(Quat q) {
    return Vec4(q.x, q.y, q.z, q.w);
}

// The clips a model brings, shared by every copy of it.
struct ClipSet {
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
};

} // namespace eng
