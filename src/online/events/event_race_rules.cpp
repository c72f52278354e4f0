/*
 * Works out from a date which parachute rotation is on and how long it still runs, and from a
 * finishing place who stands on the podium, touching no shared state.
 */
#include "online/events/event_race_rules.h"

#include <algorithm>
#include <cmath>

namespace fq {

eng::DateTime ParachuteRotationStart() {
    return eng::DateTime::FromParts(2022, 1, 1);
}

ParachuteRotationState ParachuteRotationAt(eng::DateTime now, eng::DateTime start) {
    ParachuteRotationState state;
    const double days = (now - start).TotalDays();
    double a = std::fmod(days, 9.0);
    if (a < 0.0)
        a += 9.0;
    // At 4.5 days from the start, a is 4.5, the index 1 and 1.5 days are left; the clamp catches a
    // tiny negative remainder that rounds to 9.0.
    state.index = std::clamp(static_cast<int>(std::floor(a / 3.0)), 0, 2);
    state.daysLeft = 3.0 - (a - 3.0 * state.index);
    if (state.daysLeft < 1.0 / 24.0)
        state.timerText = "Ending Soon";
    else
        state.timerText =
            std::to_string(static_cast<int>(std::floor(state.daysLeft)) + 1) + " Days Remaining";
    return state;
}

PodiumArrangement ArrangePodium(int playerFinishPosition) {
    PodiumArrangement podium;
    if (playerFinishPosition > 3 || playerFinishPosition < 1) {
        podium.showPlayerBeside = true;
        return podium;
    }
    podium.winnerLayout = true;
    podium.steps[static_cast<size_t>(playerFinishPosition - 1)] = -1;
    return podium;
}

} // namespace fq
