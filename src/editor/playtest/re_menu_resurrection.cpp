/*
 * Runs the revive prompt from pop-in to one of two endings, with m_Showing and m_watchedVideo
 * deciding which ending still counts. Show resets the state and starts AnimatedShow, which hands
 * over to CountdownMenu once the body has grown. A revive press goes through FreeRevive; running
 * out of time, skipping or going back leads to BackButtonOnClick and AnimatedHide. Both endings
 * clear m_Showing and then pop the screen from RENMenuManager, which calls Hide in turn.
 */
#include "editor/playtest/re_menu_resurrection.h"

#include "editor/playtest/playtest_rules.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "menus/core/menu_world.h"
#include "menus/hud/hud_text.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "state/game_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

constexpr float kPopInSeconds = 0.3f;
constexpr float kPopInScale = 0.25f;

GamePlayer* Runner(MenuWorld* world) {
    return world && world->run ? world->run->player : nullptr;
}

} // namespace

void REMenuResurrection::Start() {
    if (eng::ui::Button* b = ButtonRevive.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { ButtonFreeReviveOnClick(); }));
    if (eng::ui::Button* b = TapToSkip.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { TapToSkipOnClick(); }));
}

void REMenuResurrection::Show(bool animate) {
    m_watchedVideo = false;
    completeSoundPlayed_ = false;
    if (eng::ui::Slider* slider = CountdownSlider.Get())
        slider->SetValue(1.0f, false);
    StopAllRoutines();
    canPlayAudio = true;
    // With RunsStarted at 1 and no revive used yet the prompt declines itself; at 2 it opens.
    // PushMenu stacks a screen before showing it, so the pop that follows from here takes off this
    // screen and not the one beneath.
    if (!SaveData::Revived() && SaveData::RunsStarted() < 2) {
        // A first run on a fresh save is not offered a revive.
        BackButtonOnClick();
        return;
    }
    REIMenu::Show(animate);
    GameAudioController::PlayReviveTimer();
    m_Showing = true;
    if (animate)
        StartRoutine(AnimatedShow());
}

void REMenuResurrection::Hide() {
    REIMenu::Hide();
    canPlayAudio = false;
    GameAudioController::EndReviveTimer(completeSoundPlayed_);
}

eng::Routine REMenuResurrection::AnimatedShow() {
    m_Animating = true;
    if (eng::Object* body = ScaleParent.Get()) {
        body->SetLocalScale(eng::Vec3(kPopInScale));
        hud::TweenScale(*body, kPopInSeconds, eng::Vec3(1.0f));
    }
    co_await eng::WaitSeconds{kPopInSeconds};
    StartRoutine(CountdownMenu());
    m_Animating = false;
}

eng::Routine REMenuResurrection::CountdownMenu() {
    timeInCountdown = 0.0f;
    bool soundStopped = false;
    for (;;) {
        co_await eng::EndOfFrame{};
        // Tested before the pause checks, so a skip tap, which sets timeInCountdown to the limit,
        // ends the loop on its next pass even under an open dialog. After a revive press
        // m_watchedVideo is true and running out declines nothing.
        if (timeInCountdown >= TIME_ALLOWED) {
            if (m_Showing && !m_watchedVideo)
                BackButtonOnClick();
            co_return;
        }
        const bool watching = world && world->game && world->game->WatchingVid;
        if (watching || WFMsgBox::IsShowingDialog()) {
            if (WFMsgBox::IsShowingDialog()) {
                // Stopped once as the box opens, not again on every frame it stays.
                if (!soundStopped)
                    GameAudioController::StopReviveTimer();
                soundStopped = true;
                eng::SetActive(ScaleParent, false);
            }
            continue; // time stands still
        }
        // Brings the sound back after a dialog, unless Hide or one of the endings has cleared
        // canPlayAudio in the meantime.
        if (soundStopped && IsPanelShowing() && canPlayAudio) {
            GameAudioController::PlayReviveTimer();
            soundStopped = false;
        }
        // Paused frames never get here. At 0.02 s a frame the 3 seconds take about 150 counted
        // frames.
        timeInCountdown += Time().deltaTime;
        if (eng::ui::Slider* slider = CountdownSlider.Get())
            slider->SetValue(playtest::ReviveSliderValue(timeInCountdown), false);
        eng::SetActive(ScaleParent, true);
    }
}

void REMenuResurrection::ButtonFreeReviveOnClick() {
    m_watchedVideo = true;
    StartRoutine(FreeRevive());
}

eng::Routine REMenuResurrection::FreeRevive() {
    while (WFMsgBox::IsShowingDialog() || (world && world->game && world->game->WatchingVid))
        co_await eng::NextFrame{};
    // A second press starts a second routine, which finds m_Showing false here once the first has
    // finished, so one showing revives the runner once.
    if (!m_Showing || !m_watchedVideo)
        co_return;
    SaveData::SetRevived(true);
    m_Showing = false;
    if (GamePlayer* runner = Runner(world))
        runner->OnMenuResurrect();
    if (RENMenuManager* manager = RENMenuManager::Manager())
        manager->PopMenu(true, true);
    canPlayAudio = false;
    GameAudioController::EndReviveTimer(completeSoundPlayed_);
}

void REMenuResurrection::BackButtonOnClick() {
    if (m_Animating)
        return;
    // Has to come before StartRoutine below, or the hide routine would be stopped along with the
    // countdown.
    StopAllRoutines();
    m_Showing = false;
    GameAudioController::PlayMenuBack();
    MenuWorld* screens = world;
    StartRoutine(AnimatedHide([screens] {
        if (RENMenuManager* manager = RENMenuManager::Manager())
            manager->PopMenu(true, true);
        if (GamePlayer* runner = Runner(screens))
            runner->SendToDeathMenu();
    }));
}

eng::Routine REMenuResurrection::AnimatedHide(std::function<void()> finishAction) {
    canPlayAudio = false;
    GameAudioController::EndReviveTimer(completeSoundPlayed_);
    // Held while finishAction runs, so a back press raised from inside it cannot begin a second
    // decline.
    m_Animating = true;
    if (finishAction)
        finishAction();
    m_Animating = false;
    co_return;
}

} // namespace fq
