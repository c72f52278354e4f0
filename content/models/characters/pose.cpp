/*
 * Turns hand-set poses into animation clips for the shared rig. A pose can be mirrored, blended
 * with another, or shifted until its lowest sole is at a given height; MakeClip then adds keys
 * where a joint turns far and writes one translation channel for the hips and one rotation channel
 * per entry of kJoints. That table drives the blending, the search for large turns and the
 * channels, but Mirror lists the joints by hand, so a joint added to the table needs its own line
 * there.
 */
#include "pose.h"

#include "rig.h"

#include <algorithm>
#include <cmath>

namespace characters {

namespace {
// Mirroring across the plane x = 0 keeps turns about x and reverses those about y and z: the left
// arm's default (0, 0, -6) becomes the right arm's (0, 0, 6).
Vec3 Flip(Vec3 euler) {
    return {euler.x, -euler.y, -euler.z};
}

struct JointChannel {
    const char* node;
    Vec3 Pose::*angles;
};
// The names become channel targets, so they must match the nodes BuildSkeleton makes. Neck and
// hands have no entry, so the clips leave them unkeyed.
const JointChannel kJoints[] = {
    {"Hips", &Pose::hips},
    {"Spine", &Pose::spine},
    {"Chest", &Pose::chest},
    {"Head", &Pose::head},
    {"UpperArm.L", &Pose::upperArmL},
    {"LowerArm.L", &Pose::lowerArmL},
    {"UpperArm.R", &Pose::upperArmR},
    {"LowerArm.R", &Pose::lowerArmR},
    {"UpperLeg.L", &Pose::upperLegL},
    {"LowerLeg.L", &Pose::lowerLegL},
    {"Foot.L", &Pose::footL},
    {"UpperLeg.R", &Pose::upperLegR},
    {"LowerLeg.R", &Pose::lowerLegR},
    {"Foot.R", &Pose::footR},
};
} // namespace

Pose Mirror(const Pose& p) {
    Pose m;
    m.hipsOffset = {-p.hipsOffset.x, p.hipsOffset.y, p.hipsOffset.z};
    m.hips = Flip(p.hips);
    m.spine = Flip(p.spine);
    m.chest = Flip(p.chest);
    m.head = Flip(p.head);
    m.upperArmL = Flip(p.upperArmR), m.lowerArmL = Flip(p.lowerArmR);
    m.upperArmR = Flip(p.upperArmL), m.lowerArmR = Flip(p.lowerArmL);
    m.upperLegL = Flip(p.upperLegR), m.lowerLegL = Flip(p.lowerLegR), m.footL = Flip(p.footR);
    m.upperLegR = Flip(p.upperLegL), m.lowerLegR = Flip(p.lowerLegL), m.footR = Flip(p.footL);
    return m;
}

Pose Blend(const Pose& a, const Pose& b, float t) {
    Pose r = a;
    r.hipsOffset = a.hipsOffset + (b.hipsOffset - a.hipsOffset) * t;
    for (const JointChannel& j : kJoints)
        r.*j.angles = a.*j.angles + (b.*j.angles - a.*j.angles) * t;
    return r;
}

float SoleHeight(const Pose& p) {
    using eng::EulerDegrees;
    const eng::Quat hips = EulerDegrees(p.hips);
    // Follows the same offsets BuildSkeleton gives the leg nodes, without the root's scale, so the
    // two must change together. At rest the ankle is at 0.66 - 0.04 - 0.27 - 0.25 = 0.10 and the
    // sole at 0.
    const Vec3 hipsAt = Vec3{0, rig::kHipHeight, 0} + p.hipsOffset;
    float lowest = 1e9f;
    for (int side : {-1, 1}) {
        const bool left = side < 0;
        const eng::Quat upper = hips * EulerDegrees(left ? p.upperLegL : p.upperLegR);
        const eng::Quat lower = upper * EulerDegrees(left ? p.lowerLegL : p.lowerLegR);
        const eng::Quat foot = lower * EulerDegrees(left ? p.footL : p.footR);
        const Vec3 ankle = hipsAt + hips * Vec3{static_cast<float>(side) * rig::kHipX, -0.04f, 0} +
                           upper * Vec3{0, -rig::kThigh, 0} + lower * Vec3{0, -rig::kShin, 0};
        // The sole's heel and toe below the ankle (the shoes of parts.cpp).
        for (Vec3 corner : {Vec3{0, -0.1f, -0.1f}, Vec3{0, -0.1f, 0.17f}})
            lowest = std::min(lowest, (ankle + foot * corner).y);
    }
    return lowest;
}

Pose Planted(Pose p, float lift) {
    // Moving the hips moves both soles by the same amount, so one correction is exact: a lowest
    // sole at 0.05 with no lift lowers the hips by 0.05.
    p.hipsOffset.y += lift - SoleHeight(p);
    return p;
}

namespace {
// Largest change of any joint angle between two poses, in degrees.
float LargestTurn(const Pose& a, const Pose& b) {
    float largest = 0.0f;
    for (const JointChannel& j : kJoints) {
        const Vec3 d = b.*j.angles - a.*j.angles;
        largest = std::max({largest, std::abs(d.x), std::abs(d.y), std::abs(d.z)});
    }
    return largest;
}
} // namespace

eng::AnimationClip MakeClip(std::string name, const std::vector<Key>& given,
                            std::vector<eng::ClipEvent> events) {
    // Rotations play back along the shorter arc, so keys that turn a joint further than this
    // get in-between keys blended in Euler angles: the turn goes the way the angles say (an
    // arm swung from behind to overhead goes forward, a whole spin goes all the way round).
    constexpr float kLargestStep = 60.0f;
    std::vector<Key> keys;
    for (size_t i = 0; i < given.size(); ++i) {
        if (i > 0) {
            const Key& a = given[i - 1];
            const Key& b = given[i];
            // A turn of 150 degrees gives 3 steps, so two extra keys 50 degrees apart. Exactly 60
            // gives 1 step and no turn gives 0, and neither adds a key.
            const int steps = static_cast<int>(std::ceil(LargestTurn(a.pose, b.pose) / kLargestStep));
            for (int s = 1; s < steps; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(steps);
                keys.push_back({a.time + (b.time - a.time) * t, Blend(a.pose, b.pose, t)});
            }
        }
        keys.push_back(given[i]);
    }
    eng::AnimationClip clip;
    clip.name = std::move(name);
    eng::ClipChannel hips;
    hips.target = "Hips";
    hips.path = eng::ChannelPath::Translation;
    for (const Key& k : keys) {
        hips.times.push_back(k.time);
        // The channel holds the hips' whole position, so the rest height is added to the offset.
        hips.values.push_back(eng::Vec4{Vec3{0, rig::kHipHeight, 0} + k.pose.hipsOffset, 0.0f});
    }
    clip.channels.push_back(std::move(hips));
    for (const JointChannel& j : kJoints) {
        eng::ClipChannel c;
        c.target = j.node;
        c.path = eng::ChannelPath::Rotation;
        for (const Key& k : keys) {
            c.times.push_back(k.time);
            c.values.push_back(eng::Vec4FromQuat(eng::EulerDegrees(k.pose.*j.angles)));
        }
        clip.channels.push_back(std::move(c));
    }
    clip.events = std::move(events);
    clip.ComputeLength();
    return clip;
}

std::vector<Key> MirroredCycle(float length, const std::vector<Key>& firstHalf) {
    std::vector<Key> keys = firstHalf;
    const float half = length * 0.5f;
    // Times in firstHalf should start at 0 and stay below half, or the joined keys collide or run
    // backwards. With length 0.6, keys at 0 and 0.15 gain 0.3, 0.45 and the closing 0.6.
    for (const Key& k : firstHalf)
        keys.push_back({k.time + half, Mirror(k.pose)});
    // Closes the loop without a jump; front() needs at least one key in firstHalf.
    keys.push_back({length, firstHalf.front().pose});
    return keys;
}

eng::AnimationClip MakeMirroredCycle(std::string name, float length, const std::vector<Key>& firstHalf) {
    return MakeClip(std::move(name), MirroredCycle(length, firstHalf));
}

} // namespace characters
