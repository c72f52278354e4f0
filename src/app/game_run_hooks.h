#pragma once
// What the run asks of the program around it: the menu stack, the HUD and the device. Each call
// goes to the front end's part that answers it; while that part is not there (the front end not
// built yet in a scene), the run's own default stands.

#include "engine/core/handle.h"
#include "run/run_hooks.h"
#include "state/xp/xp_data.h"

namespace fq {

class GameServices;
class NMenuManager;

class GameRunHooks final : public RunHooks, public XPBarHooks {
public:
    explicit GameRunHooks(GameServices& services) : services_(services) {}

    // The menu stack of the scene the run plays in.
    void SetMenus(NMenuManager* manager) { menus_ = manager; }

    // --- The menu stack.
    void ResetPlay() override;
    void OpenResurrectionMenu() override;
    void HideMenuTopOfStack() override;
    void StackMenu(RunScreen screen, bool show) override;
    bool HasQueuedItemUnlock() override;
    void ClearItemUnlockQueue() override;
    void StackNextItemUnlockedMenu(bool andShow) override;
    void StackSupplyDropOpeningMenu(SupplyDropCrateRarity rarity, const std::string& reason,
                                    bool andShow) override;
    void ShowMenuTopOfStack() override;
    void SendNotification(const std::string& title, const std::string& message,
                          NotifSpriteType sprite) override;
    void ForceHideLevelUpNotification() override;
    void MenuLateUpdate() override;

    // --- Progression.
    void AddDailyTaskProgress(DailyTaskType type, int amount) override;
    void ResetOneRunTasks() override;
    void AddChallengeProgress(ChallengeTypes type, float amount) override;

    // --- The run HUD (game_run_hooks_hud.cpp).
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
    void UpdateAmmoText() override;
    void AmmoEmptySignSetActive(bool active) override;
    void AmmoEmptyAnimStart() override;
    void SetSliderLock(bool activate) override; // also the XP bar's lock, for the XP data
    void SetTutorialActive(bool active) override;
    bool RobotDoorTutorialActive() override;
    void LootCratePickedUp() override;
    void UpdateRedExoTokenCount() override;
    void StartRaceMode(const std::string& segment, std::span<const float> medals) override;
    void EndRaceMode() override;
    void StartShootingMode(const std::string& segment, std::span<const float> medals) override;
    void EndShootingMode() override;
    void SetBossIncoming() override;
    void ShowBossIntro() override;
    void SetBossFightStarted() override;
    void UpdateBossFight(float shieldEnergy, float maxShieldEnergy, float health, float maxHealth,
                         bool dodgingWave) override;
    void SetBossFightEnded(bool failedFight, bool showEndedPanel) override;
    void HideBossFightUI(bool onlyHideBossUI) override;
    // --- end of the run HUD.

    // --- The seasonal event.
    bool IsSeasonalEventActive() override;
    void CollectedSeasonalToken() override;
    bool SeasonalLevelledUpThisRun() override;
    void SetSeasonalLevelledUpThisRun(bool value) override;

    void Vibrate(float seconds, int strength) override;
    void CreateStore() override;
    void CreateBackendClient() override;
    void TryGetRateFlow() override;
    bool IsRateFlowReady() override;

private:
    GameServices& services_;
    eng::Ref<NMenuManager> menus_;
};

} // namespace fq
