#pragma once
// A stream of coins laid ahead of the runner while it glides or rides the llama rocket: one coin
// every 5 units, weaving between the centre lane and a side lane in two half steps.

#include "engine/core/math.h"

namespace fq {

class GameCoinManager;
class stCell;
struct RunWorld;

class CoinStreamGenerator {
public:
    enum class CoinSpawnLane { Centre = 0, Right = 1, Left = 2 };

    // Coins between lane changes, the upper bound excluded.
    static constexpr int spawnLaneCooldownMinGlider = 2;
    static constexpr int spawnLaneCooldownMaxGlider = 5;
    static constexpr int spawnLaneCooldownMinPinataRocket = 5;
    static constexpr int spawnLaneCooldownMaxPinataRocket = 10;

    explicit CoinStreamGenerator(RunWorld& world) : world_(world) {}

    void OnStart(GameCoinManager& pool, float length, eng::Vec3 start, eng::Vec3 direction, eng::Vec3 right,
                 bool isPinataRocket);
    // Lays at most one coin.
    void OnUpdate();
    // Finds the cell the next point stands in, and gives the coins to the cell after it.
    void UpdateCurrentCell();

    bool SpawningCoins() const { return spawningCoins_; }

    GameCoinManager* coinManager = nullptr;
    float length = 0;     // how far from the start the stream reaches
    float targetLane = 0; // the sideways half step of the last lane change
    float cellBoundFront = 0, cellBoundBack = 0;
    float spawnPosFloat = 0; // the next point's coordinate along the direction
    int spawnLaneCooldown = 0;
    eng::Vec3 startPos{0.0f}, direction{0.0f, 0.0f, 1.0f}, vec3Right{1.0f, 0.0f, 0.0f};
    eng::Vec3 spawnPos{0.0f}, lastSpawnPos{0.0f};
    CoinSpawnLane lastSpawnLane = CoinSpawnLane::Centre, spawnLane = CoinSpawnLane::Centre;
    bool shouldReAjustLane = false; // the next coin completes a lane change
    bool isPinataRocket = false;
    stCell* currentCell = nullptr;

private:
    int Draw(int minInclusive, int maxExclusive) const;

    RunWorld& world_;
    bool spawningCoins_ = false;
};

} // namespace fq
