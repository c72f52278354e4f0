#pragma once
// The tile table: which model a cell kind takes in a theme and variation. The army base's models
// serve the tutorial too. A variation outside a kind's models is kept inside them (the last model
// above, the first below); a theme value outside the enumeration gives none. Lookups only pick an
// asset reference; the asset pools load and lend the copies.

#include "engine/scene/behaviour.h"
#include "run/levels/cell_kinds.h"
#include "services/pools/asset_reference.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fq {

class TilePrefabs final : public eng::Behaviour {
public:
    // One theme's tile models; the arrays hold the variations in order.
    struct PrefabTypes {
        AssetReference megaRampStart, megaRampHill, megaRampEnd; // none in the army base
        std::vector<AssetReference> bridgeOver, bridgeUnder, straight, straightRaised, straightTall, entrance,
            exit, Junction, TurnLeft, TurnRight;
    };

    AssetReference startTile; // the suburb's start tile: where a run's first cell stands
    PrefabTypes armyBase, suburb, forest;

    // Fills every entry from models/tiles/index.json. Returns the entries it could not fill
    // ("TilePrefabs.forest.TurnLeft"), each also logged; empty when complete.
    std::vector<std::string> LoadFromAssets(const std::filesystem::path& assetsRoot);

    // The sub-theme is not used; the getters take it as their callers pass it.
    AssetReference GetStraightTile(enCellTheme theme, enCellSubTheme subTheme, int variation) const;
    AssetReference GetStraightRaisedTile(enCellTheme theme, int variation) const;
    AssetReference GetStraightTallTile(enCellTheme theme, int variation) const;
    AssetReference GetBridgeTile(enCellTheme theme, int variation) const;
    AssetReference GetBridgeUnderTile(enCellTheme theme, int variation) const;
    AssetReference GetJunctionTile(enCellTheme theme, int variation) const;
    AssetReference GetTurnRightTile(enCellTheme theme, int variation) const;
    AssetReference GetTurnLeftTile(enCellTheme theme, int variation) const;
    AssetReference GetEntranceTile(enCellTheme theme, int variation) const;
    AssetReference GetExitTile(enCellTheme theme, int variation) const;
    // The army base has no mega ramp: its first straight stands in for each piece.
    AssetReference GetMegaRampStartTile(enCellTheme theme) const;
    AssetReference GetMegaRampHillTile(enCellTheme theme) const;
    AssetReference GetMegaRampEndTile(enCellTheme theme) const;

    // How many variations a cell kind has in a theme (for the editor's variation control); 1 for
    // a kind without variations. Themes outside the enumeration count as the suburb.
    int32_t GetTileAmount(enCellTheme theme, enCellSubTheme subTheme, enCellType type) const;

private:
    using List = std::vector<AssetReference> PrefabTypes::*;
    using Single = AssetReference PrefabTypes::*;

    // The theme's models, or nullptr for a value outside the enumeration.
    const PrefabTypes* ThemeSet(enCellTheme theme) const;
    AssetReference Variation(enCellTheme theme, List field, int variation) const;
    AssetReference MegaRamp(enCellTheme theme, Single field) const;
};

} // namespace fq
