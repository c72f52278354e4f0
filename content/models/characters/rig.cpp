/*
 * Builds the skeleton as a tree of named nodes, each placed relative to its parent, and returns
 * their indices. Parents are made before their children because a child is given its parent's
 * index, and the left and right limbs come from one loop, left first at negative x. The trail
 * nodes are not among the returned indices, so users find them by name.
 */
#include "rig.h"

namespace characters {

Joints BuildSkeleton(kit::ModelBuilder& m) {
    using kit::Vec3;
    Joints j{};
    j.root = m.Node("Root");
    // The offsets below stay unscaled and the root shrinks them all: the hips end up 0.66 * 0.7 =
    // 0.462 above it.
    m.Model().nodes[static_cast<size_t>(j.root)].scale = Vec3{rig::kScale};
    j.hips = m.Node("Hips", j.root, {0, rig::kHipHeight, 0});
    j.spine = m.Node("Spine", j.hips, {0, rig::kSpine, 0});
    j.chest = m.Node("Chest", j.spine, {0, rig::kChest, 0});
    j.neck = m.Node("Neck", j.chest, {0, rig::kNeck, 0});
    j.head = m.Node("Head", j.neck, {0, 0.04f, 0});
    // Children inherit this too: Attach.Head sits 0.5 * 1.3 = 0.65 above the head's origin, before
    // the root's scale.
    m.Model().nodes[static_cast<size_t>(j.head)].scale = Vec3{rig::kHeadScale};
    j.attachHead = m.Node("Attach.Head", j.head, {0, 0.5f, 0});
    j.attachBack = m.Node("Attach.Back", j.chest, {0, 0.16f, -0.14f});
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        const char* suffix = side < 0 ? ".L" : ".R";
        const int upperArm =
            m.Node(std::string("UpperArm") + suffix, j.chest, {s * rig::kShoulderX, rig::kShoulderY, 0});
        const int lowerArm = m.Node(std::string("LowerArm") + suffix, upperArm, {0, -rig::kUpperArm, 0});
        const int hand = m.Node(std::string("Hand") + suffix, lowerArm, {0, -rig::kForearm, 0});
        // SoleHeight in pose.cpp repeats this offset and the two below it.
        const int upperLeg = m.Node(std::string("UpperLeg") + suffix, j.hips, {s * rig::kHipX, -0.04f, 0});
        const int lowerLeg = m.Node(std::string("LowerLeg") + suffix, upperLeg, {0, -rig::kThigh, 0});
        const int foot = m.Node(std::string("Foot") + suffix, lowerLeg, {0, -rig::kShin, 0});
        // Where the dive's wisps stream from: the fingertips and the heels.
        m.Node(std::string("Trail.Hand") + suffix, hand, {0, -0.08f, 0});
        m.Node(std::string("Trail.Foot") + suffix, foot, {0, -0.06f, -0.06f});
        if (side < 0) {
            j.upperArmL = upperArm, j.lowerArmL = lowerArm, j.handL = hand;
            j.upperLegL = upperLeg, j.lowerLegL = lowerLeg, j.footL = foot;
        } else {
            j.upperArmR = upperArm, j.lowerArmR = lowerArm, j.handR = hand;
            j.upperLegR = upperLeg, j.lowerLegR = lowerLeg, j.footR = foot;
        }
    }
    j.attachGun = m.Node("Attach.Gun", j.handR, {0, -0.06f, 0.04f});
    // Hangs from the root, so a clip that moves the hips leaves the board where it is.
    j.attachBoard = m.Node("Attach.Board", j.root, {0, 0, 0});
    return j;
}

} // namespace characters
