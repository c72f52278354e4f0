/*
 * Runs the first-play screen, where the player picks one of two characters and goes straight into
 * a run. Show hands over to reMenuMain2 if the save says someone has played before; otherwise it
 * makes the models and, the first time, runs a timed loading bar. A tap saves the choice and
 * starts PlayTap, which waits for the end of the frame, removes the models and starts the game.
 * selectedChar lets one tap through per showing.
 */
#include "editor/playtest/re_menu_main.h"

#include "editor/playtest/playtest_character.h"
#include "editor/playtest/re_menu_main2.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "menus/core/menu_world.h"
#include "menus/core/place_character.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

constexpr float kLoadingSeconds = 6.0f;

void Play(const eng::Ref<eng::Object>& character, const char* clip) {
    if (eng::Object* o = character.Get())
        if (eng::Animator* animator = o->GetComponentInChildren<eng::Animator>(true))
            animator->SetTrigger(clip);
}

// Resets the handle even when the object is already gone, so calling it on an empty handle is
// harmless.
void Remove(eng::Ref<eng::Object>& object) {
    if (eng::Object* o = object.Get())
        o->GetScene().Destroy(*o);
    object.Reset();
}

} // namespace

void REMenuMain::Start() {
    if (eng::ui::Button* b = BoyButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { TapToPlayLeftOnClick(); }));
    if (eng::ui::Button* b = GirlButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { TapToPlayRightOnClick(); }));
}

void REMenuMain::Show(bool animate) {
    if (eng::ui::Slider* bar = LoadingBar.Get())
        bar->SetValue(0.0f, false);
    REIMenu::Show(animate);
    if (SaveData::PlayedBefore()) {
        // Someone has picked before: the start menu of today takes over.
        if (RENMenuManager* manager = RENMenuManager::Manager()) {
            // This screen is popped before the next is pushed; in the other order the pop would
            // meet the new screen on top.
            manager->PopMenu(false, true);
            manager->PushMenu(manager->reMenuMain2.Get());
        }
        return;
    }
    // A second Show without a Hide between keeps the present models. Hide clears the flag, so the
    // following Show builds them again.
    if (!createdCharacter)
        CreateCharacterModels();
    createdCharacter = true;
    const bool firstTime = !ShownMenuBefore;
    eng::SetActive(Preloader, firstTime);
    eng::SetActive(LoadingText, firstTime);
    if (eng::ui::Slider* bar = LoadingBar.Get())
        bar->GetObject().SetActive(firstTime);
    if (firstTime) {
        ShownMenuBefore = true;
        // FakeLoading moves the camera itself when it finishes, which is why only the other branch
        // does it here.
        StartRoutine(FakeLoading());
    } else {
        StartCameraTransition();
    }
    // Opens the screen to taps again after an earlier choice.
    selectedChar = false;
}

void REMenuMain::Hide() {
    // The models stay; they are made again on the next show.
    createdCharacter = false;
    REIMenu::Hide();
}

// Old models are removed first, since Hide leaves them in the scene and a rebuild would otherwise
// double them. The ids, 1 for the girl and 0 for the boy, match those saved by TapToPlayOnClick.
void REMenuMain::CreateCharacterModels() {
    Remove(m_GirlObject);
    Remove(m_BoyObject);
    if (!world)
        return;
    m_GirlObject = PlaceCharacter(*world, nullptr, 1, eng::Vec3(-0.054f, 0.02f, -5.719f), 127.7f);
    m_BoyObject = PlaceCharacter(*world, nullptr, 0, eng::Vec3(-0.066f, 0.02f, -6.158f), -295.05f);
    Play(m_GirlObject, "Run");
    Play(m_BoyObject, "Run");
}

void REMenuMain::StartCameraTransition() {
    if (world && world->run && world->run->controller)
        world->run->controller->ApplyInstantCameraTransform(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY,
                                                            true);
}

void REMenuMain::TapToPlayLeftOnClick() {
    if (!selectedChar)
        TapToPlayOnClick(false);
}

void REMenuMain::TapToPlayRightOnClick() {
    if (!selectedChar)
        TapToPlayOnClick(true);
}

// Sets selectedChar first, so a tap on the other button is ignored until the next Show. The chosen
// model jumps while the other is set running.
void REMenuMain::TapToPlayOnClick(bool isGirl) {
    selectedChar = true;
    Play(isGirl ? m_GirlObject : m_BoyObject, "Jump");
    Play(isGirl ? m_BoyObject : m_GirlObject, "Run");
    const int id = isGirl ? 1 : 0;
    SaveData::SetCharacterSelected(id);
    if (world && world->characters)
        if (CharacterData::Data* record = world->characters->GetDataForID(id))
            record->UpgradeAndSelect(false);
    StartRoutine(PlayTap());
    // PlayTap's opening wait lets this be written before the game starts. From now on Show goes to
    // reMenuMain2.
    SaveData::SetPlayedBefore(true);
}

eng::Routine REMenuMain::PlayTap() {
    // Lets the tap handler finish before the models it has just triggered are destroyed.
    co_await eng::EndOfFrame{};
    Remove(m_GirlObject);
    Remove(m_BoyObject);
    if (RENMenuManager* manager = RENMenuManager::Manager())
        manager->PlayGame();
    if (!m_Animating)
        StartRoutine(AnimatedHide({}));
}

eng::Routine REMenuMain::FakeLoading() {
    float waited = 0.0f;
    // Also ends as soon as the panel is hidden; the steps after the loop run either way.
    while (waited < kLoadingSeconds && IsPanelShowing()) {
        co_await eng::EndOfFrame{};
        waited += Time().deltaTime;
        // After 1.5 s the bar stands at 1.5 / 6 = 0.25. The cap holds it at 1 when the last frame
        // runs past six seconds.
        if (eng::ui::Slider* bar = LoadingBar.Get())
            bar->SetValue(std::min(waited / kLoadingSeconds, 1.0f), false);
    }
    StartCameraTransition();
    eng::SetActive(eventSystem, true);
    eng::SetActive(Preloader, false);
    eng::SetActive(LoadingText, false);
    if (eng::ui::Slider* bar = LoadingBar.Get())
        bar->GetObject().SetActive(false);
}

// Has no waits: the action, if there is one, runs straight through, and m_Animating is true only
// for that long. The co_return is what makes this a routine that StartRoutine can take.
eng::Routine REMenuMain::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    if (finishAction)
        finishAction();
    m_Animating = false;
    co_return;
}

} // namespace fq
