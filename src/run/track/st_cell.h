#pragma once
// One cell of the track: one tile placed in the world, with its neighbours and everything that
// lives on it while it exists (tile model, obstacles, switches, coins, coin rings, pick-ups,
// clouds, breakable parts). Cells are plain objects owned by the run controller's live list, or
// by a junction's cell set until the runner takes that branch. A released cell is not used
// again, but neighbours and pending delayed calls may still point at it: `IsReleased` tells.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "run/levels/cell_kinds.h"
#include "services/pools/wf_pooling_manager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Object;
}

namespace fq {

class CarSceneryObjectManager;
class Coin;
class CoinCircleGenerator;
class WFManagedGameObject;
class PowerUpObject;
class WFDynamicObstacleSwitch;
class WFTile;
class ZRBreakableObject;
class ZRObstacle;
struct RunWorld;

// The gap between the centres of consecutive cells along the direction of travel.
inline constexpr float kCellSpacing = 39.99f;

class stCell {
public:
    enum class CellSetType { NONE = 0, JUNCTION_LEFT = 1, JUNCTION_RIGHT = 2, JUNCTION_FORWARD = 3 };

    // A junction's pre-built branch. It owns its cells until they are spliced into the track.
    class CellSet {
    public:
        CellSetType Type = CellSetType::NONE;
        stCell* AddCellToSet(std::unique_ptr<stCell> cell);
        // The set's cells, or empty when it never got one.
        std::vector<stCell*> Cells() const;
        bool HasCells() const { return !cells_.empty(); }
        // Hands the cells over to the live track, oldest first.
        std::vector<std::unique_ptr<stCell>> TakeCells();
        void Release();

    private:
        std::vector<std::unique_ptr<stCell>> cells_;
    };

    static inline int idIndex = 0; // the next cell id; only grows

    stCell(RunWorld& world, eng::Vec3 position, enCellDir direction, enCellType type, stCell* previous);
    stCell(RunWorld& world, eng::Vec3 position, enCellDir direction, enCellType type, stCell* previous,
           std::shared_ptr<WFTile> tile);
    ~stCell();
    stCell(const stCell&) = delete;
    stCell& operator=(const stCell&) = delete;

    std::shared_ptr<WFTile> TileDefinition;
    eng::Vec3 CellPosition{0.0f};
    enCellDir CellDirection = enCellDir::North;
    enCellDir CellDirectionSecondary = enCellDir::None; // at a junction: the right branch's direction
    enCellDir CellDirectionTertiary = enCellDir::None;
    enCellType CellType = enCellType::Run;
    bool CheckedForMission = false;
    enCellTheme CellTheme = enCellTheme::Suburb;
    enCellSubTheme subTheme = enCellSubTheme::MainTheme;
    enCellSubTheme tileObstacleTheme = enCellSubTheme::MainTheme;

    stCell* NeighbourN = nullptr;
    stCell* NeighbourS = nullptr;
    stCell* NeighbourE = nullptr;
    stCell* NeighbourW = nullptr;

    std::vector<std::shared_ptr<WFManagedGameObject>> m_deco;
    std::vector<std::shared_ptr<WFManagedGameObject>> m_Clouds;
    std::vector<Coin*> m_Coins;
    std::vector<std::unique_ptr<ZRObstacle>> m_ObstacleList;
    // The live obstacle made for each of the tile's obstacle definitions, by the tile's index;
    // null where the definition was skipped (no model, or a second single-lane portal).
    std::vector<ZRObstacle*> ObstacleOfDefinition;
    // Components on lent copies; a copy the pool has destroyed reads as absent.
    std::vector<eng::Ref<WFDynamicObstacleSwitch>> m_DynamicSwitchList;
    std::vector<std::unique_ptr<CoinCircleGenerator>> m_CoinCircles;
    std::vector<std::unique_ptr<PowerUpObject>> PowerUps;
    std::shared_ptr<CarSceneryObjectManager> CarManager; // scenery cars, when the tile has any
    std::vector<eng::Ref<ZRBreakableObject>> Breakables; // the model's pieces that fly apart

    bool RezUsedOnCell = false;
    std::string DeathReason = "UnknownCause";
    int id = 0;
    static constexpr int CloudChance = 25; // percent, per grid slot
    eng::Vec3 cellLength{0.0f, 0.0f, kCellSpacing};
    std::vector<std::unique_ptr<CellSet>> CellSets; // empty when the cell has none

    RunWorld& World() const { return world_; }

    stCell* Previous();
    void SetPreviousCell();
    void SetPrevious(stCell* previous) { previous_ = previous; }
    stCell* GetNextCell() const;

    const WFPoolingManager::Handle& CellModel() const { return cellModel_; }
    void SetCellModel(WFPoolingManager::Handle model);

    bool Visited() const { return visited_; }
    void SetVisited(bool visited);
    std::function<void()> onVisited; // fired once, when the cell is first marked visited

    bool HasInitialized = false;
    bool HasInitializedObstacles = false;
    bool HasInitializedSwitches = false;
    bool HasInitializedPowerups = false;
    CellSetType InsertionCellSetType = CellSetType::NONE;

    void OnUpdate();
    void StopSounds();
    void StopMovement();
    void Mute(bool mute);
    void Pause(bool paused);
    // The placement of the obstacle or switch volume that holds the point, or null.
    eng::Object* CheckIfCollideWithAnObstacle(eng::Vec3 position);
    void RemoveObstacles();
    void RemoveObstaclesIfNear();
    void Release();
    bool IsReleased() const { return released_; }
    // Expires when the cell is released (or destroyed): what a delayed call holds for the cell.
    std::weak_ptr<const void> LifeToken() const { return life_; }
    // Runs the action once the cell model's copy exists, unless the cell has been released by
    // then. A cell without a model has nothing to wait for: the action runs at once.
    void WhenModelReady(std::function<void()> action);
    void CleanUpCellSets();
    CellSet& CreateNewInsertionSet(CellSetType type);
    // The cells of the chosen branch, or empty.
    std::vector<stCell*> GetInsertionCellSet() const;
    void DetermineInsertionSetCellLink() {}
    bool IsCorner() const;

    // Whether a runner may not jump at the position (trigger volumes placed in tile models).
    static bool IsInNoJumpZone(const RunWorld& world, eng::Vec3 position);

private:
    void MakeClouds();
    // Clears every neighbour's and the run's pointers to this cell.
    void Unlink();
    void UnlinkNeighbours();

    RunWorld& world_;
    stCell* previous_ = nullptr;
    WFPoolingManager::Handle cellModel_;
    bool visited_ = false;
    bool released_ = false;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

} // namespace fq
