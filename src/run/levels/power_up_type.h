/*
 * Defines the pick-up kinds and a table tying each value to its text, which EnumNamesOf hands to
 * the shared enum naming code.
 */
#pragma once
// The pick-ups a tile can place. The tile files store each by value name.

#include "engine/core/enum_names.h"

namespace fq {

enum class PowerUpType {
    Random = 0,
    SpecialItem = 1,
    Magnet = 2,
    Jetpack = 3,
    LlamaRocket = 4,
    XPToken = 5,
    AmmoCrate = 6,
    LootCrate = 7,
    Gun = 8,
    Nitro = 9,
    DoubleCoins = 10,
    Shield = 11,
    RedExoToken = 12,
    ScoreDoubler = 13,
    EventToken = 14,
    LegendaryLootCrate = 15,
};

// A new enum value needs a row here as well, since only the names listed can be matched with a
// value.
inline constexpr eng::EnumNames<PowerUpType>::Entry kPowerUpTypeNames[] = {
    {PowerUpType::Random, "Random"},
    {PowerUpType::SpecialItem, "SpecialItem"},
    {PowerUpType::Magnet, "Magnet"},
    {PowerUpType::Jetpack, "Jetpack"},
    {PowerUpType::LlamaRocket, "LlamaRocket"},
    {PowerUpType::XPToken, "XPToken"},
    {PowerUpType::AmmoCrate, "AmmoCrate"},
    {PowerUpType::LootCrate, "LootCrate"},
    {PowerUpType::Gun, "Gun"},
    {PowerUpType::Nitro, "Nitro"},
    {PowerUpType::DoubleCoins, "DoubleCoins"},
    {PowerUpType::Shield, "Shield"},
    {PowerUpType::RedExoToken, "RedExoToken"},
    {PowerUpType::ScoreDoubler, "ScoreDoubler"},
    {PowerUpType::EventToken, "EventToken"},
    {PowerUpType::LegendaryLootCrate, "LegendaryLootCrate"},
};
// Only the argument's type matters, as it picks the overload; keeping the function in the enum's
// namespace lets argument-dependent lookup find it.
constexpr eng::EnumNames<PowerUpType> EnumNamesOf(PowerUpType) {
    return eng::EnumNames<PowerUpType>(kPowerUpTypeNames);
}

} // namespace fq
