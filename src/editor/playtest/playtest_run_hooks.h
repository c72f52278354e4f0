#pragma once
// What the run asks of the program while a play-test runs. The run reports to the game's menu
// stack as always; this stands between the two and sends the HUD events, the revive prompt and
// the end of the run to the play-test's own stack and HUD instead, and everything else (task
// progress, the boss fight's rules, the device) on to the game's answer. So the game's HUD is
// never on its stack in a play-test: only the play-test HUD advances the racing clock, and only
// the play-test stack takes the back key (the game's per-frame menu step is not run).
//
// The end-of-run screens past the first (level-up, crates, unlocks, rating, high score) belong
// to the game's progression and are left out of a test run.

#include "engine/core/handle.h"
#include "run/run_hooks.h"

namespace fq {

class RENMenuManager;

class PlaytestRunHooks final : public RunHooks {
public:
    explicit PlaytestRunHooks(RunHooks& game) : game_(game) {}
    void SetMenus(RENMenuManager* manager);

    // --- The menu stack: the play-test's.
    void ResetPlay() override;
    void OpenResurrectionMenu() override;
    void HideMenuTopOfStack() override;
    void StackMenu(RunScreen screen, bool show) override;
    bool HasQueuedItemUnlock() override { return false; }
    void ClearItemUnlockQueue() override { game_.ClearItemUnlockQueue(); }
    void StackNextItemUnlockedMenu(bool /*andShow*/) override {}
    void StackSupplyDropOpeningMenu(SupplyDropCrateRarity /*rarity*/, const std::string& /*reason*/,
                                    bool /*andShow*/) override {}
    void ShowMenuTopOfStack() override;
    void SendNotification(const std::string& title, const std::string& message,
                          NotifSpriteType sprite) override;
    void ForceHideLevelUpNotification() override { game_.ForceHideLevelUpNotification(); }
    void MenuLateUpdate() override {}

    // --- The run HUD: the play-test's where it has the panel, else the game's.
    void UpdateCoinDisplay() override;
    void OnHideStartingConsumables() override;
    void UpdateGliderDisplay(PlayerState state, float timeRemaining) override;
    void TapGlider(PlayerState state) override;
    void ShowTiltGlider() override;
    void HiderTiltGlider() override;
    void HideTapGlider() override;
    void ShowGliderDisplay() override;
    void HideGliderMeter() override;
    void ShowDeathRocketTilt() override;
    void HideDeathRocketTilt() override;
    void UpdateAmmoText() override { game_.UpdateAmmoText(); }
    void AmmoEmptySignSetActive(bool active) override { game_.AmmoEmptySignSetActive(active); }
    void AmmoEmptyAnimStart() override { game_.AmmoEmptyAnimStart(); }
    void SetSliderLock(bool activate) override { game_.SetSliderLock(activate); }
    void SetTutorialActive(bool active) override { game_.SetTutorialActive(active); }
    bool RobotDoorTutorialActive() override { return game_.RobotDoorTutorialActive(); }
    void LootCratePickedUp() override { game_.LootCratePickedUp(); }
    void UpdateRedExoTokenCount() override { game_.UpdateRedExoTokenCount(); }
    void StartRaceMode(const std::string& segment, std::span<const float> medals) override;
    void EndRaceMode() override;
    void StartShootingMode(const std::string& segment, std::span<const float> medals) override;
    void EndShootingMode() override;
    // The fight itself stays the game's; the play-test HUD shows its panel.
    void SetBossIncoming() override;
    void ShowBossIntro() override { game_.ShowBossIntro(); }
    void SetBossFightStarted() override;
    void UpdateBossFight(float shieldEnergy, float maxShieldEnergy, float health, float maxHealth,
                         bool dodgingWave) override;
    void SetBossFightEnded(bool failedFight, bool showEndedPanel) override;
    void HideBossFightUI(bool onlyHideBossUI) override;

    // --- Progression, shop and device: the game's.
    void AddDailyTaskProgress(DailyTaskType type, int amount) override {
        game_.AddDailyTaskProgress(type, amount);
    }
    void ResetOneRunTasks() override { game_.ResetOneRunTasks(); }
    void AddChallengeProgress(ChallengeTypes type, float amount) override {
        game_.AddChallengeProgress(type, amount);
    }
    bool IsSeasonalEventActive() override { return game_.IsSeasonalEventActive(); }
    void CollectedSeasonalToken() override { game_.CollectedSeasonalToken(); }
    bool SeasonalLevelledUpThisRun() override { return game_.SeasonalLevelledUpThisRun(); }
    void SetSeasonalLevelledUpThisRun(bool value) override { game_.SetSeasonalLevelledUpThisRun(value); }
    void Vibrate(float seconds, int strength) override { game_.Vibrate(seconds, strength); }
    void CreateStore() override { game_.CreateStore(); }
    // A test run registers nothing with the backend: its identity would land in the save copy
    // and be gone with it, while the backend's client lives on with it.
    void CreateBackendClient() override {}
    void TryGetRateFlow() override {}
    bool IsRateFlowReady() override { return false; }

private:
    RunHooks& game_;
    eng::Ref<RENMenuManager> menus_;
};

} // namespace fq
