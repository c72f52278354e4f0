#pragma once
// The smaller records a tile holds: dynamic switches, power-up spawn points, coin arcs and the
// coin-spawn record. Positions are relative to the cell, in the tile's north-facing frame.

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "run/levels/power_up_type.h"

namespace fq {

class ZRObstacle;

// The kind of jump a coin arc follows.
enum class CoinJumpType { STANDARD = 0, SPRING = 1, RAMP = 2 };

struct WFDynamicObstacleSwitchDefinition {
    ZRObstacle* linkedObstacle = nullptr; // the run-time obstacle it last worked on; set by the track
    int linkedObstacleIndex = 0;          // index into the tile's Obstacles
    eng::Vec3 position{0.0f};
    eng::Vec3 rotation{0.0f}; // Euler degrees
};

struct WFPowerupDefinition {
    PowerUpType Type = PowerUpType::Random;
    eng::Vec3 Position{0.0f};
    float Chance = 100;           // percent
    bool UseGlobalChance = false; // the run's global chance applies instead of Chance
};

struct WFCoinCurveDefinition {
    CoinJumpType JumpType = CoinJumpType::STANDARD;
    eng::Vec3 Position{0.0f};
    int MinCoins = 0, MaxCoins = 0;
    bool FromCenter = false; // Position is the middle of the arc rather than its start
};

// Kept for the content's sake; no tile holds it and the run does not read it.
struct ZRCoinSpawnDefinition {
    bool Curved = false, Diagonal = false;
    eng::Vec3 StartLocation{0.0f};
    float SpawnChance = 100;
};

inline constexpr eng::EnumNames<CoinJumpType>::Entry kCoinJumpTypeNames[] = {
    {CoinJumpType::STANDARD, "STANDARD"},
    {CoinJumpType::SPRING, "SPRING"},
    {CoinJumpType::RAMP, "RAMP"},
};
constexpr eng::EnumNames<CoinJumpType> EnumNamesOf(CoinJumpType) {
    return eng::EnumNames<CoinJumpType>(kCoinJumpTypeNames);
}

} // namespace fq
