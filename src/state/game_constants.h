/*
 * Gathers fixed numbers and lookup tables that are settled at compile time, so changing one means
 * rebuilding the code that uses it. The tables come in two kinds, one counted from level 1 and one
 * from level 0, and AtStatLevel and AtShopLevel turn a level of the matching kind into an index
 * before both pass it through the same private clamp. RunSpeedRange stands apart: it is an
 * ordinary object whose two speeds can change while the game runs, and its starting values are not
 * tied to the constants.
 */
#pragma once
// The game's tuning: named constants of the runner, camera, track, coins, power-ups and prices,
// the per-level tables of item stats and shop upgrades, and the speed range of a run.
// Lengths are in track units (one cell is CellSpacing long), times in seconds, chances in
// percent unless the name says otherwise.

#include <array>
#include <string_view>

namespace fq {

// Every data member is static constexpr, so no instance is needed and the values can be used in
// other constant expressions, such as array sizes or static_assert.
struct GameConstants {
    // Runner.
    static constexpr float StartPosZ = 20.0f;
    static constexpr float SMOOTH_START_HEIGHT = 1.0f;
    static constexpr float PlayerBaseHeight = 0.0f;
    static constexpr float PlayerFlyingHeight = 0.25f;
    static constexpr float TiltRange = 1.5f;
    static constexpr float TiltSpeed = 6.0f;
    static constexpr float TiltSpeedIncrease = 0.1f;
    static constexpr float TiltLerpSpeed = 1.5f;
    static constexpr float JumpSpeedMod = 1.3f;
    // Both gravities carry their own minus sign, against a positive PlayerJumpForce, so a formula
    // that subtracts them would push upwards. The jump value is the stronger of the two, 7.38
    // against 5.4.
    static constexpr float PlayerJumpGravity = -7.38f;
    static constexpr float PlayerFallGravity = -5.4f;
    static constexpr float PlayerJumpForce = 3.84f;
    static constexpr float MinCeilingDistance = 0.01f;
    static constexpr float SlideMultiplier = 1.63f;
    static constexpr float ActionMaxTimeAllowed = 0.4f;
    static constexpr bool CanStumble = false;
    static constexpr float STUMBLE_DISTANCE = 0.2f;
    static constexpr float SprintSpeed = 4.0f;
    // 240 seconds is four minutes.
    static constexpr float TimeTillMaxSpeed = 240.0f;
    static constexpr float SensitivityLowest = 0.1f;
    static constexpr float maxBoostpadTime = 3.0f;
    // A factor, not an amount to add: 1.25 is a quarter more.
    static constexpr float boostpadSpeedMod = 1.25f;
    static constexpr float Hill_Down_Offset = -10.0f;
    static constexpr float ResurrectionTime = 29.0f;
    static constexpr float ResurrectionTimeout = 4.0f;
    // Glider.
    static constexpr int MaxGliderTap = 6;
    static constexpr int MaxGliderLevel = 1;
    static constexpr float GliderTapDropSpeed = 0.1f;
    // Animation speeds.
    static constexpr float AnimationSpeedJump = 1.0f;
    static constexpr float AnimationSpeedRun = 3.5f;
    static constexpr float AnimationSpeedSlide = 0.7f;
    static constexpr float AnimationSpeedAttack = 1.5f;
    // Camera.
    static constexpr float CameraStartDamping = 2.0f;
    static constexpr float CameraEndDamping = 5.0f;
    // Equal to CameraChaseDistance at present, so picking one or the other makes no difference
    // until one of them is edited.
    static constexpr float CameraNormalDistance = 3.0f;
    static constexpr float CameraChaseDistance = 3.0f;
    static constexpr float CameraDistanceStartDamping = 100.0f;
    static constexpr float CameraDistanceEndDamping = 6.0f;
    static constexpr float CameraTargetOffsetForward = 0.4f;
    static constexpr float CameraTargetOffsetUp = 1.5f;
    // The three duck offsets are negative and shrink from slide to pipe to bridge. Each has a
    // damping of its own further down (5, 8 and 6), so the two lists should be tuned together.
    static constexpr float CameraSlideDuck = -2.3f;
    static constexpr float CameraPipeDuck = -2.0f;
    static constexpr float CameraBridgeDuck = -1.5f;
    static constexpr float CameraHeightLevelSeperator = 0.28f;
    // Up and down have separate rates, 4.4 and 2.4, so the two directions can be tuned apart.
    static constexpr float CameraHeightLevelUpDamping = 4.4f;
    static constexpr float CameraHeightLevelDownDamping = 2.4f;
    static constexpr float CameraSlideDamping = 5.0f;
    static constexpr float CameraPipeDamping = 8.0f;
    static constexpr float CameraBridgeDamping = 6.0f;
    static constexpr float CameraXLevelDamping = 8.0f;
    // Track.
    static constexpr float CellSpacing = 39.99f;
    static constexpr int MaxCells = 4;
    // An integer, so dividing another integer by it drops the remainder. The DistanceUntil values
    // below are whole multiples of it: 250 is 10 times 25 and 1500 is 60 times.
    static constexpr int DistancePerTile = 25;
    static constexpr int DistanceToDisplayCounter = 250;
    static constexpr float ScenerySpawnRate = 0.9f;
    static constexpr float TileBaseHeightRuin = -0.1f;
    static constexpr float TileBaseHeightBridge = 0.65f;
    // The thresholds rise in steps of 250 from here to 1500, with junction and left-right cells
    // sharing 1000. Moving one can change the order in which the kinds of cell become due.
    static constexpr int DistanceUntilSlideCells = 250;
    static constexpr int DistanceUntilCornerCells = 500;
    static constexpr int DistanceUntilSlideJumpCells = 750;
    static constexpr int DistanceUntilJunctionCells = 1000;
    static constexpr int DistanceUntilLeftRightCells = 1000;
    static constexpr int DistanceUntilDinosaurCells = 1250;
    static constexpr int DistanceUntilHardLeftRightCells = 1500;
    static constexpr float ChanceOfHardLeftRightCell = 0.2f;
    // Obstacles.
    static constexpr float ObstacleBrokenTileMinTimer = 0.425f;
    static constexpr float ObstacleBrokenTileMaxTimer = 0.575f;
    static constexpr float ObstacleJumpMinTimer = 0.49f;
    static constexpr float ObstacleJumpMaxTimer = 0.51f;
    static constexpr float ObstacleSpawnDistance = 200.0f;
    static constexpr float ObstacleRemoveAfterDropDistance = 60.0f;
    // Coins.
    static constexpr float CoinHeight = 0.5f;
    static constexpr float CoinLength = 0.44f;
    static constexpr float CoinWidth = 0.24f;
    static constexpr float CoinPickupDistance = 1.0f;
    static constexpr float CoinPickupDistanceY = 1.0f;
    // The three ring distances differ by axis: the Z one, 1.8, is four times this one, and the Y
    // one lies between them.
    static constexpr float RingCheckDistance = 0.45f;
    static constexpr float RingCheckDistanceZ = 1.8f;
    static constexpr float RingCheckDistanceY = 0.65f;
    static constexpr float MagnetDistance = 10.0f;
    static constexpr float CoinHeightRange = 0.075f;
    static constexpr float CoinHeightCurve = 10.0f;
    static constexpr float CoinHeightOffset = 0.0f;
    static constexpr float CoinHeightMultiplier = 0.4f;
    static constexpr float CoinSinMultiplier = 2.53f;
    static constexpr int CoinNumberPerSpawn = 4;
    // This chance, CoinDualLaneChance and CoinDiagonalChance lie between 0 and 1, while
    // DoubleCoinChance and TripleCoinChance are 15. Do not move a value from one group to the
    // other without scaling it by 100.
    static constexpr float CoinSpawnChance = 0.25f;
    static constexpr float DoubleCoinChance = 15.0f;
    static constexpr float TripleCoinChance = 15.0f;
    static constexpr float CoinDualLaneChance = 0.35f;
    static constexpr int CoinNumberPerLaneSpawn = 10;
    static constexpr int CoinsSpawnedUntilDualLanes = 500;
    static constexpr float CoinDiagonalChance = 0.8f;
    static constexpr int CoinNumberPerDiagonalSpawn = 10;
    // Lower than CoinsSpawnedUntilDualLanes, so a running count of coins reaches the diagonal
    // threshold at 300 and the dual-lane one 200 coins later.
    static constexpr int CoinsSpawnedUntilDiagonal = 300;
    // Coin arcs over jumps, ramps and springs (height, length and start and end offsets).
    static constexpr float CoinCurveHeightJump = 1.25f;
    static constexpr float CoinCurveLengthJump = 1.0f;
    static constexpr float CoinCurveHeightRamp = 1.95f;
    static constexpr float CoinCurveOffsetStartRamp = 0.1f;
    static constexpr float CoinCurveOffsetEndRamp = 0.1f;
    static constexpr float CoinCurveLengthRamp = 1.6f;
    static constexpr float CoinCurveHeightSpring = 5.3f;
    static constexpr float CoinCurveOffsetStartSpring = 0.2f;
    static constexpr float CoinCurveOffsetEndSpring = 0.2f;
    static constexpr float CoinCurveLengthSpring = 2.5f;
    // Power-ups.
    static constexpr float MinTimeBetweenPowerups = 9.0f;
    static constexpr float TimeBeforePowerupSpawn = 15.0f;
    static constexpr float TimeBetweenHelmets = 5.0f;
    static constexpr float ShieldLength = 30.0f;
    static constexpr float GlobalPowerupChance = 60.0f;
    static constexpr float GlobalPowerupChanceHighSpeed = 75.0f;
    static constexpr float GlobalLetterChance = 100.0f;
    static constexpr float GlobalMysteryBoxChance = 40.0f;
    // The same 0.4 that RunSpeedRange starts its MinSpeed with, but not linked to it: the remote
    // curve can move that speed while this one stays put.
    static constexpr float PowerupMinSpeed = 0.4f;
    static constexpr float PowerupMaxSpeed = 2.0f;
    static constexpr float PowerupSpeedAdjustRateSlow = 0.8f;
    static constexpr float PowerupSpeedAdjustRateFast = 0.3f;
    static constexpr float PowerupHeight = 0.3f;
    static constexpr float PowerupPickupDistance = 1.0f;
    static constexpr int AmmoPickupAmount = 20;
    static constexpr int RedExoTokensToUnlock = 100;
    // Spawn chances and times of the mystery box and of seasonal pick-ups.
    static constexpr float MinMysteryBoxChance = 0.0f;
    static constexpr float MaxMysteryBoxChance = 30.0f;
    // 600 seconds is ten minutes.
    static constexpr float TimeTillMaxMysteryBox = 600.0f;
    // Presents, badges and pumpkins have the same four numbers: 30 to 100 percent, and 120 and 180
    // seconds, which are 60 seconds apart. They are separate constants, so a change meant for all
    // three kinds must be made three times.
    static constexpr float MinPresentSpawnChance = 30.0f;
    static constexpr float MaxPresentSpawnChance = 100.0f;
    static constexpr float TimeTillCanSpawnPresent = 120.0f;
    static constexpr float TimeTillMaxPresent = 180.0f;
    static constexpr float MinBadgeSpawnChance = 30.0f;
    static constexpr float MaxBadgeSpawnChance = 100.0f;
    static constexpr float TimeTillCanSpawnBadge = 120.0f;
    static constexpr float TimeTillMaxBadge = 180.0f;
    static constexpr float MinPumpkinSpawnChance = 30.0f;
    static constexpr float MaxPumpkinSpawnChacne = 100.0f;
    static constexpr float TimeTillCanSpawnPumpkin = 120.0f;
    static constexpr float TimeTillMaxPumpkin = 180.0f;
    // Other track extras.
    static constexpr float MountTimeBetweenSpawns = 1.0f;
    static constexpr float MountSpawnChance = 100.0f;
    static constexpr float ManholePopupSpeed = 2.0f;
    static constexpr int ChaserAmount = 3;
    static constexpr bool RenderChasers = false;
    static constexpr float ChaserTime = 7.5f;
    static constexpr int ParticleSmokeAmount = 20;
    static constexpr float ChavTileChance = 0.2f;
    static constexpr int ChavNumTilesToSpawn = 5;
    static constexpr float ChavMaxWidth = 0.27f;
    static constexpr float ChavBashFlightWidth = 0.5f;
    static constexpr float ChavAttackDistance = 0.75f;
    // Economy.
    static constexpr int PricePerMissionStar = 2500;
    static constexpr int CoinsForFriendsRun = 250;
    static constexpr int WeaponXPGainBase = 15;
    static constexpr int GemPack1Amount = 25;
    static constexpr int GemPack2Amount = 110;
    static constexpr int GemPack3Amount = 300;
    static constexpr int GemPack4Amount = 700;
    static constexpr int CoinPack1Amount = 7000;
    static constexpr int CoinPack2Amount = 40000;
    static constexpr int CoinPack3Amount = 180000;
    static constexpr int CoinPack4Amount = 495000;
    static constexpr int CoinPack5Amount = 1100000;

