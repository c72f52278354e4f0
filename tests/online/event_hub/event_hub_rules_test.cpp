// The event hub's rules: the time texts, the carousel's wrap, the leaderboard's order and rows,
// the daily invitation and the prize texts.
#include "engine/core/random.h"
#include "online/events/event_hub_content.h"
#include "online/events/event_hub_rules.h"
#include "online/events/event_time_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace fq {
namespace {

// The time is rounded to whole milliseconds first and split into minutes and seconds afterwards.
// 59.9996 becomes 60.000 and so 01:00.000; splitting first would give 60 seconds under minute 0.
// Minutes do not roll over into hours, so 6000 s reads 100:00.000.
TEST(EventTimeText, FinishTimesRoundBeforeTheyAreSplit) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Zero, negative and non-finite values mean no time and show dashes. 0.0004 is above zero, so
    // it counts as a time although it rounds to 00:00.000. 70.2f is slightly below 70.2 as a
    // double and still reads .200.
    for (const Case& c :
         {Case{83.25, "01:23.250"}, Case{125.5, "02:05.500"}, Case{59.9996, "01:00.000"},
          Case{60.0, "01:00.000"}, Case{119.99951, "02:00.000"}, Case{59.9994, "00:59.999"},
          Case{0.0004, "00:00.000"}, Case{3600.0, "60:00.000"}, Case{double(70.2f), "01:10.200"},
          Case{119.9999, "02:00.000"}, Case{6000.0, "100:00.000"}, Case{0.0, "--:--.--"},
          Case{-3.0, "--:--.--"}, Case{std::numeric_limits<double>::quiet_NaN(), "--:--.--"},
          Case{std::numeric_limits<double>::infinity(), "--:--.--"}})
        EXPECT_EQ(FormatFinishTime(c.seconds), c.text) << c.seconds;
}

// A larger unit is used only when strictly more than one of it is left: exactly one day reads 24
// hours 0 mins and exactly one hour reads 60 mins, while 26 hours already read 1 days 2 hours.
// What does not fill the smallest unit shown is dropped, so 30 seconds read 0 mins.
TEST(EventTimeText, TheCountdownTakesTheLargestFormThatFits) {
    using eng::TimeSpan;
    auto span = [](int days, int hours, int minutes, int seconds = 0) {
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds);
    };
    struct Case {
        TimeSpan left;
        const char* text;
        bool ended;
    };
    // The 3000-day case is 259,200,000,000 milliseconds, more than a 32-bit integer can hold.
    for (const Case& c :
         {Case{span(2, 5, 10), "Ends in 2 days 5 hours", false},
          Case{span(1, 2, 0), "Ends in 1 days 2 hours", false},
          Case{span(1, 0, 0), "Ends in 24 hours 0 mins", false},
          Case{span(0, 3, 20), "Ends in 3 hours 20 mins", false},
          Case{span(0, 1, 0), "Ends in 60 mins", false}, Case{span(0, 0, 45), "Ends in 45 mins", false},
          Case{span(0, 0, 0, 30), "Ends in 0 mins", false}, Case{span(0, 0, 0), "Ending Now", true},
          Case{span(0, 0, -5), "Ending Now", true},
          Case{span(3000, 0, 0), "Ends in 3000 days 0 hours", false}})
        EXPECT_EQ(EventEndsInText(c.left), c.text) << c.left.milliseconds;
    // The boundary of the flag: one second left is still running, zero has ended. This loop
    // compares only the flag, so the text is left blank.
    for (const Case& c : {Case{span(0, 0, 0, 1), "", false}, Case{span(0, 0, 0), "", true}})
        EXPECT_EQ(EventHasEnded(c.left), c.ended);
}

