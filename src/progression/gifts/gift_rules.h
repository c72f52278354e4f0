#pragma once
// The video gifts' decisions that depend on saved values and chance alone: which free gift the
// rotation offers and how much XP an XP gift pays.

#include "engine/core/date_time.h"

#include <vector>

namespace eng {
class Random;
}

namespace fq {

enum class VideoGiftType { None = 0, Keys = 1, Coins500 = 2, Coins250 = 3, RareCrate = 4, MysteryBox = 5 };

// The rotation starts again when the last free gift was watched before 06:00 today.
bool GiftRotationRestarts(eng::DateTime lastUsed, eng::DateTime now);
// The gift at a rotation position: two keys, then coins (500 on the game's first start), then a
// rare crate or a mystery box with even odds.
VideoGiftType GiftForPosition(int position, int gameOpens, eng::Random& random);
// Bracket of a player level: 1-5, 6-10, 11-15, 16-20, 21 and above.
int XpGiftBracket(int level);
// XP paid by an XP gift: the bracket's percent of the level's span, to the nearest hundred. A
// short list of ranges pays from its last entry; none pays nothing.
int XpGiftAmount(int level, int levelSpan, const std::vector<int>& ranges);

} // namespace fq
