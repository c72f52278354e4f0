/*
 * Builds the catalogue rows for all the characters, ids 0 to 13 in order. Each row joins fixed
 * facts, such as name, rarity and variants, with a Levels set that holds its upgrade steps. Row
 * copies both into an ItemDefinition, and CharacterData makes one record from each row.
 */
#include "state/items/character_table.h"

namespace fq {
namespace {

using V = std::vector<int>;

// The six lists run in parallel, so the same position in each belongs to the same step, and all
// lists of one set have the same length. Sets used by EPIC characters have six entries and the
// others four. In l1, the second position means double coins index 3, magnet 6, score doubler 3,
// shield 3, 300 tokens and a price of 4500.
struct Levels {
    V one, two, three, four, tokens, prices;
};

CharacterRow Row(int id, const char* name, const char* description, const char* key, Rarity rarity,
                 IAPType iap, int supplyLevel, std::optional<int> price, bool isMale,
                 std::array<int, 3> variants, const Levels& levels) {
    CharacterRow row;
    ItemDefinition& d = row.item;
    d.unlockNowPrice = price;
    d.iapType = iap;
    d.itemId = id;
    d.name = name;
    d.description = description;
    d.unlockKey = key;
    d.variantIDs = variants;
    d.rarity = rarity;
    d.levelToEnableSupplyDrop = supplyLevel;
    // The lists all have the same type, so swapping two of them in a Levels initializer would
    // still compile and give an ability another one's values.
    d.abilityOneStats = levels.one;
    d.abilityTwoStats = levels.two;
    d.abilityThreeStats = levels.three;
    d.abilityFourStats = levels.four;
    d.tokensToUpgrade = levels.tokens;
    d.priceToUpgrade = levels.prices;
    row.isMale = isMale;
    return row;
}

} // namespace

// Each call returns a new vector that the caller owns and may move from. A new row belongs at the
// position equal to its id, so that order and id stay in step.
std::vector<CharacterRow> CharacterTable() {
    using R = Rarity;
    using I = IAPType;
    // Passed as the price, this leaves unlockNowPrice empty, unlike the event rows, which carry a
    // number.
    constexpr auto none = std::nullopt;
    // Abilities: double coins, magnet, score doubler, shield (1-based tuning indices).
    const Levels l0{{1, 2, 3, 4},  {1, 2, 3, 4},      {1, 2, 3, 4},
                    {3, 5, 7, 11}, {0, 20, 300, 400}, {0, 3300, 4800, 6900}};
    const Levels l1{{2, 3, 4, 5}, {4, 6, 9, 11},        {1, 3, 4, 5},
                    {2, 3, 4, 5}, {200, 300, 400, 500}, {0, 4500, 6300, 7800}};
    // The shield list ends in 7, 7: the last step leaves that ability as it was, but the entry is
    // needed to keep the lists equally long. Ability indices may repeat between steps but never
    // fall.
    const Levels l2{{4, 6, 8, 10, 12, 15}, {2, 3, 4, 5, 6, 7},    {2, 3, 4, 5, 6, 7},
                    {3, 4, 5, 6, 7, 7},    {5, 6, 8, 10, 12, 15}, {0, 4800, 6300, 7800, 9300, 10800}};
    const Levels l3{{3, 4, 5, 6}, {3, 4, 6, 7},     {4, 6, 9, 12},
                    {3, 4, 5, 6}, {25, 35, 50, 60}, {0, 7200, 10000, 12400}};
    const Levels l4{{4, 5, 6, 8}, {4, 6, 7, 8},         {4, 6, 7, 8},
                    {4, 5, 6, 7}, {300, 400, 500, 600}, {0, 8800, 10400, 12400}};
    const Levels l5{{5, 5, 5, 6, 7, 9},    {4, 5, 6, 7, 8, 9},      {5, 6, 7, 7, 8, 9},
                    {5, 7, 9, 11, 13, 15}, {0, 10, 12, 15, 18, 20}, {0, 11500, 13500, 15500, 18000, 21000}};
    const Levels l6{{5, 6, 6, 7}, {7, 9, 11, 14},   {4, 5, 6, 7},
                    {5, 6, 7, 7}, {40, 50, 60, 70}, {0, 13000, 15000, 17500}};
    const Levels l7{{7, 9, 11, 14}, {5, 6, 7, 9},     {6, 7, 8, 9},
                    {5, 6, 7, 8},   {50, 60, 70, 80}, {0, 16800, 19800, 24000}};
    const Levels l8{{6, 7, 8, 9},  {6, 7, 8, 9},         {8, 10, 12, 14},
                    {6, 7, 8, 10}, {500, 600, 700, 800}, {0, 18600, 21600, 25200}};
    const Levels l9{{7, 8, 10, 12},  {7, 8, 10, 12},    {6, 7, 9, 11},
                    {9, 10, 11, 13}, {60, 70, 80, 100}, {0, 23100, 28000, 33600}};
    // Index 15 is the highest used in any set, and it occurs for the magnet as well as for the
    // abilities on the shared tuning table.
    const Levels l10{{9, 10, 11, 12, 13, 13},  {8, 10, 11, 12, 13, 15},
                     {8, 11, 12, 13, 14, 15},  {8, 9, 10, 11, 12, 13},
                     {12, 18, 25, 30, 35, 40}, {0, 28000, 30800, 33600, 36400, 39200}};
    // The event characters: as the last one, but their steps need no tokens.
    Levels lEvent = l10;
    // Six zeros, one for each step, match the length of the other lists. The prices copied from
    // l10 stay, so the steps after the first still cost 28000 to 39200.
    lEvent.tokens = {0, 0, 0, 0, 0, 0};

    // The three variant ids stand in the order COMMON, RARE, EPIC, with -1 where the family has no
    // such member. Members of a family carry the same array: 9 is RARE and 5 is EPIC, so both rows
    // hold {-1, 9, 5}. A new variant therefore means changing every row of its family.
    return {
        Row(0, "Chad", "Just happy to be here", "ManSkinUnlocked", R::COMMON, I::ManEarlyUnlock, 0, none,
            true, {0, 6, -1}, l0),
        Row(1, "Laura", "The tomb explorer!", "GirlSkinUnlocked", R::COMMON, I::GirlEarlyUnlock, 3, none,
            false, {1, 7, -1}, l1),
        Row(2, "Chick-Hen", "Run, Chicken.. Run!", "ChickenOnesieSkinUnlocked", R::EPIC,
            I::ChickenEarlyUnlock, 12, none, false, {-1, -1, 2}, l2),
        Row(3, "Armstrong", "As strong as he is brave!", "TankManSkinUnlocked", R::RARE, I::TankEarlyUnlock,
            18, none, true, {-1, 3, -1}, l3),
        Row(4, "Tracy", "Overwatches the battle!", "PufferGirlSkinUnlocked", R::COMMON,
            I::PufferGirlEarlyUnlock, 23, none, false, {4, -1, -1}, l4),
        Row(5, "The Merc", "Loves a superhero landing!", "RedRobotManSkinUnlocked", R::EPIC,
            I::RedRobotManEarlyUnlock, 0, none, true, {-1, 9, 5}, l5),
        Row(6, "Ram-Doh!", "Not the sharpest tool...", "ManMilitiaSkinUnlocked", R::RARE,
            I::ManMilitiaEarlyUnlock, 26, none, false, {0, 6, -1}, l6),
        Row(7, "Neon", "Likes to stand out!", "GirlPinkHairSkinUnlocked", R::RARE, I::GirlPinkHairEarlyUnlock,
            31, none, false, {1, 7, -1}, l7),
        Row(8, "Claire Baire", "Cute, but fierce!", "BearOnesieSkinUnlocked", R::COMMON,
            I::BearOnesieEarlyUnlock, 36, none, false, {8, -1, -1}, l8),
        Row(9, "Exo", "Futuristic, Military Man!", "RobotManSkinUnlocked", R::RARE, I::RobotManEarlyUnlock,
            41, none, true, {-1, 9, 5}, l9),
        Row(10, "Scratch", "Been through a few wars...", "PsychoBearSkinUnlocked", R::EPIC,
            I::PsychoBearEarlyUnlock, 46, none, false, {-1, -1, 10}, l10),
        Row(11, "Mr. Peel", "Don't mess with the Peel.", "BananamanSkinUnlocked", R::EPIC, I::None,
            kNeverByLevel, -1000000, true, {-1, -1, 11}, lEvent),
        Row(12, "Fishboy", "Like a fish out of water!", "FishmanSkinUnlocked", R::EPIC, I::None,
            kNeverByLevel, -1000000, true, {-1, -1, 12}, lEvent),
        Row(13, "Beefy Tomato", "Tomato, tomato. No difference!", "TomatomanSkinUnlocked", R::EPIC, I::None,
            kNeverByLevel, -1000000, true, {-1, -1, 13}, lEvent),
    };
}

} // namespace fq
