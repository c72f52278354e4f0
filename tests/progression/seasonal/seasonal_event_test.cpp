// The seasonal events' calendar and ladder on a fresh store: the first start, the roll-over that
// pays reached levels with the ending event's items, the token count, claims and double-ups.
#include "engine/core/clock.h"
#include "progression/seasonal/seasonal_event_manager.h"
#include "state/state_fixture.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

// Exercises the seasonal event manager without the game around it: the fixture hands it real XP,
// character and hoverboard data over the test store and replaces its ladder with three small
// levels. Tests pass the time into Create and CheckTime themselves, so an event's end is reached
// by choosing a date and not by waiting. Create comes first in a test, because it starts, keeps or
// rolls over the saved event before tokens and claims are tried. Results are read from SaveData,
// from the summed XP and from the recorded popups.
struct SeasonalTest : test::StateFixture {
    GameData run;
    // Takes the address of run, so run is declared before it.
    XPData xp{characters, hoverboards, weapons, &run, xpHooks};
    SeasonalEventManager manager;
    int xpPaid = 0;
    // Adds up each XP payment. It is declared after xp and xpPaid because members are built in
    // this order and destroyed in reverse, so the subscription ends before the things it uses.
    eng::Subscription xpListener =
        xp.XPUpdated().Subscribe([this](int amount, const std::string&, auto, auto) { xpPaid += amount; });
    const eng::DateTime now = eng::MakeCalendarTime(2025, 3, 5, 10, 30);

    SeasonalTest() {
        manager.xp = &xp;
        manager.characters = &characters;
        manager.hoverboards = &hoverboards;
        // Clearing first makes resize build three default levels instead of keeping the first
        // three of the manager's own.
        manager.levels.clear();
        // Three small levels: coins and gems, XP and the board, the character.
        manager.levels.resize(3);
        manager.levels[0].tokenGoal = 10;
        manager.levels[0].rewards = {{SeasonalEventReward::Coin, 100}, {SeasonalEventReward::Gem, 5}};
        manager.levels[1].tokenGoal = 20;
        manager.levels[1].rewards = {{SeasonalEventReward::Xp, 300}, {SeasonalEventReward::Board, 0}};
        manager.levels[2].tokenGoal = 30;
        manager.levels[2].rewards = {{SeasonalEventReward::Character, 0}};
        for (size_t i = 0; i < manager.levels.size(); ++i)
            manager.levels[i].level = static_cast<int>(i);
        // These flags are static and outlive the manager, so a value left by an earlier test would
        // leak into the next one.
        SeasonalEventManager::IsEventActive = false;
        SeasonalEventManager::hasLevelledUpThisRun = false;
    }
};

TEST_F(SeasonalTest, TheFirstStartBeginsTheBananaEventForThirtyDays) {
    manager.Create(now);
    EXPECT_EQ(SaveData::SeasonalEventIndex(), 1);
    // 30 days from 5 March is 4 April. The end date is a midnight: the 10:30 of the start is
    // dropped.
    EXPECT_EQ(SaveData::SeasonalEventEndDate(), eng::MakeCalendarTime(2025, 4, 4));
    EXPECT_EQ(SaveData::SeasonalEventLevel(), 0);
    EXPECT_TRUE(SeasonalEventManager::IsEventActive);
    EXPECT_EQ(SeasonalEventManager::CurrentEvent(), CurrentSeasonalEvent::Banana);
    // Opened again the same day: nothing rolls over.
    manager.Create(now.AddHours(5));
    EXPECT_EQ(SaveData::SeasonalEventIndex(), 1);
}

TEST_F(SeasonalTest, TokensFillTheLevelsInOrderAndOnlyCountOnceAllAreReached) {
    manager.Create(now);
    // The first level needs 10 tokens, so one more after 9 reaches it and the count restarts at 0
    // for the next level.
    SaveData::SetSeasonalTokensCollected(9);
    manager.CollectedToken();
    EXPECT_EQ(SaveData::SeasonalEventLevel(), 1);
    EXPECT_EQ(SaveData::SeasonalTokensCollected(), 0);
    EXPECT_TRUE(SeasonalEventManager::hasLevelledUpThisRun);

    // Level 3 equals the size of the ladder. The token is still counted, from 0 to 1, but the
    // level has nowhere to go.
    SaveData::SetSeasonalEventLevel(3);
    manager.CollectedToken();
    EXPECT_EQ(SaveData::SeasonalEventLevel(), 3);
    EXPECT_EQ(SaveData::SeasonalTokensCollected(), 1);
}

