/*
 * Runs the start screen, where the character stands on a tile, runs off it and the picture fades
 * into the first run. Show hands over to the hub, forwards to a lesson's screen or displays the
 * tile; after displaying the tile it starts WaitToEnableUI, which reveals the buttons or starts
 * the run by itself. TapToPlayOnClick starts FirstRunStart, which fades out, has PlayTap launch
 * the level and fades back in once it has loaded. Two flags tie these together: selectedChar lets
 * one start through per showing, and waitingToRefreshIdle holds back new idle animations.
 */
#include "menus/hub/menu_main.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/core/place_character.h"
#include "menus/hub/hub_rules.h"
#include "menus/hub/start_tile_sequence.h"
#include "player/animation/player_animation.h"
#include "player/camera/cs_smooth_follow.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

namespace {

constexpr eng::Vec3 kCharacterSpot{-0.5f, 0.0f, -5.8f};
constexpr float kCharacterYaw = 156.0f;
constexpr float kWalkOffSeconds = 2.5f;
constexpr float kWalkOffSpeed = 3.0f;
constexpr float kFadeRate = 2.0f;

using Stage = OnboardingTutorialStage;

bool AtStage(Stage stage) {
    return SaveData::OnboardingStageInt() == static_cast<int>(stage);
}

// Sets the white panel's opacity, cut to 0..1 first. The fade loops overshoot on their last frame,
// and 1.03 * 255 would not fit a uint8_t; clamped it gives 255, while 0.5 gives 127.
void SetFade(MenuMain& menu, float alpha) {
    if (eng::ui::Image* fade = menu.fadePanel.Get())
        fade->color =
            eng::PackRgba(255, 255, 255, static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

// Makes sure the player owns the first character, gun and hoverboard, each selected when it
// is first given.
template <class Catalogue> void OwnDefault(Catalogue* catalogue, void (*select)(int)) {
    if (!catalogue)
        return;
    // A player who already owns item 0 is left alone here, so their current selection survives.
    if (auto* item = catalogue->GetDataForID(0); item && !item->IsUnlocked()) {
        select(0);
        item->UnlockAndSelect(false);
    }
}

} // namespace

// Runs two seconds after the tile is displayed. A player who has not played before gets half a
// second more and is then sent into the run, with uiHolder still hidden.
eng::Routine WaitToEnableUI(MenuMain* menu) {
    co_await eng::WaitSeconds{2.0f};
    if (!SaveData::PlayedBefore()) {
        co_await eng::WaitSeconds{0.5f};
        // Goes through the same entry as the play button, so selectedChar also stops a second
        // start here.
        menu->TapToPlayOnClick();
        co_return;
    }
    eng::SetActive(menu->uiHolder, true);
    if (eng::Animator* animator = menu->boyAnims.Get())
        animator->SetTrigger("Dance1");
    // CreateCharacterModels set this flag; until it is cleared here, SetNewIdleAnim drops the idle
    // events, so no random idle competes with the opening dance.
    menu->waitingToRefreshIdle = false;
}

// Plays the whole passage from tile to level as one routine. Object references are fetched again
// after each wait, because the object may be gone by the next frame.
eng::Routine FirstRunStart(MenuMain* menu) {
    MenuWorld* world = menu->world;
    GameData* game = world ? world->game : nullptr;
    // The tile's barrier lifts; the character turns away from the camera and runs off the tile.
    if (eng::Object* tile = menu->startTileFirstOpen.Get())
        PlayStartTileSequence(*tile);
    if (eng::Animator* animator = menu->boyAnims.Get())
        animator->SetTrigger("Exit");
    if (eng::Object* character = menu->boyObject.Get())
        character->SetLocalEulerAngles(eng::Vec3(0.0f));
    if (eng::Object* panel = menu->Panel.Get())
        panel->SetActive(false);
    if (game) {
        game->CoinsCollectedOnRun = 0;
        game->LootCratesCollectedInRun = 0;
    }
    // The alpha goes to zero before the panel is switched on, otherwise an opaque panel left from
    // earlier would flash up for a frame.
    SetFade(*menu, 0.0f);
    if (eng::ui::Image* fade = menu->fadePanel.Get())
        fade->GetObject().SetActive(true);

    // 2.5 seconds at 3 units per second moves the character about 7.5 units along its local z
    // axis, whatever the frame rate.
    for (float walked = 0.0f; walked < kWalkOffSeconds;) {
        co_await eng::NextFrame{};
        const float dt = menu->Time().deltaTime;
        walked += dt;
        if (eng::Object* character = menu->boyObject.Get())
            character->SetLocalPosition(character->LocalPosition() +
                                        eng::Vec3(0.0f, 0.0f, kWalkOffSpeed * dt));
    }
    // At a rate of 2 per second the panel turns opaque in about half a second.
    for (float fade = 0.0f; fade < 1.0f;) {
        co_await eng::NextFrame{};
        fade += kFadeRate * menu->Time().deltaTime;
        SetFade(*menu, fade);
    }

    // From here the panel covers the screen, so the camera switch, the vanishing tile and the
    // removal of the menu's character in PlayTap are not seen. Keep these steps between the two
    // fades.
    menu->SetRunnerCamera(true);
    eng::SetActive(menu->startTileFirstOpen, false);
    menu->PlayTap();
    eng::Log::Info("MenuMain:: FadeToGamePlay: Waiting for level load callback");
    // Without game data there is nothing to wait for, so the condition holds at once and the panel
    // cannot stay up for good.
    co_await eng::WaitUntil{[game] { return !game || game->LevelLoaded; }};
    eng::Log::Info("MenuMain:: FadeToGamePlay: Level loaded. Waiting 0.5 seconds to hide panel");
    co_await eng::WaitSeconds{0.5f};
    eng::Log::Info("MenuMain:: FadeToGamePlay: Beginning to hide fade panel");
    for (float lifted = 0.0f; lifted < 1.0f;) {
        co_await eng::NextFrame{};
        lifted += kFadeRate * menu->Time().deltaTime;
        SetFade(*menu, 1.0f - lifted);
    }
    eng::Log::Info("MenuMain:: FadeToGamePlay: Hidden fade panel");
    if (eng::ui::Image* fade = menu->fadePanel.Get())
        fade->GetObject().SetActive(false);
}

// Connects the play button and the manager's idle event, keeping the subscriptions in
// subscriptions_, then gives out the default items so that the menu has something to select.
void MenuMain::Start() {
    if (eng::ui::Button* button = playButton.Get())
        subscriptions_.push_back(button->onClick.Subscribe([this] { TapToPlayOnClick(); }));
    if (NMenuManager* manager = NMenuManager::Manager())
        subscriptions_.push_back(manager->onIdleStateEntered.Subscribe(
            [this](eng::Animator* animator) { SetNewIdleAnim(animator); }));
    if (world) {
        OwnDefault(world->characters, &SaveData::SetCharacterSelected);
        OwnDefault(world->weapons, &SaveData::SetWeaponSelected);
        OwnDefault(world->hoverboards, &SaveData::SetHoverboardSelected);
    }
}

// ShowMenuAtOnce turns following off so that the menu's camera placement holds, and FirstRunStart
// turns it on again behind the opaque panel. Does nothing while there is no run or player.
void MenuMain::SetRunnerCamera(bool enabled) {
    if (world && world->run && world->run->player)
        if (csSmoothFollow* follow = world->run->player->cameraSmoothFollow.Get())
            follow->SetEnabled(enabled);
}

void MenuMain::StartCameraTransition() {
    if (world && world->run && world->run->controller)
        world->run->controller->ApplyInstantCameraTransform(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY,
                                                            true);
}

// Replaces the character on the tile. The old copy is destroyed and both references are emptied
// first, so an early return leaves no character rather than a stale one.
void MenuMain::CreateCharacterModels() {
    if (eng::Object* old = boyObject.Get())
        old->GetScene().Destroy(*old);
    boyObject.Reset();
    boyAnims.Reset();
    eng::Object* tile = startTileFirstOpen.Get();
    if (!tile || !world)
        return;
    // The first open shows the first character, whichever is selected.
    eng::Object* copy = PlaceCharacter(*world, tile, 0, kCharacterSpot, kCharacterYaw);
    if (!copy)
        return;
    boyObject = copy;
    boyAnims = copy->GetComponentInChildren<eng::Animator>(true);
    // Holds back random idles until WaitToEnableUI has started the opening dance.
    waitingToRefreshIdle = true;
}

void MenuMain::ShowMenuAtOnce() {
    StartCameraTransition();
    eng::SetActive(startTileFirstOpen, true);
    SetRunnerCamera(false);
}

// The animate argument is ignored. Each path that leaves early, to the hub or to a lesson's
// screen, also skips the resets and the page view at the end.
void MenuMain::Show(bool /*animate*/) {
    // The buttons stay hidden until WaitToEnableUI shows them.
    eng::SetActive(uiHolder, false);
    NMenuManager* manager = NMenuManager::Manager();
    // All three conditions must hold. This path returns without setting ShownMenuBefore, so the
    // hub still sees its own first showing and runs its preloader.
    if (SaveData::PlayedBefore() && SaveData::CompletedTutorial() && AtStage(Stage::OnboardingEnd)) {
        if (manager) {
            manager->PopMenu(false, true);
            manager->DisplayMainMenu();
        }
        return;
    }
    IMenu::Show(true);
    if (ShownMenuBefore) {
        if (AtStage(Stage::Death2CrateTutorial)) {
            if (manager)
                manager->DisplaySupplyDropMenu();
            return;
        }
        if (AtStage(Stage::DirectToHoverboardSelect)) {
            if (manager)
                manager->DisplayHoverboardSelect();
            return;
        }
        // Hide clears createdCharacter, so a showing after a Hide builds a new copy, while a
        // repeated Show keeps the one in place.
        if (!createdCharacter)
            CreateCharacterModels();
        createdCharacter = true;
        ShowMenuAtOnce();
        StartRoutine(WaitToEnableUI(this));
    } else if (manager) {
        // The callbacks run later, so they hold a reference and check it instead of capturing
        // this.
        eng::Ref<MenuMain> self(this);
        manager->ShowPreloader(
            3.0f, nullptr,
            [self] {
                if (MenuMain* menu = self.Get();
                    menu && menu->world && menu->world->run && menu->world->run->controller)
                    menu->world->run->controller->AttemptToTrimMemory();
            },
            [self] {
                MenuMain* menu = self.Get();
                if (!menu)
                    return;
                NMenuManager* m = NMenuManager::Manager();
                // The stage is read when the callback runs, with the same forwarding as for a
                // later showing.
                if (AtStage(Stage::Death2CrateTutorial)) {
                    if (m)
                        m->DisplaySupplyDropMenu();
                    return;
                }
                if (AtStage(Stage::DirectToHoverboardSelect)) {
                    if (m)
                        m->DisplayHoverboardSelect();
                    return;
                }
                menu->ShowMenuAtOnce();
                eng::SetActive(menu->eventSystem, true);
                // The routine sleeps two seconds before it uses boyAnims, so the character created
                // just below is in place in time.
                menu->StartRoutine(WaitToEnableUI(menu));
                if (!menu->createdCharacter)
                    menu->CreateCharacterModels();
                menu->createdCharacter = true;
                if (menu->world && menu->world->run && menu->world->run->controller)
                    menu->world->run->controller->SetIsAcceptingTouches(true);
            });
    }
    // Set outside the preloader's callbacks. The hub reads the same flag and then skips its own
    // preloader.
    ShownMenuBefore = true;
    selectedChar = false;
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Main_Menu_First_Open");
}

void MenuMain::Hide() {
    createdCharacter = false;
    IMenu::Hide();
}

// Back is ignored until the player has started a first run, since that run begins by itself.
void MenuMain::OnBackButtonPressed() {
    if (!SaveData::PlayedBefore())
        return;
    const std::string name =
        world && world->characters ? world->characters->Selected().Name() : std::string();
    // The answer arrives later, so the lambda captures the world pointer and not this menu.
    MenuWorld* menus = world;
    WFMsgBox::Show("Are You Sure?", name + " still needs your help!\nAre you sure you want to quit?",
                   WFMsgBoxType::YES_NO, [menus](WFMsgBoxResponse response) {
                       if (response != WFMsgBoxResponse::YES)
                           return;
                       // Cleared before quitting, so if the process lives on, the next showing
                       // goes through the preloader again.
                       ShownMenuBefore = false;
                       if (menus && menus->quit)
                           menus->quit();
                   });
}

// Reached from the button and from WaitToEnableUI; the first call wins until Show clears
// selectedChar.
void MenuMain::TapToPlayOnClick() {
    if (selectedChar)
        return;
    selectedChar = true;
    // The selection goes back to item 0 in all three catalogues even if the player owned others;
    // OwnDefault then unlocks whichever of these is still locked.
    SaveData::SetCharacterSelected(0);
    SaveData::SetWeaponSelected(0);
    SaveData::SetHoverboardSelected(0);
    if (world) {
        OwnDefault(world->characters, &SaveData::SetCharacterSelected);
        OwnDefault(world->weapons, &SaveData::SetWeaponSelected);
        OwnDefault(world->hoverboards, &SaveData::SetHoverboardSelected);
    }
    // Emptied after the unlocks, so nothing they may have queued is left in it.
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->itemsUnlockedQueue.clear();
    runRoutine_ = StartRoutine(FirstRunStart(this));
    SaveData::SetPlayedBefore(true);
    // The stage moves forward but not back: a player already past Run1CapXP keeps the later stage.
    if (SaveData::OnboardingStageInt() < static_cast<int>(Stage::Run1CapXP))
        SaveData::SetOnboardingStageInt(static_cast<int>(Stage::Run1CapXP));
}

// Removes the menu's copy before the game starts. boyAnims is emptied too, because the animator
// belongs to the destroyed copy.
void MenuMain::PlayTap() {
    if (eng::Object* copy = boyObject.Get())
        copy->GetScene().Destroy(*copy);
    boyObject.Reset();
    boyAnims.Reset();
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->PlayGame(false);
}

// The manager's event can concern other characters, so an animator that is not this menu's own is
// ignored.
void MenuMain::SetNewIdleAnim(eng::Animator* animator) {
    if (!IsPanelShowing() || waitingToRefreshIdle || !animator || animator != boyAnims.Get())
        return;
    // Set before the wait, so idle events during the next 5 to 9 seconds do not start further
    // routines.
    waitingToRefreshIdle = true;
    const float wait = world && world->random ? world->random->Range(5.0f, 9.0f) : 5.0f;
    // The values are passed as parameters, which are copied into the coroutine's frame. Captures
    // would live in the temporary lambda, which is gone by the time the wait ends.
    StartRoutine([](MenuMain* menu, float seconds) -> eng::Routine {
        co_await eng::WaitSeconds{seconds};
        if (!menu->IsPanelShowing())
            co_return;
        const int draw = menu->world && menu->world->random ? menu->world->random->Range(0, 8) : 0;
        if (eng::Animator* anims = menu->boyAnims.Get())
            anims->SetTrigger(IdleTrigger(draw));
        // The flag stays set for one more frame, so an idle event raised right after the trigger
        // is still ignored.
        co_await eng::NextFrame{};
        menu->waitingToRefreshIdle = false;
    }(this, wait));
}

} // namespace fq
