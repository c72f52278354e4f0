#pragma once
// A ring of coins around a holder object on a cell, standing across the track: touching the ring
// closes it towards its centre and, half a second later, collects every coin still in it.

#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

class Coin;
class GameCoinManager;
class stCell;
struct RunWorld;

class CoinCircleGenerator {
public:
    CoinCircleGenerator();
    ~CoinCircleGenerator();

    // Lends `amount` coins for the cell at `start` and hangs them on a new holder there.
    void OnStart(stCell& cell, GameCoinManager& pool, int amount, eng::Vec3 start);
    void OnUpdate();
    // The holder's position, or (0, 1000, 0) without a holder.
    eng::Vec3 GetRingPos() const;
    // The runner touched the ring: it closes, and is collected timeTillCollect later.
    void CollectAllCoins(GameCoinManager& pool);
    void CollectAllCoins();
    void Release();

    std::vector<Coin*> coins;
    int coinsInCircle = 30;
    float ringSpeed = 5;
    float radius = 0.55f;
    float moveTarget = 0, currentMoveAmount = 0; // the ring's target and current radius
    eng::Ref<eng::Object> coinHolder;
    bool collected = false, active = false;
    float collectTime = 0; // seconds since the ring was touched
    float timeTillCollect = 0.5f;

private:
    void MoveAtAngle(Coin& coin, float degrees, eng::Vec3 right);
    // Still one of the ring's own coins: a coin taken earlier may since be lent elsewhere.
    bool Owns(const Coin& coin) const;

    RunWorld* world_ = nullptr;
    stCell* cell_ = nullptr;
    eng::Ref<GameCoinManager> pool_;
};

} // namespace fq
