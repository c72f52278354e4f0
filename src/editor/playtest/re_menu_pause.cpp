/*
 * Pauses the run when shown and offers the ways out of the pause. Start records where the buttons
 * rest, and each slide is worked out from those places, in on Show and out in AnimatedHide.
 * Leaving goes through AnimatedHide, which locks the menu during the slide and then runs the
 * action handed to it. Showing sets the paused state and silences the sound, but closing does not
 * undo this: the play HUD does so at the end of its resume countdown.
 */
#include "editor/playtest/re_menu_pause.h"

#include "editor/playtest/ren_menu_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "menus/core/menu_world.h"
#include "menus/hud/hud_text.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/tweens/wf_ienum_utility.h"
#include "state/game_data.h"

namespace fq {

namespace {

eng::ui::RectTransform* Rect(const eng::Ref<eng::ui::Button>& button) {
    eng::ui::Button* b = button.Get();
    return b ? b->GetObject().GetComponent<eng::ui::RectTransform>() : nullptr;
}

// A button's place: its anchored position (z 0).
eng::Vec3 LocalPosition(const eng::Ref<eng::ui::Button>& button) {
    const eng::ui::RectTransform* rect = Rect(button);
    return rect ? eng::Vec3(rect->anchoredPosition, 0.0f) : eng::Vec3(0.0f);
}

// Moves a button to its place plus an offset given with y up.
void MoveTo(const eng::Ref<eng::ui::Button>& button, eng::Vec3 place, eng::Vec3 offset, float seconds) {
    eng::ui::RectTransform* rect = Rect(button);
    if (!rect)
        return;
    // The place was read from the canvas and needs no conversion; only the offset, given with y
    // up, does.
    const eng::Vec2 to = eng::Vec2(place) + REIMenu::OnCanvas(offset);
    WFIEnumUtility* tweens = WFIEnumUtility::Instance(rect->GetScene().GetEngine().Scenes());
    // A time of zero, or no tween service, makes the button jump to its target at once.
    if (tweens && seconds > 0.0f)
        tweens->TweenPositionAnchored(*rect, seconds, to);
    else
        rect->anchoredPosition = to;
}

} // namespace

// The resting places must be read before the first slide. Later moves start from these values and
// not from the current position, so repeated or interrupted slides cannot add up to a drift.
void REMenuPause::Start() {
    origResumePos = LocalPosition(ResumeButton);
    origHomePos = LocalPosition(HomeButton);
    origSettingsButtonPos = LocalPosition(SettingsButton);
    // Pairs each button with its handler; a button that the scene does not set is skipped.
    const std::pair<eng::Ref<eng::ui::Button>*, void (REMenuPause::*)()> bindings[] = {
        {&ResumeButton, &REMenuPause::BackButtonOnClick},
        {&HomeButton, &REMenuPause::MainMenuButtonOnClick},
        {&SettingsButton, &REMenuPause::SettingsButtonOnClick},
        {&toggleUIButton, &REMenuPause::ToogleUIOnClick},
    };
    for (const auto& binding : bindings)
        if (eng::ui::Button* b = binding.first->Get())
            subscriptions_.push_back(
                b->onClick.Subscribe([this, action = binding.second] { (this->*action)(); }));
}

void REMenuPause::Show(bool animate) {
    REIMenu::Show(animate);
    if (world && world->game)
        world->game->GameState = GameState::Pause;
    if (AudioManager* audio = AudioManager::Manager())
        audio->PauseAll();
    // Obstacle sounds are paused through the run's controller, apart from PauseAll, and so need
    // their own call here and on resuming.
    if (world && world->run && world->run->controller)
        world->run->controller->PauseObstacleAudio(true);
    if (animate)
        StartRoutine(AnimatedShow());
}

// WatchingVid works as a one-time signal: it is cleared before the routine starts, so the
// following frames do not start a second one.
void REMenuPause::Update() {
    if (!IsPanelShowing() || !world || !world->game || !world->game->WatchingVid)
        return;
    world->game->WatchingVid = false;
    StartRoutine(HideMe());
}

// Closes the menu the way the resume button does, once the frame has ended, and so also respects
// m_Animating.
eng::Routine REMenuPause::HideMe() {
    co_await eng::EndOfFrame{};
    BackButtonOnClick();
}

// Zero seconds puts the buttons at their lowered start at once, ready for AnimatedShow to slide
// them home.
void REMenuPause::ResetTransformsForAnimation() {
    MoveTo(SettingsButton, origSettingsButtonPos, DownOffset, 0.0f);
    MoveTo(HomeButton, origHomePos, DownOffset, 0.0f);
    MoveTo(ResumeButton, origResumePos, DownOffset, 0.0f);
}

// A zero offset brings the buttons home and DownOffset takes them away.
void REMenuPause::SlideButtons(eng::Vec3 offset) {
    MoveTo(SettingsButton, origSettingsButtonPos, offset, kSlideSeconds);
    MoveTo(HomeButton, origHomePos, offset, kSlideSeconds);
    MoveTo(ResumeButton, origResumePos, offset, kSlideSeconds);
}

eng::Routine REMenuPause::AnimatedShow() {
    ResetTransformsForAnimation();
    SlideButtons(eng::Vec3(0.0f));
    co_await eng::WaitSeconds{kSlideSeconds};
}

// The action waits until the slide of 0.2 seconds is over. The lock is released before the action
// runs, so the menu is usable again if it is shown once more.
eng::Routine REMenuPause::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    SlideButtons(DownOffset);
    co_await eng::WaitSeconds{kSlideSeconds};
    m_Animating = false;
    if (finishAction)
        finishAction();
}

