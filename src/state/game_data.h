#pragma once
// The run and launch state: the game's mode, the runner's place and speed, the run's score,
// distance, coins and counters, and the timers of power-ups, revives, portals, bosses and the
// skydiving mode. Nothing here is saved. The app owns one GameData for the main scene; ResetData
// clears the run's values before every run.

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "state/game_constants.h"
#include "state/progress_kinds.h"

#include <array>
#include <optional>
#include <string>

namespace fq {

class stCell;

enum class GameState {
    MainMenu = 0,
    MenuStatistics = 1,
    MenuOptions = 2,
    MenuStore = 3,
    MenuCharacterSelect = 4,
    MenuMoreCoins = 5,
    Playing = 6,
    Pause = 7,
    Death = 8,
};

// A screen rectangle in pixels.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// What GameData's setters and reads need of the layers above and of the device; each call does
// nothing (or answers "none") until the app connects it.
class GameDataHooks {
public:
    virtual ~GameDataHooks() = default;
    virtual void AddDailyTaskProgress(DailyTaskType /*type*/, int /*amount*/) {}
    virtual bool HasDailyTasks() { return false; }
    virtual void AddChallengeProgress(ChallengeTypes /*type*/, float /*amount*/) {}
    virtual void AddXP(int /*amount*/, std::string_view /*reason*/) {}
    // The hoverboard's slow pad effects.
    virtual void HoverboardSlowPad(bool /*on*/) {}
    // The run HUD.
    virtual void UpdateShootingMode() {}
    virtual void UpdateGruntKilledText() {}
    virtual void SetAmmoBarActive(bool /*active*/) {}
    // The runner's gun: gun-run animation (replay unless in the blast-door cutscene), gun in hand,
    // gun pointed for riding.
    virtual void SetGunActive(bool /*active*/, bool /*noReplay*/) {}
    virtual void SetGunOnHoverboard(bool /*onBoard*/) {}
    // Whether the red exo character (id 5) is still locked.
    virtual bool IsRedExoLocked() { return false; }
    // The device's system memory in MB; 0 when unknown.
    virtual int DeviceMemoryMb() { return 0; }
    // The first display cutout in screen pixels, y from the bottom; none when there is none.
    virtual std::optional<ScreenRect> FirstCutout() { return std::nullopt; }
    virtual float ScreenHeight() { return 0.0f; }
};

struct GameData {
    enum class EventTypeEnum { None = 0, SkyDiving = 1, Shootout = 2, Hoverboarding = 3, TimeAttack = 4 };

    static constexpr int VideoGemReward = 1;
    static constexpr int VideoCoinReward = 1000;
    static constexpr int TwitterReward = 750;
    static constexpr int FacebookReward = 750;
    static constexpr float CoinSpawnTime = 0.65f;
    static constexpr bool ReTestingEnabled = false;

    explicit GameData(GameDataHooks* hooks = nullptr, RunSpeedRange range = {});

    // Game flow, menus and device.
    fq::GameState GameState = fq::GameState::MainMenu;
    bool IsPaused = false;
    bool LevelLoaded = false;
    bool JustRun = false;
    int NumberOfRuns = 0;
    int SavedNumberOfRuns = 0;
    int BestScore = 0;
    int BestScoreWeekly = 0;
    bool HitHighscore = false;
    bool rateMeShownThisRun = false;
    bool HasSeenDeathScreenThisRun = false;
    bool WatchingVid = false;
    bool JustShownAd = false;
    eng::DateTime lastTimeViewedRewarded;
    eng::DateTime lastInterstitialTime;
    bool PurchasingProduct = false;
    bool DeveloperModeEnabled = false;
    int previousSelectedCharacter = 0, previousSelectedWeapon = 0, previousSelectedHoverboard = 0;
    int CharacterUsedOnRun = 0;
    bool TrialActive = false;
    bool UsedTrialSuperBoost = false;
    EventTypeEnum EventType = EventTypeEnum::None;
    float OptionMusicVolume = 0, OptionSoundVolume = 0;
    int deviceMemory = 0;
    std::string VersionNumber{GameConstants::VersionNumber};

