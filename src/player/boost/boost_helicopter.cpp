/*
 * Times a super boost from its purchase to the drop back onto the track. StartSuperBoost spends
 * the boost and raises the game's flags; OnUpdate then walks through fly-in, ride and departure.
 * Each wait is a routine run at frame's end that hands over by setting a flag, which OnUpdate
 * reads at its next movement sub-step. The flags only go forward during a ride, so OnStart must
 * clear them before the next one.
 */
#include "player/boost/boost_helicopter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/animation/player_animation.h"
#include "player/boost/superboost_clouds.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

// A paused run still counts as going: its routines stay alive and only their counted time stands
// still.
bool RunGoing(const GameData& game) {
    return game.GameState == GameState::Playing || game.GameState == GameState::Pause;
}

// Frame time that counts towards the ride's waits: none while paused in either way.
float CountedTime(const GameData& game, float deltaTime) {
    return game.GameState != GameState::Pause && !game.IsPaused ? deltaTime : 0.0f;
}

} // namespace

// The ride's waits, counted at each frame's end; each gives up once the run has ended.
struct BoostHelicopterRoutines {
    static eng::Routine FlyIn(BoostHelicopter* heli) {
        const GameData& game = *heli->world_.game;
        // Time is added frame by frame so that a pause can hold it. At a steady 0.02 s a frame,
        // the 1.5 s take about 75 counted frames.
        for (float waited = 0; waited < BoostHelicopter::FlyInSeconds;) {
            co_await eng::EndOfFrame{};
            if (!RunGoing(game))
                co_return;
            waited += CountedTime(game, heli->Time().deltaTime);
        }
        heli->canStartHelicopter = true;
    }

    static eng::Routine Ride(BoostHelicopter* heli) {
        GameData& game = *heli->world_.game;
        bool rebuilt = false;
        for (float ridden = 0; ridden < BoostHelicopter::RideSeconds;) {
            co_await eng::EndOfFrame{};
            if (!RunGoing(game))
                co_return;
            ridden += CountedTime(game, heli->Time().deltaTime);
            // Happens once, in the first frame at or past 7 s. One long frame cannot skip it: from
            // 6.9 s a step of 4 s gives 10.9 s, and the rebuild still runs before the loop ends.
            if (!rebuilt && ridden >= BoostHelicopter::RebuildAtSeconds) {
                rebuilt = true;
                if (SaveData::CompletedTutorial() && heli->world_.controller)
                    heli->world_.controller->ClearUninitilized(true);
            }
        }
        game.HelicopterMod = 1;
        // OnUpdate starts the departure when it sees this, as it has the runner's state at hand to
        // change.
        heli->stopHelicopter = true;
    }

    static eng::Routine Leave(BoostHelicopter* heli) {
        RunWorld& world = heli->world_;
        GameData& game = *world.game;
        for (float waited = 0; waited < BoostHelicopter::LeaveSeconds;) {
            co_await eng::EndOfFrame{};
            if (!RunGoing(game))
                co_return;
            waited += CountedTime(game, heli->Time().deltaTime);
        }
        // The flags drop before the rebuild, so that the cells ahead are asked for without boost
        // and flight tiles.
        game.SpawnBoostTiles = false;
        game.SpawnFlightTiles = false;
        if (world.controller)
            world.controller->ClearUninitilized(true);
        // Forward collisions count again from here, even if the runner is still in the air.
        heli->endingChopper_ = false;
        heli->SetShown(false);
        // The boost stays on until the runner touches the ground, so StartSuperBoost refuses
        // another during the drop. A missing player ends the wait at once.
        while (world.player != nullptr && !world.player->IsOnGround(false)) {
            co_await eng::EndOfFrame{};
            if (!RunGoing(game))
                co_return;
        }
        game.IsSuperBoosting = false;
        if (world.boostClouds)
            world.boostClouds->StopClouds();
    }
};

BoostHelicopter::BoostHelicopter(RunWorld& world) : world_(world) {}
BoostHelicopter::~BoostHelicopter() = default;

void BoostHelicopter::SetShown(bool shown) {
    if (eng::Object* heli = helicopterObject.Get())
        heli->SetActive(shown);
}

// Also called when no ride has begun, so the handles may be empty. Clearing them afterwards leaves
// none pointing at a stopped routine.
void BoostHelicopter::StopRoutines() {
    StopRoutine(flyIn_);
    StopRoutine(ride_);
    StopRoutine(leave_);
    flyIn_ = ride_ = leave_ = {};
}

