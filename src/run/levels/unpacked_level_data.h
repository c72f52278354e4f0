#pragma once
// The level content: tiles by name and segments by theme and sub-theme, sorted once into
// spawn-speed bands so that the chooser can draw a segment that suits the runner's speed.
// The sorted view always has 4 themes, 8 sub-themes each and 8 bands each; a list may be empty.

#include "run/levels/cell_kinds.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fq {

class WFTile;
struct WFSegment;

using SegmentList = std::vector<std::shared_ptr<WFSegment>>;
using TileDictionary = std::map<std::string, std::shared_ptr<WFTile>, std::less<>>;

// The eight band speeds, band 0 to band 7. 32-bit floats: the spawn limits read from the level
// files and the runner's spawn speed are compared with them as floats.
inline constexpr std::array<float, 8> kSpawnSpeeds = {0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f};
inline constexpr int kSpawnSpeedCount = 8;

// The lowest band whose speed is at least the spawn speed; a speed above the last band is band 0.
int SpawnSpeedBand(float spawnSpeed);
// Whether a segment with these limits is listed in the band of this speed: strictly above the
// minimum, and at or below the maximum unless that is 0.
bool SuitsBand(float minSpawn, float maxSpawn, float bandSpeed);

struct UnsortedSubThemes {
    std::string name;
    SegmentList segments;
};
struct UnsortedMainThemes {
    std::string name;
    std::vector<UnsortedSubThemes> subThemes; // in enCellSubTheme order
};
struct SortedSpawnSpeeds {
    std::string name; // the band speed as text
    SegmentList segments;
};
struct SortedSubThemes {
    std::string name;
    std::vector<SortedSpawnSpeeds> spawnSpeeds;
};
struct SortedMainThemes {
    std::string name;
    std::vector<SortedSubThemes> subThemes;
};
using UnsortedSegments = std::vector<UnsortedMainThemes>; // in enCellTheme order
using SortedSegmentView = std::vector<SortedMainThemes>;

class UnpackedLevelData {
public:
    TileDictionary tilesDictionary;

    // The authored catalogue; none once it has been sorted.
    const std::optional<UnsortedSegments>& Segments() const { return segments_; }
    // Stores a new catalogue; the next read of SortedSegments sorts it.
    void SetSegments(UnsortedSegments segments);

    // The sorted view, built from the catalogue on the first read after SetSegments.
    const SortedSegmentView& SortedSegments();
    // Puts a sorted view in place of the catalogue's: reads go to it from now on.
    void SetSortedSegments(SortedSegmentView sorted) {
        sortedSegments_ = std::move(sorted);
        hasSorted_ = true;
    }
    // Sorts now.
    void SortSegments();
    bool HasSorted() const { return hasSorted_; }

    // Sorts the catalogue into bands and releases it (it reads none afterwards). Themes or
    // sub-themes missing from the catalogue sort as empty lists.
    static SortedSegmentView SortSegments(std::optional<UnsortedSegments>& segments);

    // The list of one theme, sub-theme and band of the sorted view.
    const SegmentList& List(enCellTheme theme, enCellSubTheme subTheme, int band);

private:
    bool hasSorted_ = false;
    std::optional<UnsortedSegments> segments_;
    SortedSegmentView sortedSegments_;
};

} // namespace fq
