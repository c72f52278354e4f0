/*
 * Takes a snapshot of the run as JSON without changing anything in it. The game data supplies the
 * totals and the current cell, the player its state, heading and lean, and the cell its theme and
 * tile. Missing parts fall back to neutral values, so the keys stay the same whenever a game and a
 * player exist.
 */
#include "player/runner/run_state_report.h"

#include "engine/core/enum_names.h"
#include "engine/scene/object.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/wf_tile.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"

#include <nlohmann/json.hpp>
#include <string>

namespace fq {

namespace {

// The lane by the lean's target: -1 left, 0 centre, 1 right.
int LaneOf(float targetTilt) {
    // A full lean is 1.5, so the limits sit halfway to each side: -0.8 reports left, -0.75 itself
    // still centre.
    if (targetTilt < -0.75f)
        return -1;
    if (targetTilt > 0.75f)
        return 1;
    return 0;
}

} // namespace

nlohmann::json RunStateReport(const RunWorld& world) {
    const GameData* game = world.game;
    const GamePlayer* player = world.player;
    // The nullptr becomes a JSON null, not an empty object.
    if (!game || !player)
        return nullptr;
    const stCell* cell = game->PlayerCurrentCell;
    const bool hasTile = cell && cell->TileDefinition;
    const float tilt = player->playerMovement ? player->playerMovement->targetTilt : 0.0f;
    const eng::Object* model = player->playerObject.Get();
    // The model's own height is preferred; the runner's track position stands in when there is no
    // model.
    const float height = model ? model->Position().y : player->Position.y;
    nlohmann::json out;
    out["state"] = std::string(EnumNamesOf(GameState{}).NameOrNumber(game->GameState));
    out["playerState"] = std::string(EnumNamesOf(PlayerState{}).NameOrNumber(player->currentPlayerState));
    out["distance"] = game->DistanceThisRun;
    out["score"] = game->ScoreThisRun;
    out["coins"] = game->CoinsCollectedOnRun;
    out["speed"] = game->PlayerRunSpeed;
    out["lane"] = LaneOf(tilt);
    out["height"] = height;
    out["direction"] = std::string(EnumNamesOf(enCellDir{}).NameOrNumber(player->PlayerDirection));
    // Between cells the stream's current theme is reported instead, and an empty string without a
    // stream.
    out["theme"] = cell ? std::string(EnumNamesOf(enCellTheme{}).NameOrNumber(cell->CellTheme))
                   : world.stream
                       ? std::string(EnumNamesOf(enCellTheme{}).NameOrNumber(world.stream->CurrentTheme))
                       : std::string();
    out["segment"] = hasTile ? cell->TileDefinition->Segment : std::string();
    out["tile"] = hasTile ? cell->TileDefinition->Name : std::string();
    return out;
}

} // namespace fq
