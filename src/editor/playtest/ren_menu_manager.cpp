/*
 * Keeps the play-test's screens on a stack whose last entry is the one that receives back presses,
 * and passes game events on to the play screen. PushMenu hides the old top and shows the new one;
 * PopMenu undoes that. ShowMenu also sets the music by the screen's ShouldPlayMusic, while code
 * that calls Show directly leaves the music as it is. Other classes reach the instance through
 * Manager, which gives null before Awake and after OnDestroy.
 */
#include "editor/playtest/ren_menu_manager.h"

#include "editor/playtest/re_menu_death.h"
#include "editor/playtest/re_menu_main2.h"
#include "editor/playtest/re_menu_pause.h"
#include "editor/playtest/re_menu_play.h"
#include "editor/playtest/re_menu_resurrection.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "menus/core/menu_world.h"
#include "run/controller/cs_hobbin.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/utility/drawing_settings.h"
#include "state/game_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

// A static inside the function is built on first use, so a call to Manager is valid at any point
// of start-up.
eng::Ref<RENMenuManager>& Published() {
    static eng::Ref<RENMenuManager> manager;
    return manager;
}

} // namespace

RENMenuManager* RENMenuManager::Manager() {
    return Published().Get();
}

void RENMenuManager::Awake() {
    Published() = this;
    DrawingSettings::DetectDimensions(GetEngine().FrameWidth(), GetEngine().FrameHeight());
}

void RENMenuManager::OnDestroy() {
    // If a newer manager has published itself in the meantime, the old one's destruction must not
    // clear it.
    if (Published().Get() == this)
        Published().Reset();
}

void RENMenuManager::Start() {
    LoadGameData();
    PushMenu(reMenuMain2.Get());
    if (developmentBuild)
        WFMsgBox::Show(
            "Debug Mode!",
            "You're currently in development mode! In-App Purchases are free and there's a sweet FPS "
            "counter down the bottom left!",
            WFMsgBoxType::OK);
}

// Both keys mean back, and the top screen decides what that does; on the revive prompt it ends the
// run.
void RENMenuManager::Update() {
    const eng::Input& input = GetEngine().GetInput();
    if (input.KeyPressed("escape") || input.KeyPressed("p"))
        BackButtonPressed();
}

void RENMenuManager::BackButtonPressed() {
    if (REIMenu* top = Top())
        top->OnBackButtonPressed();
}

REIMenu* RENMenuManager::Top() const {
    return MenuStack.empty() ? nullptr : MenuStack.back().Get();
}

// Bottom of the stack first. Entries whose ref gives null are skipped, so the list can be shorter
// than the stack.
std::vector<std::string> RENMenuManager::ScreenNames() const {
    std::vector<std::string> names;
    for (const eng::Ref<REIMenu>& entry : MenuStack)
        if (const REIMenu* menu = entry.Get())
            names.emplace_back(menu->ScreenName());
    return names;
}

// Pushing the screen that is already on top does nothing, so a repeated request does not stack it
// twice. The hidden screen keeps its place and returns on PopMenu.
void RENMenuManager::PushMenu(REIMenu* menu) {
    if (!menu || Top() == menu)
        return;
    if (REIMenu* top = Top())
        top->Hide();
    // Stacked before it is shown, because a screen may pop itself from inside Show, as the revive
    // prompt does on a first run.
    MenuStack.emplace_back(menu);
    ShowMenu(menu, true);
}

// The old top is not hidden and the new one is not shown. It waits until a screen pushed over it
// is popped or ShowMenuTopOfStack is called.
void RENMenuManager::PushDontShowMenu(REIMenu* menu) {
    if (!menu || Top() == menu)
        return;
    MenuStack.emplace_back(menu);
}

// The screen beneath stays visible, but back presses now go to the new one.
void RENMenuManager::PushMenuNoHide(REIMenu* menu) {
    if (!menu || Top() == menu)
        return;
    MenuStack.emplace_back(menu);
    ShowMenu(menu, true);
}

