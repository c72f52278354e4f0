/*
 * Copies the row's values and one shared level table into a new definition that the caller owns,
 * so later changes to either leave the other alone.
 */
#pragma once
// Builds the item description of a hoverboard or gun row.

#include "state/items/gear_levels.h"
#include "state/items/item_definition.h"

namespace fq {

inline ItemDefinition GearItem(int id, const char* name, const char* description, const char* key,
                               Rarity rarity, int supplyLevel, std::optional<int> price,
                               std::array<int, 3> variants, const GearLevels& levels) {
    // What the row does not set keeps its default: abilityFourStats stays empty, so the fourth
    // ability reads 0 and adds nothing to the stars.
    ItemDefinition d;
    d.unlockNowPrice = price;
    d.itemId = id;
    d.name = name;
    d.description = description;
    d.unlockKey = key;
    d.variantIDs = variants;
    d.rarity = rarity;
    d.levelToEnableSupplyDrop = supplyLevel;
    d.abilityOneStats = levels.one;
    d.abilityTwoStats = levels.two;
    d.abilityThreeStats = levels.three;
    d.tokensToUpgrade = levels.tokens;
    d.priceToUpgrade = levels.prices;
    return d;
}

} // namespace fq