TEST(EventHubRules, TheCarouselWrapsAtBothEnds) {
    struct Case {
        int index, count, wrapped;
    };
    // C++ keeps the sign in a remainder: -6 % 5 is -1, which needs another 5 to land on 4. A count
    // of 0 has to give 0, since a remainder by zero is undefined.
    for (const Case& c :
         {Case{5, 5, 0}, Case{-1, 5, 4}, Case{2, 5, 2}, Case{-6, 5, 4}, Case{11, 5, 1}, Case{3, 0, 0}})
        EXPECT_EQ(WrapEventIndex(c.index, c.count), c.wrapped) << c.index;
}

TEST(EventHubRules, LeaderboardRowsPutTimesFirstFastestFirst) {
    std::vector<LeaderboardEntryResource> rows = {{"a", "", 0.0f},  {"b", "", 70.2f}, {"c", "", 65.0f},
                                                  {"d", "", -1.0f}, {"e", "", 90.0f}, {"f", "", 0.5f}};
    // Only scores above zero are times. The four of them come out as 0.5, 65, 70.2 and 90.
    SortLeaderboardRows(rows);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].userId, "f");
    EXPECT_EQ(rows[1].userId, "c");
    EXPECT_EQ(rows[2].userId, "b");
    EXPECT_EQ(rows[3].userId, "e");
    // The rows with 0 and -1 may stand in either order, so only their place behind the times is
    // checked.
    EXPECT_LE(rows[4].score, 0.0f);
    EXPECT_LE(rows[5].score, 0.0f);
}

TEST(EventHubRules, ALeaderboardRowReadsItsNameAndLevel) {
    struct Case {
        const char* userId;
        const char* userData;
        const char* ownId;
        bool player;
        const char* name; // "" asks for a made-up name
        const char* level;
    };
    // A semicolon is preferred as the separator, so A:B;3 keeps the colon in its name; without one
    // the colon splits. A missing level becomes 1, and a name of blanks counts as empty.
    for (const Case& c :
         {Case{"u1", "Bob;12", "me", false, "Bob", "12"}, Case{"u1", "Bob:12", "me", false, "Bob", "12"},
          Case{"u1", "Bob", "me", false, "Bob", "1"}, Case{"u1", "", "me", false, "", "1"},
          Case{"u1", "   ;7", "me", false, "", "7"}, Case{"u1", "A:B;3", "me", false, "A:B", "3"},
          Case{"u1", "<color=#f00>Eve;9", "me", false, "<color=#f00>Eve", "9"},
          Case{"me", "Someone;50", "me", true, "ME", "8"}, Case{"", "Ghost;4", "", true, "ME", "8"}}) {
        // The 8 is the player's own level. It is used with the name ME when the two ids are equal,
        // even when both are empty, and the row's own data is then ignored.
        const LeaderboardRowUser user = ReadLeaderboardUser(c.userId, c.userData, c.ownId, 8);
        EXPECT_EQ(user.isPlayer, c.player) << c.userData;
        EXPECT_EQ(user.name, c.name) << c.userData;
        EXPECT_EQ(user.level, c.level) << c.userData;
    }
}

