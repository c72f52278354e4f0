#pragma once
// Per-model values that take the place of an obstacle record's hit animation and sounds. The
// obstacle takes the defaults when it is set up; the runner reads the current ones on a hit.

#include "engine/scene/behaviour.h"
#include "run/levels/obstacle_definition.h"

namespace fq {

class ObstacleOverride final : public eng::Behaviour {
public:
    ZRObstacleDefinition::AnimationType animationToPlay = ZRObstacleDefinition::AnimationType::DEFAULT;
    ZRObstacleDefinition::AnimationType DefaultAnimationToPlay = ZRObstacleDefinition::AnimationType::DEFAULT;
    ZRObstacleDefinition::HitSound hitSoundToPlay = ZRObstacleDefinition::HitSound::DEFAULT;
    ZRObstacleDefinition::HitSound DefaultHitSoundToPlay = ZRObstacleDefinition::HitSound::DEFAULT;
    ZRObstacleDefinition::IdleSound idleSoundToPlay = ZRObstacleDefinition::IdleSound::DEFAULT;
    ZRObstacleDefinition::IdleSound DefaultIdleSoundToPlay = ZRObstacleDefinition::IdleSound::DEFAULT;
    ZRObstacleDefinition::MovementSound movementSoundToPlay = ZRObstacleDefinition::MovementSound::NONE;

    void ResetAnimationToDefault() { animationToPlay = DefaultAnimationToPlay; }
    void ResetHitSoundToDefault() { hitSoundToPlay = DefaultHitSoundToPlay; }
    void ResetIdleSoundToDefault() { idleSoundToPlay = DefaultIdleSoundToPlay; }
};

} // namespace fq
