#pragma once
// The hub's decisions that depend on saved values alone: whether a run starts with the sky dive,
// whether the trial character shows and whether Play offers the trial, how the countdowns read,
// which animation a draw picks, and how many XP videos are left today.

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "state/game_data.h"

#include <string>

namespace fq {

// The onboarding stage from which the hub's extras (sky dive, trial, events) appear.
inline constexpr int kOnboardingEndStage = 14;

// An intro dive before every fifth run after the onboarding (runs started when 3, 8, 13, ...
// have finished), and the whole race of a sky-diving event.
bool IsSkyDiveDue(int onboardingStage, int finishedRuns, GameData::EventTypeEnum eventType);

// What the trial tests read.
struct TrialFacts {
    GameData::EventTypeEnum eventType = GameData::EventTypeEnum::None;
    bool trialActive = false;
    int onboardingStage = 0;
    eng::DateTime now;
    eng::DateTime nextTrialTime;
    bool trialItemsLocked = true; // the lent character, gun and hoverboard are all still locked
    bool videoReady = false;
    int finishedRuns = 0;
};
bool CanShowTrialCharacter(const TrialFacts& facts);
// Play opens the trial offer instead of a run.
bool CanShowTrial(const TrialFacts& facts);

// The free crate's countdown: "{m}m {s}s" below an hour, else "{h}h {m}m".
std::string FreeCrateTimerText(eng::TimeSpan left);
// The seasonal event's time left in its largest whole unit ("2 DAYS", "5 HOURS", ...).
std::string SeasonalTimerText(eng::TimeSpan left);

// The idle or dance trigger for a draw of 0 to 7.
const char* IdleTrigger(int index);

// Whether today's XP videos are not used up; a new calendar day starts the count again (and
// the saved day and count are reset here).
bool CanGetXpReward(eng::DateTime now, int maxPerDay);

// The downward tilt (degrees) for a camera at `eye`, with a vertical field of view of `fov`
// degrees over a view `viewHeight` pixels high, that shows the point `feet` `lineFromTop` pixels
// below the view's top edge or higher; never less than `pitch`.
float PitchToShowAbove(eng::Vec3 eye, float pitch, float fov, eng::Vec3 feet, float lineFromTop,
                       float viewHeight);

} // namespace fq
