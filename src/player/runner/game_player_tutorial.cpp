#include "player/runner/game_player.h"

namespace fq {

void GamePlayer::UpdateTutorial() {}
bool GamePlayer::TutorialAllowsSwipe(Swipe::SwipeDirection) {
    return true;
}
bool GamePlayer::TutorialIgnoresObstacle(const eng::Object*) const {
    return false;
}

} // namespace fq
