/*
 * Stateless calculations behind the two video gifts: the caller hands in the saved values, the
 * clock and the random source, and gets a decision back without anything being stored.
 */
#include "progression/gifts/gift_rules.h"

#include "engine/core/random.h"
#include "engine/core/rounding.h"

#include <algorithm>

namespace fq {

bool GiftRotationRestarts(eng::DateTime lastUsed, eng::DateTime now) {
    return lastUsed < now.Date().AddHours(6.0);
}

VideoGiftType GiftForPosition(int position, int gameOpens, eng::Random& random) {
    if (position <= 0)
        return VideoGiftType::Keys;
    if (position == 1)
        return gameOpens == 1 ? VideoGiftType::Coins500 : VideoGiftType::Coins250;
    return random.Range(0, 10) < 5 ? VideoGiftType::RareCrate : VideoGiftType::MysteryBox;
}

int XpGiftBracket(int level) {
    if (level < 6)
        return 0;
    if (level <= 10)
        return 1;
    if (level < 16)
        return 2;
    if (level <= 20)
        return 3;
    return 4;
}

int XpGiftAmount(int level, int levelSpan, const std::vector<int>& ranges) {
    if (ranges.empty())
        return 0;
    const size_t bracket = std::min(static_cast<size_t>(XpGiftBracket(level)), ranges.size() - 1);
    // 20 percent of a span of 1,240 gives 2.48 hundreds and pays 200 XP; 5 percent of 900 gives
    // 0.45 and pays 0.
    const double hundreds = ranges[bracket] * 0.01 * levelSpan / 100.0;
    return eng::RoundHalfAwayToInt(hundreds) * 100;
}

} // namespace fq
