/*
 * Holds the state of a run and tells the HUD, gun, hoverboard, daily tasks and challenges about
 * changes through the hooks. Setters store a value and notify a hook or an event, in some cases
 * only when the value differs. Coins and distance raise a run total and report the same amount as
 * progress. ResetData prepares a run: it reloads the saved best score and run count, then resets
 * fields directly, or through their setters where something outside has to follow.
 */
#include "state/game_data.h"

#include "state/save_data.h"

#include <cmath>

namespace fq {

GameData::GameData(GameDataHooks* hooks, RunSpeedRange range)
    : speeds(range), PlayerRunSpeed(range.MinSpeed), PlayerSpawnSpeed(range.MinSpeed), hooks_(hooks) {}

// One do-nothing object stands in for missing hooks, so callers need no null check. Every GameData
// without hooks shares it.
GameDataHooks& GameData::Hooks() {
    static GameDataHooks none;
    return hooks_ != nullptr ? *hooks_ : none;
}

void GameData::SetIsOnSlowPad(bool value) {
    if (value == isOnSlowPad_)
        return;
    // The hook runs before the store, so isOnSlowPad() still returns the old value during the
    // call.
    Hooks().HoverboardSlowPad(value);
    isOnSlowPad_ = value;
}

void GameData::SetCurrentShootingModeKills(int value) {
    currentShootingModeKills_ = value;
    // The hook is given no count, so the new one has to be stored before this call.
    Hooks().UpdateShootingMode();
}

// The ammo bar hears only of changes, while the gun hook runs on every call, even with an
// unchanged value. GunActive() still returns the old value during the first hook and the new one
// during the second.
void GameData::SetGunActive(bool value) {
    if (value != gunActive_)
        Hooks().SetAmmoBarActive(value);
    gunActive_ = value;
    Hooks().SetGunActive(value, wasInBlastCutscene);
}

void GameData::SetIsOnHoverboard(bool value) {
    if (value != isOnHoverboard_)
        Hooks().SetGunOnHoverboard(value);
    isOnHoverboard_ = value;
}

void GameData::SetEnemiesKilledThisRun(int value) {
    enemiesKilledThisRun_ = value;
    Hooks().UpdateGruntKilledText();
}

void GameData::SetCurrentGunAmmoInClip(int value) {
    currentGunAmmoInClip_ = value;
    currentGunAmmoInClipUpdated.Raise();
}

void GameData::AddCoinsToRun(int coins) {
    CoinsCollectedOnRun += coins;
    // Only the daily task report depends on tasks being present; the challenge report goes out
    // either way.
    if (Hooks().HasDailyTasks())
        Hooks().AddDailyTaskProgress(DailyTaskType::CollectCoins, coins);
    Hooks().AddChallengeProgress(ChallengeTypes::CollectCoins, static_cast<float>(coins));
}

void GameData::AddDistanceToRun(int distance) {
    DistanceThisRun += distance;
    if (Hooks().HasDailyTasks())
        Hooks().AddDailyTaskProgress(DailyTaskType::RunDistance, distance);
    Hooks().AddChallengeProgress(ChallengeTypes::RunDistanceMetres, static_cast<float>(distance));
}

void GameData::AddScoreToRun(float score) {
    ScoreThisRun += score;
    ScoreChanged = true;
}

void GameData::AddXPFromSkydive() {
    Hooks().AddXP(GameConstants::AtShopLevel(GameConstants::XpPickupValue, SaveData::XpPickupUpgradeLevel()),
                  "Collected XP Token");
    Hooks().AddChallengeProgress(ChallengeTypes::CollectPowerups, 1.0f);
}

int GameData::ScoreMultiplier() const {
    // With the doubler running, a level factor of 3 and the bought multiplier, this gives 2 * (3 +
    // 10) = 26; with neither bonus it gives 3.
    return ScoreDoublerMod() * (InnerScoreMultiplier + (scoreMultiplierApplied ? 10 : 0));
}

bool GameData::ShouldSpawnRedExoTokens() {
    return Hooks().IsRedExoLocked() && SaveData::ExoTokens() < GameConstants::RedExoTokensToUnlock;
}

bool GameData::IsDeviceAPotato() {
    // A reading of 0 also falls below the limit, so a device of unknown memory answers true.
    if (deviceMemory < 1)
        deviceMemory = Hooks().DeviceMemoryMb();
    return deviceMemory < 2201;
}

ScreenRect GameData::ScreenCutout() {
    const auto cutout = Hooks().FirstCutout();
    if (!cutout)
        return {};
    // Moves y from the bottom edge to the top edge, negative downwards: on a screen 2400 high, a
    // cutout at y 2300 becomes -100. Without a cutout all four values are zero, and so is the safe
    // area amount.
    return {cutout->x, cutout->y - Hooks().ScreenHeight(), cutout->width, cutout->height};
}

float GameData::SafeAreaTopAmount() {
    return -ScreenCutout().height;
}

void GameData::LoadSavedData() {
    SavedNumberOfRuns = SaveData::NumberOfRuns();
    const float best = std::trunc(SaveData::BestScore());
    // Converting a float outside int's range is undefined, so the size is checked before the cast.
    // A saved 1234.9 becomes 1234; infinity, NaN or a magnitude of 2.0e9 and above becomes 0.
    BestScore = std::isfinite(best) && std::fabs(best) < 2.0e9f ? static_cast<int>(best) : 0;
}

void GameData::ResetData() {
    InCutscene = false;
    LoadSavedData();
    HitHighscore = false;
    ScoreThisRun = 0;
    secondsPlayedThisRun = 0;
    rateMeShownThisRun = false;
    MagnetsCollectedThisRun = JetpacksCollectedThisRun = ShieldsCollectedThisRun = 0;
    DoubleCoinPowerupsCollectedThisRun = ScoreDoublersCollectedThisRun = AmmoCollectedThisRun = 0;
    TimesJumpedThisRun = DoorsSmashedThisRun = BillboardsSmashedThisRun = TimesReloadedThisRun = 0;
    TimesSlidThisRun = BulletsShotThisRun = 0;
    TimesEnteredWoodlandThisRun = TimesEnteredSuburbThisRun = TimesEnteredRoofTopThisRun = 0;
    TimesDoubleJumpedThisRun = BalloonEnemiesKilledThisRun = RobotEnemiesKilledThisRun = 0;
    CoinHUDString.assign(1, '0');
    ChavsAboutToSpawn = ChavsSpawned = ChavsBashedOnRun = CoinsSpawned = CoinsMissed = 0;
    ResurrectionsThisRun = PowerupsCollected = 0;
    HasPostedToFacebook = HasPostedToTwitter = false;
    PlayerRunSpeed = speeds.MinSpeed;
    PresentChance = 30;
    PlayerSpawnSpeed = speeds.MinSpeed;
    MysteryBoxChance = 0;
    DistanceThisRun = 0;
    ResurrectionCooldownLeft = 4;
    tileOffsetY = 0;
    SpawnFlightTiles = SpawnFlightTiles2 = SpawnBoostTiles = false;
    UnlockedSanta = UnlockedSkeleton = false;
    // The setter refreshes the HUD text even when the count was already 0.
    SetEnemiesKilledThisRun(0);
    isInPortal = portalCutsceneActive = false;
    boostPadTimeLeft = portalCrashedTimeLeft = currentRaceModeTime = 0;
    inRacingPortal = inShootingPortal = megaRampQueued = false;
    xpGainedThisRun = 0;
    currentGrindTime = 0;
    enemiesHitThisRun = enemiesShotThisRun = bossesDefeatedThisRun = 0;
    totalGrindTimeThisRun = 0;
    glidersUsedThisRun = boostsUsedThisRun = powerupsCollectedThisRun = 0;
    // Reaches the hoverboard hook only if the flag was still set from before.
    SetIsOnSlowPad(false);
    nitroCollected = 0;
    SetCurrentShootingModeKills(0);
    // The gun hook runs on every reset; the ammo bar is told only if the gun was active.
    SetGunActive(false);
    hasSeenArmyBaseThisRun = false;
    SetIsOnHoverboard(false);
    scoreMultiplierApplied = false;
    SpeedIncreaseStepIndex = 0;
    PreviousPlayerRunSpeed = 0;
}

} // namespace fq
