#pragma once
// What the run asks of the layers above it: the menu stack, the run HUD, the daily tasks and
// challenges, the seasonal event and the shop. The app connects an implementation; the defaults
// do nothing and answer as if the screens were not there, so the run plays on its own (tests,
// the benchmark) and never waits for a screen.

#include "state/progress_kinds.h"
#include "state/save_enums.h"

#include <span>
#include <string>
#include <string_view>

namespace fq {

enum class PlayerState;

// The screens the end of a run stacks, bottom first in the order they are stacked.
enum class RunScreen {
    DeathMenu,              // the end-of-run screen ("UseNewDeathMenu" on)
    DeathMenuNew,           // its other form
    TrialComplete,          // the end of a character trial
    SeasonalEvents,         // a seasonal event levelled up in the run
    WeaponOnboardingChoice, // the onboarding's gun lessons
    LevelUpPanel,
    RateMe,
    HighscorePanel,
};

// The icon of an in-game notification.
enum class NotifSpriteType { Award = 0, RedExoToken = 1, DailyTask = 2, Inbox = 3, SeasonalEvent = 4 };

class RunHooks {
public:
    virtual ~RunHooks() = default;

    // --- The menu stack.
    virtual void ResetPlay() {}            // the HUD is reset as a run starts
    virtual void OpenResurrectionMenu() {} // pushes and shows the revive prompt
    virtual void HideMenuTopOfStack() {}   // pops and hides the top screen (the HUD at run end)
    virtual void StackMenu(RunScreen /*screen*/, bool /*show*/) {}
    virtual bool HasQueuedItemUnlock() { return false; }
    virtual void ClearItemUnlockQueue() {} // empties the queue of unlocked-item screens
    virtual void StackNextItemUnlockedMenu(bool /*andShow*/) {}
    virtual void StackSupplyDropOpeningMenu(SupplyDropCrateRarity /*rarity*/, const std::string& /*reason*/,
                                            bool /*andShow*/) {}
    virtual void ShowMenuTopOfStack() {}
    virtual void SendNotification(const std::string& /*title*/, const std::string& /*message*/,
                                  NotifSpriteType /*sprite*/) {}
    virtual void ForceHideLevelUpNotification() {}
    // The menu stack's per-frame work (back key, the top screen, the lobby wait), run from the
    // run controller's late step after the run's frame.
    virtual void MenuLateUpdate() {}

    // --- The run HUD.
    virtual void UpdateCoinDisplay() {}
    virtual void OnHideStartingConsumables() {}
    virtual void UpdateGliderDisplay(PlayerState /*state*/, float /*timeRemaining*/) {}
    virtual void TapGlider(PlayerState /*state*/) {}
    virtual void ShowTiltGlider() {}
    virtual void HiderTiltGlider() {}
    virtual void HideTapGlider() {}
    virtual void ShowGliderDisplay() {}
    virtual void HideGliderMeter() {}
    virtual void ShowDeathRocketTilt() {}
    virtual void HideDeathRocketTilt() {}
    virtual void UpdateAmmoText() {}
    virtual void AmmoEmptySignSetActive(bool /*active*/) {}
    virtual void AmmoEmptyAnimStart() {}
    virtual void SetSliderLock(bool /*activate*/) {}
    // Shakes the device (seconds, strength 1 to 255), when the player allows vibration.
    virtual void Vibrate(float /*seconds*/, int /*strength*/) {}
    virtual void SetTutorialActive(bool /*active*/) {} // the HUD's lesson prompts follow the runner's tile
    virtual bool RobotDoorTutorialActive() { return false; } // the robot-door lesson shows: swipes wait
    virtual void LootCratePickedUp() {}
    virtual void UpdateRedExoTokenCount() {}
    // Racing and shooting sections: the medal values are gold, silver, bronze.
    virtual void StartRaceMode(const std::string& /*segment*/, std::span<const float> /*medals*/) {}
    virtual void EndRaceMode() {}
    virtual void StartShootingMode(const std::string& /*segment*/, std::span<const float> /*medals*/) {}
    virtual void EndShootingMode() {}
    // Boss fights.
    virtual void SetBossIncoming() {}
    virtual void ShowBossIntro() {}
    virtual void SetBossFightStarted() {}
    virtual void UpdateBossFight(float /*shieldEnergy*/, float /*maxShieldEnergy*/, float /*health*/,
                                 float /*maxHealth*/, bool /*dodgingWave*/) {}
    // The HUD's end of a fight: clears the fight flags and the tile queue and pays its XP.
    virtual void SetBossFightEnded(bool /*failedFight*/, bool /*showEndedPanel*/) {}
    virtual void HideBossFightUI(bool /*onlyHideBossUI*/) {}

    // --- Progression.
    virtual void AddDailyTaskProgress(DailyTaskType /*type*/, int /*amount*/) {}
    virtual void ResetOneRunTasks() {}
    virtual void AddChallengeProgress(ChallengeTypes /*type*/, float /*amount*/) {}
    virtual bool IsSeasonalEventActive() { return false; }
    virtual void CollectedSeasonalToken() {}
    virtual bool SeasonalLevelledUpThisRun() { return false; }
    virtual void SetSeasonalLevelledUpThisRun(bool /*value*/) {}

    // --- Shop, backend and review, started once with the main scene.
    virtual void CreateStore() {}
    virtual void CreateBackendClient() {}
    virtual void TryGetRateFlow() {}
    virtual bool IsRateFlowReady() { return false; }
};

} // namespace fq
