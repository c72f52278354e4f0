/*
 * Reads and sets names and test flags straight on the given segment or tile, and scans the master
 * lists of REMain::Instance to see whether a name is taken. The name checks compare exactly, while
 * the search rule folds case on both sides through Lower.
 */
#include "editor/windows/editor_entries.h"

#include "editor/core/re_main.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/model/re_tile_data.h"

#include <algorithm>
#include <cctype>

namespace fq::entries {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for most negative values, so each char is taken as unsigned first.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

std::string SegmentName(const RESegmentInstance& segment) {
    return segment.Name();
}
std::string SegmentListName(RESegmentInstance& segment) {
    return segment.DoGetHeirarchyName();
}
bool ShouldTest(const RESegmentInstance& segment) {
    return segment.ShouldTest();
}
void SetShouldTest(RESegmentInstance& segment, bool shouldTest) {
    segment.SetShouldTest(shouldTest);
}
std::string TileName(const RETileData& tile) {
    return tile.Name;
}

bool SegmentNameInUse(std::string_view name) {
    if (!REMain::Instance)
        return false;
    const auto& segments = REMain::Instance->GetMasterSegmentList();
    // Null slots are passed over. With "Ramp" in the list, "ramp" is still free.
    return std::any_of(segments.begin(), segments.end(),
                       [&](const auto& segment) { return segment && segment->Name() == name; });
}

bool TileNameInUse(std::string_view name) {
    if (!REMain::Instance)
        return false;
    const auto& tiles = REMain::Instance->GetMasterTileList();
    return std::any_of(tiles.begin(), tiles.end(),
                       [&](const auto& tile) { return tile && tile->Name == name; });
}

bool Matches(std::string_view name, std::string_view term) {
    // An empty term is found at position 0 and so matches every name.
    return Lower(name).find(Lower(term)) != std::string::npos;
}

} // namespace fq::entries
