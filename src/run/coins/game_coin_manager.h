#pragma once
// The coin pool: every coin of a run is lent from here to a cell (or a coin pattern), collected
// by the runner or recycled with its cell, and comes back. It also runs the double-coins
// power-up, which gives every coin on the track a twin beside it.

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "run/coins/coin.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

struct RunWorld;

class GameCoinManager final : public eng::Behaviour {
public:
    explicit GameCoinManager(RunWorld& world);
    ~GameCoinManager() override;

    void CreateCoins(int count);
    Coin* SpawnCoin(eng::Vec3 position, stCell* cell);
    Coin* SpawnCoin(eng::Vec3 position, eng::Object* parent, stCell* cell);
    void DestroyCoin(Coin* coin, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    static void RecycleCoin(Coin* coin, CoinDestroyReason reason);
    // Moves coins that follow a moving parent, on the cells around the runner.
    void OnUpdate();
    void StartDoubleCoins();
    bool IsDoubling() const { return isDoubling; }

    std::vector<Coin*> activeCoins, inactiveCoins, doubleCoinsList;
    int coinsSpawnedThisRun = 0;
    bool isDoubling = false;

    RunWorld& World() const { return world_; }

private:
    RunWorld& world_;
};

} // namespace fq
