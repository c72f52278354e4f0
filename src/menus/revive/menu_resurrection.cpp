/*
 * Runs the revive prompt from its opening to one of two ends: the run goes on, or the runner is
 * sent to the death menu. Show either declines at once or fills in the prompt and starts
 * ShowRoutine, which starts Countdown after the zoom. Gems go through PurchaseRoutine, a video or
 * the free lesson through ReviveRoutine, and both finish in Revive; BackButtonOnClick is the way
 * out without a revive. The routines overlap and share state: the first outcome clears showing,
 * and the others check it before acting. soundStopped_ records whether the timer sound is paused.
 */
#include "menus/revive/menu_resurrection.h"

#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/rounding.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/core/rewarded_video.h"
#include "menus/death/death_rules.h"
#include "menus/death/menu_death_new.h"
#include "menus/hud/hud_text.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "player/runner/game_player.h"
#include "run/levels/wf_tile.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "services/tweens/wf_ienum_utility.h"
#include "shop/store/menu_not_enough_currency.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

// Held as integers because the saved onboarding stage is compared by order as well as for
// equality.
constexpr int kReviveTutorial = static_cast<int>(OnboardingTutorialStage::ReviveTutorial);
constexpr int kForcePlay = static_cast<int>(OnboardingTutorialStage::ForcePlay);

} // namespace

// Countdown asks again on each pass, so switching developer mode takes effect in a countdown
// already running.
float MenuResurrection::TimeAllowed() const {
    return world && world->game && world->game->DeveloperModeEnabled ? TESTING_TIME_ALLOWED : TIME_ALLOWED;
}

// Gives 5, 10, 20, 40 and so on. Doubling stops once the price reaches 2^29, which keeps it inside
// an int: 335,544,320 is still below the limit and doubles to 671,088,640, the highest price
// possible.
int MenuResurrection::CostForRevives(int revivesTaken) {
    int cost = baseResurrectionCost;
    for (int i = 0; i < revivesTaken && cost < (1 << 29); ++i)
        cost *= 2;
    return cost;
}

std::string MenuResurrection::TimeLeftText(float timeAllowed, float timeInCountdown) {
    const int seconds = std::max(0, eng::RoundHalfEvenToInt(timeAllowed - timeInCountdown));
    return fmt::format("{0}<size=60%>s", seconds);
}

void MenuResurrection::Start() {
    // Buttons missing from the scene are skipped. The three gem buttons share one handler, which
    // itself sorts out whether the player can pay.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuResurrection::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(gemsReviveButton, &MenuResurrection::ButtonSaveMeOnClick);
    bind(gemsReviveLargeButton, &MenuResurrection::ButtonSaveMeOnClick);
    bind(getGemsButton, &MenuResurrection::ButtonSaveMeOnClick);
    bind(videoReviveButton, &MenuResurrection::ButtonVideoOnClick);
    bind(freeReviveButton, &MenuResurrection::ButtonTutorialOnClick);
    bind(tapToSkipButton, &MenuResurrection::TapToSkipOnClick);
}

bool MenuResurrection::RewardedReady() const {
    return world && world->adverts && world->adverts->Rewarded().IsReady();
}

bool MenuResurrection::NotEnoughGemsShowing() const {
    NMenuManager* manager = world ? world->manager : nullptr;
    IMenu* popup = manager ? AsMenu(manager->menuNotEnoughGems) : nullptr;
    return popup && popup->IsPanelShowing();
}

// Fills the prompt's developer readouts and the death menu's copies from the same snapshot. Show
// calls it before its early exits, so the death menu gets its values even when the prompt declines
// by itself.
void MenuResurrection::CopyDeveloperTexts() {
    const GameData* game = world ? world->game : nullptr;
    if (!game)
        return;
    // The same readouts as the HUD's overlay.
    const hud::TrackReadouts track = hud::ReadTrack(*game);
    const std::string& segment = track.segment;
    const std::string& previous = track.previousSegment;
    const std::string& tile = track.tile;
    const std::string speed = eng::culture::FormatThousandsFixed(game->PlayerRunSpeed, 2);
    SetText(segmentName, segment);
    SetText(previousSegmentName, previous);
    SetText(tileName, tile);
    SetText(speedText, speed);
    if (world->manager)
        if (MenuDeathNew* death = world->manager->menuDeathNew.Get()) {
            SetText(death->testingRunSpeed, speed);
            SetText(death->testingSegmentName, segment);
            SetText(death->testingPreviousSegmentName, previous);
            SetText(death->testingTileName, tile);
        }
}

