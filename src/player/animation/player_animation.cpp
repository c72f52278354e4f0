#include "player/animation/player_animation.h"

namespace fq {

PlayerAnimation::PlayerAnimation(GamePlayer& player, eng::Object*, eng::Object*, eng::Object*, eng::Object*,
                                 eng::Object*)
    : player_(player) {}
PlayerAnimation::~PlayerAnimation() = default;
void PlayerAnimation::PlayPlayerAnimation(std::string_view) {}
void PlayerAnimation::CheckRightAnimationPlaying(bool, PlayerState) {}
void PlayerAnimation::SetGunRunActive(bool) {}
void PlayerAnimation::SetGunRunActiveNoForce(bool) {}
void PlayerAnimation::ChangeLane(bool, bool) {}
void PlayerAnimation::Jump(bool) {}
void PlayerAnimation::RampJump() {}
void PlayerAnimation::HitEnemy() {}
void PlayerAnimation::Slide() {}
void PlayerAnimation::Stumble() {}
void PlayerAnimation::WallRun(bool) {}
void PlayerAnimation::HoverboardStart() {}
void PlayerAnimation::JumpDrop(float, bool, float) {}
void PlayerAnimation::JumpLand() {}
void PlayerAnimation::PlayRun(bool) {}
void PlayerAnimation::PlayLandForwardRoll() {}
void PlayerAnimation::PlayBlastDoorJump() {}
void PlayerAnimation::ContinueHelicopter() {}
void PlayerAnimation::OpenGlider() {}
void PlayerAnimation::StopGlide() {}
void PlayerAnimation::OpenParachute() {}
void PlayerAnimation::CloseParachute() {}
void PlayerAnimation::StartDeathRocket() {}
void PlayerAnimation::LoopDeathRocket() {}
void PlayerAnimation::StopDeathRocket() {}
void PlayerAnimation::PlayDeathAnim(ZRObstacleDefinition::AnimationType) {}

} // namespace fq
