/*
 * Builds the fixed table of special offers in memory and answers lookups on it. The constructor
 * turns two compile-time tables into rows: first the value packs, whose group ids are running
 * numbers, then two rows for each item pack, whose group ids are letters. The lookups scan the
 * rows from the front and hand out pointers or references into the list, so these hold only while
 * the object lives and its list is left unchanged. The object is reachable through Instance from
 * Awake until OnDestroy, not from construction.
 */
#include "shop/screen/special_offer_data.h"

#include "engine/core/random.h"

#include <fmt/format.h>

namespace fq {

namespace {

// Does not own the object: Awake sets it and OnDestroy clears it.
SpecialOfferData* instance = nullptr;

struct ValuePack {
    int gems;
    int crates;
};

// Gems and crates of the value packs, tier by tier, multi 2 to 5.
constexpr ValuePack kValuePacks[6][4] = {
    {{30, 1}, {70, 1}, {110, 1}, {70, 2}},       {{100, 2}, {200, 2}, {250, 3}, {350, 3}},
    {{100, 1}, {300, 1}, {200, 2}, {400, 2}},    {{200, 2}, {300, 3}, {700, 3}, {1100, 3}},
    {{700, 3}, {1500, 3}, {2300, 3}, {3100, 3}}, {{2500, 5}, {4500, 5}, {6500, 5}, {8500, 5}},
};

enum class Kind { Gun, Board, Character };

struct Offer {
    int gems;
    int crates;
    SupplyDropCrateRarity rarity;
};

// An id is unique only within its kind: "gun3" and "hb3" both have id 2, so a lookup by item needs
// the kind as well. The stem becomes the middle part of the store product id.
struct ItemPack {
    const char* stem;
    const char* name;
    Kind kind;
    int id;
    Offer a;
    Offer b;
};

constexpr auto E = SupplyDropCrateRarity::Epic;
constexpr auto L = SupplyDropCrateRarity::Legendary;

// The item packs in the store's order: an "a" and a "b" offer an item.
constexpr ItemPack kItemPacks[] = {
    {"gun3", "Flame War", Kind::Gun, 2, {100, 2, E}, {100, 1, L}},
    {"hb3", "Hazard 3", Kind::Board, 2, {100, 2, E}, {100, 1, L}},
    {"hb4", "Satsuma", Kind::Board, 3, {10, 1, E}, {30, 1, E}},
    {"chicken", "Chick-Hen", Kind::Character, 2, {100, 1, L}, {200, 2, L}},
    {"gun5", "Pop Corn", Kind::Gun, 4, {40, 1, E}, {60, 2, E}},
    {"hb5", "Satsuma 2", Kind::Board, 4, {40, 1, E}, {60, 2, E}},
    {"armstrong", "Armstrong", Kind::Character, 3, {150, 1, E}, {100, 1, L}},
    {"gun6", "Bang-A-Boom", Kind::Gun, 5, {100, 2, E}, {100, 1, L}},
    {"hb6", "Satsuma The Third", Kind::Board, 5, {100, 2, E}, {100, 1, L}},
    {"tracy", "Tracy", Kind::Character, 4, {50, 1, E}, {150, 1, E}},
    {"gun7", "Tommy Gun", Kind::Gun, 6, {10, 1, E}, {30, 1, E}},
    {"hb7", "Pink Punk", Kind::Board, 6, {10, 1, E}, {30, 1, E}},
    {"ramdoh", "Ram-Doh", Kind::Character, 6, {150, 1, E}, {100, 1, L}},
    {"gun8", "Ketchup", Kind::Gun, 7, {40, 1, E}, {60, 2, E}},
    {"hb8", "Pink Punk 2", Kind::Board, 7, {40, 1, E}, {60, 2, E}},
    {"gun9", "Radioactive", Kind::Gun, 8, {100, 2, E}, {100, 1, L}},
    {"hb9", "Pink Punk 3", Kind::Board, 8, {100, 2, E}, {100, 1, L}},
    {"neon", "Neon", Kind::Character, 7, {150, 1, E}, {100, 1, L}},
    {"gun10", "Sparkler", Kind::Gun, 9, {10, 1, E}, {30, 1, E}},
    {"hb10", "Green Carbon", Kind::Board, 9, {10, 1, E}, {30, 1, E}},
    {"gun11", "Missile", Kind::Gun, 10, {40, 1, E}, {60, 2, E}},
    {"hb11", "Green Carbon 2", Kind::Board, 10, {40, 1, E}, {60, 2, E}},
    {"claire", "Claire Baire", Kind::Character, 8, {50, 1, E}, {150, 1, E}},
    {"gun12", "The Patriot", Kind::Gun, 11, {100, 2, E}, {100, 1, L}},
    {"hb12", "Green Carbon 3", Kind::Board, 11, {100, 2, E}, {100, 1, L}},
    {"gun13", "Happy Hardcore", Kind::Gun, 12, {10, 1, E}, {30, 1, E}},
    {"hb13", "Purple Flame", Kind::Board, 12, {10, 1, E}, {30, 1, E}},
    {"exo", "Exo", Kind::Character, 9, {150, 1, E}, {100, 1, L}},
    {"gun14", "Hot Hits", Kind::Gun, 13, {40, 1, E}, {60, 2, E}},
    {"hb14", "Purple Flame 2", Kind::Board, 13, {40, 1, E}, {60, 2, E}},
    {"gun15", "Ripperoni", Kind::Gun, 14, {100, 2, E}, {100, 1, L}},
    {"hb15", "Purple Flame 3", Kind::Board, 14, {100, 2, E}, {100, 1, L}},
    {"scratch", "Scratch", Kind::Character, 10, {100, 1, L}, {200, 2, L}},
};

// Builds one of the two rows of an item pack. For "gun3", the first is "fqy.gun3.a" in group "G"
// with 100 gems and 2 Epic crates; the second is "fqy.gun3.b" in group "GG" with 100 gems and 1
// Legendary crate.
SpecialOfferData::Data ItemRow(const ItemPack& pack, bool second) {
    SpecialOfferData::Data row;
    row.offerType = SpecialOfferType::UnlockAndConsumable;
    row.iapID = fmt::format("fqy.{}.{}", pack.stem, second ? "b" : "a");
    row.packName = pack.name;
    row.packdescription = fmt::format("Unlock {}", pack.name);
    row.labelType = SpecialOfferLabel::New;
    row.unlockItemID = pack.id;
    // The Alt kind and the doubled letter keep the second offer apart from the first in both
    // lookups, by unlock and by group. A kind without a case here would leave the row with unlock
    // type None and an empty group id.
    switch (pack.kind) {
    case Kind::Gun:
        row.unlockType = second ? SpecialOfferUnlockType::WeaponAlt : SpecialOfferUnlockType::Weapon;
        row.remoteConfigID = second ? "GG" : "G";
        break;
    case Kind::Board:
        row.unlockType = second ? SpecialOfferUnlockType::HoverboardAlt : SpecialOfferUnlockType::Hoverboard;
        row.remoteConfigID = second ? "HH" : "H";
        break;
    case Kind::Character:
        row.unlockType = second ? SpecialOfferUnlockType::CharacterAlt : SpecialOfferUnlockType::Character;
        row.remoteConfigID = second ? "CC" : "C";
        break;
    }
    const Offer& offer = second ? pack.b : pack.a;
    row.gemsAmount = offer.gems;
    row.crateAmount = offer.crates;
    row.crateRarity = offer.rarity;
    return row;
}

} // namespace

const char* SpecialOfferUnlockTypeName(SpecialOfferUnlockType type) {
    switch (type) {
    case SpecialOfferUnlockType::None:
        return "None";
    case SpecialOfferUnlockType::Character:
        return "Character";
    case SpecialOfferUnlockType::Weapon:
        return "Weapon";
    case SpecialOfferUnlockType::Hoverboard:
        return "Hoverboard";
    case SpecialOfferUnlockType::CharacterAlt:
        return "CharacterAlt";
    case SpecialOfferUnlockType::WeaponAlt:
        return "WeaponAlt";
    case SpecialOfferUnlockType::HoverboardAlt:
        return "HoverboardAlt";
    }
    // Reached only by a value outside the enumerators, such as a bad cast from an integer.
    return "";
}

SpecialOfferData::SpecialOfferData() {
    for (int tier = 1; tier <= 6; ++tier)
        for (int multi = 2; multi <= 5; ++multi) {
            // The fields not set below keep their defaults: a consumable that unlocks nothing,
            // with item id -1.
            Data row;
            row.iapID = fmt::format("fqy.tier{}.multi{}", tier, multi);
            // Taken before the row is added, so the groups run from "1" to "24" with one row each.
            // Tier 3, multi 3 finds nine rows and becomes "10", the default group; reordering the
            // loops or tiers would renumber the groups.
            row.remoteConfigID = std::to_string(static_cast<int>(SpecialOfferDataList.size()) + 1);
            // Relies on the labels x2 to x5 having the values 0 to 3: multi 5 gives 3, which is
            // x5.
            row.labelType = static_cast<SpecialOfferLabel>(multi - 2);
            row.crateRarity = tier <= 2 ? SupplyDropCrateRarity::Epic : SupplyDropCrateRarity::Legendary;
            row.gemsAmount = kValuePacks[tier - 1][multi - 2].gems;
            row.crateAmount = kValuePacks[tier - 1][multi - 2].crates;
            SpecialOfferDataList.push_back(row);
        }
    // Must follow the value packs, whose numbers come from the list's size. With these 66 rows
    // first, numbering would start at 67 and the default group would be empty.
    for (const ItemPack& pack : kItemPacks) {
        SpecialOfferDataList.push_back(ItemRow(pack, false));
        SpecialOfferDataList.push_back(ItemRow(pack, true));
    }
}

SpecialOfferData* SpecialOfferData::Instance() {
    return instance;
}

void SpecialOfferData::Awake() {
    instance = this;
}

void SpecialOfferData::OnDestroy() {
    // If another object has published itself since, its pointer stays.
    if (instance == this)
        instance = nullptr;
}

// The id must match exactly, so "G" does not bring in the rows of "GG".
std::vector<const SpecialOfferData::Data*> SpecialOfferData::GetAllForConfigId(const std::string& id) const {
    std::vector<const Data*> rows;
    for (const Data& row : SpecialOfferDataList)
        if (row.remoteConfigID == id)
            rows.push_back(&row);
    return rows;
}

const SpecialOfferData::Data& SpecialOfferData::GetRandomForConfigId(const std::string& id,
                                                                     eng::Random& random) const {
    std::vector<const Data*> rows = GetAllForConfigId(id);
    // The constructor always makes a row for the default group, so the list is not empty below as
    // long as the table keeps that row.
    if (rows.empty())
        rows = GetAllForConfigId(kDefaultGroup);
    // Needs Range to leave out its upper bound: with one row the index can only be 0.
    return *rows[static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())))];
}

// The Alt kinds are matched as kinds of their own: Weapon with id 2 finds "fqy.gun3.a", WeaponAlt
// with id 2 finds "fqy.gun3.b". Null when no row fits.
const SpecialOfferData::Data* SpecialOfferData::GetDataForUnlockID(SpecialOfferUnlockType unlockType,
                                                                   int unlockID) const {
    for (const Data& row : SpecialOfferDataList)
        if (row.unlockType == unlockType && row.unlockItemID == unlockID)
            return &row;
    return nullptr;
}

const SpecialOfferData::Data* SpecialOfferData::GetDataForIapId(const std::string& iapID) const {
    for (const Data& row : SpecialOfferDataList)
        if (row.iapID == iapID)
            return &row;
    return nullptr;
}

} // namespace fq
