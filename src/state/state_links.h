#pragma once
// The saved and run values that the catalogues and XP read and write, in one place, so that
// items and XP do not depend on how SaveData and GameData spell their properties.

#include <string>
#include <string_view>

namespace fq {

enum class ItemMenuType : int;

namespace links {

// The selected item of a catalogue (character, hoverboard, gun, parachute).
int SelectedItem(ItemMenuType type);
void SetSelectedItem(ItemMenuType type, int id);
// Flushes the preference store to disk.
void FlushSaves();

int Coins();
void SetCoins(int value);
void AddCoins(int amount);
int Gems();
void SetGems(int value);
int EventTokens();
void SetEventTokens(int value);
int Ammo();
void SetAmmo(int value);
int SuperBoost();
void SetSuperBoost(int value);
int ScoreMultiplier();
void SetScoreMultiplier(int value);
int TotalCompletedUpgrades();
void SetTotalCompletedUpgrades(int value);
int OnboardingStage();
int SeasonalEventIndex();

// Crates won but not yet opened; rarity 0 rare, 1 epic, 2 legendary.
void AddUnopenedCrate(int rarity, std::string_view reason);
int UnopenedCrateCount(int rarity);

// Run values.
void AddXPGainedThisRun(int amount);
void SetInnerScoreMultiplier(float value);

} // namespace links
} // namespace fq