// Resets the state of the last prompt, decides whether to decline at once, and otherwise sets up
// the buttons, price and sound.
void MenuResurrection::Show(bool animate) {
    CopyDeveloperTexts();
    watchedVideo = false;
    completeSoundPlayed_ = false;
    if (eng::ui::Slider* slider = countdownSlider.Get())
        slider->SetValue(1.0f, false);
    canPlayAudio = true;

    const int stage = SaveData::OnboardingStageInt();
    // Without remote configuration the version counts as 1, which leaves the lesson switched off.
    const int version = world && world->remote ? world->remote->MenuTutorialVersion() : 1;
    if (stage <= 6) {
        BackButtonOnClick();
        return;
    }
    // With the lesson off, a player at or before kForcePlay is moved to the same stage that taking
    // the free revive would set, and the prompt declines.
    if (version >= 1 && stage <= kForcePlay) {
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Run2CapXPPostRevive);
        BackButtonOnClick();
        return;
    }

    IMenu::Show(true);
    eng::SetActive(testingBox, world && world->game && world->game->DeveloperModeEnabled);

    if (stage == kReviveTutorial) {
        eng::SetActive(gemsReviveButton, false);
        eng::SetActive(gemsReviveLargeButton, false);
        eng::SetActive(videoReviveButton, false);
        eng::SetActive(freeReviveButton, true);
    } else {
        // With a video ready, the gem button and the video button are shown together; without one,
        // the large gem button takes their place.
        eng::SetActive(freeReviveButton, false);
        const bool videoReady = RewardedReady();
        eng::SetActive(gemsReviveButton, videoReady);
        eng::SetActive(videoReviveButton, videoReady);
        eng::SetActive(gemsReviveLargeButton, !videoReady);
    }

    eng::SetActive(countdown, true);
    soundStopped_ = false;
    GameAudioController::PlayReviveTimer();

    // Worked out at each Show from a count that both the gem and the video route raise. After two
    // such revives the price is 20.
    resurrectionCost = CostForRevives(world && world->game ? world->game->BoughtResurrectionsThisRun : 0);
    eng::SetActive(getGemsButton, SaveData::Gems() < resurrectionCost);
    SetText(gemsCostTextFront, eng::culture::FormatThousands(resurrectionCost));
    SetText(gemsLargeCostTextFront, eng::culture::FormatThousands(resurrectionCost));
    SetText(currentGems, std::to_string(SaveData::Gems()));
    SetText(timeLeftText, TimeLeftText(TimeAllowed(), 0.0f));
    showing = true;

    // Countdown is started by ShowRoutine, so only an animated Show sets the time running.
    if (animate) {
        StartRoutine(ShowRoutine(this));
        if (world && world->analytics)
            world->analytics->Analytics().LogPageView("Resurrection_Menu");
    }
}

// Stopping the routines also drops a countdown, purchase or revive that is still waiting.
void MenuResurrection::Hide() {
    StopAllRoutines();
    IMenu::Hide();
    canPlayAudio = false;
    GameAudioController::EndReviveTimer(completeSoundPlayed_);
}

// During the lesson, with version 0, the back key does nothing, so the player cannot leave the
// free revive that way.
void MenuResurrection::OnBackButtonPressed() {
    const int version = world && world->remote ? world->remote->MenuTutorialVersion() : 1;
    if (SaveData::OnboardingStageInt() == kReviveTutorial && version == 0)
        return;
    BackButtonOnClick();
}

