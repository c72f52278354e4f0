// The manager's entries that reach the run's HUD: the reset at a run start, the resume countdown
// and the in-run forwards of the runner and the track.
#include "engine/scene/object.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hud/menu_play.h"

namespace fq {

namespace {

// Gives nullptr when no HUD is set, so each forward below does nothing in that case instead of
// failing.
MenuPlay* Hud(const eng::Ref<MenuPlay>& hud) {
    return hud.Get();
}

} // namespace

void NMenuManager::ResetPlay() {
    // The event system is switched back on whether or not there is a HUD to reset.
    if (eng::Object* events = eventSystem.Get())
        events->SetActive(true);
    if (MenuPlay* hud = Hud(menuPlay))
        hud->Reset();
}

void NMenuManager::SetPlayResumeCountdown() {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->StartPauseResume();
}

void NMenuManager::UpdateCoinDisplay() {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->UpdateCoinDisplay();
}

void NMenuManager::UpdateMultiplier() {
    // Without force the HUD rewrites its label only when the multiplier has changed, so repeated
    // calls cost little.
    if (MenuPlay* hud = Hud(menuPlay))
        hud->UpdateMultiplier(false);
}

void NMenuManager::UpdateGliderDisplay(PlayerState currentState, float timeRemaining) {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->UpdateGliderDisplay(currentState, timeRemaining);
}

void NMenuManager::ShowGliderDisplay() {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->ShowGliderMeter();
}

void NMenuManager::HideGliderMeter() {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->HideGliderMeter();
}

void NMenuManager::TapGlider(PlayerState currentState) {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->TapGlider(currentState);
}

void NMenuManager::ShowTapGlider() {
    // The tap prompt is what the HUD calls its hill tutorial, while the tilt prompt further down
    // is its glider tutorial.
    if (MenuPlay* hud = Hud(menuPlay))
        hud->ShowHillTutorial();
}

void NMenuManager::HideTapGlider() {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->HideHillTutorial();
}

void NMenuManager::ShowTiltGlider() {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->ShowGliderTutorial();
}

void NMenuManager::HiderTiltGlider() {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->HideGliderTutorial();
}

void NMenuManager::ShowDeathRocketTilt() {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->ShowDeathRocketTilt();
}

void NMenuManager::HideDeathRocketTilt() {
    if (MenuPlay* hud = Hud(menuPlay))
        hud->HideDeathRocketTilt();
}

void NMenuManager::OnHideStartingConsumables() {
    // The pause button appears once the starting offers are gone; MenuPlay::Show leaves it to this
    // call when a run has covered less than 20.
    if (MenuPlay* hud = Hud(menuPlay))
        hud->ShowPause();
}

void NMenuManager::OnDeathOccurred() {
    // The button goes at death, and MenuPlay's pause handler also refuses a dead runner, which
    // covers the back key and a lost focus.
    if (MenuPlay* hud = Hud(menuPlay))
        hud->HidePauseButton();
}

} // namespace fq
