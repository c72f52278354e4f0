// The run's calls to its HUD: each goes through the menu stack's forward where the stack has
// one, else to the HUD itself; with no front end in the scene the run's default stands.
#include "app/game_run_hooks.h"
#include "app/services/state_hooks.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hud/menu_play.h"

#include <vector>

namespace fq {

namespace {

// Gives one pointer to test for two cases: no menu stack, or a stack whose menuPlay reference is
// empty. Both come out as null, so a caller must check the result before using it. The HUD is
// looked up again at each call and not kept here, so no pointer is held from one call to the next.
MenuPlay* Hud(NMenuManager* menus) {
    return menus ? menus->menuPlay.Get() : nullptr;
}

} // namespace

// --- the run state's setters that the HUD follows ---

void AppGameDataHooks::UpdateShootingMode() {
    // These state hooks find the stack through the static NMenuManager::Manager(), while the
    // GameRunHooks methods below use their own menus_ reference.
    if (MenuPlay* hud = Hud(NMenuManager::Manager()))
        hud->UpdateShootingMode();
}

void AppGameDataHooks::UpdateGruntKilledText() {
    if (MenuPlay* hud = Hud(NMenuManager::Manager()))
        hud->UpdateGruntKilledText();
}

void AppGameDataHooks::SetAmmoBarActive(bool active) {
    if (MenuPlay* hud = Hud(NMenuManager::Manager()))
        hud->SetAmmoBarActive(active);
}

// Ends in the same HUD method as GameRunHooks::UpdateAmmoText below; only the way to the stack
// differs.
void AppSaveDataHooks::UpdateAmmoText() {
    if (MenuPlay* hud = Hud(NMenuManager::Manager()))
        hud->UpdateAmmoText();
}

// --- the run's calls ---

void GameRunHooks::UpdateCoinDisplay() {
    // The scenes build the run before the menus and hand over the stack afterwards, so the
    // reference can still be empty here. A call made then is dropped, not queued for later.
    if (NMenuManager* menus = menus_.Get())
        menus->UpdateCoinDisplay();
}

void GameRunHooks::OnHideStartingConsumables() {
    if (NMenuManager* menus = menus_.Get())
        menus->OnHideStartingConsumables();
}

void GameRunHooks::UpdateGliderDisplay(PlayerState state, float timeRemaining) {
    if (NMenuManager* menus = menus_.Get())
        menus->UpdateGliderDisplay(state, timeRemaining);
}

void GameRunHooks::TapGlider(PlayerState state) {
    if (NMenuManager* menus = menus_.Get())
        menus->TapGlider(state);
}

void GameRunHooks::ShowTiltGlider() {
    if (NMenuManager* menus = menus_.Get())
        menus->ShowTiltGlider();
}

// The stack's method has the same spelling, so a rename must change both.
void GameRunHooks::HiderTiltGlider() {
    if (NMenuManager* menus = menus_.Get())
        menus->HiderTiltGlider();
}

void GameRunHooks::HideTapGlider() {
    if (NMenuManager* menus = menus_.Get())
        menus->HideTapGlider();
}

void GameRunHooks::ShowGliderDisplay() {
    if (NMenuManager* menus = menus_.Get())
        menus->ShowGliderDisplay();
}

void GameRunHooks::HideGliderMeter() {
    if (NMenuManager* menus = menus_.Get())
        menus->HideGliderMeter();
}

void GameRunHooks::ShowDeathRocketTilt() {
    if (NMenuManager* menus = menus_.Get())
        menus->ShowDeathRocketTilt();
}

void GameRunHooks::HideDeathRocketTilt() {
    if (NMenuManager* menus = menus_.Get())
        menus->HideDeathRocketTilt();
}

void GameRunHooks::UpdateAmmoText() {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->UpdateAmmoText();
}

void GameRunHooks::AmmoEmptySignSetActive(bool active) {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->AmmoEmptySignSetActive(active);
}

void GameRunHooks::AmmoEmptyAnimStart() {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->AmmoEmptyAnimStart();
}

void GameRunHooks::SetSliderLock(bool activate) {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->SetSliderLock(activate);
}

// Sets a field on the HUD and calls nothing, so this line alone triggers no HUD code. With no HUD
// the value is lost and has to be set again once there is one.
void GameRunHooks::SetTutorialActive(bool active) {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->activateTutorial = active;
}

// With no HUD the answer is false, so a run without a front end reads the tutorial as not active.
bool GameRunHooks::RobotDoorTutorialActive() {
    const MenuPlay* hud = Hud(menus_.Get());
    return hud && hud->RobotDoorTutorialActive();
}

void GameRunHooks::LootCratePickedUp() {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->LootCratePickedUp();
}

void GameRunHooks::UpdateRedExoTokenCount() {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->UpdateRedExoTokenCount();
}

// The medals are copied, in order, into a new vector because the span does not own its floats. A
// span of 30, 20, 10 becomes a vector of those three values, and an empty span becomes an empty
// vector.
void GameRunHooks::StartRaceMode(const std::string& segment, std::span<const float> medals) {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->StartRaceMode(segment, std::vector<float>(medals.begin(), medals.end()));
}

void GameRunHooks::EndRaceMode() {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->EndRaceMode();
}

// Copies the medals just as StartRaceMode does, and only when there is a HUD to receive them.
void GameRunHooks::StartShootingMode(const std::string& segment, std::span<const float> medals) {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->StartShootingMode(segment, std::vector<float>(medals.begin(), medals.end()));
}

void GameRunHooks::EndShootingMode() {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->EndShootingMode();
}

void GameRunHooks::SetBossIncoming() {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->SetBossIncoming();
}

void GameRunHooks::ShowBossIntro() {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->ShowBossIntro();
}

void GameRunHooks::SetBossFightStarted() {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->SetBossFightStarted();
}

// The numbers pass through unclamped and undivided, so a maximum of zero reaches the HUD as zero.
void GameRunHooks::UpdateBossFight(float shieldEnergy, float maxShieldEnergy, float health, float maxHealth,
                                   bool dodgingWave) {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->UpdateBossFight(shieldEnergy, maxShieldEnergy, health, maxHealth, dodgingWave);
}

// Two bools side by side: swapping them still compiles, so keep the order failedFight, then
// showEndedPanel.
void GameRunHooks::SetBossFightEnded(bool failedFight, bool showEndedPanel) {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->SetBossFightEnded(failedFight, showEndedPanel);
}

void GameRunHooks::HideBossFightUI(bool onlyHideBossUI) {
    if (MenuPlay* hud = Hud(menus_.Get()))
        hud->HideBossFightUI(onlyHideBossUI);
}

} // namespace fq
