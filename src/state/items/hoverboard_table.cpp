/*
 * Lists the fixed facts of the hoverboards and joins each row to a level table. The rows are built
 * anew on each call and handed over by value, so the caller may move them out. HoverboardData
 * makes one record from each row, in this order.
 */
#include "state/items/hoverboard_table.h"

#include "state/items/gear_row.h"

namespace fq {

// The key text names the saved flag, and with _Tokens or _Level added the saved counts, so
// changing it cuts a board off from its stored progress. It cannot be derived from the id's name:
// PurpleFlame0 is stored under PurpleFlames0HoverboardSkinUnlocked. The three boards of a family
// repeat the same variant ids, while an event board fills just the epic place.
std::vector<ItemDefinition> HoverboardTable() {
    using R = Rarity;
    // Marks a board with no buy-now price. For the others the sign picks the currency: 5000 is
    // coins, -20 is 20 gems.
    constexpr auto none = std::nullopt;
    // Boards 0 to 14 take the entry of their own id, so the shared list must hold at least
    // fifteen. The event boards have no entry of their own and reuse the last one, L[14]; a change
    // there alters boards 14 to 17 together.
    const std::vector<GearLevels>& L = SharedGearLevels();
    // Abilities: speed-boost multiplier, recovery time, XP multiplier (1-based tuning indices).
    return {
        GearItem(0, "Hazard", "Danger!", "Hazard0HoverboardSkinUnlocked", R::COMMON, 0, none, {0, 1, 2},
                 L[0]),
        GearItem(1, "Hazard 2", "Dangerrrrrr!!!", "Hazard1HoverboardSkinUnlocked", R::RARE, 4, 5000,
                 {0, 1, 2}, L[1]),
        GearItem(2, "Hazard III", "DANGERRRRRRRRRRRRR!!!!!!!!!!!!!", "Hazard2HoverboardSkinUnlocked", R::EPIC,
                 6, -20, {0, 1, 2}, L[2]),
        GearItem(3, "Satsuma", "Has a sour after-taste", "Orange0HoverboardSkinUnlocked", R::COMMON, 9, 5000,
                 {3, 4, 5}, L[3]),
        GearItem(4, "Satsuma 2", "Has an average after-taste", "Orange1HoverboardSkinUnlocked", R::RARE, 16,
                 -20, {3, 4, 5}, L[4]),
        GearItem(5, "Satsuma The Third", "Has an amazingly sweet after-taste",
                 "Orange2HoverboardSkinUnlocked", R::EPIC, 22, 15000, {3, 4, 5}, L[5]),
        GearItem(6, "Pink Punk", "A punk, not an emo", "Pink0HoverboardSkinUnlocked", R::COMMON, 25, 15000,
                 {6, 7, 8}, L[6]),
        GearItem(7, "Pink Punk 2", "I said a punk! NOT an emo", "Pink1HoverboardSkinUnlocked", R::RARE, 28,
                 -50, {6, 7, 8}, L[7]),
        GearItem(8, "Pink Punk 3", "Are you even listening?! I said punk!", "Pink2HoverboardSkinUnlocked",
                 R::EPIC, 30, 50000, {6, 7, 8}, L[8]),
        GearItem(9, "Green Carbon", "Economical AND Lightweight!", "GreenCarbon0HoverboardSkinUnlocked",
                 R::COMMON, 33, -40, {9, 10, 11}, L[9]),
        GearItem(10, "Green Carbon 2: The Sequel", "Slightly less economical & Lightweight",
                 "GreenCarbon1HoverboardSkinUnlocked", R::RARE, 35, 60000, {9, 10, 11}, L[10]),
        GearItem(11, "Green Carbon 3: The Return", "That huge jet can't be very economical?!",
                 "GreenCarbon2HoverboardSkinUnlocked", R::EPIC, 38, 100000, {9, 10, 11}, L[11]),
        GearItem(12, "Purple Flame", "First attempt combining flames and purple.",
                 "PurpleFlames0HoverboardSkinUnlocked", R::COMMON, 40, 75000, {12, 13, 14}, L[12]),
        GearItem(13, "Purple Flame II", "That colour scheme is growing on me now.",
                 "PurpleFlames1HoverboardSkinUnlocked", R::RARE, 43, -75, {12, 13, 14}, L[13]),
        GearItem(14, "Purple Flame XXIVIII", "I love those colours together!!!",
                 "PurpleFlames2HoverboardSkinUnlocked", R::EPIC, 45, -150, {12, 13, 14}, L[14]),
        // The boards of the seasonal token events.
        GearItem(15, "Springboard", "Mr. Peel's Tailormade Hoverboard", "BananamanHoverboardSkinUnlocked",
                 R::EPIC, kNeverByLevel, -1000000, {-1, -1, 15}, L[14]),
        GearItem(16, "Sushi Board", "Best served with fresh fish.", "FishmanHoverboardSkinUnlocked", R::EPIC,
                 kNeverByLevel, -1000000, {-1, -1, 16}, L[14]),
        GearItem(17, "Splatter Board", "It's red and yellow!", "TomatomanHoverboardSkinUnlocked", R::EPIC,
                 kNeverByLevel, -1000000, {-1, -1, 17}, L[14]),
    };
}

} // namespace fq