// Zooms the contents from a quarter to full size in 0.3 seconds. While animating is set,
// BackButtonOnClick does nothing, so the prompt cannot be declined during the zoom.
eng::Routine MenuResurrection::ShowRoutine(MenuResurrection* self) {
    self->animating = true;
    if (eng::Object* contents = self->scaleParent.Get()) {
        contents->SetLocalScale(eng::Vec3(0.25f));
        if (self->world && self->world->engine)
            if (WFIEnumUtility* tweens = WFIEnumUtility::Instance(self->world->engine->Scenes()))
                tweens->TweenScale(*contents, kShowSeconds, eng::Vec3(1.0f));
    }
    co_await eng::WaitSeconds{kShowSeconds};
    // Looked up again because the object may have gone during the wait. Setting the scale outright
    // ensures full size even when no tween ran.
    if (eng::Object* contents = self->scaleParent.Get())
        contents->SetLocalScale(eng::Vec3(1.0f));
    const bool lesson = SaveData::OnboardingStageInt() == kReviveTutorial;
    self->StartRoutine(Countdown(self, lesson));
    self->animating = false;
}

// Each pass checks for expiry first, then for anything that freezes the clock, and only then adds
// the frame's time. In the lesson, running out just ends the routine: the prompt stays and waits
// for the free revive.
eng::Routine MenuResurrection::Countdown(MenuResurrection* self, bool lesson) {
    // Starting from 0 here also discards a skip tapped during the zoom.
    self->timeInCountdown = 0.0f;
    for (;;) {
        co_await eng::EndOfFrame{};
        const float allowed = self->TimeAllowed();
        if (self->timeInCountdown >= allowed) {
            if (!lesson && self->showing && !self->watchedVideo)
                self->BackButtonOnClick();
            co_return;
        }
        GameData* game = self->world ? self->world->game : nullptr;
        const bool popupUp = self->NotEnoughGemsShowing();
        // While a dialog or the gem popup is up, the contents are hidden and the clock stands
        // still. The flag makes the sound pause once, not on every frame.
        if (!lesson && (popupUp || WFMsgBox::IsShowingDialog())) {
            if (!self->soundStopped_) {
                self->soundStopped_ = true;
                GameAudioController::PauseReviveTimer();
            }
            eng::SetActive(self->scaleParent, false);
            continue;
        }
        if (lesson ? popupUp : (game && game->WatchingVid))
            continue; // frozen while a video plays (or, in the lesson, while the gem popup is up)
        // First running frame after a pause: the sound picks up again, and the contents are shown
        // again further down.
        if (!lesson && self->soundStopped_ && self->IsPanelShowing() && self->canPlayAudio) {
            self->soundStopped_ = false;
            GameAudioController::PlayReviveTimer();
        }
        self->timeInCountdown += self->Time().deltaTime;
        // The extra 0.01 keeps the bar full for the first hundredth of the time. With 5 seconds
        // allowed, 2.5 seconds in gives 1.01 - 0.5 = 0.51.
        if (eng::ui::Slider* slider = self->countdownSlider.Get())
            slider->SetValue(std::clamp(1.01f - self->timeInCountdown / allowed, 0.0f, 1.0f), false);
        SetText(self->timeLeftText, TimeLeftText(allowed, self->timeInCountdown));
        if (!lesson)
            eng::SetActive(self->scaleParent, true);
    }
}

// Does not decline by itself: it uses up the time, and the next pass of Countdown then declines
// under its usual conditions.
void MenuResurrection::TapToSkipOnClick() {
    timeInCountdown = TimeAllowed();
}

// --- Gems.

void MenuResurrection::ButtonSaveMeOnClick() {
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager)
        return;
    // Setting the flag along with the pause keeps Countdown from pausing the sound a second time
    // and lets it resume later.
    if (!manager->CanAfford(false, resurrectionCost, true)) {
        soundStopped_ = true;
        GameAudioController::PauseReviveTimer();
    }
    // Started even when the gems fall short, since the player may get more while the popup is up;
    // the routine checks the balance again once it closes.
    StartRoutine(PurchaseRoutine(this));
}

