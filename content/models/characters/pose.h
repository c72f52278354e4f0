#pragma once
// One key pose of the rig: joint rotations as Euler angles in degrees and the hips' offset.
// Signs, for a character facing +z: +x on a leg or arm swings it back (-x forward); +x on a
// knee bends it; -x on an elbow bends it; +x on the spine leans forward; on the left arm -z
// raises it sideways, on the right arm +z.

#include "engine/animation/clip.h"
#include "engine/core/math.h"

#include <string>
#include <utility>
#include <vector>

namespace characters {

using eng::Vec3;

struct Pose {
    Vec3 hipsOffset{0.0f}; // metres from the rest position
    Vec3 hips{0.0f};
    Vec3 spine{0.0f};
    Vec3 chest{0.0f};
    Vec3 head{0.0f};
    Vec3 upperArmL{0, 0, -6}, lowerArmL{-10, 0, 0};
    Vec3 upperArmR{0, 0, 6}, lowerArmR{-10, 0, 0};
    Vec3 upperLegL{0.0f}, lowerLegL{0.0f}, footL{0.0f};
    Vec3 upperLegR{0.0f}, lowerLegR{0.0f}, footR{0.0f};
};

// The same pose with left and right swapped.
Pose Mirror(const Pose& pose);
// Blends two poses (t 0: a, 1: b).
Pose Blend(const Pose& a, const Pose& b, float t);
// Height of the lowest heel or toe above the ground, in the rig's unscaled metres.
float SoleHeight(const Pose& pose);
// The same pose with the hips moved up or down until the lowest sole stands `lift` above the
// ground: standing and running poses keep their feet on it, whatever the legs do.
Pose Planted(Pose pose, float lift = 0.0f);

struct Key {
    float time;
    Pose pose;
};

// A clip keying every joint of the rig at the given times, with in-between keys wherever a
// joint turns more than 60 degrees from one key to the next, so that it turns the way the
// angles say rather than the short way round.
eng::AnimationClip MakeClip(std::string name, const std::vector<Key>& keys,
                            std::vector<eng::ClipEvent> events = {});
// The keys of a whole cycle from its first half: the second half is its mirror image, and the
// cycle ends on its first pose.
std::vector<Key> MirroredCycle(float length, const std::vector<Key>& firstHalf);
// A looping clip from the first half of a cycle (see MirroredCycle).
eng::AnimationClip MakeMirroredCycle(std::string name, float length, const std::vector<Key>& firstHalf);

} // namespace characters
