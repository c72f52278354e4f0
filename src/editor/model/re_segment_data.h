#pragma once
// The values of one segment as the segment file holds them: where and when the run may use it
// and the names of its tiles, in run order. The editor's segment object wraps this record and
// adds the tiles' views.

#include "editor/model/re_model_types.h"
#include "state/xp/xp_data.h"

#include <array>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace fq {

class LevelFieldReader;

struct RESegmentData {
    static constexpr size_t kMedalCount = 3; // gold, silver, bronze

    std::string Name;
    float MinSpawn = 0, MaxSpawn = 0;              // spawn distances
    int MaxPolyCount = 0;                          // the most polygons of any four consecutive tiles
    bool ShouldTest = false;                       // included in test runs
    bool IsEditorDev = false;                      // editor-only: the game leaves it out
    std::array<bool, kCellThemeCount> Locations{}; // one flag per theme, in enCellTheme order
    SegmentSpawnLocSub SubLocation = SegmentSpawnLocSub::MainTheme;
    std::vector<float> MedalData = std::vector<float>(kMedalCount, 0.0f); // times or kills to beat
    PortalDifficulty MedalDifficulty = PortalDifficulty::Easy;
    std::vector<std::string> TileNames;
    // Names of tiles that the editor does not have, each with its place in the file's "Tiles"
    // (in rising order). They show nowhere but are written back in their places, so a missing
    // tile file entry costs the segment nothing.
    struct UnknownTile {
        size_t place = 0;
        std::string name;
        bool operator==(const UnknownTile&) const = default;
    };
    std::vector<UnknownTile> UnknownTiles;
    float TimeUntilNextAllowed = 0; // seconds before the segment may come again
    bool IsDirty = true;

    // The medal values, three zeros in place of fewer than three.
    std::vector<float> Medals() const;

    // Moves the tile names that `known` rejects into UnknownTiles, each with its place.
    void SetAsideUnknownTiles(const std::function<bool(const std::string&)>& known);
    // The names "Tiles" is written with: the tile names with the unknown ones back in their
    // places (at the end once the list has grown shorter than a place).
    std::vector<std::string> SavedTileNames() const;

    // "True-False-False-False": one flag per theme.
    std::string ConstructLocationsString() const;
    // The segment object, compact.
    std::string ConstructJSONString() const;

    // Every value that reads is taken, each on its own; what cannot be read is reported
    // through `fields` and keeps a new segment's value. A "location" of fewer than four flags
    // is padded with False. The record comes back clean.
    static RESegmentData FromJSON(const nlohmann::json& object, LevelFieldReader& fields);
};

} // namespace fq