TEST(EventHubRules, LongNamesAreCutAtWholeCharacters) {
    EXPECT_EQ(ShortPlayerName("BraveOtter123", 20), "BraveOtter123");
    EXPECT_EQ(ShortPlayerName("MightyPelicanOfTheNorthernSkies999", 20), "MightyPelicanOfTheNo...");
    // The limit counts characters, not bytes. The first letter takes two bytes, so two characters
    // are three bytes here, and a cut at two bytes would lose the t. The dots are added on top of
    // the limit.
    EXPECT_EQ(ShortPlayerName("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t...");
    // A name of exactly the limit is left whole.
    EXPECT_EQ(ShortPlayerName("abc", 3), "abc");
}

TEST(EventHubRules, RowsAlternateTwoColoursFromTheFirstPlace) {
    EXPECT_EQ(EventRowColour(0), eng::PackRgba(0x5C, 0x6F, 0x7E));
    EXPECT_EQ(EventRowColour(1), eng::PackRgba(0x8A, 0x95, 0x9D));
    // 24 is the last index of a 25-row race and even, so it shares the first row's colour.
    EXPECT_EQ(EventRowColour(24), EventRowColour(0));
}

TEST(EventHubRules, TheInvitationComesOnceACalendarDay) {
    using eng::DateTime;
    const DateTime morning = DateTime::FromParts(2026, 12, 29, 8, 0, 0);
    struct Case {
        DateTime last;
        bool due;
    };
    // Only the date counts: an invitation at 23:59:59 the evening before is due again eight hours
    // later, one from midnight today is not. A last date in the future, as after a clock set back,
    // is not due either.
    for (const Case& c :
         {Case{DateTime::Min(), true}, Case{DateTime::FromParts(2026, 12, 28, 23, 59, 59), true},
          Case{DateTime::FromParts(2026, 12, 29, 0, 0, 0), false},
          Case{DateTime::FromParts(2026, 12, 29, 7, 59, 0), false},
          Case{DateTime::FromParts(2026, 12, 30, 1, 0, 0), false}})
        EXPECT_EQ(EventInviteDue(c.last, morning), c.due) << c.last.milliseconds;
}

TEST(EventHubRules, PlayersOnlineFollowTheHour) {
    eng::Random random(7);
    struct Case {
        int hour, low, high;
    };
    for (const Case& c :
         {Case{3, 1000, 2000}, Case{5, 2000, 3000}, Case{9, 5000, 6000}, Case{14, 6000, 7000},
          Case{17, 5000, 6000}, Case{19, 6000, 7000}, Case{22, 2000, 3000}, Case{23, 1000, 2000}})
        for (int i = 0; i < 20; ++i) {
            const int n = OnlinePlayerCount(c.hour, random);
            EXPECT_GE(n, c.low) << c.hour;
            EXPECT_LT(n, c.high) << c.hour;
        }
}

TEST(EventHubRules, PrizeAmountsAndNotifyNamesReadAsShown) {
    // The size tag is left open on purpose of the expected text: everything after the x is
    // enlarged, and thousands are grouped with commas.
    EXPECT_EQ(PrizeAmountText(2500), "x<size=150%>2,500");
    EXPECT_EQ(PrizeAmountText(1234567), "x<size=150%>1,234,567");
    EXPECT_EQ(NotifyActionName("Time Attack"), "TimeAttack");
    // Spaces are dropped and a hyphen becomes an underscore.
    EXPECT_EQ(NotifyActionName("Hover-board Race"), "Hover_boardRace");
}

TEST(EventHubContent, EveryPlaceOfARaceHasAPrizeThatNeverRisesDownTheTable) {
    const std::vector<MenuEventHub::Rewards> prizes = EventHubRewards();
    ASSERT_EQ(prizes.size(), 25u); // 24 racers and the player
    for (size_t i = 0; i < prizes.size(); ++i) {
        // One kind of reward is enough for a place, so the three are summed.
        EXPECT_GT(prizes[i].tokenRewards + prizes[i].coinRewards + prizes[i].xpRewards, 0) << i;
        if (i > 0) {
            // Each kind is compared on its own, and equal neighbours are allowed. A sum could hide
            // one kind rising while another falls.
            EXPECT_LE(prizes[i].tokenRewards, prizes[i - 1].tokenRewards) << i;
            EXPECT_LE(prizes[i].coinRewards, prizes[i - 1].coinRewards) << i;
            EXPECT_LE(prizes[i].xpRewards, prizes[i - 1].xpRewards) << i;
        }
    }
    const std::vector<MenuEventHub::EventDataBase> events = EventHubEvents();
    ASSERT_LE(events.size(), 5u); // one dot per kind of event
    // The hub starts at scroll index 1, so moving this entry in the list would change the event
    // that players see first.
    EXPECT_EQ(events[1].eventType, GameData::EventTypeEnum::SkyDiving) << "the carousel opens on the second";
}

} // namespace
} // namespace fq
