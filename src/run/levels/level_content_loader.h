#pragma once
// Loads the game's levels from the level editor's two documents: the tiles first, then the
// segments that name them, sorted into bands.

#include "run/levels/level_fields.h"

#include <filesystem>

namespace fq {

class UnpackedLevelData;

struct LevelContentReport {
    LevelReadReport tiles;
    LevelReadReport segments;
    bool Ok() const { return tiles.Ok() && segments.Ok(); }
};

// testingMode: a play-test, in which only the segments marked for testing are listed (when any).
LevelContentReport LoadLevelContent(const std::filesystem::path& tileFile,
                                    const std::filesystem::path& segmentFile, UnpackedLevelData& level,
                                    bool testingMode = false);

} // namespace fq
