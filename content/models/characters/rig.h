#pragma once
// The one rig every character shares: rigid jointed parts, so that every clip plays on every
// character. Node names are the interface to the clips and to the game's attachment points.
//
//   Root ─ Hips ─ Spine ─ Chest ─ Neck ─ Head ─ Attach.Head
//          │                    ├ UpperArm.L ─ LowerArm.L ─ Hand.L
//          │                    ├ UpperArm.R ─ LowerArm.R ─ Hand.R ─ Attach.Gun
//          │                    └ Attach.Back
//          ├ UpperLeg.L ─ LowerLeg.L ─ Foot.L
//          └ UpperLeg.R ─ LowerLeg.R ─ Foot.R
//   Root ─ Attach.Board (under the feet)
//   Hand.L/R ─ Trail.Hand.L/R, Foot.L/R ─ Trail.Foot.L/R (where the dive's trails stream from)
//
// The character faces +z with its right hand on +x. Units are metres; the feet stand on y = 0.
// Foot height: kHipHeight - 0.04 - kThigh - kShin = 0.10 above the ground.

#include "kit/model_builder.h"

namespace characters {

namespace rig {
inline constexpr float kHipHeight = 0.66f;
inline constexpr float kThigh = 0.27f;
inline constexpr float kShin = 0.25f;
inline constexpr float kSpine = 0.06f;
inline constexpr float kChest = 0.12f;
inline constexpr float kNeck = 0.32f;
inline constexpr float kUpperArm = 0.22f;
inline constexpr float kForearm = 0.19f;
inline constexpr float kShoulderX = 0.24f;
inline constexpr float kShoulderY = 0.25f;
inline constexpr float kHipX = 0.1f;
// The whole figure is built at this size and scaled down on its root, so that a runner stands
// about 1.2 tall between lanes 1.5 apart.
inline constexpr float kScale = 0.7f;
// The head is drawn this much larger than the body would suggest: a toy's big head.
inline constexpr float kHeadScale = 1.3f;
} // namespace rig

// The nodes of one built rig, for recipes that dress it.
struct Joints {
    int root, hips, spine, chest, neck, head;
    int upperArmL, lowerArmL, handL, upperArmR, lowerArmR, handR;
    int upperLegL, lowerLegL, footL, upperLegR, lowerLegR, footR;
    int attachHead, attachGun, attachBack, attachBoard;
};

Joints BuildSkeleton(kit::ModelBuilder& model);

} // namespace characters
