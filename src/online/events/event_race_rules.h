#pragma once
// The rules of the event lobby, shop and result screen that hold without a scene: the parachute
// rotation by date, the podium's arrangement by the player's place, and the result's payment.

#include "engine/core/date_time.h"

#include <array>
#include <string>

namespace fq {

// --- the event shop's parachutes ---

// Three rotations of three days each, repeating every nine days from local midnight of
// 1 January 2022; for each, the parachute ids of the epic, rare and common slot.
inline constexpr std::array<std::array<int, 3>, 3> kParachuteRotation{{{9, 5, 1}, {8, 4, 2}, {7, 6, 3}}};

struct ParachuteRotationState {
    int index = 0;         // 0 to 2, never negative (dates before the origin count backwards)
    double daysLeft = 0.0; // until the rotation changes
    std::string timerText; // "Ending Soon" or "{0} Days Remaining"
};

eng::DateTime ParachuteRotationStart();
ParachuteRotationState ParachuteRotationAt(eng::DateTime now, eng::DateTime start = ParachuteRotationStart());

// --- the result screen ---

// Which finisher stands on each step of the podium: 0, 1 and 2 are the race's first, second and
// third place, -1 the player.
struct PodiumArrangement {
    bool winnerLayout = false;         // the player is among the three best
    std::array<int, 3> steps{0, 1, 2}; // first, second, third step
    bool showPlayerBeside = false;     // the player's own place beside the podium
};
PodiumArrangement ArrangePodium(int playerFinishPosition);

// Whether the reward of a race is still to be paid: armed when a race is handed to the dive,
// spent by the first showing of its result. Showing the result again (after the shop, the token
// counter, a popup) pays nothing.
class RaceRewardLedger {
public:
    void ArmForNewRace() { pending_ = true; }
    // True once per armed race.
    bool TakePayment() {
        const bool pay = pending_;
        pending_ = false;
        return pay;
    }
    bool Pending() const { return pending_; }

private:
    bool pending_ = false;
};

} // namespace fq
