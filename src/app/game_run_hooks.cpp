/*
 * Passes the run's requests on to the menus, the seasonal event, the task reports and the device.
 * Menu calls go through menus_, which SetMenus fills and which is tested on each call, so without
 * a manager they do nothing or answer false. Seasonal and backend calls look up their manager's
 * instance instead, and the task, vibration and store calls need neither.
 */
#include "app/game_run_hooks.h"

#include "app/services/game_services.h"
#include "app/services/state_hooks.h"
#include "engine/core/log.h"
#include "menus/core/imenu.h"
#include "menus/core/nmenu_manager.h"
#include "menus/panels/rate_me_panel.h"
#include "online/backend/velmont_manager.h"
#include "platform/native_utilities.h"
#include "progression/seasonal/seasonal_event_manager.h"
#include "shop/store/billing_instance.h"

namespace fq {

namespace {

// The screen the end of a run stacks for each of its kinds, or null when the scene has none.
IMenu* ScreenFor(NMenuManager& menus, RunScreen screen) {
    // There is no default case, so a compiler that warns about unhandled enum values points here
    // when a RunScreen is added. RunScreenName needs the same new case.
    switch (screen) {
    case RunScreen::DeathMenu:
        return AsMenu(menus.deathMenu);
    case RunScreen::DeathMenuNew:
        return AsMenu(menus.menuDeathNew);
    case RunScreen::TrialComplete:
        return AsMenu(menus.trialCompleteMenu);
    case RunScreen::SeasonalEvents:
        return AsMenu(menus.seasonalEventsMenu);
    case RunScreen::WeaponOnboardingChoice:
        return AsMenu(menus.weaponOnboardingChoiceMenu);
    case RunScreen::LevelUpPanel:
        return AsMenu(menus.menuLevelUpPanel);
    case RunScreen::RateMe:
        return AsMenu(menus.rateMePanel);
    case RunScreen::HighscorePanel:
        return AsMenu(menus.menuHighscorePanel);
    }
    return nullptr;
}

// These names serve only the log line in StackMenu; the "?" is for a value outside the enum.
const char* RunScreenName(RunScreen screen) {
    switch (screen) {
    case RunScreen::DeathMenu:
        return "MenuDeath";
    case RunScreen::DeathMenuNew:
        return "MenuDeathNew";
    case RunScreen::TrialComplete:
        return "MenuTrialComplete";
    case RunScreen::SeasonalEvents:
        return "MenuSeasonalEvents";
    case RunScreen::WeaponOnboardingChoice:
        return "MenuWeaponOnboardingChoice";
    case RunScreen::LevelUpPanel:
        return "MenuLevelUpPanel";
    case RunScreen::RateMe:
        return "RateMePanel";
    case RunScreen::HighscorePanel:
        return "MenuHighscorePanel";
    }
    return "?";
}

} // namespace

void GameRunHooks::ResetPlay() {
    if (NMenuManager* menus = menus_.Get())
        menus->ResetPlay();
}

void GameRunHooks::OpenResurrectionMenu() {
    if (NMenuManager* menus = menus_.Get())
        menus->OpenResurrectionMenu();
}

void GameRunHooks::HideMenuTopOfStack() {
    if (NMenuManager* menus = menus_.Get())
        menus->HideMenuTopOfStack();
}

// Two kinds of absence are treated differently: without a manager the request is dropped silently,
// while a manager that lacks this screen leaves a log line. In both cases the run goes on without
// the screen, so a caller must not count on it being stacked.
void GameRunHooks::StackMenu(RunScreen screen, bool show) {
    NMenuManager* menus = menus_.Get();
    if (!menus)
        return;
    if (IMenu* menu = ScreenFor(*menus, screen))
        menus->StackMenu(menu, show);
    else
        eng::Log::Info(std::string("GameRunHooks:: no ") + RunScreenName(screen) + " in this scene; skipped");
}

// A missing manager reads as an empty queue, so a caller that asks here first has nothing to
// stack.
bool GameRunHooks::HasQueuedItemUnlock() {
    NMenuManager* menus = menus_.Get();
    return menus && !menus->itemsUnlockedQueue.empty();
}

void GameRunHooks::ClearItemUnlockQueue() {
    if (NMenuManager* menus = menus_.Get())
        menus->itemsUnlockedQueue.clear();
}

void GameRunHooks::StackNextItemUnlockedMenu(bool andShow) {
    if (NMenuManager* menus = menus_.Get())
        menus->StackNextItemUnlockedMenu(andShow);
}

void GameRunHooks::StackSupplyDropOpeningMenu(SupplyDropCrateRarity rarity, const std::string& reason,
                                              bool andShow) {
    if (NMenuManager* menus = menus_.Get())
        menus->StackSupplyDropOpeningMenu(rarity, reason, andShow);
}

void GameRunHooks::ShowMenuTopOfStack() {
    if (NMenuManager* menus = menus_.Get())
        menus->ShowMenuTopOfStack();
}

// Without a manager the message is lost; it is not kept for a later scene.
void GameRunHooks::SendNotification(const std::string& title, const std::string& message,
                                    NotifSpriteType sprite) {
    if (NMenuManager* menus = menus_.Get())
        menus->SendNotification(title, message, sprite);
}

void GameRunHooks::ForceHideLevelUpNotification() {
    if (NMenuManager* menus = menus_.Get())
        menus->ForceHideLevelUpNotification();
}

// The menu manager's OnUpdate is driven from here, so its timing follows the run's call.
void GameRunHooks::MenuLateUpdate() {
    if (NMenuManager* menus = menus_.Get())
        menus->OnUpdate();
}

// Both parts are needed: the flag is static and can be read without an instance, so on its own it
// does not show that a manager is there to take tokens.
bool GameRunHooks::IsSeasonalEventActive() {
    return SeasonalEventManager::IsEventActive && SeasonalEventManager::Instance();
}

// Tests only for the instance, not for IsEventActive; a caller that cares whether the event is on
// asks IsSeasonalEventActive first.
void GameRunHooks::CollectedSeasonalToken() {
    if (SeasonalEventManager* seasonal = SeasonalEventManager::Instance())
        seasonal->CollectedToken();
}

// The flag is static, so it can be read and set without a manager and does not go away with one.
// It keeps its value from run to run until something sets it back.
bool GameRunHooks::SeasonalLevelledUpThisRun() {
    return SeasonalEventManager::hasLevelledUpThisRun;
}

void GameRunHooks::SetSeasonalLevelledUpThisRun(bool value) {
    SeasonalEventManager::hasLevelledUpThisRun = value;
}

void GameRunHooks::AddDailyTaskProgress(DailyTaskType type, int amount) {
    ReportDailyTaskProgress(type, amount);
}

void GameRunHooks::ResetOneRunTasks() {
    ResetOneRunDailyTasks();
}

void GameRunHooks::AddChallengeProgress(ChallengeTypes type, float amount) {
    ReportChallengeProgress(type, amount);
}

void GameRunHooks::Vibrate(float seconds, int strength) {
    services_.Native().Vibrate(seconds, strength);
}

void GameRunHooks::CreateStore() {
    BillingInstance::Create();
}

// Create is called on an existing VelmontManager here, unlike the static BillingInstance::Create
// above, so without an instance the call has no effect.
void GameRunHooks::CreateBackendClient() {
    if (VelmontManager* backend = VelmontManager::Instance())
        backend->Create();
}

// The manager can exist without the panel, so each handle is tested in turn.
void GameRunHooks::TryGetRateFlow() {
    if (NMenuManager* menus = menus_.Get())
        if (RateMePanel* panel = menus->rateMePanel.Get())
            panel->TryGetRateFlow();
}

// False covers a missing manager, a missing panel and a flow that is not ready yet. A caller
// cannot tell them apart, so waiting for true needs a limit of its own.
bool GameRunHooks::IsRateFlowReady() {
    NMenuManager* menus = menus_.Get();
    RateMePanel* panel = menus ? menus->rateMePanel.Get() : nullptr;
    return panel && panel->IsRateFlowReady();
}

} // namespace fq