// Unlike the push methods, this accepts a screen that is already on top, and it does not touch the
// music.
void RENMenuManager::StackMenu(REIMenu* menu, bool show) {
    if (!menu)
        return;
    MenuStack.emplace_back(menu);
    if (show)
        menu->Show(true);
}

void RENMenuManager::ShowMenu(REIMenu* menu, bool animate) {
    if (!menu)
        return;
    if (menu->ShouldPlayMusic)
        GameAudioController::ResumeMusic();
    else
        GameAudioController::PauseMusic();
    menu->Show(animate);
}

// From main, play, revive, PopMenu(true, true) hides revive and shows play again. With
// showNextMenu false nothing else is shown, and an emptied stack stays empty.
void RENMenuManager::PopMenu(bool showNextMenu, bool animateShow) {
    if (MenuStack.empty())
        return;
    // Copied, since pop_back destroys the entry. Hide then runs with the screen already off the
    // stack, so Top gives the next one.
    const eng::Ref<REIMenu> popped = MenuStack.back();
    MenuStack.pop_back();
    if (REIMenu* menu = popped.Get())
        menu->Hide();
    if (!showNextMenu)
        return;
    if (MenuStack.empty()) {
        // The last screen gone: the application steps aside, and the start menu waits for its
        // return.
        if (moveTaskToBack)
            moveTaskToBack();
        PushMenu(reMenuMain2.Get());
        return;
    }
    if (REIMenu* top = Top())
        ShowMenu(top, animateShow);
}

// Hide is called on the top screen alone; those below were hidden when PushMenu covered them, and
// are just dropped.
void RENMenuManager::ClearToMainMenu(bool showMainMenu) {
    if (!MenuStack.empty()) {
        const eng::Ref<REIMenu> top = MenuStack.back();
        MenuStack.pop_back();
        if (REIMenu* menu = top.Get())
            menu->Hide();
    }
    MenuStack.clear();
    if (showMainMenu)
        PushMenu(reMenuMain2.Get());
}

// Used for a screen that PushDontShowMenu left waiting.
void RENMenuManager::ShowMenuTopOfStack() {
    if (REIMenu* top = Top())
        top->Show(true);
}

void RENMenuManager::HideMenuTopOfStack() {
    if (MenuStack.empty())
        return;
    const eng::Ref<REIMenu> top = MenuStack.back();
    MenuStack.pop_back();
    if (REIMenu* menu = top.Get())
        menu->Hide();
}

// Shows the screen without stacking it, so back presses still go to whatever is on top. The wait
// holds a ref, and ShowMenu ignores it if it gives null by then.
void RENMenuManager::ShowMenuAfterSeconds(REIMenu* menu, float time) {
    if (menu)
        StartRoutine(ShowAfter(eng::Ref<REIMenu>(*menu), time));
}

eng::Routine RENMenuManager::ShowAfter(eng::Ref<REIMenu> menu, float time) {
    co_await eng::WaitSeconds{time};
    ShowMenu(menu.Get(), true);
}

// The tallies are cleared before StartNewGame so that the run begins from zero. RestartGame does
// the same but pushes no screen.
void RENMenuManager::PlayGame() {
    LoadGameData();
    ClearRunCounts();
    if (csHobbin* run = gRun.Get())
        run->StartNewGame();
    PushMenu(reMenuPlay.Get());
}

void RENMenuManager::EndGame() {
    if (csHobbin* run = gRun.Get())
        run->EndGame();
    if (world_.game)
        world_.game->GameState = GameState::MainMenu;
}

void RENMenuManager::RestartGame() {
    LoadGameData();
    ClearRunCounts();
    if (csHobbin* run = gRun.Get())
        run->RunAgain();
}

void RENMenuManager::ClearRunCounts() {
    // A run's own tallies start at nothing, as the game's hub starts them: otherwise the next test
    // run would count, show and pay the last one's coins again.
    if (!world_.game)
        return;
    world_.game->CoinsCollectedOnRun = 0;
    world_.game->LootCratesCollectedInRun = 0;
}

