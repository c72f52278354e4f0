#pragma once
// The state layer's hooks as the app connects them: analytics through the service wrapper, the
// catalogues' sizes, the device's memory and screen, XP, the sound bank, the daily tasks and
// challenges, the crate row, the runner and the run HUD. Each reaches the main scene's part only
// while it exists.

#include "state/analytics_sink.h"
#include "state/game_data.h"
#include "state/progress_hooks.h"
#include "state/save_data_hooks.h"

namespace eng {
class Engine;
}

namespace fq {

class CharacterData;
class HoverboardData;
class ParachuteData;
struct RunWorld;
class WeaponData;
class WFFirebaseInterface;
class WFRemoteConfigData;
class XPData;

// Progress of play into the daily tasks of the main scene (while its manager exists) and the
// challenge chains. Every layer's hooks report through these.
bool DailyTasksExist();
void ReportDailyTaskProgress(DailyTaskType type, int amount);
void ReportChallengeProgress(ChallengeTypes type, float amount);
// The run's start and end: one-run tasks short of their goal start again.
void ResetOneRunDailyTasks();

class AppProgressHooks final : public ProgressHooks {
public:
    bool HasDailyTasks() const override { return DailyTasksExist(); }
    void AddDailyTaskProgress(DailyTaskType type, int amount) override {
        ReportDailyTaskProgress(type, amount);
    }
    void AddChallengeProgress(ChallengeTypes type, float amount) override {
        ReportChallengeProgress(type, amount);
    }
};

// Item and progress analytics into the service wrapper's queue.
class FirebaseAnalyticsSink final : public AnalyticsSink {
public:
    explicit FirebaseAnalyticsSink(WFFirebaseInterface& firebase) : firebase_(firebase) {}
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

private:
    WFFirebaseInterface& firebase_;
};

struct Catalogues {
    CharacterData* characters = nullptr;
    WeaponData* weapons = nullptr;
    HoverboardData* hoverboards = nullptr;
    ParachuteData* parachutes = nullptr;
};

class AppSaveDataHooks final : public SaveDataHooks {
public:
    AppSaveDataHooks(WFFirebaseInterface& firebase, const WFRemoteConfigData& remote,
                     const Catalogues& catalogues)
        : firebase_(firebase), remote_(remote), catalogues_(catalogues) {}

    // The sound bank's spend sounds for a lower balance.
    void PlayMenuSpendCoins() override;
    void PlayMenuSpendGems() override;
    void LogSpendCurrency(std::string_view currency, int amount) override;
    void LogEarnCurrency(std::string_view currency, int amount) override;
    void LogEvent(std::string_view name, std::string_view parameter, int value) override;
    float QueueMaxWaitMinutes() override;
    // A crate collected on a run takes the first free slot of the crate row.
    void SupplyDropCollected() override;
    int CatalogueSize(ItemCatalogue catalogue) override;
    void AddDailyTaskProgress(DailyTaskType type, int amount) override {
        ReportDailyTaskProgress(type, amount);
    }
    void AddChallengeProgress(ChallengeTypes type, float amount) override {
        ReportChallengeProgress(type, amount);
    }
    // Ammunition arriving in an empty stock reloads the runner's gun.
    void ReloadGun() override;
    // The run HUD's ammunition text follows the reserve (game_run_hooks_hud.cpp).
    void UpdateAmmoText() override;
    void SetRun(RunWorld* run) { run_ = run; }

private:
    RunWorld* run_ = nullptr;
    WFFirebaseInterface& firebase_;
    const WFRemoteConfigData& remote_;
    const Catalogues& catalogues_;
};

class AppGameDataHooks final : public GameDataHooks {
public:
    AppGameDataHooks(eng::Engine& engine, int memoryMb, const Catalogues& catalogues)
        : engine_(engine), memoryMb_(memoryMb), catalogues_(catalogues) {}
    // Set once the XP data exists (it is made after the run state).
    void SetXP(XPData* xp) { xp_ = xp; }
    // The run of the main scene, while it exists (its runner's gun follows the run state).
    void SetRun(RunWorld* run) { run_ = run; }

    void AddXP(int amount, std::string_view reason) override;
    void AddDailyTaskProgress(DailyTaskType type, int amount) override {
        ReportDailyTaskProgress(type, amount);
    }
    bool HasDailyTasks() override { return DailyTasksExist(); }
    void AddChallengeProgress(ChallengeTypes type, float amount) override {
        ReportChallengeProgress(type, amount);
    }
    bool IsRedExoLocked() override;
    int DeviceMemoryMb() override { return memoryMb_; }
    float ScreenHeight() override;
    void SetGunActive(bool active, bool noReplay) override;
    void SetGunOnHoverboard(bool onBoard) override;
    void HoverboardSlowPad(bool on) override;
    // The run HUD's displays that follow these values (game_run_hooks_hud.cpp).
    void UpdateShootingMode() override;
    void UpdateGruntKilledText() override;
    void SetAmmoBarActive(bool active) override;

private:
    eng::Engine& engine_;
    int memoryMb_;
    const Catalogues& catalogues_;
    XPData* xp_ = nullptr;
    RunWorld* run_ = nullptr;
};

} // namespace fq
