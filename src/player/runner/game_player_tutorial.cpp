#include "player/runner/game_player.h"

namespace fq {

void GamePlayer::UpdateTutorial() {}

} // namespace fq
