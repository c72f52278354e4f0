// The supply crates' arithmetic: the calendar day of the skip count, the stockpile refill, the
// gem price of a skip, the countdown texts and what the odds window lists.
#include "engine/core/clock.h"
#include "shop/supply/supply_drop_rules.h"
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

eng::DateTime At(int year, int month, int day, int hour = 12, int minute = 0) {
    return eng::MakeCalendarTime(year, month, day, hour, minute);
}

TEST(SupplyRulesTest, TheSameDayOfTheMonthInAnotherMonthIsANewDay) {
    EXPECT_TRUE(SameCalendarDay(At(2025, 3, 5, 0, 1), At(2025, 3, 5, 23, 59)));
    EXPECT_FALSE(SameCalendarDay(At(2025, 3, 5), At(2025, 4, 5)));
    EXPECT_FALSE(SameCalendarDay(At(2024, 3, 5), At(2025, 3, 5)));
    EXPECT_FALSE(SameCalendarDay(At(2025, 3, 5, 23, 59), At(2025, 3, 6, 0, 1)));
}

TEST(SupplyRulesTest, StockpilesFillOnePeriodAtATimeUpToTheirMaximum) {
    // A fresh install: the earliest date, so the stockpile fills at once and the date moves on
    // one period per crate, staying in the past.
    int stock = 0;
    eng::DateTime gifted = eng::DateTime::Min();
    const eng::DateTime now = At(2025, 3, 5);
    RefillStockpile(stock, gifted, 2, 4, now);
    EXPECT_EQ(stock, 2);
    EXPECT_EQ(gifted, eng::DateTime::Min().AddHours(8));

    // Three of four hours after a claim: nothing yet; at four hours one crate.
    stock = 0;
    gifted = now;
    RefillStockpile(stock, gifted, 2, 4, now.AddHours(3));
    EXPECT_EQ(stock, 0);
    RefillStockpile(stock, gifted, 2, 4, now.AddHours(4));
    EXPECT_EQ(stock, 1);
    EXPECT_EQ(gifted, now.AddHours(4));

    // A maximum lowered remotely cuts a larger stockpile.
    stock = 5;
    RefillStockpile(stock, gifted, 2, 4, now);
    EXPECT_EQ(stock, 2);
}

TEST(SupplyRulesTest, TheSkipPriceFollowsTheTimeLeftAndNeverDropsBelowOneGem) {
    struct Case {
        double minutesLeft;
        int gems;
    } cases[] = {{180, 20}, {90, 10}, {5, 1}, {0, 1}, {-30, 1}, {179.9, 19}};
    for (const Case& c : cases)
        EXPECT_EQ(GemSkipCost(eng::TimeSpan::FromMinutes(c.minutesLeft), 180, 20), c.gems) << c.minutesLeft;
    EXPECT_EQ(GemSkipCost(eng::TimeSpan::FromMinutes(10), 0, 20), 1) << "no unlock time divides nothing";
}

TEST(SupplyRulesTest, CountdownTexts) {
    EXPECT_EQ(UnlockDurationText(180), "3H 0M");
    EXPECT_EQ(UnlockDurationText(25 * 60 + 5), "1H 5M") << "whole days are dropped";
    EXPECT_EQ(RowDurationText(180), "3H 00M");
    EXPECT_EQ(RowDurationText(45), "45M");
    EXPECT_EQ(RowCountdownText(eng::TimeSpan::FromSeconds(59 * 60 + 30)), "59M 30s");
    EXPECT_EQ(RowCountdownText(eng::TimeSpan::FromMinutes(65)), "1H 5M");
    EXPECT_EQ(ClockText(eng::TimeSpan::FromSeconds(3600 + 5 * 60 + 9)), "01:05:09");
    EXPECT_EQ(ClockText(eng::TimeSpan::FromSeconds(-4)), "00:00:00");
}

TEST(SupplyRulesTest, TheOddsWindowShowsTheGemsTheRollPaysAndDefaultsForBadLists) {
    MapRemoteConfigSource source;
    WFRemoteConfigData remote(&source);
    CrateInfo rare = CrateInfoFor(SupplyDropCrateRarity::Rare, remote, 3);
    EXPECT_EQ(InfoAmountText(rare.gems), "10-15");
    EXPECT_EQ(InfoChanceText(rare.gems), "100%");
    EXPECT_EQ(InfoAmountText(rare.xp), "150-300");
    EXPECT_EQ(InfoAmountText(rare.commonCard), "6-12");
    EXPECT_EQ(InfoAmountText(rare.consumable), "1");

    source.fetched = true;
    source.values["LootGems"] = "40,20,30";
    remote.ReloadData();
    rare = CrateInfoFor(SupplyDropCrateRarity::Rare, remote, 1);
    EXPECT_EQ(InfoAmountText(rare.gems), "20-30");
    EXPECT_EQ(InfoChanceText(rare.gems), "40%");

    // Short or unparsable lists read as their defaults, element by element.
    source.values["LootGems"] = "40,20";
    source.values["LootEpic"] = "10,20,x,1,1,1,1,3,5";
    source.values["LootCost"] = "75";
    remote.ReloadData();
    rare = CrateInfoFor(SupplyDropCrateRarity::Rare, remote, 1);
    EXPECT_EQ(InfoAmountText(rare.gems), "10-15");
    const CrateInfo legendary = CrateInfoFor(SupplyDropCrateRarity::Legendary, remote, 1);
    EXPECT_EQ(InfoAmountText(legendary.epicCard), "3-5");
    EXPECT_EQ(InfoChanceText(legendary.epicCard), "100%");
    EXPECT_EQ(remote.EpicChestGemCost(), 50);
    EXPECT_EQ(remote.LegendaryChestGemCost(), 200);
}

} // namespace
} // namespace fq
