#include "pose.h"

#include "rig.h"

namespace characters {

namespace {
Vec3 Flip(Vec3 euler) {
    return {euler.x, -euler.y, -euler.z};
}

struct JointChannel {
    const char* node;
    Vec3 Pose::*angles;
};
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

eng::AnimationClip MakeClip(std::string name, const std::vector<Key>& keys,
                            std::vector<eng::ClipEvent> events) {
    eng::AnimationClip clip;
    clip.name = std::move(name);
    eng::ClipChannel hips;
    hips.target = "Hips";
    hips.path = eng::ChannelPath::Translation;
    for (const Key& k : keys) {
        hips.times.push_back(k.time);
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

eng::AnimationClip MakeMirroredCycle(std::string name, float length, const std::vector<Key>& firstHalf) {
    std::vector<Key> keys = firstHalf;
    const float half = length * 0.5f;
    for (const Key& k : firstHalf)
        keys.push_back({k.time + half, Mirror(k.pose)});
    keys.push_back({length, firstHalf.front().pose});
    return MakeClip(std::move(name), keys);
}

} // namespace characters
