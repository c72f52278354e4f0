#pragma once
// The supply crates' arithmetic, apart from the screens that show it: the daily reset of the skip
// videos, the refill of the rare-crate stockpiles, the gem price of skipping an unlock, the
// countdown texts of the hub and the crate row, and the rows of the odds window.

#include "engine/core/date_time.h"
#include "state/save_enums.h"

#include <array>
#include <string>

namespace fq {

class WFRemoteConfigData;

// Whether two local times fall on the same calendar day (year, month and day all equal).
bool SameCalendarDay(eng::DateTime a, eng::DateTime b);

// Adds the crates a stockpile has earned since `lastGifted`, one per `refreshHours`, never above
// `maximum`; `lastGifted` moves on one period per crate added. A stockpile already above its
// maximum is cut to it.
void RefillStockpile(int& stockpile, eng::DateTime& lastGifted, int maximum, int refreshHours,
                     eng::DateTime now);

// Gems to skip the rest of an unlock: the share of the whole unlock time still left, times the
// full price, rounded down; never below 1.
int GemSkipCost(eng::TimeSpan left, int unlockMinutes, int fullPrice);

// "3H 0M": the hours and minutes parts of a number of minutes (whole days dropped).
std::string UnlockDurationText(int minutes);
// "01:05:09": the hours, minutes and seconds parts, two digits at least; a span at or below zero
// reads "00:00:00".
std::string ClockText(eng::TimeSpan span);
// The crate row's unlock duration: "3H 00M" from an hour on, else "45M".
std::string RowDurationText(int minutes);
// The crate row's countdown: "59M 30s" under an hour, else "1H 5M".
std::string RowCountdownText(eng::TimeSpan left);

// One line of the odds window: the amounts a crate pays and the chance in percent.
struct CrateInfoRow {
    int least = 0;
    int most = 0;
    int chance = 0;
};
// "12" when least equals most, else "10-15".
std::string InfoAmountText(const CrateInfoRow& row);
std::string InfoChanceText(const CrateInfoRow& row);

// What the odds window lists for one crate: the three item cards (common, rare, epic) and the
// fixed lines, at the player's level (as shown, from 1). The rare crate's gems are the ones its
// roll pays. Lines a crate does not have stay all zero.
struct CrateInfo {
    CrateInfoRow commonCard, rareCard, epicCard;
    CrateInfoRow coins, gems, ammo, xp, consumable;
};
CrateInfo CrateInfoFor(SupplyDropCrateRarity rarity, const WFRemoteConfigData& remote, int playerLevel);

} // namespace fq
