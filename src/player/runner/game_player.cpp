#include "player/runner/game_player.h"

#include "player/animation/player_animation.h"
#include "player/camera/game_camera.h"
#include "player/movement/player_movement.h"
#include "player/powerups/player_powerups.h"

namespace fq {

GamePlayer::GamePlayer(RunWorld& world) : world_(world) {}
GamePlayer::~GamePlayer() = default;
void GamePlayer::Awake() {}
void GamePlayer::Start() {}
PlayerState GamePlayer::GamePlayerPlayerState(const GamePlayer* player) {
    return player ? player->currentPlayerState : PlayerState::Running;
}
eng::Vec3 GamePlayer::Vec3Forward() const {
    return {0.0f, 0.0f, 1.0f};
}
eng::Vec3 GamePlayer::Vec3Left() const {
    return {-1.0f, 0.0f, 0.0f};
}
eng::Vec3 GamePlayer::Vec3Right() const {
    return {1.0f, 0.0f, 0.0f};
}
void GamePlayer::OnUpdate() {}
void GamePlayer::OnLateUpdate() {}
void GamePlayer::ForceUpdatePlayerPosition() {}
void GamePlayer::ForceSmoothCameraToPlayerPos() {}
float GamePlayer::PlayerDistanceToGround() const {
    return 0;
}
void GamePlayer::OnSwipeReceived(Swipe::SwipeDirection) {}
void GamePlayer::OnJump() {}
void GamePlayer::ApplyJumpForce(bool, float) {}
void GamePlayer::OnJumpLanded(eng::Object*) {}
bool GamePlayer::IsOnGround(bool) {
    return true;
}
bool GamePlayer::ShouldInstaDrop() {
    return false;
}
bool GamePlayer::CheckWallRunning() {
    return false;
}
float GamePlayer::WorkOutMaxJumpHeight(float velocity, float) {
    return velocity * velocity / 14.76f;
}
void GamePlayer::EmitTrail(float, float) {}
void GamePlayer::Stumble(bool, bool, int) {}
void GamePlayer::KillPlayer(bool, eng::Object*, bool) {}
void GamePlayer::ShowShield() {}
void GamePlayer::HideShield() {}
void GamePlayer::AddDistanceToRun(float) {}
float GamePlayer::GetSoleValue(eng::Vec3 vector, eng::Vec3 direction) {
    return direction.x != 0 ? vector.x : direction.y != 0 ? vector.y : vector.z;
}
void GamePlayer::CheckUseNitro() {}
void GamePlayer::OnMenuResurrect() {}
void GamePlayer::ActivatePaidResurrection(bool) {}
void GamePlayer::SendToDeathMenu() {}
void GamePlayer::CreatePlayer() {}
void GamePlayer::CreateCharacterModel(bool) {}
void GamePlayer::ResetPlayerHeight() {}
void GamePlayer::MuteRocket(bool) {}
void GamePlayer::SetPlayerLevelUpObjectActive(bool) {}

} // namespace fq
