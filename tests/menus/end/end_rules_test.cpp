// The end-of-run rules that need no scene: the revive's price and clock, the tally's pace, the
// reward bands and the interstitial's gate.
#include "engine/io/key_value_store.h"
#include "menus/death/death_rules.h"
#include "menus/death/menu_death_new.h"
#include "menus/revive/menu_resurrection.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

// The price is 5 * 2^n for n revives taken. Plain doubling would pass a 32-bit int at n = 29 (5 *
// 2^29 = 2,684,354,560), so the call with 40 checks only that the result stays positive.
TEST(EndRules, RevivePriceDoublesWithEachReviveTaken) {
    EXPECT_EQ(MenuResurrection::CostForRevives(0), 5);
    EXPECT_EQ(MenuResurrection::CostForRevives(1), 10);
    EXPECT_EQ(MenuResurrection::CostForRevives(2), 20);
    EXPECT_GT(MenuResurrection::CostForRevives(40), 0) << "a long run never wraps the price";
}

TEST(EndRules, ReviveClockReadsWholeSecondsAndNeverGoesNegative) {
    // The time left is rounded with halves going to the even second: 5 - 2.5 = 2.5 reads 2, while
    // 5 - 1.5 = 3.5 reads 4. Past the end, 5 - 7 = -2 is held at 0.
    const std::pair<float, const char*> cases[] = {{0.0f, "5<size=60%>s"}, {2.5f, "2<size=60%>s"},
                                                   {1.5f, "4<size=60%>s"}, {5.0f, "0<size=60%>s"},
                                                   {5.4f, "0<size=60%>s"}, {7.0f, "0<size=60%>s"}};
    for (const auto& [counted, text] : cases)
        EXPECT_EQ(MenuResurrection::TimeLeftText(5.0f, counted), text) << counted;
}

TEST(EndRules, ScoreCountsInEvenStepsToItsTotal) {
    // 1000 at 60 frames a second: steps of 25, the total on the 40th frame.
    int shown = 0, frames = 0;
    // The frame limit ends the loop even if a step stops advancing.
    while (shown < 1000 && frames < 1000) {
        const int next = MenuDeathNew::TallyStep(shown, 1000, 1.0f / 60.0f, true);
        // The last step is exempt because it may be cut short to land on the total.
        if (next < 1000) {
            EXPECT_EQ(next - shown, 25);
        }
        shown = next;
        ++frames;
    }
    EXPECT_EQ(shown, 1000);
    EXPECT_EQ(frames, 40);
    // Small totals move by 1 a frame and never overshoot.
    EXPECT_EQ(MenuDeathNew::TallyStep(0, 3, 1.0f / 60.0f, false), 1);
    EXPECT_EQ(MenuDeathNew::TallyStep(2, 3, 1.0f, false), 3);
    // The total lies close to the top of a 32-bit int, so a step must reach it without overflowing
    // on the way.
    EXPECT_EQ(MenuDeathNew::TallyStep(0, 2000000000, 1.0f, false), 2000000000);
}

TEST(EndRules, RewardAmountsAreReportedInBandsOfAHundred) {
    // A band includes its lower bound: 99 and 100 fall on either side of an edge.
    const std::pair<int, const char*> cases[] = {
        {0, "lessThan_100"}, {1, "lessThan_100"}, {99, "lessThan_100"}, {100, "100_199"},
        {199, "100_199"},    {250, "200_299"},    {1050, "1000_1099"}};
    for (const auto& [amount, band] : cases)
        EXPECT_EQ(AmountBand(amount), band) << amount;
}

TEST(EndRules, InterstitialGateCountsEveryRunAndKeepsItsDistances) {
    const eng::DateTime now = eng::DateTime::FromParts(2026, 5, 1, 12);
    static eng::MemoryKeyValueStore prefs; // the saved values outlive the test, as the game's do
    SaveData::Init(prefs);
    GameData game;
    SaveData::SetIapPurchased(false);
    EXPECT_TRUE(CanWatchInterstitial(game, nullptr, now)) << "the first run after start may have one";
    EXPECT_EQ(game.NumberOfRuns, 1);

    // 59 and 61 seconds bracket the one-minute limit; exactly 60 is left unchecked.
    game.lastInterstitialTime = now.AddSeconds(-59);
    EXPECT_FALSE(CanWatchInterstitial(game, nullptr, now)) << "within a minute of the last";
    game.lastInterstitialTime = now.AddSeconds(-61);
    EXPECT_TRUE(CanWatchInterstitial(game, nullptr, now));

    // The last interstitial is still 61 seconds back, so only the rewarded video can cause this
    // refusal.
    game.lastTimeViewedRewarded = now.AddSeconds(-30);
    EXPECT_FALSE(CanWatchInterstitial(game, nullptr, now)) << "too soon after a rewarded video";
    game.lastTimeViewedRewarded = eng::DateTime::Min();

    game.rateMeShownThisRun = true;
    EXPECT_FALSE(CanWatchInterstitial(game, nullptr, now));
    game.rateMeShownThisRun = false;

    SaveData::SetIapPurchased(true);
    EXPECT_FALSE(CanWatchInterstitial(game, nullptr, now)) << "never for a player who has bought";
    // The purchase flag is static state, so it is put back for whatever runs next.
    SaveData::SetIapPurchased(false);
    // Six calls were made and four were refused, yet each one added a run.
    EXPECT_EQ(game.NumberOfRuns, 6) << "counted before any test";
}

} // namespace
} // namespace fq
