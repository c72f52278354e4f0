// The hub's rules on saved values: when a run starts with the sky dive, when the trial shows,
// how its countdowns read, and the XP videos' daily limit.
#include "engine/io/key_value_store.h"
#include "menus/hub/hub_rules.h"
#include "state/save_data.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

using Event = GameData::EventTypeEnum;

// Each row gives the onboarding stage, the run count, the event and the answer. Without an event
// the dive is due at 3 and 8, where the count leaves 3 when divided by 5, and only with the
// onboarding done: stage 13 refuses the same 3. The sky diving event dives even at stage 0 and
// count 7, while the shootout follows the count and refuses 5.
TEST(HubRules, TheSkyDiveComesBeforeEveryFifthRunAfterTheOnboardingAndEveryEventRace) {
    struct Case {
        int stage, runs;
        Event event;
        bool dive;
    };
    for (const Case& c :
         {Case{14, 3, Event::None, true}, Case{14, 4, Event::None, false}, Case{14, 8, Event::None, true},
          Case{13, 3, Event::None, false}, Case{0, 7, Event::SkyDiving, true},
          Case{14, 3, Event::Shootout, true}, Case{14, 5, Event::Shootout, false}})
        EXPECT_EQ(IsSkyDiveDue(c.stage, c.runs, c.event), c.dive) << c.stage << " " << c.runs;
}

TEST(HubRules, PlayOffersTheTrialOnlyWhenEveryConditionHolds) {
    const eng::DateTime now = eng::DateTime::FromParts(2025, 3, 5, 10);
    TrialFacts base;
    // Facts that only just satisfy the rule: the next trial time equals now, so that bound is
    // inclusive. The fields not set here keep defaults that must also allow the offer.
    base.onboardingStage = 14;
    base.now = now;
    base.nextTrialTime = now;
    base.videoReady = true;
    base.finishedRuns = 12;
    EXPECT_TRUE(CanShowTrial(base));
    EXPECT_TRUE(CanShowTrialCharacter(base));

    // Changes one fact on a fresh copy, so a refusal below can come from that fact alone.
    auto with = [&](auto change) {
        TrialFacts facts = base;
        change(facts);
        return facts;
    };
    // The character may still sit on the tile when only the run count is wrong.
    for (int runs : {11, 13, 22 - 1}) {
        const TrialFacts facts = with([runs](TrialFacts& f) { f.finishedRuns = runs; });
        EXPECT_FALSE(CanShowTrial(facts)) << runs;
        EXPECT_TRUE(CanShowTrialCharacter(facts)) << runs;
    }
    EXPECT_TRUE(CanShowTrial(with([](TrialFacts& f) { f.finishedRuns = 22; })));
    const TrialFacts refused[] = {
        with([](TrialFacts& f) { f.trialActive = true; }),
        with([](TrialFacts& f) { f.eventType = Event::SkyDiving; }),
        with([](TrialFacts& f) { f.onboardingStage = 13; }),
        with([&](TrialFacts& f) { f.nextTrialTime = now + eng::TimeSpan::FromSeconds(1); }),
        with([](TrialFacts& f) { f.trialItemsLocked = false; }),
        with([](TrialFacts& f) { f.videoReady = false; }),
    };
    // The run count is still 12 here, so both the offer and the character have to be refused for
    // the changed fact.
    for (const TrialFacts& facts : refused) {
        EXPECT_FALSE(CanShowTrialCharacter(facts));
        EXPECT_FALSE(CanShowTrial(facts));
    }
}

TEST(HubRules, CountdownsReadInTheirLargestWholeUnit) {
    using eng::TimeSpan;
    // Remainders are cut, not rounded: 3547 seconds are 59 minutes and 7 seconds, 47 hours read as
    // 1 day and 61 seconds as 1 minute. The seasonal text shows one unit and keeps its plural even
    // for 1.
    EXPECT_EQ(FreeCrateTimerText(TimeSpan::FromSeconds(59 * 60 + 7)), "59m 7s");
    EXPECT_EQ(FreeCrateTimerText(TimeSpan::FromMinutes(185)), "3h 5m");
    EXPECT_EQ(SeasonalTimerText(TimeSpan::FromHours(47)), "1 DAYS");
    EXPECT_EQ(SeasonalTimerText(TimeSpan::FromMinutes(23 * 60 + 59)), "23 HOURS");
    EXPECT_EQ(SeasonalTimerText(TimeSpan::FromSeconds(61)), "1 MINS");
    EXPECT_EQ(SeasonalTimerText(TimeSpan::FromSeconds(59)), "59 SECS");
}

TEST(HubRules, AnIdleDrawPicksItsTrigger) {
    // Draw 0 gives the first idle, 1 and 2 both give the second, and 3 to 7 give the five dances
    // in order.
    const char* expected[] = {"Idle1", "Idle2", "Idle2", "Dance1", "Dance2", "Dance3", "Dance4", "Dance5"};
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(IdleTrigger(i), expected[i]) << i;
}

TEST(HubRules, TheXpVideosStopAtTheDailyLimitAndCountAgainOnTheNextDay) {
    eng::MemoryKeyValueStore store;
    SaveData::Init(store);
    SaveData::ResetWFSaveClasses();
    const eng::DateTime morning = eng::DateTime::FromParts(2025, 3, 5, 9);
    EXPECT_TRUE(CanGetXpReward(morning, 4));
    SaveData::SetXpVideosWatchedToday(4);
    // Fourteen hours after 9:00 is 23:00 on the same day, and fifteen is midnight, already the
    // next.
    EXPECT_FALSE(CanGetXpReward(morning + eng::TimeSpan::FromHours(14), 4)) << "still the same day";
    EXPECT_TRUE(CanGetXpReward(morning + eng::TimeSpan::FromHours(15), 4)) << "the next day";
    // Asking on a new day resets the stored count as well as answering, so the query changes the
    // save.
    EXPECT_EQ(SaveData::XpVideosWatchedToday(), 0);
    SaveData::SetXpVideosWatchedToday(3);
    EXPECT_TRUE(CanGetXpReward(morning + eng::TimeSpan::FromHours(16), 4));
    SaveData::ResetWFSaveClasses();
}

} // namespace
} // namespace fq
