/*
 * Runs the pause menu from opening to leaving. Show freezes the run's state and sounds; a
 * departure goes through StartHide, which sets animating, waits in HideRoutine and then finishes
 * in Resume or Abandon. The resume button, the back key and the end of a revive video share one
 * path, BackButtonOnClick, while the main menu button asks for a confirmation first. These paths
 * share animating as their guard: while it is set, no second departure starts.
 */
#include "menus/pause/menu_pause.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "player/combat/boss_fight_manager.h"
#include "player/runner/game_player.h"
#include "progression/tasks/daily_task_panel.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_firebase.h"
#include "services/tweens/wf_ienum_utility.h"
#include "state/game_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

// The card grows into place over a few frames.
constexpr float kEaseFrom = 0.85f;
constexpr float kEaseSeconds = 0.15f;

} // namespace

void MenuPause::Start() {
    if (eng::ui::Button* b = resumeButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { BackButtonOnClick(); }));
    if (eng::ui::Button* b = homeButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { MainMenuButtonOnClick(); }));
}

// The argument is ignored and IMenu is asked for the animated form each time. The steps below test
// their own part of the world, so an absent one leaves out only its own step.
void MenuPause::Show(bool /*animate*/) {
    IMenu::Show(true);
    if (eng::Object* c = card.Get()) {
        // The card is shrunk to 0.85 before the tween starts, as the tween to 1 would otherwise
        // have no distance to cover.
        c->SetLocalScale(eng::Vec3(kEaseFrom));
        if (world && world->engine)
            if (WFIEnumUtility* tweens = WFIEnumUtility::Instance(world->engine->Scenes()))
                tweens->TweenScale(*c, kEaseSeconds, eng::Vec3(1.0f));
    }
    if (world && world->game)
        world->game->GameState = GameState::Pause;
    if (AudioManager* audio = AudioManager::Manager())
        audio->PauseAll();
    if (world && world->run && world->run->controller)
        world->run->controller->PauseObstacleAudio(true);
    if (DailyTaskPanel* tasks = dailyTaskPanel.Get()) {
        tasks->UpdateTabs();
        if (eng::Object* list = tasks->panel.Get())
            list->SetActive(true);
    }
    // Decided anew at each showing, since a lesson can be completed between two pauses; with only
    // one of the two done the button stays hidden.
    if (eng::ui::Button* b = homeButton.Get())
        b->GetObject().SetActive(SaveData::CompletedTutorial() && SaveData::CompletedSupplyDropTutorial());
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Pause_Menu");
}

void MenuPause::Hide() {
    if (DailyTaskPanel* tasks = dailyTaskPanel.Get())
        if (eng::Object* list = tasks->panel.Get())
            list->SetActive(false);
    IMenu::Hide();
}

void MenuPause::OnUpdate() {
    if (!IsPanelShowing())
        return;
    if (world && world->game && world->game->WatchingVid) {
        // A revive video was left running when the game paused: once it is over the run goes on.
        world->game->WatchingVid = false;
        // The flag is cleared before this, so the next update does not start a second routine.
        StartRoutine(ResumeAtEndOfFrame(this));
        return;
    }
    IMenu::OnUpdate();
}

eng::Routine MenuPause::ResumeAtEndOfFrame(MenuPause* self) {
    co_await eng::EndOfFrame{};
    self->BackButtonOnClick();
}

void MenuPause::OnBackButtonPressed() {
    BackButtonOnClick();
}

void MenuPause::BackButtonOnClick() {
    if (animating)
        return;
    GameAudioController::PlayMenuBack();
    StartHide(false);
}

void MenuPause::MainMenuButtonOnClick() {
    eng::Ref<MenuPause> self(*this);
    // The box may be answered after the menu is gone or after a resume has begun, so the callback
    // holds a handle and tests animating when the answer arrives.
    WFMsgBox::Show("Main Menu", "Are you sure you want to go back to the Main Menu?", WFMsgBoxType::YES_NO,
                   [self](WFMsgBoxResponse response) {
                       MenuPause* menu = self.Get();
                       if (!menu || response != WFMsgBoxResponse::YES || menu->animating)
                           return;
                       menu->StartHide(true);
                   });
}

void MenuPause::StartHide(bool abandon) {
    animating = true;
    StartRoutine(HideRoutine(this, abandon));
}

eng::Routine MenuPause::HideRoutine(MenuPause* self, bool abandon) {
    co_await eng::WaitSeconds{kHideSeconds};
    // Show does not reset this flag, so it has to be cleared here or the menu could not be left
    // the next time it opens.
    self->animating = false;
    if (abandon)
        self->Abandon();
    else
        self->Resume();
}

void MenuPause::Resume() {
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager)
        return;
    manager->PopMenu();
    manager->SetPlayResumeCountdown();
}

void MenuPause::Abandon() {
    if (!world || !world->game || !world->manager)
        return;
    GameData& game = *world->game;
    NMenuManager& manager = *world->manager;
    RunWorld* run = world->run;

    // Logged before the run is ended, while isInPortal still tells where the player was.
    if (world->analytics) {
        world->analytics->Analytics().LogEvent("Run", "Run_Event", "Aborted");
        if (game.isInPortal)
            world->analytics->Analytics().LogEvent("Portal", "Action", "Abandoned");
    }
    if (run && run->player)
        run->player->KillPlayer(true, nullptr, false);
    manager.EndGame();
    if (run && run->boss)
        run->boss->hasStartedBossFight = false;
    game.InBossFight = false;
    if (run && run->boss)
        run->boss->ClearBossFight();
    game.JustRun = false;
    // The stack is cleared before the trial and unlock screens are added, so they land on what the
    // clear leaves. ShowMenuTopOfStack comes last and shows whichever menu ended on top.
    manager.ClearToMainMenu(false, false);

    if (game.TrialActive) {
        // An abandoned trial ends as a finished one does: the trial is over and the lent items go
        // back, whether or not the trial's closing screen is there to show it.
        if (IMenu* trialComplete = AsMenu(manager.trialCompleteMenu))
            manager.StackMenu(trialComplete, false);
        game.TrialActive = false;
        SaveData::SetCharacterSelected(0);
        SaveData::SetHoverboardSelected(0);
        SaveData::SetWeaponSelected(0);
    }
    if (!manager.itemsUnlockedQueue.empty())
        manager.StackNextItemUnlockedMenu(true);
    manager.ShowMenuTopOfStack();
}

} // namespace fq
