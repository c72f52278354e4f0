/*
 * Carries calls from the state layer to the live objects that act on them: task and challenge
 * managers, analytics, sounds, catalogues, XP and the runner. Targets that may be absent are
 * looked up or tested on every call, so a hook called without its target does nothing or returns a
 * fallback value. The free functions at the top hold the task and challenge reporting that the
 * hook classes share.
 */
#include "app/services/state_hooks.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "player/runner/game_player.h"
#include "progression/tasks/challenge_manager.h"
#include "progression/tasks/daily_tasks_manager.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_firebase.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "shop/supply/supply_drop_row_manager.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/xp/xp_data.h"

namespace fq {

namespace {
// The red exo character's id in the character catalogue.
constexpr int kRedExoId = 5;
} // namespace

bool DailyTasksExist() {
    return DailyTasksManager::Manager() != nullptr;
}

// Progress reported while no manager exists is dropped here, not kept for later.
void ReportDailyTaskProgress(DailyTaskType type, int amount) {
    if (DailyTasksManager* tasks = DailyTasksManager::Manager())
        tasks->AddProgress(type, amount);
}

// Needs no null test, unlike the daily tasks, because the manager comes as a reference.
void ReportChallengeProgress(ChallengeTypes type, float amount) {
    ChallengeManager::Instance().AddProgressToAwards(type, amount);
}

void ResetOneRunDailyTasks() {
    if (DailyTasksManager* tasks = DailyTasksManager::Manager())
        tasks->ResetOneRunTasks();
}

void FirebaseAnalyticsSink::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    std::vector<WFAnalyticsParameter> converted;
    converted.reserve(parameters.size());
    // The visitor builds each wrapper parameter from the type its variant holds, so numbers and
    // texts keep their own type and the order stays the same.
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { converted.emplace_back(p.name, v); }, p.value);
    firebase_.Analytics().LogEvent(std::string(name), converted);
}

void AppSaveDataHooks::PlayMenuSpendCoins() {
    GameAudioController::PlayMenuSpendCoins();
}

void AppSaveDataHooks::PlayMenuSpendGems() {
    GameAudioController::PlayMenuSpendGems();
}

void AppSaveDataHooks::LogSpendCurrency(std::string_view currency, int amount) {
    firebase_.Analytics().LogSpendCurrency(std::string(currency), amount);
}

void AppSaveDataHooks::LogEarnCurrency(std::string_view currency, int amount) {
    firebase_.Analytics().LogEarnCurrency(std::string(currency), amount);
}

void AppSaveDataHooks::LogEvent(std::string_view name, std::string_view parameter, int value) {
    firebase_.Analytics().LogEvent(std::string(name), std::string(parameter), int64_t{value});
}

// The hub's own figure wins while the hub exists; otherwise the remote value, in minutes too,
// stands in for it.
float AppSaveDataHooks::QueueMaxWaitMinutes() {
    if (const MenuSupplyDropNew* hub = MenuSupplyDropNew::Instance())
        return hub->QueueMaxWaitMinutes();
    return static_cast<float>(remote_.SupplyDropMaxMinutesToOpen());
}

void AppSaveDataHooks::SupplyDropCollected() {
    if (SupplyDropRowManager* row = SupplyDropRowManager::Instance())
        row->SupplyDropCollected();
}

// Returns -1 when the catalogue is not connected, which keeps that case apart from an empty one
// with a count of 0. The pointers are read through a reference on each call, so a catalogue
// connected after this hook was made is still seen.
int AppSaveDataHooks::CatalogueSize(ItemCatalogue catalogue) {
    switch (catalogue) {
    case ItemCatalogue::Character:
        return catalogues_.characters ? catalogues_.characters->Count() : -1;
    case ItemCatalogue::Weapon:
        return catalogues_.weapons ? catalogues_.weapons->Count() : -1;
    case ItemCatalogue::Hoverboard:
        return catalogues_.hoverboards ? catalogues_.hoverboards->Count() : -1;
    case ItemCatalogue::Parachute:
        return catalogues_.parachutes ? catalogues_.parachutes->Count() : -1;
    }
    return -1;
}

// XP given before SetXP has connected the data is lost, not queued.
void AppGameDataHooks::AddXP(int amount, std::string_view reason) {
    if (xp_)
        xp_->AddXP(amount, std::string(reason));
}

// False means unlocked or unknown: a missing catalogue or a missing record also gives false, so
// only a record that exists and is still locked gives true.
bool AppGameDataHooks::IsRedExoLocked() {
    if (!catalogues_.characters)
        return false;
    CharacterRecord* exo = catalogues_.characters->GetDataForID(kRedExoId);
    return exo != nullptr && !exo->IsUnlocked();
}

float AppGameDataHooks::ScreenHeight() {
    return static_cast<float>(engine_.FrameHeight());
}

// A run can be attached without a player, so both pointers are tested before the runner is
// reached; the three gun and hoverboard hooks below do the same.
void AppSaveDataHooks::ReloadGun() {
    if (run_ != nullptr && run_->player != nullptr)
        run_->player->ReloadGun();
}

void AppGameDataHooks::SetGunActive(bool active, bool noReplay) {
    if (run_ != nullptr && run_->player != nullptr)
        run_->player->ApplyGunActive(active, noReplay);
}

void AppGameDataHooks::SetGunOnHoverboard(bool onBoard) {
    if (run_ != nullptr && run_->player != nullptr)
        run_->player->ApplyGunOnHoverboard(onBoard);
}

void AppGameDataHooks::HoverboardSlowPad(bool on) {
    if (run_ != nullptr && run_->player != nullptr)
        run_->player->ApplyHoverboardSlowPad(on);
}

} // namespace fq
