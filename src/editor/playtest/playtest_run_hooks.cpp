/*
 * Forwards the run's events to the play-test's menus. Each hook looks up the menu manager through
 * a held reference and passes the event to it, or goes through it to the HUD for race, shooting
 * and boss displays. Where the manager or the HUD is absent, that part of the call does nothing.
 * Boss events also go to `game_`, ahead of the menus and whether or not there are any. SetMenus
 * has to be called before an event can reach a screen.
 */
#include "editor/playtest/playtest_run_hooks.h"

#include "editor/playtest/re_menu_death.h"
#include "editor/playtest/re_menu_play.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

#include <vector>

namespace fq {

namespace {

const char* ScreenName(RunScreen screen) {
    switch (screen) {
    case RunScreen::DeathMenu:
        return "DeathMenu";
    case RunScreen::DeathMenuNew:
        return "DeathMenuNew";
    case RunScreen::TrialComplete:
        return "TrialComplete";
    case RunScreen::SeasonalEvents:
        return "SeasonalEvents";
    case RunScreen::WeaponOnboardingChoice:
        return "WeaponOnboardingChoice";
    case RunScreen::LevelUpPanel:
        return "LevelUpPanel";
    case RunScreen::RateMe:
        return "RateMe";
    case RunScreen::HighscorePanel:
        return "HighscorePanel";
    }
    // Reached only by a value that has no case above. As the switch has no default, compilers that
    // check enum switches can point out a newly added screen that lacks a name.
    return "?";
}

} // namespace

// Null detaches the menus: the hooks then do nothing, except that the boss hooks still reach
// `game_`.
void PlaytestRunHooks::SetMenus(RENMenuManager* manager) {
    menus_ = manager;
}

// The reference is resolved anew in each hook and the pointer is not kept beyond the call, so a
// manager that has gone since the last event is noticed here.
void PlaytestRunHooks::ResetPlay() {
    if (RENMenuManager* menus = menus_.Get())
        menus->ResetPlay();
}

void PlaytestRunHooks::OpenResurrectionMenu() {
    if (RENMenuManager* menus = menus_.Get())
        menus->OpenResurrectionMenu();
}

void PlaytestRunHooks::HideMenuTopOfStack() {
    if (RENMenuManager* menus = menus_.Get())
        menus->HideMenuTopOfStack();
}

// Maps the run's screens onto the few that the play-test has. Three end-of-run screens lead to one
// death menu, so showing one of them and hiding another act on the same menu.
void PlaytestRunHooks::StackMenu(RunScreen screen, bool show) {
    RENMenuManager* menus = menus_.Get();
    if (!menus)
        return;
    switch (screen) {
    case RunScreen::DeathMenu:
    case RunScreen::DeathMenuNew:
    case RunScreen::TrialComplete:
        // Every form of the end-of-run screen is the play-test's one.
        menus->StackMenu(menus->reMenuDeath.Get(), show);
        return;
    // The remaining screens are dropped with a log line, whether the run asks to show or to hide
    // them. A new RunScreen value lands here until it is given a case above.
    default:
        eng::Log::Info("PlaytestRunHooks:: {} is not shown after a test run", ScreenName(screen));
        return;
    }
}

void PlaytestRunHooks::ShowMenuTopOfStack() {
    if (RENMenuManager* menus = menus_.Get())
        menus->ShowMenuTopOfStack();
}

void PlaytestRunHooks::SendNotification(const std::string& title, const std::string& message,
                                        NotifSpriteType sprite) {
    if (RENMenuManager* menus = menus_.Get())
        menus->SendNotification(title, message, sprite);
}

void PlaytestRunHooks::UpdateCoinDisplay() {
    if (RENMenuManager* menus = menus_.Get())
        menus->UpdateCoinDisplay();
}

void PlaytestRunHooks::OnHideStartingConsumables() {
    if (RENMenuManager* menus = menus_.Get())
        menus->OnHideStartingConsumables();
}

// The glider and rocket hooks from here on hand their arguments to the manager unchanged. They do
// not look up the HUD themselves, so which screen shows the glider is left to the manager.
void PlaytestRunHooks::UpdateGliderDisplay(PlayerState state, float timeRemaining) {
    if (RENMenuManager* menus = menus_.Get())
        menus->UpdateGliderDisplay(state, timeRemaining);
}

void PlaytestRunHooks::TapGlider(PlayerState state) {
    if (RENMenuManager* menus = menus_.Get())
        menus->TapGlider(state);
}

void PlaytestRunHooks::ShowTiltGlider() {
    if (RENMenuManager* menus = menus_.Get())
        menus->ShowTiltGlider();
}

void PlaytestRunHooks::HiderTiltGlider() {
    if (RENMenuManager* menus = menus_.Get())
        menus->HiderTiltGlider();
}

void PlaytestRunHooks::HideTapGlider() {
    if (RENMenuManager* menus = menus_.Get())
        menus->HideTapGlider();
}

void PlaytestRunHooks::ShowGliderDisplay() {
    if (RENMenuManager* menus = menus_.Get())
        menus->ShowGliderDisplay();
}

void PlaytestRunHooks::HideGliderMeter() {
    if (RENMenuManager* menus = menus_.Get())
        menus->HideGliderMeter();
}

void PlaytestRunHooks::ShowDeathRocketTilt() {
    if (RENMenuManager* menus = menus_.Get())
        menus->ShowDeathRocketTilt();
}

void PlaytestRunHooks::HideDeathRocketTilt() {
    if (RENMenuManager* menus = menus_.Get())
        menus->HideDeathRocketTilt();
}

// A span only views the caller's memory, so the medals are copied into a vector that the HUD can
// keep after the caller's array is gone. The segment's name is not passed on.
void PlaytestRunHooks::StartRaceMode(const std::string& /*segment*/, std::span<const float> medals) {
    if (RENMenuManager* menus = menus_.Get())
        if (REMenuPlay* hud = menus->reMenuPlay.Get())
            hud->StartRaceMode(std::vector<float>(medals.begin(), medals.end()));
}

void PlaytestRunHooks::EndRaceMode() {
    if (RENMenuManager* menus = menus_.Get())
        if (REMenuPlay* hud = menus->reMenuPlay.Get())
            hud->EndRaceMode();
}

// Medals are copied as in StartRaceMode, but go to the HUD's shooting mode. Each mode has its own
// end hook, so a start here is matched by EndShootingMode.
void PlaytestRunHooks::StartShootingMode(const std::string& /*segment*/, std::span<const float> medals) {
    if (RENMenuManager* menus = menus_.Get())
        if (REMenuPlay* hud = menus->reMenuPlay.Get())
            hud->StartShootingMode(std::vector<float>(medals.begin(), medals.end()));
}

void PlaytestRunHooks::EndShootingMode() {
    if (RENMenuManager* menus = menus_.Get())
        if (REMenuPlay* hud = menus->reMenuPlay.Get())
            hud->EndShootingMode();
}

// `game_` is told outside the check for menus, so it hears of the boss even when no play-test HUD
// exists. The other boss hooks keep this order too.
void PlaytestRunHooks::SetBossIncoming() {
    game_.SetBossIncoming();
    if (RENMenuManager* menus = menus_.Get())
        if (REMenuPlay* hud = menus->reMenuPlay.Get())
            hud->SetBossIncoming();
}

void PlaytestRunHooks::SetBossFightStarted() {
    game_.SetBossFightStarted();
    if (RENMenuManager* menus = menus_.Get())
        if (REMenuPlay* hud = menus->reMenuPlay.Get())
            hud->SetBossFightStarted();
}

// `dodgingWave` goes to `game_` alone; the HUD gets the shield and health values with their
// maxima.
void PlaytestRunHooks::UpdateBossFight(float shieldEnergy, float maxShieldEnergy, float health,
                                       float maxHealth, bool dodgingWave) {
    game_.UpdateBossFight(shieldEnergy, maxShieldEnergy, health, maxHealth, dodgingWave);
    if (RENMenuManager* menus = menus_.Get())
        if (REMenuPlay* hud = menus->reMenuPlay.Get())
            hud->UpdateBossFight(shieldEnergy, maxShieldEnergy, health, maxHealth, "");
}

// Both flags matter to `game_` only. The HUD just takes its boss display down, so a won and a lost
// fight end alike there.
void PlaytestRunHooks::SetBossFightEnded(bool failedFight, bool showEndedPanel) {
    game_.SetBossFightEnded(failedFight, showEndedPanel);
    if (RENMenuManager* menus = menus_.Get())
        if (REMenuPlay* hud = menus->reMenuPlay.Get())
            hud->HideBossFightUI(false);
}

// `game_` gets the caller's flag, while the HUD gets false for either value, the same call that
// ends a fight.
void PlaytestRunHooks::HideBossFightUI(bool onlyHideBossUI) {
    game_.HideBossFightUI(onlyHideBossUI);
    if (RENMenuManager* menus = menus_.Get())
        if (REMenuPlay* hud = menus->reMenuPlay.Get())
            hud->HideBossFightUI(false);
}

} // namespace fq
