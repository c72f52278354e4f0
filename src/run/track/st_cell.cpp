/*
 * Carries one piece of track from construction to release: it draws its clouds when built, links
 * to the cells around it, steps and queries what stands on it, and gives everything back at the
 * end. Release ties the methods together: it drops the junction branches, empties the obstacle
 * lists, recycles decoration, clouds and model, then cuts the links. Delayed model calls hold the
 * life token, so resetting it early turns those still waiting into no-ops. The links are raw
 * pointers, which is why a cell clears them before it goes.
 */
#include "run/track/st_cell.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "player/powerups/power_up_object.h"
#include "player/runner/game_player.h"
#include "run/coins/coin_circle_generator.h"
#include "run/coins/game_coin_manager.h"
#include "run/levels/wf_tile.h"
#include "run/obstacles/obstacle_model_parts.h"
#include "run/obstacles/wf_dynamic_obstacle_switch.h"
#include "run/obstacles/zr_breakable_object.h"
#include "run/obstacles/zr_obstacle.h"
#include "run/run_world.h"
#include "run/track/no_jump_zone.h"
#include "run/track/track_assets.h"
#include "services/pools/pooling_manager.h"
#include "state/game_data.h"

#include <cmath>

namespace fq {

// --- CellSet

stCell* stCell::CellSet::AddCellToSet(std::unique_ptr<stCell> cell) {
    cells_.push_back(std::move(cell));
    return cells_.back().get();
}

std::vector<stCell*> stCell::CellSet::Cells() const {
    std::vector<stCell*> cells;
    cells.reserve(cells_.size());
    for (const auto& cell : cells_)
        cells.push_back(cell.get());
    return cells;
}

// Afterwards HasCells is false and Release finds nothing, so releasing the junction does not take
// down a branch that the track now owns.
std::vector<std::unique_ptr<stCell>> stCell::CellSet::TakeCells() {
    std::vector<std::unique_ptr<stCell>> taken = std::move(cells_);
    cells_.clear();
    return taken;
}

void stCell::CellSet::Release() {
    // By index: a cell's release may reach back into its neighbours.
    for (size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->Release();
    cells_.clear();
}

// --- stCell

stCell::stCell(RunWorld& world, eng::Vec3 position, enCellDir direction, enCellType type, stCell* previous)
    : CellPosition(position), CellDirection(direction), CellType(type), id(idIndex++), world_(world),
      previous_(previous) {
    // The clouds rely on the position and cell length, which the initialisers have set by now. The
    // world's random source must exist too, as it is used without a check.
    MakeClouds();
}

stCell::stCell(RunWorld& world, eng::Vec3 position, enCellDir direction, enCellType type, stCell* previous,
               std::shared_ptr<WFTile> tile)
    : CellPosition(position), CellDirection(direction), CellType(type), id(idIndex++), world_(world),
      previous_(previous) {
    TileDefinition = std::move(tile);
    MakeClouds();
}

stCell::~stCell() {
    // Only the neighbours: a cell destroyed unreleased goes with its scene, runner and all.
    if (!released_)
        UnlinkNeighbours();
}

void stCell::MakeClouds() {
    // One draw per slot of the 3 x 2 grid above the cell, whether or not a spawner exists, so
    // that the run's chances do not depend on the scenery.
    for (int slot = 0; slot < 6; ++slot) {
        // A draw of 25 still asks for a cloud and 26 does not. The test for missing assets must
        // stay after the draw to keep the count at six.
        const int draw = world_.random->Range(0, 100);
        if (draw > CloudChance || world_.trackAssets == nullptr)
            continue;
        // The request is shifted one cell length along z whatever the cell's direction: a cell at
        // z 100 asks at z 139.99. A null answer is not stored, so the list starts without nulls.
        if (auto cloud =
                world_.trackAssets->SpawnCloud(CellPosition + cellLength, eng::Quat(1, 0, 0, 0), slot))
            m_Clouds.push_back(std::move(cloud));
    }
}

stCell* stCell::Previous() {
    if (previous_ == nullptr)
        SetPreviousCell();
    return previous_;
}

// Behind is the side opposite to travel, so a cell heading East takes its western neighbour. A
// direction outside the four leaves the stored link as it was.
void stCell::SetPreviousCell() {
    switch (CellDirection) {
    case enCellDir::North:
        previous_ = NeighbourS;
        break;
    case enCellDir::East:
        previous_ = NeighbourW;
        break;
    case enCellDir::West:
        previous_ = NeighbourE;
        break;
    case enCellDir::South:
        previous_ = NeighbourN;
        break;
    default:
        break;
    }
}

stCell* stCell::GetNextCell() const {
    switch (CellDirection) {
    case enCellDir::North:
        return NeighbourN;
    case enCellDir::East:
        return NeighbourE;
    case enCellDir::West:
        return NeighbourW;
    case enCellDir::South:
        return NeighbourS;
    default:
        return nullptr;
    }
}

void stCell::SetCellModel(WFPoolingManager::Handle model) {
    cellModel_ = std::move(model);
    if (!cellModel_)
        return;
    // A model used again shows its breakable pieces whole: each goes back to its rest pose.
    std::weak_ptr<const void> alive = life_;
    cellModel_->DelayedCall([this, alive] {
        // The token is tested before any member is read, since the cell may be gone when the call
        // arrives. The handle is read afresh as well, because it may have been dropped or replaced
        // in the meantime.
        eng::Object* copy = !alive.expired() && cellModel_ ? cellModel_->Object() : nullptr;
        if (copy == nullptr)
            return;
        AttachObstacleParts(*copy);
        std::vector<ZRBreakableObject*> pieces;
        copy->GetComponentsInChildren(pieces, true);
        Breakables.clear();
        for (ZRBreakableObject* piece : pieces) {
            piece->ResetPosition();
            Breakables.emplace_back(*piece);
        }
    });
}

// The released test must come first: a released cell has also lost its model, so it would
// otherwise take the branch below and run the action at once.
void stCell::WhenModelReady(std::function<void()> action) {
    if (released_)
        return;
    if (!cellModel_) {
        action();
        return;
    }
    std::weak_ptr<const void> alive = life_;
    cellModel_->DelayedCall([alive, action = std::move(action)] {
        if (!alive.expired())
            action();
    });
}

void stCell::SetVisited(bool visited) {
    visited_ = visited;
    if (onVisited) {
        // The callback is taken out before it runs, so it can call SetVisited again or install a
        // new callback without running twice or having the new one wiped.
        std::function<void()> action = std::move(onVisited);
        onVisited = nullptr;
        action();
    }
}

void stCell::OnUpdate() {
    // From the end: an element may remove itself while it is stepped.
    for (size_t i = m_ObstacleList.size(); i-- > 0;)
        if (i < m_ObstacleList.size())
            m_ObstacleList[i]->OnUpdate();
    // The second size test covers an update that removes more than itself: if the step at index 4
    // leaves two elements, indices 3 and 2 are skipped and stepping resumes at 1.
    for (size_t i = m_DynamicSwitchList.size(); i-- > 0;)
        if (i < m_DynamicSwitchList.size())
            if (WFDynamicObstacleSwitch* dynamicSwitch = m_DynamicSwitchList[i].Get())
                dynamicSwitch->OnUpdate();
    for (size_t i = m_CoinCircles.size(); i-- > 0;)
        if (i < m_CoinCircles.size() && m_CoinCircles[i])
            m_CoinCircles[i]->OnUpdate();
}

void stCell::StopSounds() {
    for (size_t i = m_ObstacleList.size(); i-- > 0;)
        m_ObstacleList[i]->StopIdleSounds();
}

void stCell::StopMovement() {
    for (size_t i = m_ObstacleList.size(); i-- > 0;)
        m_ObstacleList[i]->StopMovement();
}

void stCell::Mute(bool mute) {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        if (mute)
            m_ObstacleList[i]->Mute();
        else
            m_ObstacleList[i]->UnMute();
    }
}

void stCell::Pause(bool paused) {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        if (paused)
            m_ObstacleList[i]->Pause();
        else
            m_ObstacleList[i]->UnPause();
    }
}

