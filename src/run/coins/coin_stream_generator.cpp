/*
 * Lays a line of coins step by step: OnStart sets the line and finds its first cell, then OnUpdate
 * goes on from the last point and places the next coin. A lane change is spread over two coins,
 * with targetLane and shouldReAjustLane carrying it from one call to the next. The stream waits
 * while no cell can take the coin, and ends once the next point lies beyond the length.
 */
#include "run/coins/coin_stream_generator.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "player/runner/game_player.h"
#include "run/coins/game_coin_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"

#include <glm/geometric.hpp>

namespace fq {

namespace {

constexpr float kCoinSpacing = 5;      // along the stream
constexpr float kHalfLaneStep = 0.75f; // lanes are 1.5 apart
constexpr float kLaneWidth = 1.5f;
constexpr float kHalfCell = 19.995f;

} // namespace

void CoinStreamGenerator::OnStart(GameCoinManager& pool, float streamLength, eng::Vec3 start, eng::Vec3 dir,
                                  eng::Vec3 right, bool pinataRocket) {
    coinManager = &pool;
    length = streamLength;
    startPos = start;
    direction = dir;
    vec3Right = right;
    isPinataRocket = pinataRocket;
    // UpdateCurrentCell reads spawnPosFloat and direction, so both are set before it.
    spawnPosFloat = GamePlayer::GetSoleValue(start, direction);
    UpdateCurrentCell();
    if (!currentCell) {
        eng::Log::Error("CoinStreamGenerator:: Could Not Find Starting Cell");
        spawningCoins_ = false;
        return;
    }
    lastSpawnPos = start;
    lastSpawnLane = CoinSpawnLane::Centre;
    spawnLane = CoinSpawnLane::Centre;
    // Counted down before it is tested, so the fifth coin (the tenth on the rocket) is the first
    // to leave the centre.
    spawnLaneCooldown = isPinataRocket ? 10 : 5;
    spawningCoins_ = true;
    shouldReAjustLane = false;
}

int CoinStreamGenerator::Draw(int minInclusive, int maxExclusive) const {
    // Without a random source the minimum comes back, so side changes go left and the cooldown is
    // 2 or 5.
    return world_.random ? world_.random->Range(minInclusive, maxExclusive) : minInclusive;
}

void CoinStreamGenerator::UpdateCurrentCell() {
    currentCell = nullptr;
    if (!world_.controller)
        return;
    const auto& cells = world_.controller->cellsList();
    for (size_t i = 0; i < cells.size(); ++i) {
        // The bounds describe the cell under the point, while currentCell is the one after it.
        // With the point in the last cell, currentCell stays null.
        cellBoundFront = GamePlayer::GetSoleValue(cells[i]->CellPosition, direction) - kHalfCell;
        cellBoundBack = cellBoundFront + kCellSpacing;
        if (spawnPosFloat >= cellBoundFront && spawnPosFloat <= cellBoundBack) {
            // The coins belong to the next cell, so they stay until that one is recycled.
            if (i + 1 < cells.size())
                currentCell = cells[i + 1].get();
            return;
        }
    }
}

void CoinStreamGenerator::OnUpdate() {
    if (!spawningCoins_ || !coinManager)
        return;
    spawnPos = lastSpawnPos + direction * kCoinSpacing;
    // A length of 12 gives coins at 5 and 10, and the point at 15 ends the stream. The distance is
    // a straight line, so a sideways offset counts too.
    if (glm::distance(startPos, spawnPos) > length) {
        spawningCoins_ = false;
        return;
    }
    spawnPosFloat = GamePlayer::GetSoleValue(spawnPos, direction);
    if (!currentCell || spawnPosFloat < cellBoundFront || spawnPosFloat > cellBoundBack)
        UpdateCurrentCell();
    if (!currentCell)
        return; // the same point is tried again once the track has grown

    // Placed after the return above, so waiting for track uses up no cooldown.
    --spawnLaneCooldown;
    if (spawnLaneCooldown <= 0) {
        if (spawnLane == CoinSpawnLane::Centre)
            spawnLane = Draw(0, 10) < 5 ? CoinSpawnLane::Left : CoinSpawnLane::Right;
        else
            spawnLane = CoinSpawnLane::Centre;
        // Going right, this coin lies 0.75 off the centre and the next, through the branch below,
        // 1.5. Coming back, the two lie at 0.75 and 0.
        switch (spawnLane) {
        case CoinSpawnLane::Left:
            spawnPos -= kHalfLaneStep * vec3Right;
            targetLane = -kHalfLaneStep;
            break;
        case CoinSpawnLane::Right:
            spawnPos += kHalfLaneStep * vec3Right;
            targetLane = kHalfLaneStep;
            break;
        case CoinSpawnLane::Centre: {
            const float g = lastSpawnLane == CoinSpawnLane::Right ? kHalfLaneStep : -kHalfLaneStep;
            spawnPos -= g * vec3Right;
            targetLane = g;
            break;
        }
        }
        // The draw must be at least 2: with 1 the next coin would start another change and the
        // second half step would be lost.
        spawnLaneCooldown = isPinataRocket
                                ? Draw(spawnLaneCooldownMinPinataRocket, spawnLaneCooldownMaxPinataRocket)
                                : Draw(spawnLaneCooldownMinGlider, spawnLaneCooldownMaxGlider);
        shouldReAjustLane = true;
    } else if (shouldReAjustLane) {
        shouldReAjustLane = false;
        switch (lastSpawnLane) {
        case CoinSpawnLane::Left:
            spawnPos -= (targetLane + kLaneWidth) * vec3Right;
            break;
        case CoinSpawnLane::Right:
            spawnPos += (kLaneWidth - targetLane) * vec3Right;
            break;
        case CoinSpawnLane::Centre:
            spawnPos -= targetLane * vec3Right;
            break;
        }
    }

    Coin* coin = coinManager->SpawnCoin(spawnPos, currentCell);
    currentCell->m_Coins.push_back(coin);
    // Taken from spawnPos and not from the coin, which SpawnCoin moves aside while coins are
    // doubled; the line would drift with it.
    lastSpawnPos = spawnPos;
    lastSpawnLane = spawnLane;
}

} // namespace fq
