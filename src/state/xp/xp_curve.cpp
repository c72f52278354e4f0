#include "state/xp/xp_curve.h"

#include "engine/core/rounding.h"

#include <algorithm>
#include <cmath>

namespace fq {
XPCurve BuildXPCurve() {
    XPCurve curve;
    curve.levelMaxXP.reserve(kXPLevelCount + 1);
    curve.levelCumulativeMaxXP.reserve(kXPLevelCount + 1);
    curve.levelMaxXP.push_back(0);
    curve.levelCumulativeMaxXP.push_back(0);
    for (int i = 1; i <= kXPLevelCount; ++i) {
        const float ratio = static_cast<float>(i) / 5.0f;
        const float x = std::pow(ratio, 1.7f) * 2000.0f + 250.0f; // float overload: powf
        const int xp = eng::RoundHalfEvenToInt(x);
        curve.levelMaxXP.push_back(xp);
        curve.levelCumulativeMaxXP.push_back(curve.levelCumulativeMaxXP.back() + xp);
    }
    return curve;
}

int LevelIndexForXP(const XPCurve& curve, int xp) {
    const std::vector<int>& totals = curve.levelCumulativeMaxXP;
    if (totals.size() < 2)
        return 0;
    if (xp >= totals.back())
        return static_cast<int>(totals.size()) - 2;
    // First total above xp; the level is the one before it. Entry 0 is 0, so a negative total
    // still gives index 0.
    const auto above = std::upper_bound(totals.begin(), totals.end(), xp);
    return std::max(0, static_cast<int>(above - totals.begin()) - 1);
}

} // namespace fq
