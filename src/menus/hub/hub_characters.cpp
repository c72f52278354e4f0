// The hub's characters on the start tile: the player's, with its idle moves, and the trial
// character who waits beside it while its offer stands.
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/core/place_character.h"
#include "menus/hub/hub_rules.h"
#include "menus/hub/menu_main2_new.h"
#include "services/platform/wf_admob.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

// Where the characters stand on the start tile, and which way they face.
constexpr eng::Vec3 kCharacterSpot{-0.311f, 0.0f, -5.8f};
constexpr float kCharacterYaw = 156.0f;
constexpr eng::Vec3 kTrialSpot{0.326f, 0.105f, -5.096f};
constexpr float kTrialYaw = -158.545f;

// Takes the reference itself, not a copy, so the caller's handle ends up empty even when the
// object had already gone. Calling it again does nothing.
void Remove(eng::Ref<eng::Object>& object) {
    if (eng::Object* o = object.Get())
        o->GetScene().Destroy(*o);
    object.Reset();
}

// Plays one idle move after a wait. A negative animIndex means the move is drawn when the wait
// ends; any other value is used as given.
eng::Routine IdleAfter(MenuMain2New* hub, float waitTime, int animIndex) {
    co_await eng::WaitSeconds{waitTime};
    if (!hub->IsPanelShowing())
        co_return; // the change stays pending until the hub schedules the next one
    int index = animIndex;
    if (index < 0 && hub->world && hub->world->random)
        index = hub->world->random->Range(0, 8);
    if (eng::Animator* animator = hub->playerAnims.Get())
        animator->SetTrigger(IdleTrigger(index));
    // The pending flag drops one frame after the trigger, so a SetNewIdleAnim call in the same
    // frame is still turned away and cannot schedule a second move.
    co_await eng::NextFrame{};
    hub->waitingToRefreshIdle = false;
}

// Waves after 2 seconds and then every 5 while the panel is active. The tapping hand joins in when
// the counter is at 0, after which it restarts at 2. From the opening value 1 the counter runs 1,
// 0, 2, 1, 0, so the hand shows on the second wave, the fifth and every third one after that.
eng::Routine TrialCharacterWaves(MenuMain2New* hub) {
    co_await eng::WaitSeconds{2.0f};
    while (hub->Panel && hub->Panel->ActiveSelf()) {
        eng::SetActive(hub->trialTutorialTapper, hub->indexToShowTrialTutorial <= 0);
        if (eng::Animator* animator = hub->trialCharAnims.Get())
            animator->SetTrigger("Wave");
        co_await eng::WaitSeconds{5.0f};
        // Switched off before the loop tests the panel again, so the hand is not left on when the
        // loop ends.
        eng::SetActive(hub->trialTutorialTapper, false);
        hub->indexToShowTrialTutorial =
            hub->indexToShowTrialTutorial <= 0 ? 2 : hub->indexToShowTrialTutorial - 1;
    }
}

// Gathers what the rules in hub_rules.h need into plain values, so that both trial questions are
// answered from the same facts. Missing services fall back to defaults, and a missing advert
// service counts as no video ready.
TrialFacts FactsOf(const MenuMain2New& hub) {
    TrialFacts facts;
    const MenuWorld* world = hub.world;
    if (world && world->game) {
        facts.eventType = world->game->EventType;
        facts.trialActive = world->game->TrialActive;
    }
    facts.onboardingStage = SaveData::OnboardingStageInt();
    facts.now = world && world->engine ? world->engine->GetClock().Now() : eng::DateTime{};
    facts.nextTrialTime = SaveData::NextTimeForTrialCharacter();
    // Stays true only if none of the three trial items is found unlocked. With the gun unlocked
    // and the other two locked it ends false; an item without a record does not count against the
    // offer.
    bool locked = true;
    if (world && world->weapons)
        if (WeaponRecord* gun = world->weapons->GetDataForID(MenuMain2New::kTrialGun))
            locked = locked && !gun->IsUnlocked();
    if (world && world->characters)
        if (CharacterRecord* character = world->characters->GetDataForID(MenuMain2New::kTrialCharacter))
            locked = locked && !character->IsUnlocked();
    if (world && world->hoverboards)
        if (HoverboardRecord* board = world->hoverboards->GetDataForID(MenuMain2New::kTrialHoverboard))
            locked = locked && !board->IsUnlocked();
    facts.trialItemsLocked = locked;
    facts.videoReady = world && world->adverts && world->adverts->Rewarded().IsReady();
    facts.finishedRuns = SaveData::NumberOfRuns();
    return facts;
}

} // namespace

