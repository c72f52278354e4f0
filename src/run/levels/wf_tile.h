#pragma once
// One authored tile: the content of one track cell. A tile record is shared by every segment
// that lists it and by every cell built from it; the chooser stamps it with the values of the
// segment that last queued it.

#include "engine/core/math.h"
#include "run/levels/cell_kinds.h"
#include "run/levels/obstacle_definition.h"
#include "run/levels/tile_content.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fq {

class WFTile {
public:
    std::string Name;                 // unique; the key of the tile dictionary
    std::string Segment;              // the segment that last queued the tile
    std::string CameraEffect;         // authored in the editor; the run does not read it
    float MinSpawn = 0, MaxSpawn = 0; // the spawn limits of the segment that last queued it
    enCellType Type = enCellType::StartTile;
    int variation = 0; // which model of its kind the cell uses
    enCellSubTheme subTheme = enCellSubTheme::MainTheme;
    std::vector<eng::Vec3> CoinLocations; // single coins, in the cell model's space
    // The tile's document gave a coin-location array, empty or not. A tile with neither coins nor
    // such an array (the generated straights) gets no coin arcs either.
    bool HasCoinLocations = false;
    std::vector<WFCoinCurveDefinition> CoinCurves;
    std::vector<WFPowerupDefinition> Powerups;
    std::vector<ZRObstacleDefinition> Obstacles; // switches name their obstacle by index here
    std::vector<WFDynamicObstacleSwitchDefinition> DynamicSwitches;

    // Work run once when the runner first enters a cell built from the tile.
    const std::function<void()>& OnCellVisited() const { return onCellVisited_; }
    void SetOnCellVisited(std::function<void()> action) { onCellVisited_ = std::move(action); }

    // The built-in tiles the run queues without a segment. The first two are made once and
    // shared; the others are new tiles on every call. `emptyCoinIndex` is the run's counter of
    // empty-tile coin layouts.
    static const std::shared_ptr<WFTile>& StraightEmpty();
    static const std::shared_ptr<WFTile>& StraightEmptyTall();
    static std::shared_ptr<WFTile> StraightEmptyWithCoins(int& emptyCoinIndex);
    static std::shared_ptr<WFTile> StraightEmptyTallWithCoins(int& emptyCoinIndex);
    static std::shared_ptr<WFTile> TutorialStartCoins();

    // The next of four coin layouts (diamond, left weave, right weave, double arcs), chosen by
    // the counter, which it advances and wraps after the fourth.
    static std::vector<eng::Vec3> GetEmptyCoinLocations(int& emptyCoinIndex);

private:
    std::function<void()> onCellVisited_;
};

} // namespace fq
