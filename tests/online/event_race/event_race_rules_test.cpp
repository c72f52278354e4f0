// The rules of the event screens that hold without a scene: the parachute rotation by date, the
// podium's arrangement and the race's single payment.
#include "online/events/event_race_rules.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

using eng::DateTime;

// Dates are counted in whole days from 1 January 2022, cut into blocks of three, and the block
// number modulo 3 is the index. 29 December 2026 is day 1823, so block 607 and index 1. Before the
// origin the division must round down: 28 December 2021 is day -4, block -2, index 1, where
// rounding towards zero would give another block.
TEST(EventShopRotation, FollowsTheLocalDateInThreeDayStepsAndNeverGoesNegative) {
    struct Case {
        DateTime now;
        int index;
    };
    const Case cases[] = {
        {DateTime::FromParts(2022, 1, 1, 0, 0), 0},
        {DateTime::FromParts(2022, 1, 3, 23, 59), 0},
        {DateTime::FromParts(2022, 1, 4, 0, 0), 1},
        {DateTime::FromParts(2022, 1, 6, 12, 0), 1},
        {DateTime::FromParts(2022, 1, 7, 0, 0), 2},
        {DateTime::FromParts(2022, 1, 9, 23, 0), 2},
        {DateTime::FromParts(2022, 1, 10, 0, 0), 0},
        {DateTime::FromParts(2026, 12, 29, 9, 0), 1},
        // Before the origin the cycle runs on backwards, whole dates and all.
        {DateTime::FromParts(2021, 12, 31, 12, 0), 2},
        {DateTime::FromParts(2021, 12, 29, 0, 0), 2},
        {DateTime::FromParts(2021, 12, 28, 23, 0), 1},
        {DateTime::FromParts(1990, 6, 15, 8, 0), 2},
    };
    for (const Case& c : cases) {
        const ParachuteRotationState state = ParachuteRotationAt(c.now);
        EXPECT_EQ(state.index, c.index) << c.now.Year() << "-" << c.now.Month() << "-" << c.now.Day();
        // The range excludes 0 and includes 3: a block that begins at midnight has its full three
        // days ahead, and the instant it would reach 0 already belongs to the next block.
        EXPECT_GT(state.daysLeft, 0.0);
        EXPECT_LE(state.daysLeft, 3.0);
    }
    // The three rows together hold each number from 1 to 9 once, so nothing repeats within a cycle
    // of nine days.
    EXPECT_EQ(kParachuteRotation[0], (std::array<int, 3>{9, 5, 1}));
    EXPECT_EQ(kParachuteRotation[1], (std::array<int, 3>{8, 4, 2}));
    EXPECT_EQ(kParachuteRotation[2], (std::array<int, 3>{7, 6, 3}));
}

// Days left are rounded up. At noon on 5 January the block has 1.5 days to run, which reads as 2,
// and two hours before its end it still reads as 1. Half an hour before the end the text replaces
// the number, on both sides of the origin.
TEST(EventShopRotation, TimerShowsDaysLeftAndEndingSoonInTheLastHour) {
    EXPECT_EQ(ParachuteRotationAt(DateTime::FromParts(2022, 1, 3, 23, 30)).timerText, "Ending Soon");
    EXPECT_EQ(ParachuteRotationAt(DateTime::FromParts(2022, 1, 4, 0, 1)).timerText, "3 Days Remaining");
    EXPECT_EQ(ParachuteRotationAt(DateTime::FromParts(2022, 1, 5, 12, 0)).timerText, "2 Days Remaining");
    EXPECT_EQ(ParachuteRotationAt(DateTime::FromParts(2022, 1, 6, 22, 0)).timerText, "1 Days Remaining");
    EXPECT_EQ(ParachuteRotationAt(DateTime::FromParts(2021, 12, 31, 23, 30)).timerText, "Ending Soon");
}

// Each step holds the index of the finisher standing on it, with -1 for the player. The others
// keep the index of their own step and are not moved up: for place 2 the steps are 0, -1, 2. From
// place 4 on the podium has no -1 and the player stands beside it.
TEST(EventResultPodium, PlacesThePlayerOnItsStepOrBesideThePodium) {
    struct Case {
        int place;
        bool winner;
        std::array<int, 3> steps;
    };
    const Case cases[] = {
        {1, true, {-1, 1, 2}}, {2, true, {0, -1, 2}},  {3, true, {0, 1, -1}},
        {4, false, {0, 1, 2}}, {25, false, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        const PodiumArrangement podium = ArrangePodium(c.place);
        EXPECT_EQ(podium.winnerLayout, c.winner) << c.place;
        EXPECT_EQ(podium.showPlayerBeside, !c.winner) << c.place;
        EXPECT_EQ(podium.steps, c.steps) << c.place;
    }
}

TEST(EventResultPayment, PaysOncePerRaceHoweverOftenTheResultIsShown) {
    RaceRewardLedger ledger;
    EXPECT_FALSE(ledger.TakePayment()) << "nothing is owed before a race";
    ledger.ArmForNewRace();
    EXPECT_TRUE(ledger.TakePayment());
    EXPECT_FALSE(ledger.TakePayment()) << "shown again after the shop";
    // Arming twice without a payment between still leaves one payment, so the ledger remembers
    // that something is owed, not how often.
    ledger.ArmForNewRace();
    ledger.ArmForNewRace();
    EXPECT_TRUE(ledger.TakePayment());
    EXPECT_FALSE(ledger.TakePayment());
}

} // namespace
} // namespace fq
