/*
 * Holds the segment catalogue and turns it into lists by theme, sub-theme and spawn-speed band.
 * SetSegments only stores the catalogue and marks the view as stale; the first SortedSegments or
 * List call after that does the sorting and releases the catalogue. Readers get references into
 * the sorted view, which hold until it is replaced.
 */
#include "run/levels/unpacked_level_data.h"

#include "engine/core/culture.h"
#include "run/levels/wf_segment.h"

#include <utility>

namespace fq {

// Walks down from the top band so that the last match is the lowest one: 0.52 matches bands 7 to 2
// and gives 2 (0.55). For 0.9 nothing matches and the initial 0 stands.
int SpawnSpeedBand(float spawnSpeed) {
    int band = 0;
    for (int k = kSpawnSpeedCount - 1; k >= 0; --k)
        if (spawnSpeed <= kSpawnSpeeds[static_cast<size_t>(k)])
            band = k;
    return band;
}

// Limits 0.45 and 0.6 suit the bands 0.5, 0.55 and 0.6; the 0.45 band is out because the minimum
// is exclusive. Limits 0 and 0 suit all eight.
bool SuitsBand(float minSpawn, float maxSpawn, float bandSpeed) {
    return minSpawn < bandSpeed && (maxSpawn == 0.0f || maxSpawn >= bandSpeed);
}

void UnpackedLevelData::SetSegments(UnsortedSegments segments) {
    segments_ = std::move(segments);
    hasSorted_ = false;
}

const SortedSegmentView& UnpackedLevelData::SortedSegments() {
    if (!hasSorted_)
        SortSegments();
    return sortedSegments_;
}

// Needs a catalogue set since the last sort: the sort consumes it, so a second call in a row would
// replace the view with empty lists.
void UnpackedLevelData::SortSegments() {
    sortedSegments_ = SortSegments(segments_);
    hasSorted_ = true;
}

SortedSegmentView UnpackedLevelData::SortSegments(std::optional<UnsortedSegments>& segments) {
    SortedSegmentView sorted;
    for (const auto& theme : eng::NamesOf<enCellTheme>().Entries()) {
        // The source is indexed by enum value, but the output grows in entry order. List indexes
        // by enum value too, so the name tables must run in value order from 0.
        const auto t = static_cast<size_t>(theme.value);
        SortedMainThemes& main = sorted.emplace_back();
        main.name = std::string(theme.name);
        for (const auto& sub : eng::NamesOf<enCellSubTheme>().Entries()) {
            const auto s = static_cast<size_t>(sub.value);
            SortedSubThemes& sortedSub = main.subThemes.emplace_back();
            sortedSub.name = std::string(sub.name);
            const SegmentList* source = nullptr;
            if (segments && t < segments->size() && s < (*segments)[t].subThemes.size())
                source = &(*segments)[t].subThemes[s].segments;
            for (float speed : kSpawnSpeeds) {
                SortedSpawnSpeeds& band = sortedSub.spawnSpeeds.emplace_back();
                band.name = eng::culture::FormatReal(speed);
                // The band has already been added, so the view keeps its full shape when the
                // source is missing.
                if (!source)
                    continue;
                // A segment goes into every band it suits; the bands share the one record.
                for (const auto& segment : *source)
                    if (segment && SuitsBand(segment->MinSpawnDistance, segment->MaxSpawnDistance, speed))
                        band.segments.push_back(segment);
            }
        }
    }
    segments.reset();
    return sorted;
}

// May sort first, hence not const. Any index out of range gives a shared empty list, so callers
// need no check of their own; a negative band is caught before its cast.
const SegmentList& UnpackedLevelData::List(enCellTheme theme, enCellSubTheme subTheme, int band) {
    static const SegmentList kEmpty;
    const SortedSegmentView& view = SortedSegments();
    const auto t = static_cast<size_t>(theme);
    const auto s = static_cast<size_t>(subTheme);
    if (t >= view.size() || s >= view[t].subThemes.size() || band < 0 ||
        static_cast<size_t>(band) >= view[t].subThemes[s].spawnSpeeds.size())
        return kEmpty;
    return view[t].subThemes[s].spawnSpeeds[static_cast<size_t>(band)].segments;
}

} // namespace fq
