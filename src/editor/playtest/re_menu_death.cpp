/*
 * Drives the end-of-run screen from its arrival to the choice of playing again or going home. Show
 * puts the panels out of place and starts AnimatedShow, which slides them in and, on a run's first
 * showing, settles the coins, ends the run and waits for TallyScores. The buttons start
 * AnimatedHide, which slides everything out and then calls the action that moves the menu stack
 * on. m_Animating blocks the buttons during either slide, and HasSeenDeathScreenThisRun separates
 * the first showing from later ones.
 */
#include "editor/playtest/re_menu_death.h"

#include "editor/playtest/playtest_rules.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/hud/hud_text.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "services/tweens/wf_ienum_utility.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kBeat = 0.1f;
constexpr float kHighscorePause = 0.6f;
// How far the veil over the stopped world closes: the start tile stays in sight behind it.
constexpr float kVeilAlpha = 0.7f;

WFIEnumUtility* Tweens(const eng::Behaviour& owner) {
    return WFIEnumUtility::Instance(owner.GetEngine().Scenes());
}

// A missing rectangle counts as resting at zero; the code that moves the panels skips missing ones
// too.
eng::Vec3 Anchored(const eng::Ref<eng::ui::RectTransform>& rect) {
    const eng::ui::RectTransform* r = rect.Get();
    return r ? eng::Vec3(r->anchoredPosition, 0.0f) : eng::Vec3(0.0f);
}

} // namespace

// Records the resting places that every later offset is added to. It has to run before the panels
// are first moved, or an offset position would be taken for the resting one.
void REMenuDeath::Start() {
    mainPanelOrigPos = Anchored(MainPanelParent);
    buttonPanelOrigPos = Anchored(ButtonPanel);
    if (eng::ui::Button* b = HomeButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { HomeButtonOnClick(); }));
    if (eng::ui::Button* b = PlayButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { PlayButtonOnClick(); }));
}

// Jumps both panels to their resting places plus an offset. The main panel's 1000 lowers its
// canvas y by 1000, which puts it above its place; the buttons' -300 raises theirs by 300, which
// puts them below.
void REMenuDeath::PlacePanels(float mainOffset, float buttonOffset) {
    // Offsets with y up; the canvas's y grows downwards.
    if (eng::ui::RectTransform* main = MainPanelParent.Get())
        main->anchoredPosition = eng::Vec2(mainPanelOrigPos) + OnCanvas(eng::Vec3(0.0f, mainOffset, 0.0f));
    if (eng::ui::RectTransform* buttons = ButtonPanel.Get())
        buttons->anchoredPosition =
            eng::Vec2(buttonPanelOrigPos) + OnCanvas(eng::Vec3(0.0f, buttonOffset, 0.0f));
}

// Targets are worked out from the resting places, not from where the panels are now, so repeated
// slides do not add up. Offsets of zero bring the panels home.
void REMenuDeath::SlidePanels(float mainOffset, float buttonOffset) {
    WFIEnumUtility* tweens = Tweens(*this);
    if (!tweens) {
        // With no tween helper the panels jump straight to the target, so the screen still ends up
        // in the right layout.
        PlacePanels(mainOffset, buttonOffset);
        return;
    }
    if (eng::ui::RectTransform* main = MainPanelParent.Get())
        tweens->TweenPositionAnchored(
            *main, kSlideSeconds, eng::Vec2(mainPanelOrigPos) + OnCanvas(eng::Vec3(0.0f, mainOffset, 0.0f)));
    if (eng::ui::RectTransform* buttons = ButtonPanel.Get())
        tweens->TweenPositionAnchored(*buttons, kSlideSeconds,
                                      eng::Vec2(buttonPanelOrigPos) +
                                          OnCanvas(eng::Vec3(0.0f, buttonOffset, 0.0f)));
}

// Does nothing while the screen is already up, so a second call cannot start another tally or
// raise the multiplier level again.
void REMenuDeath::Show(bool animate) {
    if (!hidden)
        return;
    hidden = false;
    GameData* game = world ? world->game : nullptr;
    // JustRun is used up here, so a run is counted once however many times the screen is shown for
    // it.
    if (game && game->JustRun) {
        game->JustShownAd = false;
        game->JustRun = false;
        game->NumberOfRuns += 1;
    }
    // The panels are moved away before the base class activates them; otherwise they could be seen
    // in their resting places before the slide.
    if (animate) {
        PlacePanels(static_cast<float>(Main_Panel_Y_Offset), static_cast<float>(Button_Panel_Y_Offset));
        if (eng::ui::Image* background = backgroundImage.Get())
            background->color = eng::PackRgba(0xff, 0xf8, 0xec, 0); // paper
    }
    REIMenu::Show(animate);
    eng::ui::SetText(CoinsValue, "0");
    if (animate && !m_Animating)
        StartRoutine(AnimatedShow());
    if (game && !game->HasSeenDeathScreenThisRun) {
        game->ClaimedDoubleCoinsThisRun = false;
        // The level stops at the last entry: with four multipliers it goes from 2 to 3 and then
        // stays. An empty list gives last = -1, and a level of 0 is left alone.
        const int last = static_cast<int>(game->DeathClaimMultiplier.size()) - 1;
        if (game->DeathClaimMultiplierLevel < last)
            game->DeathClaimMultiplierLevel += 1;
    }
}

void REMenuDeath::Hide() {
    hidden = true;
    REIMenu::Hide();
}

