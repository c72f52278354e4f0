#include "player/runner/game_player.h"

namespace fq {

void GamePlayer::PlayBlastDoorCutscene() {}
void GamePlayer::PlayPortalTransition() {}
void GamePlayer::OpenGlider() {}
void GamePlayer::StopFlying() {}
void GamePlayer::StartPinataBlast() {}
void GamePlayer::OpenParachute() {}
void GamePlayer::CloseParachute() {}
void GamePlayer::StartRocketUp() {}
void GamePlayer::EndRocket() {}
void GamePlayer::PortalInvincibleCooldown() {}
void GamePlayer::ResetSpecialSequences() {}

} // namespace fq