    // Runner and movement.
    RunSpeedRange speeds; // the range of this run's speed (GameConstants' MinSpeed and MaxSpeed)
    float PlayerRunSpeed;
    float PlayerSpawnSpeed;
    float PreviousPlayerRunSpeed = 0;
    int SpeedIncreaseStepIndex = 0;
    float PlayerMovementAmount = 0, PlayerMovementThisFrame = 0;
    eng::Vec3 PlayerPosition{0.0f};
    stCell* PlayerCurrentCell = nullptr; // owned by the track; cleared with it
    std::string PreviousSegmentName;
    float TutorialSpeed = 1, HelicopterMod = 1, UpdateTimeMultiplier = 1, CameraZRotation = 0;
    bool IsSuperBoosting = false, IsInvincible = false, IsSprinting = false, InCutscene = false;
    bool inBlastDoorCutscene = false, wasInBlastCutscene = false, ExitingPortal = false;
    bool GunTutorialActive = false, ShouldDeathRocket = false, PinataRocketActive = false;
    bool SpawnFlightTiles = false, SpawnBoostTiles = false, SpawnFlightTiles2 = false, megaRampQueued = false;
    int jetpacksPinatasActive = 0;
    float GliderPower = 0, BaseGlider = 5, MaxGlider = 10;
    bool CanUpdateGlider = true;

    // Track.
    float ThemeChangeTimer = 30;
    float tileOffsetY = 0;
    bool hasSeenArmyBaseThisRun = false;
    bool UsingDistanceCulling = true;

    // Run score and counters.
    float ScoreThisRun = 0;
    bool ScoreChanged = false;
    int InnerScoreMultiplier = 1;
    bool scoreMultiplierApplied = false;
    float scoreDoublerTimeRemaining = 0;
    int DistanceThisRun = 0;
    int CoinsCollectedOnRun = 0;
    std::string CoinHUDString;
    int CoinsMissed = 0;
    float secondsPlayedThisRun = 0;
    int xpGainedThisRun = 0;
    bool hasLeveledUpThisRun = false;
    int PowerupsCollected = 0, LootCratesCollectedInRun = 0, BoughtResurrectionsThisRun = 0;
    int boostsUsedThisRun = 0, bossesDefeatedThisRun = 0;
    int MagnetsCollectedThisRun = 0, JetpacksCollectedThisRun = 0, ShieldsCollectedThisRun = 0,
        DoubleCoinPowerupsCollectedThisRun = 0, ScoreDoublersCollectedThisRun = 0, AmmoCollectedThisRun = 0,
        TimesJumpedThisRun = 0, DoorsSmashedThisRun = 0, BillboardsSmashedThisRun = 0,
        TimesReloadedThisRun = 0, TimesSlidThisRun = 0, BulletsShotThisRun = 0,
        TimesEnteredWoodlandThisRun = 0, TimesEnteredSuburbThisRun = 0, TimesEnteredRoofTopThisRun = 0,
        TimesDoubleJumpedThisRun = 0, BalloonEnemiesKilledThisRun = 0, RobotEnemiesKilledThisRun = 0;
    int enemiesHitThisRun = 0, enemiesShotThisRun = 0, glidersUsedThisRun = 0, powerupsCollectedThisRun = 0;
    int DeathClaimMultiplierLevel = 0, DeathClaimXpMultiplierLevel = 0;
    std::array<int, 3> DeathClaimMultiplier = {0, 2, 2};
    bool ClaimedDoubleCoinsThisRun = false, ClaimedDoubleXpThisRun = false,
         ChallengeRewardReadyToCollect = false;
    int PresentsThisRun = 0, BadgesThisRun = 0, PumpkinsThisRum = 0, WeeklyTokenThisRun = 0;
    float MysteryBoxChance = 0.1f, PresentChance = 0;

    // Power-ups and equipment.
    float ShieldTimeRemaining = 30, MagnetTimeRemaining = -10000, DoubleJumpTimeRemaining = -1000,
          DoubleCoinsTimeRemaining = -1000;
    float currentCharDoubleCoinsTime = 0, currentCharMagnetTime = 0, currentCharScoreDoublerTime = 0,
          currentCharShieldTime = 0;
    float currentBoardSpeedpadAdd = 0, currentBoardRecoveryTime = 0, currentBoardXpMod = 0;
    bool CanUseShield = true, FreeSuperBoosts = false;

    // Gun.
    int currentGunClipCapacity = 5;
    float currentGunReloadSpeed = 1, currentGunReloadTime = 1, currentGunXpModifier = 1;
    int currentGunLevel = 0;
    eng::Event<> currentGunAmmoInClipUpdated;

    // Portals, racing and shooting sections (the level editor overwrites the tuning values).
    bool isInPortal = false, portalCutsceneActive = false, inRacingPortal = false, inShootingPortal = false;
    float currentRaceModeTime = 0, portalCrashedTimeLeft = 0, boostPadTimeLeft = 0, nitroTimeLeft = 0;
    int nitroCollected = 0;
    int maxNitroToBeginUsing = 15;
    float basePortalSpeed = 0.6f, baseShootingPortalSpeed = 0.5f, boostPadPortalSpeedMod = 0.2f,
          slowPadAndCrashPortalSpeedMod = -0.15f, nitroPortalSpeedMod = 0.3f, nitroBaseTime = 5,
          boostPadDuration = 3;

