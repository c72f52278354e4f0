/*
 * Works out crate refills, skip prices, display texts and odds rows from the arguments alone, with
 * no state kept between calls. RefillStockpile writes its results back through its reference
 * parameters; the others return a value. The current time is passed in by the caller, and
 * CrateInfoFor mixes amounts from the remote settings with fixed ones.
 */
#include "shop/supply/supply_drop_rules.h"

#include "state/remote_config/remote_config_data.h"

#include <cmath>
#include <fmt/format.h>

namespace fq {

bool SameCalendarDay(eng::DateTime a, eng::DateTime b) {
    // Compares dates, not elapsed time: 23:59 and 00:01 two minutes later are different days.
    return a.Date() == b.Date();
}

void RefillStockpile(int& stockpile, eng::DateTime& lastGifted, int maximum, int refreshHours,
                     eng::DateTime now) {
    // A period of zero or less would pass the elapsed-time test below on each turn and fill the
    // stockpile at once.
    if (stockpile < maximum && refreshHours > 0) {
        // Measured once, before lastGifted moves, which is why the loop compares it with i whole
        // periods. With 0 crates, a maximum of 3, a 4-hour period and 9 hours gone, 9 passes 4 and
        // 8 but not 12: two crates are added and lastGifted moves 8 hours, leaving 1 hour towards
        // the next.
        const double elapsedHours = (now - lastGifted).TotalHours();
        // Runs at most maximum times, however long the player has been away.
        for (int i = 1; i - 1 < maximum; ++i) {
            if (elapsedHours < static_cast<double>(i) * refreshHours)
                break;
            ++stockpile;
            lastGifted = lastGifted.AddHours(refreshHours);
            if (stockpile > maximum) {
                stockpile = maximum;
                break;
            }
        }
    }
    if (stockpile > maximum)
        stockpile = maximum;
}

int GemSkipCost(eng::TimeSpan left, int unlockMinutes, int fullPrice) {
    // Also keeps the division below from having a zero divisor.
    if (unlockMinutes <= 0)
        return 1;
    // Single precision, as the price has always been worked out.
    const float share = static_cast<float>(left.TotalMinutes()) / static_cast<float>(unlockMinutes);
    // With 90 of 180 minutes left and a full price of 25, the share is 0.5 and 12.5 rounds down to
    // 12.
    const float cost = std::floor(share * static_cast<float>(fullPrice));
    // Written as a negated test so that a NaN, for which every comparison is false, ends up at 1
    // as well.
    if (!(cost > 1.0f))
        return 1;
    // Converting a float too large for int is undefined, so the price is capped before the cast.
    return cost >= 2.0e9f ? 2000000000 : static_cast<int>(cost);
}

std::string UnlockDurationText(int minutes) {
    const eng::TimeSpan span = eng::TimeSpan::FromMinutes(minutes);
    // Hours() is the part within a day: 1500 minutes, or 25 hours, reads "1H 0M".
    return fmt::format("{}H {}M", span.Hours(), span.Minutes());
}

std::string ClockText(eng::TimeSpan span) {
    if (span.milliseconds <= 0)
        return "00:00:00";
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string RowDurationText(int minutes) {
    if (minutes >= 60) {
        const eng::TimeSpan span = eng::TimeSpan::FromMinutes(minutes);
        return fmt::format("{}H {:02}M", span.Hours(), span.Minutes());
    }
    // Padded to two digits, so 5 minutes reads "05M".
    return fmt::format("{:02}M", minutes);
}

std::string RowCountdownText(eng::TimeSpan left) {
    // The span is passed by value, so this changes just the local copy; an overdue crate reads "0M
    // 0s".
    if (left.milliseconds < 0)
        left.milliseconds = 0;
    // Tests the total rather than the hours part, which is also 0 for a span just over a whole
    // day.
    if (left.TotalHours() < 1.0)
        return fmt::format("{}M {}s", left.Minutes(), left.Seconds());
    return fmt::format("{}H {}M", left.Hours(), left.Minutes());
}

std::string InfoAmountText(const CrateInfoRow& row) {
    if (row.least == row.most)
        return std::to_string(row.least);
    return fmt::format("{}-{}", row.least, row.most);
}

std::string InfoChanceText(const CrateInfoRow& row) {
    return fmt::format("{}%", row.chance);
}

CrateInfo CrateInfoFor(SupplyDropCrateRarity rarity, const WFRemoteConfigData& remote, int playerLevel) {
    // Starts all zero, so gems for Epic, gems and ammo for Legendary, and the whole result for an
    // unlisted rarity stay zero.
    CrateInfo info;
    const int level = playerLevel;
    switch (rarity) {
    case SupplyDropCrateRarity::Rare:
        // The three values fill least, most and chance in that order, here and in the rows below.
        info.commonCard = {remote.SupplyDropCommonRewardRareChestMin(),
                           remote.SupplyDropCommonRewardRareChestMax(),
                           remote.SupplyDropCommonRewardRareChestProbability()};
        info.rareCard = {remote.SupplyDropRareRewardRareChestMin(), remote.SupplyDropRareRewardRareChestMax(),
                         remote.SupplyDropRareRewardRareChestProbability()};
        info.epicCard = {remote.SupplyDropEpicRewardRareChestMin(), remote.SupplyDropEpicRewardRareChestMax(),
                         remote.SupplyDropEpicRewardRareChestProbability()};
        info.coins = {200, 400, 100};
        // The gems a rare crate's roll really pays.
        info.gems = {remote.SupplyDropRareGemsMin(), remote.SupplyDropRareGemsMax(),
                     remote.SupplyDropRareGemsProbability()};
        info.ammo = {10, 20, 100};
        // XP grows with the level: at level 10 a Rare crate lists 500 to 1000, an Epic one 1000 to
        // 2000 and a Legendary one 2000 to 4000.
        info.xp = {level * 50, level * 100, 30};
        info.consumable = {1, 1, 4};
        break;
    case SupplyDropCrateRarity::Epic:
        info.commonCard = {remote.SupplyDropCommonRewardEpicChestMin(),
                           remote.SupplyDropCommonRewardEpicChestMax(),
                           remote.SupplyDropCommonRewardEpicChestProbability()};
        info.rareCard = {remote.SupplyDropRareRewardEpicChestMin(), remote.SupplyDropRareRewardEpicChestMax(),
                         remote.SupplyDropRareRewardEpicChestProbability()};
        info.epicCard = {remote.SupplyDropEpicRewardEpicChestMin(), remote.SupplyDropEpicRewardEpicChestMax(),
                         remote.SupplyDropEpicRewardEpicChestProbability()};
        info.coins = {300, 600, 100};
        info.ammo = {10, 20, 100};
        info.xp = {level * 100, level * 200, 50};
        info.consumable = {1, 1, 10};
        break;
    case SupplyDropCrateRarity::Legendary:
        info.commonCard = {remote.SupplyDropCommonRewardLegendaryChestMin(),
                           remote.SupplyDropCommonRewardLegendaryChestMax(),
                           remote.SupplyDropCommonRewardLegendaryChestProbability()};
        info.rareCard = {remote.SupplyDropRareRewardLegendaryChestMin(),
                         remote.SupplyDropRareRewardLegendaryChestMax(),
                         remote.SupplyDropRareRewardLegendaryChestProbability()};
        info.epicCard = {remote.SupplyDropEpicRewardLegendaryChestMin(),
                         remote.SupplyDropEpicRewardLegendaryChestMax(),
                         remote.SupplyDropEpicRewardLegendaryChestProbability()};
        info.coins = {2500, 6000, 100};
        info.consumable = {1, 1, 100};
        info.xp = {level * 200, level * 400, 100};
        break;
    }
    return info;
}

} // namespace fq
