#pragma once
// The part of the run state that names level content: the theme and sub-theme the track is in
// and the queue of tiles the chooser fills and the track builder empties (first in, first out).

#include "run/levels/cell_kinds.h"

#include <deque>
#include <memory>

namespace fq {

class WFTile;

using TileSpawnList = std::deque<std::shared_ptr<WFTile>>;

struct LevelStreamState {
    enCellTheme CurrentTheme = enCellTheme::ArmyBase;
    enCellSubTheme CurrentSubTheme = enCellSubTheme::MainTheme;
    fq::TileSpawnList TileSpawnList;
};

} // namespace fq
