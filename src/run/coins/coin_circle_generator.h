#pragma once
// A ring of coins around a holder object on a cell: touching the ring collects every coin.

#include "engine/core/math.h"

namespace fq {

class GameCoinManager;
class stCell;

class CoinCircleGenerator {
public:
    CoinCircleGenerator();
    ~CoinCircleGenerator();

    void OnStart(stCell& cell, GameCoinManager& pool, int amount, eng::Vec3 start);
    void OnUpdate();
    // The holder's position, or (0, 1000, 0) without a holder.
    eng::Vec3 GetRingPos() const;
    void CollectAllCoins(GameCoinManager& pool);
    void Release();
};

} // namespace fq
