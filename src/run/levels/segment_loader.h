#pragma once
// Reads the level editor's segment document into the level content: each segment, with its
// tiles looked up by name, is listed under its sub-theme for every theme its "location" flags
// allow, and the catalogue is sorted into spawn-speed bands at once. Segments marked
// "EditorDev" are skipped. In a play-test (testingMode) the segments marked "ShouldTest" are
// the only ones listed, when there are any. A bad value logs an error naming the file, the
// segment and the field, takes its default and the rest is read on; a tile name that names no
// tile is left out of its segment.

#include "run/levels/cell_kinds.h"
#include "run/levels/level_fields.h"
#include "run/levels/unpacked_level_data.h"
#include "state/xp/xp_data.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace fq {

class WFSegmentLoader {
public:
    // A document that cannot be read (missing, truncated, not JSON, no "Segments" array) logs
    // one error and leaves the level content as it was.
    static LevelReadReport LoadFile(const std::filesystem::path& file, const TileDictionary& tiles,
                                    UnpackedLevelData& level, bool testingMode);
    static LevelReadReport LoadText(std::string_view text, std::string_view fileName,
                                    const TileDictionary& tiles, UnpackedLevelData& level, bool testingMode);

    // Empty text gives the first value; otherwise the value of that name.
    static std::optional<enCellSubTheme> GetSpawnSubLocFromName(std::string_view text);
    static std::optional<SegmentSpawnLocMainEditor> GetSpawnLocFromName(std::string_view text);
    static std::optional<PortalDifficulty> GetPortalDifficultyFromName(std::string_view text);
};

} // namespace fq