eng::Routine MenuResurrection::PurchaseRoutine(MenuResurrection* self) {
    // Gives the popup a frame to appear before the loop looks for it.
    co_await eng::NextFrame{};
    while (self->NotEnoughGemsShowing())
        co_await eng::NextFrame{};
    // Still too few gems: bring back the sound and the contents and let the countdown go on.
    if (SaveData::Gems() < self->resurrectionCost) {
        if (self->canPlayAudio && self->soundStopped_) {
            self->soundStopped_ = false;
            GameAudioController::PlayReviveTimer();
        }
        eng::SetActive(self->scaleParent, true);
        co_return;
    }
    co_await eng::WaitSeconds{0.1f};
    while (WFMsgBox::IsShowingDialog())
        co_await eng::NextFrame{};
    if (!self->showing)
        co_return; // another press, or the decline, came first
    // Nothing is awaited between the check of showing and its clearing below, so of two waiting
    // purchases the second finds it false and does not charge again.
    SaveData::SetGems(SaveData::Gems() - self->resurrectionCost);
    self->showing = false;
    if (self->world && self->world->game)
        self->world->game->BoughtResurrectionsThisRun += 1;
    // A gems popup opened from the prompt closes at its next check.
    if (NMenuManager* manager = NMenuManager::Manager())
        if (MenuNotEnoughGems* popup = manager->menuNotEnoughGems.Get())
            popup->GotEnoughGems = true;
    if (self->world && self->world->analytics)
        self->world->analytics->Analytics().LogEvent("Revive", "Revive", "Gem");
    self->Revive();
}

// --- Videos and the lesson.

void MenuResurrection::ButtonVideoOnClick() {
    if (!RewardedReady() || !world || !world->game)
        return;
    // Must be set before ReviveRoutine starts waiting. Otherwise the routine would find no video
    // playing at its first check and end without a revive.
    world->game->WatchingVid = true;
    world->game->BoughtResurrectionsThisRun += 1;
    StartRoutine(ReviveRoutine(this));
    if (world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", "Revive");
    ShowRewardedVideo(*world->adverts, *this, "Revive", &MenuResurrection::VideoWatched,
                      &MenuResurrection::NoVidAvailable);
}

void MenuResurrection::VideoWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    // ReviveRoutine reads this as soon as WatchingVid drops, so both have to change before its
    // next check at the end of a frame.
    watchedVideo = true;
    if (world && world->game)
        world->game->WatchingVid = false;
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("Revive", "Revive", "Video");
}

// Dropping the flag unfreezes the countdown and lets ReviveRoutine end without a revive, as
// watchedVideo is still false.
void MenuResurrection::NoVidAvailable() {
    if (world && world->game)
        world->game->WatchingVid = false;
}

void MenuResurrection::ButtonTutorialOnClick() {
    // Stands in for a finished video, so that ReviveRoutine accepts the free revive.
    watchedVideo = true;
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("Onboarding", "value", "Revive_2");
    SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Run2CapXPPostRevive);
    StartRoutine(ReviveRoutine(this));
}

// Shared by the video and the lesson. It waits until no video is playing and no message box is up,
// then revives only if the prompt is still open and the reward was earned.
eng::Routine MenuResurrection::ReviveRoutine(MenuResurrection* self) {
    for (;;) {
        co_await eng::EndOfFrame{};
        const bool watching = self->world && self->world->game && self->world->game->WatchingVid;
        if (!WFMsgBox::IsShowingDialog() && !watching)
            break;
    }
    if (!self->showing || !self->watchedVideo)
        co_return; // the video failed: the countdown goes on
    SaveData::SetRevived(true);
    self->showing = false;
    self->Revive();
}

// Hands the run back to the runner, which rebuilds the track from its cell.
void MenuResurrection::Revive() {
    // Both callers clear showing before they get here, so a countdown still running can no longer
    // decline.
    if (world && world->run && world->run->player)
        world->run->player->OnMenuResurrect();
    if (world && world->manager)
        world->manager->PopMenu();
    canPlayAudio = false;
    GameAudioController::EndReviveTimer(completeSoundPlayed_);
}

// --- Decline.

void MenuResurrection::BackButtonOnClick() {
    // Blocks a decline during the zoom, and also a nested call while the menu is being popped
    // below, where animating is set again.
    if (animating)
        return;
    // Ends pending purchases and revives too, so none of them can act after the run has been given
    // up.
    StopAllRoutines();
    showing = false;
    GameAudioController::PlayMenuBack();
    canPlayAudio = false;
    GameAudioController::EndReviveTimer(completeSoundPlayed_);
    animating = true;
    // The prompt is popped before the runner moves on, so that the pop cannot take away the death
    // menu instead.
    if (world && world->manager)
        world->manager->PopMenu();
    if (world && world->run && world->run->player)
        world->run->player->SendToDeathMenu();
    animating = false;
}

} // namespace fq
