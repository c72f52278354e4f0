/*
 * Turns the runner's current cell into captioned overlay labels and scales HUD objects through the
 * shared tween runner, reading game state without changing it.
 */
#include "menus/hud/hud_text.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "run/levels/wf_tile.h"
#include "run/track/st_cell.h"
#include "services/tweens/wf_ienum_utility.h"
#include "state/game_data.h"

namespace fq::hud {

TrackReadouts ReadTrack(const GameData& game) {
    const stCell* cell = game.PlayerCurrentCell;
    // A cell that has no tile definition counts as no tile at all, which also keeps the
    // dereference below valid.
    if (!cell || !cell->TileDefinition)
        return {std::string(kSegmentCaption) + "Unknown", std::string(kPrevSegCaption) + "Unknown",
                std::string(kTileCaption) + "Unknown"};
    const WFTile& tile = *cell->TileDefinition;
    return {std::string(kSegmentCaption) + (tile.Segment.empty() ? "Null" : tile.Segment),
            std::string(kPrevSegCaption) +
                (game.PreviousSegmentName.empty() ? "Null" : game.PreviousSegmentName),
            std::string(kTileCaption) + tile.Name};
}

void TweenScale(eng::Object& object, float seconds, eng::Vec3 end) {
    // Without a tween runner the object takes its end scale at once, so a prompt being shrunk away
    // still disappears.
    if (WFIEnumUtility* tweens = WFIEnumUtility::Instance(object.GetScene().GetEngine().Scenes()))
        tweens->TweenScale(object, seconds, end);
    else
        object.SetLocalScale(end);
}

} // namespace fq::hud
