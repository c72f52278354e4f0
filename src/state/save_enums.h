#pragma once
// Enumerations that saved values hold, with the names they are saved under.

#include "engine/core/enum_names.h"

namespace fq {

// The status of one slot of the supply-crate row.
enum class LootCrateStatus { None = 0, Waiting = 1, InProgress = 2, ReadyToOpen = 3 };
inline constexpr eng::EnumNames<LootCrateStatus>::Entry kLootCrateStatusNames[] = {
    {LootCrateStatus::None, "None"},
    {LootCrateStatus::Waiting, "Waiting"},
    {LootCrateStatus::InProgress, "InProgress"},
    {LootCrateStatus::ReadyToOpen, "ReadyToOpen"},
};
constexpr eng::EnumNames<LootCrateStatus> EnumNamesOf(LootCrateStatus) {
    return eng::EnumNames<LootCrateStatus>(kLootCrateStatusNames);
}

enum class SupplyDropCrateRarity { Rare = 0, Epic = 1, Legendary = 2 };
inline constexpr eng::EnumNames<SupplyDropCrateRarity>::Entry kSupplyDropCrateRarityNames[] = {
    {SupplyDropCrateRarity::Rare, "Rare"},
    {SupplyDropCrateRarity::Epic, "Epic"},
    {SupplyDropCrateRarity::Legendary, "Legendary"},
};
constexpr eng::EnumNames<SupplyDropCrateRarity> EnumNamesOf(SupplyDropCrateRarity) {
    return eng::EnumNames<SupplyDropCrateRarity>(kSupplyDropCrateRarityNames);
}

// The onboarding's stages in order; callers compare them by number (above 13: it is over).
enum class OnboardingTutorialStage {
    PreOnboarding = 0,
    OnboardingStart = 1,
    Run1CapXP = 2,
    Death1ForceXPLevel2 = 3,
    NewGunUnlockedForcePlay = 4,
    Run2SpawnCrate = 5,
    Run2CapXP = 6,
    ReviveTutorial = 7,
    Run2CapXPPostRevive = 8,
    Death2CrateTutorial = 9,
    RiggedCrate = 10,
    DirectToHoverboardSelect = 11,
    HoverboardSelectForceUpgrade = 12,
    ForcePlay = 13,
    OnboardingEnd = 14,
};

// The item catalogues whose selected ids are saved.
enum class ItemCatalogue { Character, Weapon, Hoverboard, Parachute };

} // namespace fq