    // Revives.
    bool IsResurrectionActive = false, IsSuperResurrectionActive = false;
    float ResurrectionTimeLeft = 0, ResurrectionCooldownLeft = 0;
    int ResurrectionsThisRun = 0;
    bool CanUseResurrection = true;
    float ResurrectionTime = 0;

    // Boss fights.
    bool LevelToSpawnBoss = false, InBossFight = false;
    float TimeUntilBoss = 0;
    int BossFightWave = 0;

    // Skydiving mode.
    bool IsInSkyDiving = false, DidFailSkyDiving = false;
    float SkydivingBoostTime = 0, SkydivingRocketTime = 0, SkyDivingStumbleTime = 0, SkyDivingSpeedMod = 1,
          SkydivingFinishTime = 0;
    int SkyDivingFuel = 0;

    // Cleared by ResetData; nothing else uses them.
    int ChavsAboutToSpawn = 0, ChavsSpawned = 0, ChavsBashedOnRun = 0, CoinsSpawned = 0;
    bool HasPostedToFacebook = false, HasPostedToTwitter = false, UnlockedSanta = false,
         UnlockedSkeleton = false;
    float currentGrindTime = 0, totalGrindTimeThisRun = 0;

    // Properties whose setters tell the HUD, the gun or the hoverboard.
    bool isOnSlowPad() const { return isOnSlowPad_; }
    void SetIsOnSlowPad(bool value);
    int CurrentShootingModeKills() const { return currentShootingModeKills_; }
    void SetCurrentShootingModeKills(int value);
    bool GunActive() const { return gunActive_; }
    void SetGunActive(bool value);
    bool IsOnHoverboard() const { return isOnHoverboard_; }
    void SetIsOnHoverboard(bool value);
    int EnemiesKilledThisRun() const { return enemiesKilledThisRun_; }
    void SetEnemiesKilledThisRun(int value);
    int CurrentGunAmmoInClip() const { return currentGunAmmoInClip_; }
    void SetCurrentGunAmmoInClip(int value);

    void AddCoinsToRun(int coins);
    void AddDistanceToRun(int distance);
    void AddScoreToRun(float score);
    // The XP of one token in the skydiving mode, by the saved XP pick-up level.
    void AddXPFromSkydive();

    // Score factor: the doubler's 2 or 1, times the level factor plus 10 with the bought
    // multiplier.
    int ScoreMultiplier() const;
    void SetScoreMultiplier(int value) { InnerScoreMultiplier = value; }
    int ScoreDoublerMod() const { return scoreDoublerTimeRemaining > 0 ? 2 : 1; }

    bool ShouldSpawnRedExoTokens();
    // 2200 MB of memory or less; a device that reports 0 is asked again on every read.
    bool IsDeviceAPotato();
    ScreenRect ScreenCutout();
    float SafeAreaTopAmount();

    void LoadSavedData();
    void ResetData();

private:
    GameDataHooks& Hooks();

    GameDataHooks* hooks_;
    bool isOnSlowPad_ = false;
    int currentShootingModeKills_ = 0;
    bool gunActive_ = false;
    bool isOnHoverboard_ = false;
    int enemiesKilledThisRun_ = 0;
    int currentGunAmmoInClip_ = 0;
};

inline constexpr eng::EnumNames<GameData::EventTypeEnum>::Entry kEventTypeNames[] = {
    {GameData::EventTypeEnum::None, "None"},
    {GameData::EventTypeEnum::SkyDiving, "SkyDiving"},
    {GameData::EventTypeEnum::Shootout, "Shootout"},
    {GameData::EventTypeEnum::Hoverboarding, "Hoverboarding"},
    {GameData::EventTypeEnum::TimeAttack, "TimeAttack"},
};
constexpr eng::EnumNames<GameData::EventTypeEnum> EnumNamesOf(GameData::EventTypeEnum) {
    return eng::EnumNames<GameData::EventTypeEnum>(kEventTypeNames);
}

inline constexpr eng::EnumNames<GameState>::Entry kGameStateNames[] = {
    {GameState::MainMenu, "MainMenu"},
    {GameState::MenuStatistics, "MenuStatistics"},
    {GameState::MenuOptions, "MenuOptions"},
    {GameState::MenuStore, "MenuStore"},
    {GameState::MenuCharacterSelect, "MenuCharacterSelect"},
    {GameState::MenuMoreCoins, "MenuMoreCoins"},
    {GameState::Playing, "Playing"},
    {GameState::Pause, "Pause"},
    {GameState::Death, "Death"},
};
constexpr eng::EnumNames<GameState> EnumNamesOf(GameState) {
    return eng::EnumNames<GameState>(kGameStateNames);
}

} // namespace fq