// Builds the character once and keeps it until createdCharacter is cleared; until then further
// calls at most show the tile. To change the character, clear that flag before calling.
void MenuMain2New::CreateCharacterOnBus(bool andShowStartTile) {
    if (andShowStartTile)
        eng::SetActive(startTile, true);
    if (!createdCharacter) {
        RemovePlayerCharacter();
        if (eng::Object* tile = startTile.Get(); tile && world) {
            if (eng::Object* copy = PlaceCharacter(*world, tile, SaveData::CharacterSelected(),
                                                   kCharacterSpot, kCharacterYaw)) {
                playerObject = copy;
                playerAnims = copy->GetComponentInChildren<eng::Animator>(true);
            }
        }
        // Holds SetNewIdleAnim back for the new character until a scheduled idle move has run and
        // lowered the flag.
        waitingToRefreshIdle = true;
    }
    createdCharacter = true;
}

void MenuMain2New::RemovePlayerCharacter() {
    Remove(playerObject);
    playerAnims.Reset();
}

void MenuMain2New::RemoveTrialCharacter() {
    Remove(trialCharacterObject);
    trialCharAnims.Reset();
    // The wave routine is stopped along with the character it animates. Emptying the handle keeps
    // a second call from stopping it twice.
    if (testCharAnimRoutine) {
        StopRoutine(testCharAnimRoutine);
        testCharAnimRoutine = {};
    }
}

bool MenuMain2New::CanShowTrailCharacter() {
    return CanShowTrialCharacter(FactsOf(*this));
}

bool MenuMain2New::CanShowTrial() {
    // Play offers the trial only where its offer screen is part of the program: without it, a
    // player at the offer's run count could never start a run.
    NMenuManager* manager = NMenuManager::Manager();
    if (!manager || !AsMenu(manager->trialCharacterMenu))
        return false;
    // The fq:: is needed: inside the class the bare name finds this member, which takes no facts.
    return fq::CanShowTrial(FactsOf(*this));
}

void MenuMain2New::ShowTrialCharacter() {
    if (!CanShowTrailCharacter()) {
        eng::SetActive(trialCharacterButton, false);
        return;
    }
    if (eng::Object* tile = startTile.Get(); tile && world)
        if (eng::Object* copy = PlaceCharacter(*world, tile, kTrialCharacter, kTrialSpot, kTrialYaw)) {
            trialCharacterObject = copy;
            std::vector<eng::MeshRenderer*> parts;
            copy->GetComponentsInChildren(parts, true);
            for (eng::MeshRenderer* part : parts)
                part->SetOutline(outlineMaterial);
            trialCharAnims = copy->GetComponentInChildren<eng::Animator>(true);
            if (eng::Animator* a = trialCharAnims.Get())
                a->SetTrigger("Sit");
        }
    // Starting at 1 leaves the hand out of the first wave and brings it in on the second.
    indexToShowTrialTutorial = 1;
    // The handle is kept so that RemoveTrialCharacter can stop the waving.
    testCharAnimRoutine = StartRoutine(TrialCharacterWaves(this));
    eng::SetActive(trialCharacterButton, true);
}

void MenuMain2New::ScheduleIdle(float waitTime, int animIndex) {
    StartRoutine(IdleAfter(this, waitTime, animIndex));
}

// Raises the pending flag itself, so SetNewIdleAnim cannot add a move during the wait. The move is
// chosen now, from 3 upwards, whereas later ones are drawn from 0 upwards; without a random source
// it is 3.
void MenuMain2New::ScheduleOpeningIdle(float waitTime) {
    waitingToRefreshIdle = true;
    ScheduleIdle(waitTime, world && world->random ? world->random->Range(3, 8) : 3);
}

// Schedules the next idle move, one at a time. The animator must be the player character's own, so
// a call for the trial character or for one already replaced is ignored. Without remote settings
// the moves are on.
void MenuMain2New::SetNewIdleAnim(eng::Animator* animator) {
    const bool dances = !world || !world->remote || world->remote->EnableDanceMoves();
    if (!IsPanelShowing() || waitingToRefreshIdle || !animator || animator != playerAnims.Get() || !dances)
        return;
    waitingToRefreshIdle = true;
    // Between 5 and 9 seconds, or 5 without a random source. The -1 below leaves the choice of
    // move until the wait is over.
    const float wait = world && world->random ? world->random->Range(5.0f, 9.0f) : 5.0f;
    ScheduleIdle(wait, -1);
}

} // namespace fq