TEST_F(SeasonalTest, AClaimPaysOnceAndTheDoubleUpPaysTheAmountsAgainButNotTheItems) {
    manager.Create(now);
    SaveData::SetSeasonalEventLevel(2);
    manager.ClaimLevelRewards(0, false);
    // The level is already flagged as collected, so a repeated plain claim adds nothing; the call
    // with true below pays 100 coins and 5 gems again.
    manager.ClaimLevelRewards(0, false);
    EXPECT_EQ(SaveData::Coins(), 100);
    EXPECT_EQ(SaveData::Gems(), 5);
    manager.ClaimLevelRewards(0, true);
    EXPECT_EQ(SaveData::Coins(), 200);
    EXPECT_EQ(SaveData::Gems(), 10);

    manager.ClaimLevelRewards(1, false);
    manager.ClaimLevelRewards(1, true);
    // 300 XP for the claim and 300 for its double-up.
    EXPECT_EQ(xpPaid, 600);
    // The reward itself names no board, its number being 0; the id follows from the running event,
    // 15 for the first and 16 for the second.
    EXPECT_TRUE(hoverboards.GetDataForID(15)->IsUnlocked());
    ASSERT_EQ(recorder.popups.size(), 1u) << "the owned board is not unlocked twice";
    EXPECT_EQ(recorder.popups[0], (test::Popup{ItemMenuType::Hoverboard, 15, true, true}));
    EXPECT_TRUE(store.GetInt("SeasonalCollected1") == 1);
    EXPECT_GT(store.saves, 0) << "a claim is written at once";
}

TEST_F(SeasonalTest, TheEndOfAnEventPaysReachedLevelsWithItsOwnItemsAndStartsTheNext) {
    SaveData::SetSeasonalEventIndex(2);
    SaveData::SetSeasonalEventEndDate(eng::MakeCalendarTime(2025, 3, 6));
    SaveData::SetSeasonalEventLevel(3);
    manager.Create(now);
    // Claiming level 0 ahead of the end shows that the roll-over pays just the reached levels
    // still uncollected: 300 XP, the board and the character, but no second 100 coins.
    manager.ClaimLevelRewards(0, false);
    ASSERT_EQ(SaveData::Coins(), 100);

    // The check at the end date's midnight.
    EXPECT_TRUE(manager.CheckTime(eng::MakeCalendarTime(2025, 3, 5, 23, 59, 59)));
    // One second before the end date nothing changes; the time equal to the end date already rolls
    // over. CheckTime returns true in both cases because the check must go on running.
    EXPECT_EQ(SaveData::SeasonalEventIndex(), 2);
    EXPECT_TRUE(manager.CheckTime(eng::MakeCalendarTime(2025, 3, 6)));
    EXPECT_EQ(SaveData::SeasonalEventIndex(), 3);
    EXPECT_EQ(SaveData::Coins(), 100) << "the claimed level is not paid again";
    EXPECT_EQ(xpPaid, 300);
    EXPECT_TRUE(hoverboards.GetDataForID(16)->IsUnlocked()) << "the fish event's board";
    EXPECT_TRUE(characters.GetDataForID(12)->IsUnlocked()) << "the fish event's character";
    EXPECT_EQ(SaveData::SeasonalEventLevel(), 0);
    EXPECT_EQ(SaveData::SeasonalTokensCollected(), 0);
    EXPECT_FALSE(manager.levels[0].CollectedReward()) << "the flags start again";
    // The next event gets its own 30 days, from 6 March to 5 April.
    EXPECT_EQ(SaveData::SeasonalEventEndDate(), eng::MakeCalendarTime(2025, 4, 5));
}

TEST_F(SeasonalTest, OpeningTheGameAfterTheThirdEventSwitchesTheFeatureOff) {
    SaveData::SetSeasonalEventIndex(3);
    // The end date is the day before now, so Create finds the event over. It pays level 0, the one
    // level reached, before the index moves to 4.
    SaveData::SetSeasonalEventEndDate(eng::MakeCalendarTime(2025, 3, 4));
    SaveData::SetSeasonalEventLevel(1);
    manager.Create(now);
    EXPECT_EQ(SaveData::SeasonalEventIndex(), 4);
    EXPECT_FALSE(SeasonalEventManager::IsEventActive);
    EXPECT_EQ(SeasonalEventManager::CurrentEvent(), CurrentSeasonalEvent::None);
    EXPECT_EQ(SaveData::Coins(), 100) << "its reached level was paid";
    // The running check ends for good at the third event's end.
    SaveData::SetSeasonalEventIndex(3);
    SaveData::SetSeasonalEventEndDate(eng::MakeCalendarTime(2025, 3, 6));
    // False tells the caller to stop checking, as no event follows the third.
    EXPECT_FALSE(manager.CheckTime(eng::MakeCalendarTime(2025, 3, 6, 0, 0, 1)));
    EXPECT_EQ(SaveData::SeasonalEventIndex(), 4);
}

TEST(SeasonalTimerText, ShowsTheTwoLargestUnits) {
    const struct {
        // The largest unit that is not zero picks the pair: 53 hours are 2 days and 5 hours, 310
        // minutes are 5 hours and 10 minutes. Below an hour it is minutes and seconds, even at
        // zero.
        eng::TimeSpan left;
        const char* text;
    } cases[] = {
        {eng::TimeSpan::FromHours(53), "2d 5h"},
        {eng::TimeSpan::FromMinutes(5 * 60 + 10), "5h 10m"},
        {eng::TimeSpan::FromSeconds(42 * 60 + 7), "42m 7s"},
        {eng::TimeSpan::FromSeconds(0), "0m 0s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeasonalScreenTimerText(c.left), c.text);
}

} // namespace
} // namespace fq