void BoostHelicopter::Create(eng::Object& runnerPlacement) {
    // The old copy goes first, so repeated calls leave one helicopter. Both references are cleared
    // as well, for without a prefab nothing replaces them.
    if (eng::Object* old = helicopterObject.Get())
        old->GetScene().Destroy(*old);
    helicopterObject = nullptr;
    heliSound = nullptr;
    if (const eng::Object* prefab = HelicopterPrefab.Get()) {
        eng::Object& copy = runnerPlacement.GetScene().Instantiate(*prefab, &runnerPlacement);
        copy.SetLocalPositionAndRotation(helicopterOffset, eng::Quat(1, 0, 0, 0));
        helicopterObject = &copy;
        eng::AudioSource* rotor = copy.GetComponentInChildren<eng::AudioSource>(true);
        // The model brings no sound of its own: the rotor's loop goes on its root.
        if (!rotor && world_.engine) {
            rotor = &copy.AddComponent<eng::AudioSource>(world_.engine->Audio());
            rotor->SetClip(GameAudioController::GetHelicopterRotor());
            rotor->SetLoop(true);
        }
        heliSound = rotor;
        copy.SetActive(false);
    }
    stopHelicopter = false;
    stopped = false;
}

void BoostHelicopter::OnStart() {
    // A ride that the last run left in the middle (a run that ended while the helicopter was
    // leaving) must not reach this one: its routines stop and its flag goes.
    StopRoutines();
    endingChopper_ = false;
    stopHelicopter = stopped = canStartHelicopter = startedCoroutine = started = startedAnim = false;
    if (eng::Object* heli = helicopterObject.Get()) {
        // The last departure moved the model away, up to about 300 units in 3 s at 100 units per
        // second, so it is put back at its offset.
        heli->SetLocalPositionAndRotation(helicopterOffset, eng::Quat(1, 0, 0, 0));
        heli->SetActive(false);
    }
}

void BoostHelicopter::OnUpdate(eng::Vec3 /*playerPos*/, float deltaTime, PlayerState& state,
                               PlayerAnimation* anim) {
    eng::Object* heli = helicopterObject.Get();
    if (eng::AudioSource* sound = heliSound.Get()) {
        const bool audible = !AudioManager::IsSFXMuted();
        sound->SetEnabled(audible);
        // Disabling or hiding stops the loop; it starts again once the helicopter flies and is heard.
        if (audible && sound->Clip() && heli && heli->ActiveInHierarchy() && !sound->IsPlaying())
            sound->Play();
    }

    // Tested before `started`, which stays true during the departure: the branch below would pin
    // the model to its offset again.
    if (stopHelicopter) {
        // Done in the first sub-step only. Repeating it would start more Leave routines and
        // overwrite any state the runner has since entered.
        if (!stopped) {
            endingChopper_ = true;
            state = PlayerState::Running;
            if (anim)
                anim->SetState(PlayerAnimation::AnimationState::RUNNING);
            leave_ = StartRoutine(BoostHelicopterRoutines::Leave(this));
        }
        stopped = true;
        // Moves along the model's own forward in its parent's space; a sub-step of 0.02 s adds 2
        // units.
        if (heli)
            heli->SetLocalPosition(heli->LocalPosition() +
                                   heli->LocalRotation() * eng::Vec3(0, 0, 1) * (LeaveSpeed * deltaTime));
        return;
    }
    if (started) {
        if (heli)
            heli->SetLocalPosition(helicopterOffset);
    } else if (!canStartHelicopter) {
        // OnUpdate comes here in every sub-step of the fly-in, but one FlyIn must run. The
        // runner's state stays untouched until it is over.
        if (!startedCoroutine) {
            startedCoroutine = true;
            flyIn_ = StartRoutine(BoostHelicopterRoutines::FlyIn(this));
        }
        return;
    } else {
        started = true;
        SetShown(true);
        ride_ = StartRoutine(BoostHelicopterRoutines::Ride(this));
    }
    // Reached in the same sub-step that starts the ride. The state is set once, so later changes
    // to it stand.
    if (!startedAnim) {
        startedAnim = true;
        state = PlayerState::BoostHelicopterStart;
    }
}

// The ride's stage flags stay as they are until OnStart clears them.
void BoostHelicopter::StopAll() {
    StopRoutines();
    world_.game->SpawnBoostTiles = false;
    world_.game->SpawnFlightTiles = false;
    endingChopper_ = false;
}

bool StartSuperBoost(RunWorld& world) {
    GameData& game = *world.game;
    if (game.IsSuperBoosting)
        return false;
    // A free boost neither needs nor lowers the saved count.
    const bool free = game.FreeSuperBoosts || game.TrialActive;
    if (!free) {
        // Refused before any flag is raised, so a failed call changes nothing.
        if (SaveData::SuperBoost() <= 0)
            return false;
        SaveData::SetSuperBoost(SaveData::SuperBoost() - 1);
    }
    game.IsSuperBoosting = true;
    // Both flags go up before the rebuild, as the rebuilt cells are to follow them.
    game.SpawnBoostTiles = true;
    game.SpawnFlightTiles = true;
    if (world.controller)
        world.controller->ClearUninitilized(true);
    game.boostsUsedThisRun += 1;
    if (world.boostClouds)
        world.boostClouds->StartClouds(BoostHelicopter::CloudHeight);
    return true;
}

} // namespace fq
