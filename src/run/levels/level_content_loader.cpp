/*
 * Fills the level's tile dictionary, then hands it to the segment loader, and returns both results
 * in one report.
 */
#include "run/levels/level_content_loader.h"

#include "run/levels/segment_loader.h"
#include "run/levels/tile_loader.h"
#include "run/levels/unpacked_level_data.h"

namespace fq {

LevelContentReport LoadLevelContent(const std::filesystem::path& tileFile,
                                    const std::filesystem::path& segmentFile, UnpackedLevelData& level,
                                    bool testingMode) {
    LevelContentReport report;
    report.tiles = WFTileLoader::LoadFile(tileFile, level.tilesDictionary);
    // Runs even when the tile read reported errors, so one load reports the problems of both
    // documents.
    report.segments = WFSegmentLoader::LoadFile(segmentFile, level.tilesDictionary, level, testingMode);
    return report;
}

} // namespace fq
