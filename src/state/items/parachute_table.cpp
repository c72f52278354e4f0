/*
 * Builds the parachute definitions from literal rows, each filled in by the same helper. The
 * catalogue looks a parachute up by its position, so a row's id has to equal its index and a new
 * row belongs at the end.
 */
#include "state/items/parachute_table.h"

namespace fq {
namespace {

ItemDefinition Row(int id, const char* name, const char* description, const char* key, Rarity rarity,
                   int price, std::array<int, 3> variants) {
    // Fields not set below keep the defaults of ItemDefinition.
    ItemDefinition d;
    d.unlockNowPrice = price;
    d.itemId = id;
    d.name = name;
    d.description = description;
    d.unlockKey = key;
    d.variantIDs = variants;
    d.rarity = rarity;
    return d;
}

} // namespace

std::vector<ItemDefinition> ParachuteTable() {
    using R = Rarity;
    // Each row has its own id in the variant slot of its rarity, common first, rare second and
    // epic third, and -1 in the other two. Floral, a rare item with id 4, therefore has {-1, 4,
    // -1}.
    return {
        Row(0, "Default", "Not 'A' fault, it's Default!", "DefaultParachuteSkinUnlocked", R::COMMON, 0,
            {0, -1, -1}),
        Row(1, "Football", "Yes, football", "FootballParachuteSkinUnlocked", R::COMMON, 400, {1, -1, -1}),
        Row(2, "Camo", "Can't see it", "CamoParachuteSkinUnlocked", R::COMMON, 400, {2, -1, -1}),
        Row(3, "Turtle", "Trawling Many New Themes", "TurtleParachuteSkinUnlocked", R::COMMON, 400,
            {3, -1, -1}),
        Row(4, "Floral", "Pretty flowers", "FloralParachuteSkinUnlocked", R::RARE, 600, {-1, 4, -1}),
        Row(5, "Baseball", "Home run!", "BaseballParachuteSkinUnlocked", R::RARE, 600, {-1, 5, -1}),
        Row(6, "Day of the Dead", "Celebrations", "DayDeadParachuteSkinUnlocked", R::RARE, 600, {-1, 6, -1}),
        Row(7, "Smiley", "No sadness here!", "SmileyParachuteSkinUnlocked", R::EPIC, 1000, {-1, -1, 7}),
        Row(8, "Pop Art", "Smack! Kapow! Bang!", "PopArtParachuteSkinUnlocked", R::EPIC, 1000, {-1, -1, 8}),
        Row(9, "Pirate", "Aaaaaaaaaaargh!", "PirateParachuteSkinUnlocked", R::EPIC, 1000, {-1, -1, 9}),
        // Won by finishing first in the skydiving event.
        Row(10, "Gold Star", "Only for the winners.", "GoldParachuteSkinUnlocked", R::EPIC, 0, {-1, -1, 10}),
    };
}

} // namespace fq
