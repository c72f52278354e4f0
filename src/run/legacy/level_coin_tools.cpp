/*
 * Walks the tiles under the level's sorted themes, sub-themes, bands and segments, and either logs
 * those with long coin lists or shortens the lists. Both walks share one template that hands a
 * callback the tile together with the groups it was found in. Trimming changes the tile in place
 * and leaves at most 40 coins, so a tile met again through another segment is left as it is.
 */
#include "run/legacy/level_coin_tools.h"

#include "engine/core/log.h"
#include "run/levels/unpacked_level_data.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"

#include <algorithm>

namespace fq {
namespace {

// Empty slots in Definitions are skipped, so the callback can take the tile by reference.
template <class Visit> void ForEachListedTile(UnpackedLevelData& level, Visit visit) {
    for (const SortedMainThemes& theme : level.SortedSegments())
        for (const SortedSubThemes& sub : theme.subThemes)
            for (const SortedSpawnSpeeds& band : sub.spawnSpeeds)
                for (const auto& segment : band.segments)
                    for (const auto& tile : segment->Definitions)
                        if (tile)
                            visit(theme, sub, band, *segment, *tile);
}

} // namespace

void PrintLargetVectorArrays(UnpackedLevelData& level) {
    ForEachListedTile(level, [](const SortedMainThemes& theme, const SortedSubThemes& sub,
                                const SortedSpawnSpeeds& band, const WFSegment& segment, WFTile& tile) {
        if (tile.CoinLocations.size() > 18)
            eng::Log::Info("[{}] [{}] [{}] [{}] --> {} length = {}", theme.name, sub.name, band.name,
                           segment.Name, tile.Name, tile.CoinLocations.size());
    });
}

void TrimLargeVectorArrays(UnpackedLevelData& level) {
    ForEachListedTile(level, [](const SortedMainThemes&, const SortedSubThemes&, const SortedSpawnSpeeds&,
                                const WFSegment&, WFTile& tile) { TrimLargeVectorArraysPartThree(tile); });
}

void TrimLargeVectorArraysPartThree(WFTile& tile) {
    if (tile.CoinLocations.size() <= 40)
        return;
    // The sort runs on a copy made after the size check, so a tile with 40 coins or fewer keeps
    // its stored order.
    std::vector<eng::Vec3> coins = tile.CoinLocations;
    const size_t pre = coins.size();
    std::stable_sort(coins.begin(), coins.end(),
                     [](const eng::Vec3& a, const eng::Vec3& b) { return a.z < b.z; });
    // 100 coins lose indices 99, 97 down to 1 and keep 50; 61 lose 60, 58 down to 0 and keep 30.
    // Going backwards keeps the lower indices valid after each erase.
    if (coins.size() >= 61) {
        // Every second coin, counting down from the last.
        for (long i = static_cast<long>(coins.size()) - 1; i >= 0; i -= 2) {
            coins.erase(coins.begin() + i);
            if (i <= 1)
                break;
        }
    }
    const size_t mid = coins.size();
    // Leaves exactly 40: of the 50 in the example above, indices 39 to 48 go and index 49 stays.
    if (coins.size() >= 41)
        coins.erase(coins.begin() + 39, coins.end() - 1);
    eng::Log::Info("Tile = {}. Pre = {}, Mid = {}, End = {}", tile.Name, pre, mid, coins.size());
    tile.CoinLocations = std::move(coins);
}

} // namespace fq
