#pragma once
// The coin pool: every coin of a run is lent from here to a cell (or a coin pattern), collected
// by the runner or recycled with its cell, and comes back. It also runs the double-coins
// power-up, which gives every coin on the track a twin beside it.
//
// Every coin is in exactly one of activeCoins, inactiveCoins and doubleCoinsList; twins are never
// in activeCoins; an active coin is also in the coin list of its parentCell. Pool coins are parked
// far below the track with their objects switched on.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "run/coins/coin.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

class stCell;
struct RunWorld;

class GameCoinManager final : public eng::Behaviour {
public:
    // The coin model, used when the scene gives no CoinPrefab.
    static constexpr const char* kCoinModel = "models/items/coin.glb";
    static constexpr int kGrowBy = 4;            // coins made when a loan finds the pool empty
    static constexpr float kTwinSpacing = 0.15f; // each of a coin and its twin moves this far aside

    explicit GameCoinManager(RunWorld& world);
    ~GameCoinManager() override;

    // The pool while its object exists, else none.
    static GameCoinManager* GetInstance() { return instance_.Get(); }

    void Awake() override;

    void CreateCoins(int count);
    Coin* SpawnCoin(eng::Vec3 position, stCell* cell);
    Coin* SpawnCoin(float x, float y, float z, stCell* cell) { return SpawnCoin(eng::Vec3(x, y, z), cell); }
    // A coin that follows `parent` at the offset `position`.
    Coin* SpawnCoin(eng::Vec3 position, eng::Object* parent, stCell* cell);
    Coin* ActivateCoin(Coin* coin, eng::Vec3 position, stCell* cell);
    Coin* ActivateCoin(Coin* coin, eng::Vec3 position, eng::Object* parent, stCell* cell);
    // Gives `main` a twin beside it across the runner's direction; with a parent the twin follows it.
    void SpawnDoubleCoin(Coin* main, eng::Object* parent);
    static void FaceAlongCell(Coin& coin, const stCell* cell);
    void DestroyCoin(Coin* coin, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    // Through the pool, when there still is one.
    static void RecycleCoin(Coin* coin, CoinDestroyReason reason);
    // Moves coins that follow a moving parent, on the cells around the runner.
    void OnUpdate();
    void StartDoubleCoins();
    bool IsDoubling() const { return isDoubling; }

    eng::Ref<eng::Object> CoinPrefab; // the coin object template; set by the scene, else made from kCoinModel
    float rot = 0;
    float RotationSpeed = 180;
    std::vector<Coin*> activeCoins, inactiveCoins, doubleCoinsList;
    int coinsSpawnedThisRun = 0; // coins lent, twins included
    bool isDoubling = false;
    bool restartCount = false; // a coin went back to the pool since the twin walk last looked
    eng::Quat updateRotation{1.0f, 0.0f, 0.0f, 0.0f};

    RunWorld& World() const { return world_; }

private:
    eng::Routine IStartDoubleCoins();
    eng::Routine EndDoubleCoins();
    Coin* TakeFromPool();
    eng::Object* Prefab();
    void UpdateCellCoins(stCell* cell);

    static eng::Ref<GameCoinManager> instance_;

    RunWorld& world_;
    eng::RoutineHandle endDoubleCoinsCoroutine_;
    bool triedPrefab_ = false;
};

} // namespace fq