eng::Object* stCell::CheckIfCollideWithAnObstacle(eng::Vec3 position) {
    for (size_t i = m_ObstacleList.size(); i-- > 0;)
        if (eng::Object* hit = m_ObstacleList[i]->CheckIfCollides(position))
            return hit;
    for (size_t i = m_DynamicSwitchList.size(); i-- > 0;)
        if (WFDynamicObstacleSwitch* dynamicSwitch = m_DynamicSwitchList[i].Get())
            if (eng::Object* hit = dynamicSwitch->CheckIfCollides(position))
                return hit;
    return nullptr;
}

void stCell::RemoveObstacles() {
    // Here and in the loops below, an element leaves its list before it is released, so code
    // reached from the release no longer finds it there.
    while (!PowerUps.empty()) {
        std::unique_ptr<PowerUpObject> powerUp = std::move(PowerUps.back());
        PowerUps.pop_back();
        if (powerUp)
            powerUp->Release();
    }
    // The scenery cars give their copies back when their manager goes.
    CarManager.reset();
    // These are raw pointers to the obstacles destroyed next, so they go first.
    ObstacleOfDefinition.clear();
    while (!m_ObstacleList.empty()) {
        std::unique_ptr<ZRObstacle> obstacle = std::move(m_ObstacleList.back());
        m_ObstacleList.pop_back();
        obstacle->Release();
    }
    while (!m_DynamicSwitchList.empty()) {
        WFDynamicObstacleSwitch* dynamicSwitch = m_DynamicSwitchList.back().Get();
        m_DynamicSwitchList.pop_back();
        if (dynamicSwitch != nullptr)
            dynamicSwitch->Release();
    }
    while (!m_CoinCircles.empty()) {
        std::unique_ptr<CoinCircleGenerator> ring = std::move(m_CoinCircles.back());
        m_CoinCircles.pop_back();
        if (ring)
            ring->Release();
    }
    while (!m_Coins.empty()) {
        Coin* coin = m_Coins.back();
        m_Coins.pop_back();
        // Coins still listed count as missed: three left on the cell add three.
        world_.game->CoinsMissed += 1;
        GameCoinManager::RecycleCoin(coin, CoinDestroyReason::RECYCLING_TILE);
    }
}