    // Build.
    static constexpr std::string_view BaseVersionNumber = "1.0.0";
    static constexpr std::string_view FacebookAppID = "";
    static constexpr std::string_view TavrinPackageName = "";
    static constexpr bool CompileForAmazonAppStore = false;
    // "1.0.0.amzn" for the alternative app store.
    static constexpr std::string_view VersionNumber = CompileForAmazonAppStore ? "1.0.0.amzn" : "1.0.0";

    // Item stat level L (1..15) reads index L - 1.
    static constexpr std::array<float, 15> WeaponXPGainMod = {
        1.0f, 1.15f, 1.3f, 1.45f, 1.6f, 1.75f, 1.9f, 2.05f, 2.2f, 2.35f, 2.5f, 2.65f, 2.8f, 2.95f, 3.3f};
    // Level L holds L + 5: 6 at level 1 and 20 at level 15.
    static constexpr std::array<int, 15> WeaponClipCapacity = {6,  7,  8,  9,  10, 11, 12, 13,
                                                               14, 15, 16, 17, 18, 19, 20};
    // Falls by 0.05 a level, from 1.0 at level 1 to 0.3 at level 15; here a smaller value is the
    // better one.
    static constexpr std::array<float, 15> WeaponReloadTime = {
        1.0f, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.55f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f};
    // Level L gives L hundredths, so level 15 gives 0.15.
    static constexpr std::array<float, 15> BoardSpeedboostValue = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f,
                                                                   0.06f, 0.07f, 0.08f, 0.09f, 0.1f,
                                                                   0.11f, 0.12f, 0.13f, 0.14f, 0.15f};
    // Also falls as the level rises, by 0.1 a step: 3.0 - 14 * 0.1 = 1.6 at level 15.
    static constexpr std::array<float, 15> BoardRecoveryValue = {
        3.0f, 2.9f, 2.8f, 2.7f, 2.6f, 2.5f, 2.4f, 2.3f, 2.2f, 2.1f, 2.0f, 1.9f, 1.8f, 1.7f, 1.6f};
    // Level L gives 10 + 1.5 * (L - 1), which is 31 at level 15.
    static constexpr std::array<float, 15> CharUpgradeLevel = {10.0f, 11.5f, 13.0f, 14.5f, 16.0f,
                                                               17.5f, 19.0f, 20.5f, 22.0f, 23.5f,
                                                               25.0f, 26.5f, 28.0f, 29.5f, 31.0f};
    // Level L gives 9 + 1.25 * (L - 1), so level 5 reads 14 and level 15 reads 26.5.
    static constexpr std::array<float, 15> CharMagnetUpgradeLevel = {9.0f,   10.25f, 11.5f,  12.75f, 14.0f,
                                                                     15.25f, 16.5f,  17.75f, 19.0f,  20.25f,
                                                                     21.5f,  22.75f, 24.0f,  25.25f, 26.5f};
    // Shop upgrade level L (0..7) reads index L.
    static constexpr std::array<int, 8> XpPickupValue = {50, 100, 150, 200, 250, 300, 350, 500};
    // The steps themselves grow: 1.5, 2, 2.5, 3, 3.5, 4 and finally 5.5. DoubleJumpValue holds the
    // same numbers in a table of its own, so the two can be tuned apart.
    static constexpr std::array<float, 8> PinataRocketValue = {10.0f, 11.5f, 13.5f, 16.0f,
                                                               19.0f, 22.5f, 26.5f, 32.0f};
    static constexpr std::array<float, 8> DoubleJumpValue = {10.0f, 11.5f, 13.5f, 16.0f,
                                                             19.0f, 22.5f, 26.5f, 32.0f};
    // Level 0 gives 0, unlike the other shop tables here, whose first entry is already above zero.
    static constexpr std::array<float, 8> MagnetValue = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
    // Price of the next upgrade from level L; level 7 is complete and has none.
    static constexpr std::array<int, 7> CoinPriceValue = {500, 1000, 5000, 15000, 25000, 40000, 60000};
    static constexpr std::array<int, 10> CharacterUpgradeCosts = {3000,  5000,  7000,  10000, 15000,
                                                                  20000, 30000, 50000, 75000, 100000};
    // Index i costs i + 2 here and i + 3 in the rare table, while the epic table costs 25 + 10 *
    // i, from 25 up to 215.
    static constexpr std::array<int, 20> DailyDealIterationCostCommon = {
        2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    static constexpr std::array<int, 20> DailyDealIterationCostRare = {
        3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    static constexpr std::array<int, 20> DailyDealIterationCostEpic = {
        25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 125, 135, 145, 155, 165, 175, 185, 195, 205, 215};

    // Table reads with a level held inside the table, so that a damaged saved level cannot
    // read past its end. Item stat levels are 1-based, shop levels 0-based.
    template <class T, size_t N> static constexpr T AtStatLevel(const std::array<T, N>& table, int level) {
        // Level 1 reads index 0 and level 15 index 14; a saved 0 is held at the first entry and a
        // saved 20 at the last. N comes from the table passed in, so the limit follows the table's
        // length.
        return table[Clamp(level - 1, N)];
    }
    template <class T, size_t N> static constexpr T AtShopLevel(const std::array<T, N>& table, int level) {
        // No subtraction here, as level 0 is a real level: 7 reads the last of eight entries and
        // -3 reads the first.
        return table[Clamp(level, N)];
    }

    // Shared waits of game time, in seconds, for routines that resume on later frames.
    static constexpr float WaitZeroPointOneSecond = 0.1f;
    static constexpr float WaitZeroPointOneFiveSecond = 0.15f;
    static constexpr float WaitZeroPointTwoSecond = 0.2f;
    static constexpr float WaitZeroPointTwoFiveSecond = 0.25f;
    static constexpr float WaitZeroPointFiveSecond = 0.5f;
    // The crate row's one-second check has its own 1.0f, so changing this value does not change
    // that check.
    static constexpr float WaitOneSecond = 1.0f;
    static constexpr float WaitOnePointFiveSecond = 1.5f;
    static constexpr float WaitTwoSeconds = 2.0f;
    static constexpr float WaitThreeSeconds = 3.0f;
    static constexpr float WaitFiveSeconds = 5.0f;
    static constexpr float WaitTenSeconds = 10.0f;

private:
    static constexpr size_t Clamp(int index, size_t size) {
        // The negative test must come first, because a negative index cast to size_t becomes a
        // huge number and would be taken for one past the end. The table needs at least one entry,
        // since size - 1 wraps round for a size of 0.
        return index < 0 ? 0 : static_cast<size_t>(index) >= size ? size - 1 : static_cast<size_t>(index);
    }
};

// The speed range of a run: 0.4 to 0.8 until the remote speed curve sets it before each run.
struct RunSpeedRange {
    float MinSpeed = 0.4f;
    float MaxSpeed = 0.8f;

    // Takes the remote curve's "starting" and "max" speeds.
    void UpdateMinMaxSpeeds(float startingSpeed, float maxSpeed) {
        // Both speeds are taken as given, with no check of their order or range, so the caller
        // must pass the starting speed first and keep it no higher than the maximum. They stay in
        // force until the next call.
        MinSpeed = startingSpeed;
        MaxSpeed = maxSpeed;
    }
};

} // namespace fq