eng::Routine REMenuDeath::AnimatedShow() {
    m_Animating = true;
    GameData* game = world ? world->game : nullptr;
    // Decided once, before the waits below, and used again after the slide to choose between the
    // tally and the plain total.
    const bool firstShowing = game && !game->HasSeenDeathScreenThisRun;
    if (firstShowing) {
        // Kept in members because a later showing skips this block and still has to display the
        // coin total.
        scoreThisRun = static_cast<int>(game->ScoreThisRun);
        coinsCollectedThisRun = game->CoinsCollectedOnRun;
        hasHitHighscore = game->HitHighscore;
        // The runner's own end of the run has banked these coins already; banking them again
        // would pay the run twice.
        if (!runPaidOut || !runPaidOut())
            SaveData::AddCoins(coinsCollectedThisRun);
    }
    if (eng::ui::Image* background = backgroundImage.Get())
        if (WFIEnumUtility* tweens = Tweens(*this))
            tweens->FadeAlpha(*background, kFadeSeconds, kVeilAlpha);
    co_await eng::WaitSeconds{kBeat};
    SlidePanels(0.0f, 0.0f);
    co_await eng::WaitSeconds{kSlideSeconds};
    // The buttons work from here on, so a tap is accepted while the coins are still being counted.
    m_Animating = false;
    if (!firstShowing) {
        eng::ui::SetText(CoinsValue, eng::culture::FormatThousands(coinsCollectedThisRun));
        co_return;
    }
    if (csHobbin* run = world && world->run ? world->run->controller : nullptr) {
        run->ApplyInstantCameraTransform(CutsceneCameraTransform::MainMenu, false);
        run->EndGame();
    }
    co_await eng::WaitFor{StartRoutine(TallyScores(scoreThisRun, coinsCollectedThisRun, hasHitHighscore))};
}

// Plays the count in three stages: the score, a pause, then the coins. Only the coins are written
// to a label; the score stage sets how long the first sound runs.
eng::Routine REMenuDeath::TallyScores(int score, int coins, bool highscore) {
    co_await eng::WaitSeconds{0.2f};
    int shownScore = 0, shownCoins = 0;
    GameAudioController::PlayScoreTally();
    while (shownScore < score) {
        co_await eng::EndOfFrame{};
        shownScore += playtest::TallyStep(Time().deltaTime, score);
        // Closes the last gap at once: for a score of 100, a count of 99 becomes 100, while 98
        // takes another step.
        if (shownScore > score - 2)
            shownScore = score;
    }
    if (highscore) {
        // Time spent in the Pause state is not counted, so the highscore pause keeps its full 0.6
        // s of play.
        for (float waited = 0.0f; waited < kHighscorePause;) {
            co_await eng::NextFrame{};
            if (world && world->game && world->game->GameState != GameState::Pause)
                waited += Time().deltaTime;
        }
        co_await eng::WaitSeconds{0.2f};
    } else {
        GameAudioController::PlayScoreTallyEnd();
        co_await eng::WaitSeconds{0.2f};
    }
    GameAudioController::PlayScoreTally();
    while (shownCoins < coins) {
        co_await eng::EndOfFrame{};
        // The step is capped at the total: at 48 of 50 coins, a step of 5 shows 50.
        shownCoins = std::min(coins, shownCoins + playtest::TallyStep(Time().deltaTime, coins));
        eng::ui::SetText(CoinsValue, eng::culture::FormatThousands(shownCoins));
    }
    GameAudioController::PlayScoreTallyEnd();
    // From here a further showing in the same run skips the tally and writes the total directly.
    if (world && world->game)
        world->game->HasSeenDeathScreenThisRun = true;
}

// Ends the run at once, before the panels leave, whereas the home button ends it only after they
// have gone.
void REMenuDeath::PlayButtonOnClick() {
    if (m_Animating)
        return;
    if (RENMenuManager* manager = RENMenuManager::Manager())
        manager->EndGame();
    StartRoutine(AnimatedHide([] {
        if (RENMenuManager* manager = RENMenuManager::Manager()) {
            // The stack is cleared before the new run starts. The manager is looked up again
            // because this runs after the slide's waits.
            manager->ClearToMainMenu(false);
            manager->PlayGame();
        }
    }));
}

void REMenuDeath::HomeButtonOnClick() {
    if (m_Animating)
        return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([] {
        if (RENMenuManager* manager = RENMenuManager::Manager()) {
            manager->EndGame();
            manager->ClearToMainMenu(true);
        }
    }));
}

// Takes the action by value so that it lives in the routine across the waits; a reference to the
// caller's temporary would dangle.
eng::Routine REMenuDeath::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    AnimateHideTopBar();
    SlidePanels(static_cast<float>(Main_Panel_Y_Offset), static_cast<float>(Button_Panel_Y_Offset));
    co_await eng::WaitSeconds{kBeat};
    if (eng::ui::Image* background = backgroundImage.Get())
        if (WFIEnumUtility* tweens = Tweens(*this))
            tweens->FadeAlpha(*background, kFadeSeconds, 0.0f);
    // The slide ends 0.2 s in and the fade 0.1 + 0.2 = 0.3 s in, so both are over when the action
    // runs.
    co_await eng::WaitSeconds{kFadeSeconds};
    if (finishAction)
        finishAction();
    // Cleared only after the action, so taps stay ignored until the stack has been changed.
    m_Animating = false;
}

} // namespace fq
