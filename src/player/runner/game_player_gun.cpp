#include "player/runner/game_player.h"

namespace fq {

void GamePlayer::OnTapReceived() {}
void GamePlayer::ShootWeapon() {}
void GamePlayer::ReloadGun() {}
void GamePlayer::UpdateGunReload(float) {}
bool GamePlayer::TryShootItem(int) {
    return false;
}

} // namespace fq