void REMenuPause::BackButtonOnClick() {
    if (m_Animating)
        return;
    GameAudioController::PlayMenuBack();
    // The menu is popped before the countdown is requested. The game state stays at Pause here, so
    // the run does not move on yet.
    StartRoutine(AnimatedHide([] {
        if (RENMenuManager* manager = RENMenuManager::Manager()) {
            manager->PopMenu(true, true);
            manager->SetPlayResumeCountdown();
        }
    }));
}

void REMenuPause::MainMenuButtonOnClick() {
    // The dialog may outlive this menu, so the callback tests a reference and does not rely on
    // this.
    eng::Ref<REMenuPause> self(*this);
    WFMsgBox::Show("Main Menu", "Are you sure you want to go back to the menu?", WFMsgBoxType::YES_NO,
                   [self](WFMsgBoxResponse response) {
                       REMenuPause* menu = self.Get();
                       // The lock is checked when the answer comes, since another slide may have
                       // begun while the dialog was open.
                       if (!menu || response != WFMsgBoxResponse::YES || menu->m_Animating)
                           return;
                       // The world pointer is copied so that the final action need not reach
                       // through the menu.
                       MenuWorld* screens = menu->world;
                       menu->StartRoutine(menu->AnimatedHide([screens] {
                           // The order counts: the player is killed while the run is still on,
                           // then the game is ended, and last the menus are cleared back to the
                           // start menu.
                           if (screens && screens->run && screens->run->player)
                               screens->run->player->KillPlayer(true, nullptr, false);
                           if (RENMenuManager* manager = RENMenuManager::Manager()) {
                               manager->EndGame();
                               manager->ClearToMainMenu(true);
                           }
                       }));
                   });
}

// Asks and checks as the start menu button does, but hands over to the run's controller without
// ending the game here.
void REMenuPause::SettingsButtonOnClick() {
    eng::Ref<REMenuPause> self(*this);
    WFMsgBox::Show("Main Menu", "Are you sure you want to go back to the Level Editor?", WFMsgBoxType::YES_NO,
                   [self](WFMsgBoxResponse response) {
                       REMenuPause* menu = self.Get();
                       if (!menu || response != WFMsgBoxResponse::YES || menu->m_Animating)
                           return;
                       MenuWorld* screens = menu->world;
                       menu->StartRoutine(menu->AnimatedHide([screens] {
                           if (screens && screens->run && screens->run->controller)
                               screens->run->controller->GoBackToLevelEditor();
                       }));
                   });
}

// The toggle button is not among the things hidden, or there would be no way to bring the others
// back. The small title shows exactly when the large one does not.
void REMenuPause::ToogleUIOnClick() {
    if (m_Animating)
        return;
    uiShowing = !uiShowing;
    eng::SetActive(ResumeButton, uiShowing);
    eng::SetActive(SettingsButton, uiShowing);
    eng::SetActive(HomeButton, uiShowing);
    eng::SetActive(titleText, uiShowing);
    eng::SetActive(titleTextSmall, !uiShowing);
    if (eng::ui::Image* background = backgroundImage.Get())
        background->color = hud::WithAlpha(background->color, uiShowing ? 1.0f : 0.0f);
}

} // namespace fq
