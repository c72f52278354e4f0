/*
 * Picks one line of news, or a hint when there is none, writes it with its icon into the panel and
 * then switches the panel's object on.
 */
#include "menus/legacy/death_screen_info_panel.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "state/game_data.h"

namespace fq {

void DeathScreenInfoPanel::Show() {
    // Worked out afresh on each call, so a value set from outside is overwritten; without game
    // data it is false.
    awardReady = game && game->ChallengeRewardReadyToCollect;
    std::string text, sprite;
    // The order is the priority: with several flags set, only the first one's news is shown.
    if (highscoreLeaderboardReady) {
        text = "Highscore leaderboard updated!", sprite = highscoreSprite;
    } else if (weeklyLeaderboardReady) {
        text = "You beat your Top Run score!", sprite = topRunSprite;
    } else if (awardReady) {
        text = "Award ready to collect!", sprite = awardsSprite;
    } else {
        const int pick = random ? random->Range(0, static_cast<int>(kHints.size())) : 0;
        text = kHints[static_cast<size_t>(pick)], sprite = hintSprite;
    }
    if (eng::ui::Text* t = infoText.Get())
        t->SetText(text);
    if (eng::ui::Image* icon = infoIcon.Get())
        icon->SetSvg(sprite);
    GetObject().SetActive(true);
}

void DeathScreenInfoPanel::Hide() {
    GetObject().SetActive(false);
}

} // namespace fq
