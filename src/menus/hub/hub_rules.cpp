/*
 * Answers the hub's yes-or-no questions, words its countdowns and aims its camera. Nearly
 * everything here works from its arguments alone, so the caller gathers the saved state first, as
 * HubStartRun does before asking whether a dive is due. CanGetXpReward is the exception: it reads
 * the save and may write to it.
 */
#include "menus/hub/hub_rules.h"

#include "state/save_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

bool IsSkyDiveDue(int onboardingStage, int finishedRuns, GameData::EventTypeEnum eventType) {
    // An event race dives at any onboarding stage and run count.
    if (eventType == GameData::EventTypeEnum::SkyDiving)
        return true;
    return onboardingStage > kOnboardingEndStage - 1 && finishedRuns % 5 == 3;
}

bool CanShowTrialCharacter(const TrialFacts& facts) {
    // The negated comparison lets the trial show at the exact moment nextTrialTime is reached.
    return facts.eventType == GameData::EventTypeEnum::None && !facts.trialActive &&
           facts.onboardingStage >= kOnboardingEndStage && !(facts.now < facts.nextTrialTime) &&
           facts.trialItemsLocked && facts.videoReady;
}

bool CanShowTrial(const TrialFacts& facts) {
    // True after 2, 12, 22 finished runs, provided the character may show as well.
    return !facts.trialActive && facts.finishedRuns % 10 == 2 && CanShowTrialCharacter(facts) &&
           facts.videoReady;
}

std::string FreeCrateTimerText(eng::TimeSpan left) {
    if (left.TotalHours() < 1.0)
        return fmt::format("{}m {}s", left.Minutes(), left.Seconds());
    return fmt::format("{}h {}m", left.Hours(), left.Minutes());
}

std::string SeasonalTimerText(eng::TimeSpan left) {
    if (left.TotalDays() >= 1.0)
        return fmt::format("{} DAYS", left.Days());
    if (left.TotalHours() >= 1.0)
        return fmt::format("{} HOURS", left.Hours());
    if (left.TotalMinutes() >= 1.0)
        return fmt::format("{} MINS", left.Minutes());
    return fmt::format("{} SECS", left.Seconds());
}

const char* IdleTrigger(int index) {
    // Idle2 fills two slots, so an even draw picks it twice as often as the others.
    static const char* const kTriggers[] = {"Idle1",  "Idle2",  "Idle2",  "Dance1",
                                            "Dance2", "Dance3", "Dance4", "Dance5"};
    if (index < 0 || index > 7)
        return kTriggers[0];
    return kTriggers[index];
}

bool CanGetXpReward(eng::DateTime now, int maxPerDay) {
    // Compares calendar dates, so a video at 23:59 frees the count a minute later. Saving the new
    // day with the reset keeps later calls that day from clearing the count again.
    if (SaveData::XpVideosLastDay().Date() < now.Date()) {
        SaveData::SetXpVideosLastDay(now);
        SaveData::SetXpVideosWatchedToday(0);
    }
    return SaveData::XpVideosWatchedToday() < maxPerDay;
}

float PitchToShowAbove(eng::Vec3 eye, float pitch, float fov, eng::Vec3 feet, float lineFromTop,
                       float viewHeight) {
    if (viewHeight <= 0.0f || fov <= 0.0f)
        return pitch;
    constexpr float kDegrees = 57.29578f;
    const float ahead = std::hypot(feet.x - eye.x, feet.z - eye.z);
    // How far below the horizon the feet lie, and how far above the view's middle the line is.
    const float below = std::atan2(eye.y - feet.y, std::max(ahead, 1e-3f)) * kDegrees;
    // Maps the top edge to 1, the middle to 0 and the bottom to -1.
    const float line = 1.0f - 2.0f * std::clamp(lineFromTop / viewHeight, 0.0f, 1.0f);
    const float above = std::atan(line * std::tan(fov * 0.5f / kDegrees)) * kDegrees;
    // With the feet 45 degrees down and a 60 degree view, a line at the top needs 45 + 30 = 75,
    // one in the middle 45.
    return std::max(pitch, below + above);
}

} // namespace fq
