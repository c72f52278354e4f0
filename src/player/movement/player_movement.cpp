#include "player/movement/player_movement.h"

namespace fq {

PlayerMovement::PlayerMovement(GamePlayer& player) : player_(player) {}
PlayerMovement::~PlayerMovement() = default;
void PlayerMovement::UpdatePlayerMovement(float, GamePlayer&, PlayerAnimation&) {}
void PlayerMovement::OnJump() {}
void PlayerMovement::OnSlide(PlayerAnimation&) {}
bool PlayerMovement::CheckDeathRocket(PlayerState&, PlayerAnimation&) {
    return false;
}
eng::Vec3 PlayerMovement::InstantSetLean(float) {
    return eng::Vec3{0.0f};
}
eng::Vec3 PlayerMovement::PostTiltPosition() const {
    return eng::Vec3{0.0f};
}

} // namespace fq
