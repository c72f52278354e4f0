#pragma once
// The screen of online events: a carousel of event cards, the skydiving event's prize table and
// weekly leaderboard, and the way into the event lobby.

#include "menus/core/imenu.h"

#include <vector>

namespace fq {

class MenuEventHub final : public IMenu {
public:
    // The prize of one finishing place.
    struct Rewards {
        int tokenRewards = 0;
        int coinRewards = 0;
        int xpRewards = 0;
    };

    static MenuEventHub* Instance();

    // One entry per finishing place, place 1 first.
    const std::vector<Rewards>& GetEventRewardsList() const { return eventRewardsList; }

    // --- set with the scene ---
    std::vector<Rewards> eventRewardsList;
};

} // namespace fq