void stCell::RemoveObstaclesIfNear() {
    const float runnerZ = world_.game->PlayerPosition.z;
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        // Distance is measured along z alone: with the runner at z 100, an obstacle at 159 goes
        // and one at 160 stays. An obstacle without an object is kept.
        eng::Object* object = m_ObstacleList[i]->Object();
        if (object == nullptr || std::fabs(object->Position().z - runnerZ) >= 60.0f)
            continue;
        std::unique_ptr<ZRObstacle> obstacle = std::move(m_ObstacleList[i]);
        m_ObstacleList.erase(m_ObstacleList.begin() + static_cast<std::ptrdiff_t>(i));
        // The entry is set to null and not erased, because positions in this list match the tile's
        // definition indices.
        for (ZRObstacle*& made : ObstacleOfDefinition)
            if (made == obstacle.get())
                made = nullptr;
        obstacle->Release();
    }
}

void stCell::Release() {
    if (released_)
        return;
    // Set before anything is given back, so a release that comes round to this cell again returns
    // at once.
    released_ = true;
    life_.reset(); // delayed calls registered for this cell now do nothing
    CleanUpCellSets();
    RemoveObstacles();
    for (size_t i = m_deco.size(); i-- > 0;)
        PoolingManager::Recycle(m_deco[i]);
    m_deco.clear();
    for (size_t i = m_Clouds.size(); i-- > 0;)
        PoolingManager::Recycle(m_Clouds[i]);
    m_Clouds.clear();
    if (cellModel_) {
        if (world_.assetPools != nullptr)
            world_.assetPools->RecycleObject(cellModel_);
        cellModel_.reset();
    }
    Breakables.clear();
    HasInitialized = false;
    HasInitializedObstacles = false;
    Unlink();
}

void stCell::Unlink() {
    UnlinkNeighbours();
    if (world_.game != nullptr && world_.game->PlayerCurrentCell == this)
        world_.game->PlayerCurrentCell = nullptr;
    if (world_.player != nullptr && world_.player->prevCell == this)
        world_.player->prevCell = nullptr;
}

void stCell::UnlinkNeighbours() {
    for (stCell* neighbour : {NeighbourN, NeighbourS, NeighbourE, NeighbourW, previous_}) {
        if (neighbour == nullptr)
            continue;
        // A neighbour may hold this cell on any side or as its previous one, so all five links are
        // checked. A cell met twice, as neighbour and as previous, has nothing left to clear the
        // second time.
        for (stCell** link : {&neighbour->NeighbourN, &neighbour->NeighbourS, &neighbour->NeighbourE,
                              &neighbour->NeighbourW, &neighbour->previous_})
            if (*link == this)
                *link = nullptr;
    }
    NeighbourN = NeighbourS = NeighbourE = NeighbourW = previous_ = nullptr;
}

void stCell::CleanUpCellSets() {
    if (CellSets.empty())
        return;
    // The chosen set's cells have been handed to the live track by the splice, so it is empty
    // then; should the cell go before the splice, the chosen branch goes with it.
    std::vector<std::unique_ptr<CellSet>> sets = std::move(CellSets);
    // The member list is emptied before the sets are released, so a call that reaches back here
    // meets the early return.
    CellSets.clear();
    for (auto& set : sets)
        set->Release();
}

stCell::CellSet& stCell::CreateNewInsertionSet(CellSetType type) {
    CellSets.push_back(std::make_unique<CellSet>());
    CellSets.back()->Type = type;
    return *CellSets.back();
}

std::vector<stCell*> stCell::GetInsertionCellSet() const {
    // NONE means no branch is chosen. If two sets share a type, the first one made answers, and a
    // set already spliced gives an empty list.
    if (InsertionCellSetType == CellSetType::NONE)
        return {};
    for (const auto& set : CellSets)
        if (set->Type == InsertionCellSetType)
            return set->Cells();
    return {};
}

// A corner has a neighbour at right angles to its direction: a cell heading North with one to the
// East is a corner, while one with only North and South neighbours is straight.
bool stCell::IsCorner() const {
    switch (CellDirection) {
    case enCellDir::East:
    case enCellDir::West:
        return NeighbourN != nullptr || NeighbourS != nullptr;
    case enCellDir::North:
    case enCellDir::South:
        return NeighbourE != nullptr || NeighbourW != nullptr;
    default:
        return false;
    }
}

bool stCell::IsInNoJumpZone(const RunWorld& /*world*/, eng::Vec3 position) {
    return NoJumpZone::IsInNoJumpZone(position);
}

} // namespace fq
