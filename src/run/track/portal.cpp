/*
 * Plays a portal's opening effects and switches the run between the main track and a portal
 * section. OnEnable starts a routine that waits for the runner to come near; OnEnterPortal serves
 * as both entrance and exit, told apart by flipping isInPortal in the shared game data. Entry
 * records there whether the section is a racing or a shooting one, and exit reads that record to
 * end the matching mode before laying new cells.
 */
#include "run/track/portal.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/wf_segment.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_firebase.h"
#include "state/game_constants.h"
#include "state/game_data.h"
#include "state/items/character_data.h"

#include <glm/geometric.hpp>

namespace fq {

namespace {

// Starts the effects once the runner is near (or at once when forced), in three beats.
eng::Routine StartWhenNear(Portal* portal) {
    // Polls once a frame. Coming near only sets forceStart, so the effects begin on the next pass,
    // through the same branch as a forced start.
    for (;;) {
        if (portal->forceStart) {
            if (eng::ParticleSystem* particle = portal->portalParticle.Get())
                particle->Play();
            co_await eng::WaitSeconds{GameConstants::WaitZeroPointOneSecond};
            if (eng::ParticleSystem* particle = portal->portalParticle2.Get())
                particle->Play();
            co_await eng::WaitSeconds{GameConstants::WaitZeroPointOneSecond};
            co_await eng::WaitSeconds{GameConstants::WaitZeroPointOneSecond};
            if (eng::ClipPlayer* clips = portal->portalStartAnimation.Get())
                clips->Play("PortalStartAnimation");
            co_return;
        }
        const GameData* game = portal->World().game;
        if (game != nullptr &&
            glm::distance(game->PlayerPosition, portal->GetObject().Position()) < Portal::StartDistance)
            portal->forceStart = true;
        co_await eng::NextFrame{};
    }
}

HoverboardController* HoverboardOf(const RunWorld& world) {
    if (world.player == nullptr)
        return nullptr;
    eng::Object* model = world.player->playerObject.Get();
    return model != nullptr ? model->GetComponentInChildren<HoverboardController>(true) : nullptr;
}

void LogPortal(const RunWorld& world, const char* action) {
    if (world.analytics != nullptr)
        world.analytics->Analytics().LogEvent("Portal", "Action", std::string(action));
}

} // namespace

// Clearing forceStart before the routine starts makes a portal that is enabled again wait for the
// runner anew. The first clip state is played meanwhile, if there is one.
void Portal::OnEnable() {
    forceStart = false;
    passed = false;
    if (eng::ClipPlayer* clips = portalStartAnimation.Get())
        if (clips->StateCount() > 0)
            if (eng::ClipState* first = clips->State(0))
                clips->Play(first->name);
    StartRoutine(StartWhenNear(this));
}

// Needs the world's game data, and its random when entering; neither is checked here. The other
// parts used on entry may be absent.
void Portal::OnEnterPortal() {
    GameData& game = *world_.game;
    RunHooks& hooks = HooksOf(world_);
    game.isInPortal = !game.isInPortal;
    const bool entering = game.isInPortal;
    std::shared_ptr<WFSegment> section;
    bool racing = false;
    if (entering) {
        // The draw is 0 to 9, so 0 to 4 gives racing and 5 to 9 shooting, an even chance.
        racing = world_.random->Range(0, 10) < 5;
        if (world_.controller != nullptr)
            section = world_.controller->CreatePortalCells(racing ? enCellSubTheme::RacingPortal
                                                                  : enCellSubTheme::ShootingPortal);
        // Without a section the flip is undone before any sound, cutscene flag or mode change, so
        // the next call counts as an entry again.
        if (!section) {
            game.isInPortal = false;
            return;
        }
    }

    game.portalCutsceneActive = true;
    GameAudioController::PlayPortalEntrance();
    if (world_.player != nullptr)
        world_.player->PlayPortalTransition();
    // With no character data the male voice is used.
    const bool male = world_.characters == nullptr || world_.characters->Selected().IsMale();
    if (male)
        GameAudioController::PlayPortalEnterMale();
    else
        GameAudioController::PlayPortalEnterFemale();

    HoverboardController* board = HoverboardOf(world_);
    if (entering) {
        LogPortal(world_, "Entered");
        if (racing) {
            // The race counters are reset before StartRaceMode, so nothing from an earlier race
            // carries over into the new one.
            game.currentRaceModeTime = 0;
            game.nitroTimeLeft = 0;
            game.nitroCollected = 0;
            game.inRacingPortal = true;
            if (board != nullptr)
                board->Show();
            hooks.StartRaceMode(section->Name, section->medalData);
        } else {
            // Shooting is done without the board, so one that is showing is hidden first.
            if (board != nullptr && board->IsShowing())
                board->Hide();
            game.SetCurrentShootingModeKills(0);
            game.inShootingPortal = true;
            hooks.StartShootingMode(section->Name, section->medalData);
        }
        hooks.AddDailyTaskProgress(DailyTaskType::EnterPortalTimes, 1);
        return;
    }

    LogPortal(world_, "Completed");
    // The mode flag is cleared only after the matching End hook has run, so the hook can still
    // read which mode is ending.
    if (game.inRacingPortal) {
        if (board != nullptr && board->IsShowing())
            board->Hide();
        game.nitroTimeLeft = 0;
        game.nitroCollected = 0;
        hooks.EndRaceMode();
        game.inRacingPortal = false;
    } else if (game.inShootingPortal) {
        if (game.GunActive())
            game.SetGunActive(false);
        hooks.EndShootingMode();
        game.inShootingPortal = false;
    }
    if (world_.controller != nullptr) {
        // The new cells take the theme of the runner's current cell, or the stream's current theme
        // when there is none. They are created before the runner is placed.
        const stCell* cell = game.PlayerCurrentCell;
        world_.controller->CreateResurrectionCells(cell != nullptr ? cell->CellTheme
                                                                   : world_.stream->CurrentTheme);
        world_.controller->PlaceRunnerOnRoot();
    }
    if (world_.assetPools != nullptr)
        world_.assetPools->IncineratePastSoftCap();
}

} // namespace fq
