#pragma once
// Developer tools over the sorted level content that list and thin out tiles with very long
// coin lists. Nothing in the game calls them.

namespace fq {

class UnpackedLevelData;
class WFTile;

// Logs every tile of every listed segment that has more than 18 coins.
void PrintLargetVectorArrays(UnpackedLevelData& level);
// Thins out every listed tile with more than 40 coins (TrimLargeVectorArraysPartThree).
void TrimLargeVectorArrays(UnpackedLevelData& level);
// One tile: coins sorted by z; 61 or more lose every second coin counting down from the last;
// then 41 or more keep the first 39 and the last.
void TrimLargeVectorArraysPartThree(WFTile& tile);

} // namespace fq
