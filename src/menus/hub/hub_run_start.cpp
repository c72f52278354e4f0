// The run start from the hub: the start tile's barrier lifts, the character walks off the tile,
// the view fades to white, the run starts and the fade lifts half a second after the run's first
// cell has loaded. When a sky dive is due (every fifth run after the onboarding, and the whole of
// a sky-diving event race) the dive's scene loads on top first and the run, or the race's result,
// follows it.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/image.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/hub_rules.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/hub/start_tile_sequence.h"
#include "online/events/menu_event_complete.h"
#include "online/events/menu_event_lobby.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_admob.h"
#include "state/game_data.h"
#include "state/items/parachute_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

namespace {

constexpr float kWalkOffSeconds = 2.5f;
constexpr float kWalkOffSpeed = 3.0f; // units a second, away from the camera
constexpr float kFadeRate = 2.0f;     // of the fade's 0..1 a second
constexpr const char* kSkyDivingScene = "SkyDiving";
constexpr int kRaceWinnerParachute = 10; // the gold parachute, the first win's prize

void SetFade(MenuMain2New& hub, float alpha) {
    if (eng::ui::Image* fade = hub.fadePanel.Get())
        fade->color =
            eng::PackRgba(255, 255, 255, static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

void ShowFade(MenuMain2New& hub, bool shown) {
    if (eng::ui::Image* fade = hub.fadePanel.Get())
        fade->GetObject().SetActive(shown);
}

// The main scene's cameras (the world's and the interface's) and the touches of its screens:
// off while the dive films and takes input with its own.
void ShowMainScene(MenuWorld* world, bool shown) {
    if (world && world->run && world->run->controller) {
        eng::SetActive(world->run->controller->mainCamObject, shown);
        eng::SetActive(world->run->controller->uiCamObject, shown);
    }
    if (NMenuManager* manager = NMenuManager::Manager())
        eng::SetActive(manager->eventSystem, shown);
}

} // namespace

eng::Routine HubStartRun(MenuMain2New* hub) {
    MenuWorld* world = hub->world;
    GameData* game = world ? world->game : nullptr;

    // The tile's barrier lifts; the character turns away from the camera and runs off the tile.
    if (eng::Object* tile = hub->startTile.Get())
        PlayStartTileSequence(*tile);
    if (eng::Animator* animator = hub->playerAnims.Get())
        animator->SetTrigger("Exit");
    if (eng::Object* character = hub->playerObject.Get())
        character->SetLocalEulerAngles(eng::Vec3(0.0f));

    if (eng::Object* panel = hub->Panel.Get())
        panel->SetActive(false);
    if (world && world->adverts)
        world->adverts->Banner().Hide();
    if (game) {
        game->CoinsCollectedOnRun = 0;
        game->LootCratesCollectedInRun = 0;
    }
    SetFade(*hub, 0.0f);
    ShowFade(*hub, true);

    // Every fifth run after the onboarding, and an event race, starts with the sky dive: its scene
    // loads behind the walk-off and waits to be let in.
    const bool skyDiveDue =
        game && IsSkyDiveDue(SaveData::OnboardingStageInt(), SaveData::NumberOfRuns(), game->EventType);
    const bool eventRace = game && game->EventType == GameData::EventTypeEnum::SkyDiving;
    std::shared_ptr<eng::SceneLoad> dive;
    if (skyDiveDue && world && world->engine && world->engine->Scenes().IsRegistered(kSkyDivingScene)) {
        dive = world->engine->Scenes().LoadAsync(kSkyDivingScene, eng::LoadMode::Additive);
        dive->allowActivation = false;
    }

    for (float walked = 0.0f; walked < kWalkOffSeconds;) {
        co_await eng::NextFrame{};
        const float dt = hub->Time().deltaTime;
        walked += dt;
        if (eng::Object* character = hub->playerObject.Get())
            character->SetLocalPosition(character->LocalPosition() +
                                        eng::Vec3(0.0f, 0.0f, kWalkOffSpeed * dt));
    }

    float fade = 0.0f;
    while (fade < 1.0f) {
        co_await eng::NextFrame{};
        fade += kFadeRate * hub->Time().deltaTime;
        SetFade(*hub, fade);
    }
    co_await eng::WaitSeconds{0.5f};

    bool diveFailed = false;
    if (dive && game) {
        game->DidFailSkyDiving = false;
        if (world->topBar)
            world->topBar->SetShouldShow(false, false); // the dive has gauges of its own
        ShowMainScene(world, false);
        // Out of the dive's way; shown again (its barrier down) with the screen that follows.
        eng::SetActive(hub->startTile, false);
        co_await eng::NextFrame{};
        dive->allowActivation = true;
        while (!dive->IsDone())
            co_await eng::NextFrame{};
        game->IsInSkyDiving = true;
        ShowFade(*hub, false); // the dive starts under its own white and fades it away
        // Looked at every frame: the dive's scene goes as soon as the dive ends, and until the
        // cameras are back nothing is drawn (a wait of up to a second showed as a black frame).
        while (game->IsInSkyDiving)
            co_await eng::NextFrame{};
        ShowMainScene(world, true);
        GameAudioController::PlayMainMusic();
        // The dive ends in white (or, abandoned, under the no-internet popup): the hub's fade
        // takes over until what follows is ready.
        SetFade(*hub, 1.0f);
        ShowFade(*hub, !eventRace || !game->DidFailSkyDiving);
        diveFailed = game->DidFailSkyDiving;
        if (eventRace) {
            // The invitation's wait grew through the race: the next one comes a full wait later.
            hub->lobbyInviteWaitTime = 0.0f;
            NMenuManager* manager = NMenuManager::Manager();
            // The character walked off its tile: the hub is put away as a push over it would
            // leave it, so that its copy is rebuilt on the tile when the hub shows again.
            hub->Hide();
            if (diveFailed) {
                if (manager)
                    manager->ClearToMainMenu(true, false);
                game->EventType = GameData::EventTypeEnum::None;
            } else if (manager) {
                // The result goes on the stack unseen. A first win pays the gold parachute: its
                // unlock screen shows at once over the result, which shows when it closes.
                if (MenuEventComplete* result = manager->eventCompleteMenu.Get())
                    manager->StackMenu(result, false);
                ParachuteRecord* gold =
                    world->parachutes ? world->parachutes->GetDataForID(kRaceWinnerParachute) : nullptr;
                if (MenuEventComplete::playerFinishPosition != 1 || !gold || gold->IsUnlocked())
                    manager->ShowMenuTopOfStack();
                else
                    gold->Unlock(true, true, true);
            }
            if (manager) {
                if (MenuEventLobby* lobby = manager->eventsLobbyMenu.Get())
                    lobby->ClearLobby();
                manager->wasInEventLobby = false;
            }
            for (float lifted = 0.0f; lifted < 1.0f;) {
                co_await eng::NextFrame{};
                lifted += kFadeRate * hub->Time().deltaTime;
                SetFade(*hub, 1.0f - lifted);
            }
            ShowFade(*hub, false);
            co_return;
        }
    } else if (game) {
        game->DidFailSkyDiving = false;
    }
    hub->SetRunnerCamera(true);
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->PlayGame(false);

    co_await eng::WaitUntil{[game] { return !game || game->LevelLoaded; }};
    co_await eng::WaitSeconds{0.5f};
    // A failed intro dive: the run it led to goes straight to its end-of-run screen, still
    // under the white.
    if (diveFailed && world->run && world->run->player)
        world->run->player->SendToDeathMenu();

    for (float lifted = 0.0f; lifted < 1.0f;) {
        co_await eng::NextFrame{};
        lifted += kFadeRate * hub->Time().deltaTime;
        SetFade(*hub, 1.0f - lifted);
    }
    ShowFade(*hub, false);
}

void MenuMain2New::StartRun() {
    // A second press while the character walks off starts nothing more.
    if (IsStartingRun())
        return;
    startRunRoutine_ = StartRoutine(HubStartRun(this));
}

} // namespace fq
