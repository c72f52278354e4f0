/*
 * Runs the play-test's start screen from its first showing to the start of a run. Show puts the
 * character on the start tile and then either starts the timed loading bar or goes straight to the
 * menu camera, depending on a flag shared with REMenuMain. Two flags steer the rest: canIdle lets
 * the character be placed and play idle moves, and m_Animating turns away taps and dialog answers.
 * A tap starts a routine that covers the screen in white, starts the game behind it and clears the
 * white again. The other two ways out ask first and act through AnimatedHide.
 */
#include "editor/playtest/re_menu_main2.h"

#include "editor/playtest/playtest_character.h"
#include "editor/playtest/re_menu_main.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "menus/core/menu_world.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/msgbox/wf_msgbox.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <string>

namespace fq {

namespace {

constexpr eng::Vec3 kCharacterSpot{-0.5f, 0.0f, -5.8f};
constexpr float kCharacterYaw = 156.0f;
constexpr const char* kStartSequence = "StartSequenceEnd";
constexpr float kStartSequenceSeconds = 2.5f; // the start tile's closing sequence before the fade
constexpr float kFadedSeconds = 1.5f;         // white over the start of the run
// The longer time is used when the game data reports the device as a potato.
constexpr float kLoadingSeconds = 5.0f, kPotatoLoadingSeconds = 10.0f;

// Gives null when a link of the chain is missing, so callers need a single test.
csHobbin* Run(MenuWorld* world) {
    return world && world->run ? world->run->controller : nullptr;
}

void SetButtonShown(const eng::Ref<eng::ui::Button>& button, bool shown) {
    if (eng::ui::Button* b = button.Get())
        b->GetObject().SetActive(shown);
}

// The clamp matters because the fade loops step past their end: 1.03 would give 262, too much for
// a byte, while clamped it gives 255. The cast cuts fractions, so 0.5 becomes 127.
void SetFadeAlpha(eng::ui::Image& fade, float alpha) {
    fade.color = eng::PackRgba(255, 255, 255, static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

} // namespace

void REMenuMain2::Start() {
    if (eng::ui::Button* b = TapToPlay.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { TapToPlayOnClick(); }));
    if (eng::ui::Button* b = Settings.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { SettingsButtonOnClick(); }));
}

void REMenuMain2::Show(bool animate) {
    if (eng::ui::Image* fade = fadePanel.Get())
        SetFadeAlpha(*fade, 0.0f);
    if (eng::ui::Slider* bar = LoadingBar.Get())
        bar->SetValue(0.0f, false);
    // Hide clears createdCharacter, so a repeated Show without a Hide between keeps the character
    // that already stands there. Idling is allowed again here after a started run has forbidden
    // it.
    if (!createdCharacter) {
        DestroyCharacter();
        PlaceCharacter();
        canIdle = true;
    }
    createdCharacter = true;
    SetButtonShown(TapToPlay, true);
    SetButtonShown(Settings, true);
    // Must come before the routines below, whose loops go on only while IsPanelShowing holds.
    REIMenu::Show(animate);
    StartRoutine(IPlayIdleAnims());
    if (REMenuMain::ShownMenuBefore) {
        eng::SetActive(Preloader, false);
        eng::SetActive(LoadingText, false);
        if (eng::ui::Slider* bar = LoadingBar.Get())
            bar->GetObject().SetActive(false);
        StartCameraTransition();
        eng::SetActive(startTile, true);
    } else {
        eng::SetActive(Preloader, true);
        eng::SetActive(LoadingText, true);
        if (eng::ui::Slider* bar = LoadingBar.Get())
            bar->GetObject().SetActive(true);
        // Set when the loading starts, not when it ends, so the bar is not started a second time
        // by a later showing.
        REMenuMain::ShownMenuBefore = true;
        StartRoutine(FakeLoading());
    }
    m_Animating = false;
}

// Without a world, a tile or a loaded character this leaves playerObject empty, and Update tries
// again on the next frame. The idle controller is made once and then reused for later characters.
void REMenuMain2::PlaceCharacter() {
    if (!world)
        return;
    if (!idleController)
        idleController = playtest::IdleController(*world);
    if (eng::Object* tile = startTile.Get())
        if (eng::Object* character =
                playtest::PlaceSelectedCharacter(*world, tile, kCharacterSpot, kCharacterYaw)) {
            playerObject = character;
            playerAnims = character->GetComponentInChildren<eng::Animator>(true);
            if (eng::Animator* animator = playerAnims.Get(); animator && idleController)
                animator->SetController(idleController);
        }
}

void REMenuMain2::Update() {
    // The characters' models load with the scene: the first showing may come before them.
    if (IsPanelShowing() && createdCharacter && canIdle && !playerObject.Get())
        PlaceCharacter();
}

void REMenuMain2::Hide() {
    createdCharacter = false;
    REIMenu::Hide();
    DestroyCharacter();
}

// Both references are emptied at once, so later checks see no character without depending on when
// the scene carries out the destruction.
void REMenuMain2::DestroyCharacter() {
    if (eng::Object* character = playerObject.Get())
        character->GetScene().Destroy(*character);
    playerObject.Reset();
    playerAnims.Reset();
}

void REMenuMain2::StartCameraTransition() {
    if (csHobbin* run = Run(world))
        run->ApplyInstantCameraTransform(CutsceneCameraTransform::MainMenu, true);
}

// The bar measures time only, not any real loading: 2 of 5 seconds waited shows 0.4. The last
// frame usually overshoots, hence the cap at 1. Hiding the panel also ends the loop.
eng::Routine REMenuMain2::FakeLoading() {
    const bool potato = world && world->game && world->game->IsDeviceAPotato();
    const float waitTime = potato ? kPotatoLoadingSeconds : kLoadingSeconds;
    float waited = 0.0f;
    while (waited < waitTime && IsPanelShowing()) {
        co_await eng::EndOfFrame{};
        waited += Time().deltaTime;
        if (eng::ui::Slider* bar = LoadingBar.Get())
            bar->SetValue(std::min(waited / waitTime, 1.0f), false);
    }
    EndLoading();
}

// Leaves the screen as Show does on later showings, and switches the event system on as well.
void REMenuMain2::EndLoading() {
    eng::SetActive(eventSystem, true);
    eng::SetActive(Preloader, false);
    eng::SetActive(LoadingText, false);
    if (eng::ui::Slider* bar = LoadingBar.Get())
        bar->GetObject().SetActive(false);
    StartCameraTransition();
    eng::SetActive(startTile, true);
}

// Without a random source it waits 10 seconds and plays Idle1 each time.
eng::Routine REMenuMain2::IPlayIdleAnims() {
    while (IsPanelShowing() && canIdle) {
        const int seconds = world && world->random ? world->random->Range(5, 20) : 10;
        co_await eng::WaitRealSeconds{static_cast<float>(seconds)};
        // Tested again because the menu may have been hidden, or a run started, during the wait.
        if (!IsPanelShowing() || !canIdle)
            co_return;
        const int which = world && world->random ? world->random->Range(1, 4) : 1;
        if (eng::Animator* animator = playerAnims.Get())
            animator->SetTrigger("Idle" + std::to_string(which));
    }
}

void REMenuMain2::TapToPlayOnClick() {
    if (!m_Animating)
        StartRoutine(IStartRun());
}

// Goes on after the menu's panel has been hidden, so each reference is fetched anew after a wait
// instead of keeping a pointer across it.
eng::Routine REMenuMain2::IStartRun() {
    // The tile's model loads after the scene is built: its sequence is looked up at the tap.
    if (!startTileSequence)
        if (eng::Object* tile = startTile.Get())
            if (eng::ClipPlayer* player = tile->GetComponentInChildren<eng::ClipPlayer>(true);
                player && player->FindState(kStartSequence))
                startTileSequence = *player;
    if (eng::ClipPlayer* sequence = startTileSequence.Get())
        sequence->Play(kStartSequence);
    if (eng::Animator* animator = playerAnims.Get())
        animator->SetTrigger("Exit");
    // Ends the idle routine at its next check and stops Update from placing a new character during
    // the start.
    canIdle = false;
    SetButtonShown(TapToPlay, false);
    SetButtonShown(Settings, false);
    eng::ui::Image* fade = fadePanel.Get();
    if (fade) {
        SetFadeAlpha(*fade, 0.0f);
        fade->GetObject().SetActive(true);
    }
    co_await eng::WaitSeconds{kStartSequenceSeconds};
    // Time counts double, so the screen turns white in half a second. The alpha is set before the
    // check of t, so the last pass reaches full white.
    for (float t = 0.0f; t < 1.0f;) {
        t += Time().deltaTime * 2.0f;
        if (eng::ui::Image* f = fadePanel.Get())
            SetFadeAlpha(*f, t);
        co_await eng::NextFrame{};
    }
    // Done under full white, so neither the vanishing tile nor the switch to the game is seen.
    eng::SetActive(startTile, false);
    if (RENMenuManager* manager = RENMenuManager::Manager())
        manager->PlayGame();
    co_await eng::WaitSeconds{kFadedSeconds};
    // The same half second in reverse; a t above 1 gives a negative alpha, which SetFadeAlpha
    // holds at 0.
    for (float t = 0.0f; t < 1.0f;) {
        t += Time().deltaTime * 2.0f;
        if (eng::ui::Image* f = fadePanel.Get())
            SetFadeAlpha(*f, 1.0f - t);
        co_await eng::NextFrame{};
    }
    if (eng::ui::Image* f = fadePanel.Get())
        f->GetObject().SetActive(false);
}

void REMenuMain2::SettingsButtonOnClick() {
    // The answer arrives later, when the menu may be gone, so the callback holds a reference it
    // can test instead of this.
    eng::Ref<REMenuMain2> self(*this);
    WFMsgBox::Show("Main Menu", "Are you sure you want to go back to the Level Editor?", WFMsgBoxType::YES_NO,
                   [self](WFMsgBoxResponse response) {
                       REMenuMain2* menu = self.Get();
                       if (!menu || response != WFMsgBoxResponse::YES || menu->m_Animating)
                           return;
                       MenuWorld* screens = menu->world;
                       menu->StartRoutine(menu->AnimatedHide([screens] {
                           if (csHobbin* run = Run(screens))
                               run->GoBackToLevelEditor();
                       }));
                   });
}

void REMenuMain2::OnBackButtonPressed() {
    const eng::Object* preloader = Preloader.Get();
    if (WFMsgBox::IsShowingDialog() || (preloader && preloader->ActiveSelf()))
        return;
    // Saves before the question is asked, so the progress is kept whatever the answer.
    SaveData::SaveAll();
    eng::Ref<REMenuMain2> self(*this);
    WFMsgBox::Show("Are You Sure?", "Are you sure you want to quit?", WFMsgBoxType::YES_NO,
                   [self](WFMsgBoxResponse response) {
                       REMenuMain2* menu = self.Get();
                       if (!menu || response != WFMsgBoxResponse::YES || menu->m_Animating)
                           return;
                       // Makes the next showing fill the loading bar again, as at the first start.
                       REMenuMain::ShownMenuBefore = false;
                       menu->StartRoutine(menu->AnimatedHide([] {
                           if (RENMenuManager* manager = RENMenuManager::Manager())
                               manager->PopMenu(true, true);
                       }));
                   });
}

// Has no wait of its own: the action runs straight away, with m_Animating set only for as long as
// it takes.
eng::Routine REMenuMain2::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    if (finishAction)
        finishAction();
    m_Animating = false;
    co_return;
}

} // namespace fq
