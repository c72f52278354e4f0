#pragma once
// The skydiving event's 24 simulated racers: their movement down the course, the player's place,
// which of them are drawn, and the final ranking handed to the result screen.

#include "engine/scene/behaviour.h"

#include <string>

namespace fq {

class SkydiveAI final : public eng::Behaviour {
public:
    // One finisher of a race, as the result screen shows it. The player's own entry has only
    // `isPlayer` set; the screen fills in the player's name, level, character and time.
    struct PodiumData {
        std::string userName;
        int userLevel = 0;
        int characterId = 0;
        float finishTime = 0;
        bool isPlayer = false;
    };

    // The next race has Novice racers only (the event tutorial); cleared when a race is set up.
    static inline bool isTutorialEvent = false;
};

} // namespace fq
