#pragma once
// Coin arcs: a line of coins along the jump over an obstacle, a spring or a ramp, laid on a cell
// once its model exists. Faster runs put more coins on the same arc.

#include "engine/core/math.h"
#include "run/levels/tile_content.h"

namespace fq {

class GameCoinManager;
class stCell;

class CoinCurveGenerator {
public:
    using JumpType = CoinJumpType;

    // The share of the curve at each end that gets no coins, as the last arc set them.
    static inline float curveStartOffset = 0;
    static inline float curveEndOffset = 0;

    // Lays an arc of `minCoins` to `maxCoins` coins (by the run speed over `boostMult`) from
    // `position` (world, not yet turned into the cell's direction) for `length` along the cell's
    // direction. With `fromCenter` the position is the middle of the arc. Each arc keeps the
    // offsets of its own jump type, even when its cell's model arrives after later arcs were set.
    static void GenerateCurve(eng::Vec3 position, float length, stCell& cell, GameCoinManager& pool,
                              int minCoins, int maxCoins, JumpType jumpType, bool fromCenter,
                              float boostMult);
    // The direction the arc runs in: the cell's, or at a junction or corner the previous cell's.
    static eng::Vec3 ForwardVector(stCell& cell);
    static eng::Vec3 RotatePointAroundPivot(eng::Vec3 point, eng::Vec3 pivot, eng::Quat rotation);
    static eng::Vec3 RotatePointAroundPivot(eng::Vec3 point, eng::Vec3 pivot, eng::Vec3 eulerDegrees);
};

} // namespace fq
