/*
 * Makes the tiles that come from code instead of the tile document, and the coin layouts for them.
 * The plain straights are single shared records, while the tiles with coins are built anew on each
 * call. A layout is a list of points at one height, with x across the lanes and z running along
 * the tile from -18.5 upwards. Which layout comes next depends on a counter owned by the caller,
 * which GetEmptyCoinLocations reads and advances.
 */
#include "run/levels/wf_tile.h"

#include <array>
#include <utility>

namespace fq {
namespace {

constexpr float kCoinHeight = 0.5f;

// Sets name and type only; the rest keeps the WFTile defaults, so HasCoinLocations stays false
// even on tiles that are then given coins.
std::shared_ptr<WFTile> MakeTile(std::string name, enCellType type) {
    auto tile = std::make_shared<WFTile>();
    tile->Name = std::move(name);
    tile->Type = type;
    return tile;
}

// Diamond that splits into two lines and joins again.
std::vector<eng::Vec3> LayoutDiamond() {
    // Pairs of x and z: three single coins, four left and right pairs that widen from 0.75 to 1.5
    // and narrow again, then three single coins, 14 in all.
    constexpr std::array<std::array<float, 2>, 14> xz = {{{0, -18.5f},
                                                          {0, -14.5f},
                                                          {0, -10.5f},
                                                          {-0.75f, -6.5f},
                                                          {0.75f, -6.5f},
                                                          {-1.5f, -2.5f},
                                                          {1.5f, -2.5f},
                                                          {-1.5f, 2.5f},
                                                          {1.5f, 2.5f},
                                                          {-0.75f, 6.5f},
                                                          {0.75f, 6.5f},
                                                          {0, 10.5f},
                                                          {0, 14.5f},
                                                          {0, 18.5f}}};
    std::vector<eng::Vec3> coins;
    coins.reserve(xz.size());
    for (const auto& c : xz)
        coins.emplace_back(c[0], kCoinHeight, c[1]);
    return coins;
}

// Ten coins 4 apart, weaving to the left first (sign 1) or the right first (sign -1) and over to the other.
std::vector<eng::Vec3> LayoutWeave(float sign) {
    // The sign mirrors x. With 1 the third coin lies at x -1.5, z -10.5; with -1 it lies at x 1.5.
    // The last two coins are both in the middle, the final one at z 17.5.
    constexpr std::array<float, 10> x = {0, -0.75f, -1.5f, -0.75f, 0, 0.75f, 1.5f, 0.75f, 0, 0};
    std::vector<eng::Vec3> coins;
    coins.reserve(x.size());
    for (int i = 0; i < 10; ++i)
        coins.emplace_back(x[static_cast<size_t>(i)] * sign, kCoinHeight,
                           -18.5f + 4.0f * static_cast<float>(i));
    return coins;
}

// Two pairs of arcs, each pair opening to both outer lanes and closing again.
std::vector<eng::Vec3> LayoutDoubleArcs() {
    constexpr std::array<float, 7> arcX = {0.375f, 0.75f, 1.125f, 1.5f, 1.125f, 0.75f, 0.375f};
    constexpr std::array<float, 7> firstZ = {-16.5f, -14.5f, -12.5f, -10.5f, -8.5f, -6.5f, -4.5f};
    constexpr std::array<float, 7> secondZ = {-0.5f, 2.5f, 4.5f, 6.5f, 8.5f, 10.5f, 12.5f};
    std::vector<eng::Vec3> coins;
    // Adds the right side in full, then its mirror on the left, so the list is not sorted by z.
    // With the three middle coins the layout has 31.
    auto arcs = [&](const std::array<float, 7>& z) {
        for (size_t i = 0; i < 7; ++i)
            coins.emplace_back(arcX[i], kCoinHeight, z[i]);
        for (size_t i = 0; i < 7; ++i)
            coins.emplace_back(-arcX[i], kCoinHeight, z[i]);
    };
    coins.emplace_back(0, kCoinHeight, -18.5f);
    arcs(firstZ);
    coins.emplace_back(0, kCoinHeight, -2.5f);
    arcs(secondZ);
    coins.emplace_back(0, kCoinHeight, 14.5f);
    return coins;
}

} // namespace

// Made on the first call and kept for the rest of the program. Every caller holds the same record,
// so a value written to it shows everywhere it is used.
const std::shared_ptr<WFTile>& WFTile::StraightEmpty() {
    static const std::shared_ptr<WFTile> tile = MakeTile("Straight empty", enCellType::Run);
    return tile;
}

const std::shared_ptr<WFTile>& WFTile::StraightEmptyTall() {
    static const std::shared_ptr<WFTile> tile = MakeTile("Straight Empty Tall", enCellType::Straight_Tall);
    return tile;
}

// Each call moves the counter on. Passing the same counter to the tall variant continues the cycle
// instead of restarting it.
std::shared_ptr<WFTile> WFTile::StraightEmptyWithCoins(int& emptyCoinIndex) {
    auto tile = MakeTile("Straight empty w/coins", enCellType::Run);
    tile->CoinLocations = GetEmptyCoinLocations(emptyCoinIndex);
    return tile;
}

std::shared_ptr<WFTile> WFTile::StraightEmptyTallWithCoins(int& emptyCoinIndex) {
    auto tile = MakeTile("Straight Empty Tall w/coins", enCellType::Straight_Tall);
    tile->CoinLocations = GetEmptyCoinLocations(emptyCoinIndex);
    return tile;
}

std::shared_ptr<WFTile> WFTile::TutorialStartCoins() {
    auto tile = MakeTile("Tutorial Start Coins", enCellType::Straight_Tall);
    // Ten coins down the middle, 4 apart, from z -18 to 18.
    for (int i = 0; i < 10; ++i)
        tile->CoinLocations.emplace_back(0, kCoinHeight, -18.0f + 4.0f * static_cast<float>(i));
    return tile;
}

std::vector<eng::Vec3> WFTile::GetEmptyCoinLocations(int& emptyCoinIndex) {
    // The old value picks the layout, so it is saved before the counter moves: 0 gives the diamond
    // and leaves 1, 3 gives the double arcs and leaves 0.
    const int layout = emptyCoinIndex;
    if (emptyCoinIndex >= 3)
        emptyCoinIndex = 0;
    else
        ++emptyCoinIndex;
    switch (layout) {
    case 0:
        return LayoutDiamond();
    case 1:
        return LayoutWeave(1.0f);
    case 2:
        return LayoutWeave(-1.0f);
    // Takes 3 and also any value outside the cycle: 7 gives the double arcs and resets the counter
    // to 0.
    default:
        return LayoutDoubleArcs();
    }
}

} // namespace fq
