#pragma once
// Progress that the state layer reports to the daily tasks and the challenges, which live above
// it. The app connects an implementation; without one nothing is reported.

namespace fq {

enum class DailyTaskType : int {
    CollectCoins = 0,
    DestroyRobots = 1,
    CollectMagnets = 2,
    CollectJetpacks = 3,
    CollectShields = 4,
    CollectDoubleCoins = 5,
    CollectScoreDoublers = 6,
    CollectAmmo = 7,
    GlideTimes = 8,
    JumpTimes = 9,
    SmashDoors = 10,
    SmashBillboards = 11,
    ReloadTimes = 12,
    Slide = 13,
    ShootBullets = 14,
    EnterWoodlandTimes = 15,
    EnterSuburbTimes = 16,
    EnterRoofTopTimes = 17,
    EnterRobotBaseTimes = 18,
    EarnXP = 19,
    RunDistance = 20,
    DoubleJumpTimes = 21,
    UnlockCharacter = 22,
    UnlockGun = 23,
    UnlockHoverboard = 24,
    OpenLootCrates = 25,
    UpgradeGuns = 26,
    UpgradeHoverboards = 27,
    UpgradeCharacters = 28,
    CompleteUpgrades = 29,
    SpendGems = 30,
    SpendCoins = 31,
    CompleteChallenge = 32,
    DestroyBalloonEnemies = 33,
    LevelUpTimes = 34,
    EnterPortalTimes = 35,
    EquipCharacters = 36,
    EquipGuns = 37,
    EquipHoverboards = 38,
    OpenRareCrates = 39,
    RunTimes = 40,
};

enum class ChallengeTypes : int {
    CollectCoins = 0,
    DestroyRobots = 1,
    CollectPowerups = 2,
    CollectAmmo = 3,
    GlideTimes = 4,
    JumpTimes = 5,
    SmashDoors = 6,
    SmashBillboards = 7,
    ReloadTimes = 8,
    SlideTimes = 9,
    ShootBullets = 10,
    EarnXP = 11,
    RunDistanceMetres = 12,
    DoubleJumpTimes = 13,
    DestroyBalloonEnemies = 14,
};

class ProgressHooks {
public:
    virtual ~ProgressHooks() = default;
    // False while the daily-task manager does not exist yet: progress is then not reported.
    virtual bool HasDailyTasks() const = 0;
    virtual void AddDailyTaskProgress(DailyTaskType type, int amount) = 0;
    virtual void AddChallengeProgress(ChallengeTypes type, float amount) = 0;
};

} // namespace fq
