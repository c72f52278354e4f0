#pragma once
// What the windows read and set on the editor's segments and tiles, in one place: names, the
// test flag, name checks and the explorers' search rule.

#include <string>
#include <string_view>

namespace fq {

class RESegmentInstance;
class RETileData;

namespace entries {

std::string SegmentName(const RESegmentInstance& segment);
// The name as lists show it (with " [DEV]" for a segment kept to the editor).
std::string SegmentListName(RESegmentInstance& segment);
bool ShouldTest(const RESegmentInstance& segment);
void SetShouldTest(RESegmentInstance& segment, bool shouldTest);
std::string TileName(const RETileData& tile);

// Whether a master segment or tile already bears exactly this name.
bool SegmentNameInUse(std::string_view name);
bool TileNameInUse(std::string_view name);

// The explorers' search: the lower-cased name contains the lower-cased term.
bool Matches(std::string_view name, std::string_view term);

} // namespace entries
} // namespace fq
