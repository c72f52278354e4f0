// The run start from the hub: the character walks off the start tile, the view fades to white,
// the run starts and the fade lifts half a second after the run's first cell has loaded.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/image.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/hub_rules.h"
#include "menus/hub/menu_main2_new.h"
#include "services/platform/wf_admob.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

namespace {

constexpr float kWalkOffSeconds = 2.5f;
constexpr float kWalkOffSpeed = 3.0f; // units a second, away from the camera
constexpr float kFadeRate = 2.0f;     // of the fade's 0..1 a second

void SetFade(MenuMain2New& hub, float alpha) {
    if (eng::ui::Image* fade = hub.fadePanel.Get())
        fade->color =
            eng::PackRgba(255, 255, 255, static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

void ShowFade(MenuMain2New& hub, bool shown) {
    if (eng::ui::Image* fade = hub.fadePanel.Get())
        fade->GetObject().SetActive(shown);
}

} // namespace

eng::Routine HubStartRun(MenuMain2New* hub) {
    MenuWorld* world = hub->world;
    GameData* game = world ? world->game : nullptr;

    // The character turns away from the camera and runs off the tile. (The tile itself has no
    // run-start animation of its own.)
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

    // Every fifth run after the onboarding, and an event race, would start with the sky dive,
    // which arrives with the online events; until then every start takes the plain run path.
    const bool skyDiveDue =
        game && IsSkyDiveDue(SaveData::OnboardingStageInt(), SaveData::NumberOfRuns(), game->EventType);
    if (skyDiveDue)
        eng::Log::Info("MenuMain2New:: the sky dive is due; starting the run without it");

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

    if (game)
        game->DidFailSkyDiving = false;
    hub->SetRunnerCamera(true);
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->PlayGame(false);

    co_await eng::WaitUntil{[game] { return !game || game->LevelLoaded; }};
    co_await eng::WaitSeconds{0.5f};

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
