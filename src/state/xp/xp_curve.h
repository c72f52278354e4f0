#pragma once
// The fixed XP curve of the hundred levels. Entry i of each list is for level index i (0-based;
// the player sees i + 1); entry 0 is 0 in both, and entry 100 is past the top level.

#include <vector>

namespace fq {

inline constexpr int kXPLevelCount = 100;

struct XPCurve {
    std::vector<int> levelMaxXP;           // XP from level index i - 1 to i
    std::vector<int> levelCumulativeMaxXP; // total XP that reaches level index i
};

// Level i needs (i / 5)^1.7 * 2000 + 250 XP, worked in single precision and rounded to the
// nearest whole number with halves to the even one (levels 88 and 100 land on halves).
XPCurve BuildXPCurve();

// The largest level index whose total is at most `xp`; the top index (99) from the last total on.
int LevelIndexForXP(const XPCurve& curve, int xp);

} // namespace fq
