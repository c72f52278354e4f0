#pragma once
// One obstacle of a tile, as authored: its kind, the nodes it stands on and moves along, when it
// moves, appears or animates, and the sounds and hit animation it gives the runner. Positions
// are relative to the cell, in the tile's own north-facing frame; rotations are Euler degrees.

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "run/levels/obstacle_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace fq {

// How an obstacle moves along its nodes. 0 is no mode, which a moving obstacle must not have.
enum class NodeWrapMode { None = 0, Once = 1, Loop = 2, PingPong = 4 };

class ZRObstacleDefinition {
public:
    // The runner's hit or death animation.
    enum class AnimationType {
        HIT_LARGE = 0,
        HIT_MOVING = 1,
        HIT_DUCK = 2,
        HIT_JUMP = 3,
        DEFAULT = 4,
        HIT_BANANA = 5,
        SWIM = 6
    };
    enum class HitSound {
        DEFAULT = 0,
        HIT_BUS = 1,
        HIT_WOOD = 2,
        HIT_METAL = 3,
        HIT_LASER = 4,
        HIT_CONTAINER = 5
    };
    enum class IdleSound { DEFAULT = 0, BUS_STATIONARY = 1, BUS_MOVING = 2, CAR = 3 };
    enum class MovementSound { NONE = 0, DOOR_SLIDE = 1 };

    // The kind, read from its stored name on the first call and kept: a name that is no kind
    // reads as BARREL_ROLLING.
    ZRObstacleType Type();
    // Stores the kind and its name.
    void SetType(ZRObstacleType type);
    // The stored name as authored (kept even when it names no kind).
    const std::string& TypeString() const { return typeString_; }
    void SetTypeString(std::string text);

    std::vector<eng::Vec3> PositionNodes; // node 0 is where it stands; the rest its path
    std::vector<eng::Vec3> RotationNodes; // node 0 the first rotation; the rest its targets
    std::vector<eng::Vec3> CoinLocations; // coins that belong to the obstacle
    NodeWrapMode nodeWrapMode = NodeWrapMode::None;
    float MovementSpeed = 0;                   // units per second along the path
    float RotationSpeed = 0;                   // towards the next rotation node
    float MovementActivationDistance = 0;      // it moves while the runner is nearer than this
    float RotationActivationDistance = 0;      // it rotates while the runner is nearer than this
    float enableAnimateActivationDistance = 0; // appearing, disappearing and its animation
    bool linkedObstacle = false;               // waits for a dynamic switch instead
    bool enableOnActivationDistance = false;   // hidden until triggered, then dissolves in
    bool disableOnActivationDistance = false;  // dissolves away when triggered
    bool animateOnActivationDistance = false;  // its model's animation plays when triggered
    AnimationType animationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
    MovementSound movementSoundToPlay = MovementSound::NONE;

private:
    bool loadedType_ = false;
    std::string typeString_;
    ZRObstacleType type_ = ZRObstacleType::BARREL_ROLLING;
};

inline constexpr eng::EnumNames<NodeWrapMode>::Entry kNodeWrapModeNames[] = {
    {NodeWrapMode::Once, "Once"},
    {NodeWrapMode::Loop, "Loop"},
    {NodeWrapMode::PingPong, "PingPong"},
};
constexpr eng::EnumNames<NodeWrapMode> EnumNamesOf(NodeWrapMode) {
    return eng::EnumNames<NodeWrapMode>(kNodeWrapModeNames);
}

inline constexpr eng::EnumNames<ZRObstacleDefinition::AnimationType>::Entry kObstacleAnimationNames[] = {
    {ZRObstacleDefinition::AnimationType::HIT_LARGE, "HIT_LARGE"},
    {ZRObstacleDefinition::AnimationType::HIT_MOVING, "HIT_MOVING"},
    {ZRObstacleDefinition::AnimationType::HIT_DUCK, "HIT_DUCK"},
    {ZRObstacleDefinition::AnimationType::HIT_JUMP, "HIT_JUMP"},
    {ZRObstacleDefinition::AnimationType::DEFAULT, "DEFAULT"},
    {ZRObstacleDefinition::AnimationType::HIT_BANANA, "HIT_BANANA"},
    {ZRObstacleDefinition::AnimationType::SWIM, "SWIM"},
};
constexpr eng::EnumNames<ZRObstacleDefinition::AnimationType>
EnumNamesOf(ZRObstacleDefinition::AnimationType) {
    return eng::EnumNames<ZRObstacleDefinition::AnimationType>(kObstacleAnimationNames);
}

inline constexpr eng::EnumNames<ZRObstacleDefinition::HitSound>::Entry kObstacleHitSoundNames[] = {
    {ZRObstacleDefinition::HitSound::DEFAULT, "DEFAULT"},
    {ZRObstacleDefinition::HitSound::HIT_BUS, "HIT_BUS"},
    {ZRObstacleDefinition::HitSound::HIT_WOOD, "HIT_WOOD"},
    {ZRObstacleDefinition::HitSound::HIT_METAL, "HIT_METAL"},
    {ZRObstacleDefinition::HitSound::HIT_LASER, "HIT_LASER"},
    {ZRObstacleDefinition::HitSound::HIT_CONTAINER, "HIT_CONTAINER"},
};
constexpr eng::EnumNames<ZRObstacleDefinition::HitSound> EnumNamesOf(ZRObstacleDefinition::HitSound) {
    return eng::EnumNames<ZRObstacleDefinition::HitSound>(kObstacleHitSoundNames);
}

inline constexpr eng::EnumNames<ZRObstacleDefinition::IdleSound>::Entry kObstacleIdleSoundNames[] = {
    {ZRObstacleDefinition::IdleSound::DEFAULT, "DEFAULT"},
    {ZRObstacleDefinition::IdleSound::BUS_STATIONARY, "BUS_STATIONARY"},
    {ZRObstacleDefinition::IdleSound::BUS_MOVING, "BUS_MOVING"},
    {ZRObstacleDefinition::IdleSound::CAR, "CAR"},
};
constexpr eng::EnumNames<ZRObstacleDefinition::IdleSound> EnumNamesOf(ZRObstacleDefinition::IdleSound) {
    return eng::EnumNames<ZRObstacleDefinition::IdleSound>(kObstacleIdleSoundNames);
}

inline constexpr eng::EnumNames<ZRObstacleDefinition::MovementSound>::Entry kObstacleMovementSoundNames[] = {
    {ZRObstacleDefinition::MovementSound::NONE, "NONE"},
    {ZRObstacleDefinition::MovementSound::DOOR_SLIDE, "DOOR_SLIDE"},
};
constexpr eng::EnumNames<ZRObstacleDefinition::MovementSound>
EnumNamesOf(ZRObstacleDefinition::MovementSound) {
    return eng::EnumNames<ZRObstacleDefinition::MovementSound>(kObstacleMovementSoundNames);
}

} // namespace fq