void RENMenuManager::LoadGameData() {
    if (!world_.game)
        return;
    // The two volumes are set after the general load, so the values from SaveData win.
    world_.game->LoadSavedData();
    world_.game->OptionSoundVolume = SaveData::Sound();
    world_.game->OptionMusicVolume = SaveData::Music();
}

// Writes back the two volumes and nothing else. LoadGameData runs at each PlayGame and
// RestartGame, and would replace a volume that had not been saved.
void RENMenuManager::SaveGameData() {
    if (!world_.game)
        return;
    SaveData::SetSound(world_.game->OptionSoundVolume);
    SaveData::SetMusic(world_.game->OptionMusicVolume);
}

void RENMenuManager::DisplayPauseMenu() {
    const REMenuResurrection* revive = reMenuResurrection.Get();
    // Pushing pause over the revive prompt would call its Hide and end the timer sound in the
    // middle of the countdown.
    if ((revive && revive->IsPanelShowing()) || WFMsgBox::IsShowingDialog())
        return; // dropped, not queued
    PushMenu(reMenuPause.Get());
}

void RENMenuManager::SetPlayResumeCountdown() {
    // Started on the play screen itself, so the routine belongs to that screen and not to the
    // manager.
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->StartRoutine(hud->WaitForPauseResume());
}

void RENMenuManager::DisplayMainMenu() {
    PushMenu(reMenuMain2.Get());
}

void RENMenuManager::DisplayPlayMenu() {
    PushMenu(reMenuPlay.Get());
}

void RENMenuManager::DisplayLevelEndMenu() {
    PushMenu(reMenuDeath.Get());
}

void RENMenuManager::OpenResurrectionMenu() {
    PushMenu(reMenuResurrection.Get());
}

// Replaces the current top with the death screen: main, play becomes main, death. There must be an
// entry below the top, or PopMenu takes its empty-stack path and calls moveTaskToBack. With a
// mystery box the death screen is stacked but not shown.
void RENMenuManager::OnDeathMenuShow(bool gotMysteryBox) {
    PopMenu(true, false);
    if (gotMysteryBox)
        PushDontShowMenu(reMenuDeath.Get());
    else
        PushMenu(reMenuDeath.Get());
}

// From here on the methods pass calls to the play screen, whether or not it is on top, and do
// nothing when reMenuPlay is empty.
void RENMenuManager::ResetPlay() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->Reset();
}

void RENMenuManager::SendNotification(const std::string& title, const std::string& message,
                                      NotifSpriteType spriteType) {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->ShowNotification(title, message, spriteType);
}

void RENMenuManager::OnDeathOccurred() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->HidePauseButton();
}

void RENMenuManager::OnHideStartingConsumables() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->ShowPause();
}

void RENMenuManager::UpdateCoinDisplay() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->UpdateCoinDisplay();
}

void RENMenuManager::UpdateGliderDisplay(PlayerState currentState, float timeRemaining) {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->UpdateGliderBar(currentState, timeRemaining);
}

void RENMenuManager::ShowGliderDisplay() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->ShowGliderMeter();
}

// The tap hint is the play screen's hill tutorial, and the tilt hint further down is its glider
// tutorial. Each show call has a matching hide.
void RENMenuManager::ShowTapGlider() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->ShowHillTutorial();
}

void RENMenuManager::HideTapGlider() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->HideHillTutorial();
}

void RENMenuManager::ShowTiltGlider() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->ShowGliderTutorial();
}

void RENMenuManager::HiderTiltGlider() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->HideGliderTutorial();
}

void RENMenuManager::HideGliderMeter() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->HideGliderMeter();
}

void RENMenuManager::ShowDeathRocketTilt() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->ShowDeathRocketTilt();
}

void RENMenuManager::HideDeathRocketTilt() {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->HideDeathRocketTilt();
}

void RENMenuManager::TapGlider(PlayerState currentState) {
    if (REMenuPlay* hud = reMenuPlay.Get())
        hud->TapGlider(currentState);
}

} // namespace fq
