/*
 * Segments are filed in memory by theme and then sub-theme, one per Add, and Into passes the whole
 * catalogue to a level, so add everything first.
 */
#pragma once
// Builds small level catalogues in code for the chooser's tests.

#include "run/levels/unpacked_level_data.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"

#include <memory>
#include <string>

namespace fq {

struct LevelBuilder {
    UnsortedSegments catalogue = UnsortedSegments(kCellThemeCount);

    LevelBuilder() {
        // Add indexes sub-themes without a bounds check, so each theme needs its slots before the
        // first call.
        for (auto& theme : catalogue)
            theme.subThemes.resize(kCellSubThemeCount);
    }

    // A segment of one tile named after it.
    std::shared_ptr<WFSegment> Add(enCellTheme theme, enCellSubTheme sub, std::string name,
                                   float minSpawn = 0, float maxSpawn = 10) {
        auto segment = std::make_shared<WFSegment>();
        segment->Name = name;
        segment->subTheme = sub;
        segment->MinSpawnDistance = minSpawn;
        segment->MaxSpawnDistance = maxSpawn;
        auto tile = std::make_shared<WFTile>();
        tile->Name = name + " tile";
        segment->Definitions.push_back(tile);
        catalogue[static_cast<size_t>(theme)].subThemes[static_cast<size_t>(sub)].segments.push_back(segment);
        // The caller shares ownership with the catalogue, so a test can still adjust the stored
        // segment's fields through this pointer.
        return segment;
    }

    void Into(UnpackedLevelData& level) { level.SetSegments(catalogue); }
};

} // namespace fq
