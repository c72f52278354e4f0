#pragma once
// The result of a completed skydiving event race: the podium, the player's place and the prizes
// for it, with the ways back to the lobby, the event shop and the hub.

#include "menus/core/imenu.h"
#include "online/skydive/skydive_ai.h"

namespace fq {

class MenuEventComplete final : public IMenu {
public:
    // Filled by the race's ranking.
    static inline SkydiveAI::PodiumData firstPlace;
    static inline SkydiveAI::PodiumData secondPlace;
    static inline SkydiveAI::PodiumData thirdPlace;
    static inline int playerFinishPosition = 0; // 1 to 25
};

} // namespace fq
