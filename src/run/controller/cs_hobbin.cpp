// The run controller's life cycle: start-up with the main scene, the per-frame loop with its
// loot-crate and portal-gate timers, the start and end of a run, and the smaller operations.

#include "run/controller/cs_hobbin.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "player/runner/game_player.h"
#include "run/coins/game_coin_manager.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "services/utility/drawing_settings.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

namespace fq {

namespace {

using Stage = OnboardingTutorialStage;

// A selected item that is not unlocked goes back to item 0.
template <class Catalogue, class Get, class Set> void FixSelection(Catalogue* catalogue, Get get, Set set) {
    // Without a catalogue the saved selection is left as it is.
    if (catalogue == nullptr)
        return;
    // An id the catalogue doesn't know gives no record and is treated like a locked item. Item 0
    // itself is not checked, so the fallback relies on it being usable.
    auto* record = catalogue->GetDataForID(get());
    if (record == nullptr || !record->IsUnlocked())
        set(0);
}

} // namespace

RunHooks& HooksOf(const RunWorld& world) {
    // One shared object stands in for every world that has no hooks, so callers can call through
    // the reference without a null check.
    static RunHooks none;
    return world.hooks != nullptr ? *world.hooks : none;
}

csHobbin::csHobbin(RunWorld& world) : world_(world) {}

csHobbin::~csHobbin() {
    // Whatever is left goes without giving anything back: the scene and its pools go too.
    track_.released.clear();
    track_.cells.clear();
}

void csHobbin::Awake() {
    world_.controller = this;
}

void csHobbin::Start() {
    SaveData::SetGameOpens(SaveData::GameOpens() + 1);
    DrawingSettings::DetectDimensions(GetEngine().FrameWidth(), GetEngine().FrameHeight());
    // The pool is filled before a run, so that loans seldom find it empty and have to grow it by
    // kGrowBy (4) coins during play.
    if (world_.coins != nullptr)
        world_.coins->CreateCoins(200);
    if (!SaveData::HasSetUserID())
        SaveData::SetHasSetUserID(true);

    // Onboarding repair: a run that was cut short puts the player back at a stage the menus can
    // start from. Must run before the menus choose their first screen.
    const Stage stage = SaveData::OnboardingStageEnum();
    // The branches below compare the stage by number, so inserting or reordering enum values
    // changes which repair a save gets.
    const int value = static_cast<int>(stage);
    // An early stage starts over: no XP, tutorial not done, weapon 1 back to its initial data.
    // PreOnboarding is left out here and has its own case at the end of the chain.
    if (stage != Stage::PreOnboarding && value <= 2) {
        if (world_.xp != nullptr)
            world_.xp->SetXP(0);
        SaveData::SetCompletedTutorial(false);
        if (world_.weapons != nullptr)
            if (WeaponRecord* gun = world_.weapons->GetDataForID(1))
                gun->ResetData();
    } else if (value >= 3 && value <= 8) {
        // The stage is Run1CapXP only while the XP is being added. Whether or not the XP was
        // needed, the steps after this block set Run2SpawnCrate, empty the crates and ask for the
        // supply-drop tutorial again.
        if (world_.xp != nullptr && world_.xp->XPLevelUser() <= 1) {
            SaveData::SetOnboardingStageEnum(Stage::Run1CapXP);
            world_.xp->AddXP(1000, "Onboarding");
        }
        SaveData::SetOnboardingStageEnum(Stage::Run2SpawnCrate);
        SaveData::SetLootCrates(0);
        SaveData::SetCompletedSupplyDropTutorial(false);
    } else if (value == 9) {
        SaveData::SetOnboardingStageEnum(Stage::Death2CrateTutorial);
    } else if (value >= 10 && value <= 12) {
        SaveData::SetOnboardingStageEnum(Stage::DirectToHoverboardSelect);
    } else if (value >= 13) {
        SaveData::SetOnboardingStageEnum(Stage::OnboardingEnd);
    } else if (stage == Stage::PreOnboarding && SaveData::PlayedBefore()) {
        // A save that has been played before but never entered onboarding skips all of it, the
        // supply-drop tutorial included.
        SaveData::SetOnboardingStageEnum(Stage::OnboardingEnd);
        SaveData::SetCompletedSupplyDropTutorial(true);
    }

    // Read after the repair, because the repair may just have marked the tutorial as not
    // completed.
    if (!SaveData::CompletedTutorial())
        world_.stream->CurrentTheme = enCellTheme::Tutorial;
    GameData& game = *world_.game;
    game.SpawnFlightTiles = game.SpawnFlightTiles2 = game.SpawnBoostTiles = false;
    game.tileOffsetY = 0;

    FixSelection(world_.characters, SaveData::CharacterSelected, SaveData::SetCharacterSelected);
    FixSelection(world_.hoverboards, SaveData::HoverboardSelected, SaveData::SetHoverboardSelected);
    FixSelection(world_.weapons, SaveData::WeaponSelected, SaveData::SetWeaponSelected);
    if (world_.parachutes != nullptr) {
        // Item 0 is unlocked before the selection is checked, so falling back to 0 lands on a
        // parachute the player has.
        if (ParachuteRecord* first = world_.parachutes->GetDataForID(0))
            first->Unlock(false, false, true);
        FixSelection(world_.parachutes, SaveData::ParachuteSelected, SaveData::SetParachuteSelected);
    }

    HooksOf(world_).CreateStore();
    // The stored id and token are wiped once per save; the flag keeps later starts from wiping new
    // ones. It happens before the backend client is created, so the client never starts with the
    // old values.
    if (!SaveData::HasResetVelmontData()) {
        SaveData::SetVelmontUserId("");
        SaveData::SetVelmontAccessToken("");
        SaveData::SetHasResetVelmontData(true);
    }
    HooksOf(world_).CreateBackendClient();
}

void csHobbin::Update() {
    // Cells released during the last frame are no longer held by anyone.
    track_.released.clear();
    GameData& game = *world_.game;
    // StartNewGame clears LevelLoaded, which idles the whole loop until the flag is set again.
    if (!game.LevelLoaded)
        return;
    const float dt = Time().deltaTime;
    if (world_.segments != nullptr)
        world_.segments->Update(dt);
    // The runner is stepped in every game state once the level is loaded; coins, timers and cells
    // move only while Playing.
    if (world_.player != nullptr)
        world_.player->OnUpdate();
    // Tested after the runner's step, so if that step ends play, the rest of this frame is already
    // skipped.
    if (game.GameState != GameState::Playing)
        return;
    if (world_.coins != nullptr)
        world_.coins->OnUpdate();

    if (!game.IsPaused) {
        timeSincePowerupSpawned += dt;
        timeSinceLootCrate += dt;
        timeSincePortalGate += dt;
        game.secondsPlayedThisRun += dt;

        // A boss fight, running or announced, holds back new crates and gates but not their
        // timers, so one that came due meanwhile appears as soon as the boss is out of the way.
        const bool bossDue = game.InBossFight || game.LevelToSpawnBoss;
        const int lootCrateTime =
            world_.remote != nullptr ? world_.remote->SupplyDropMaxSecondsToSpawn() : 300;
        // The waiting flag stops a second request while a crate is on its way, since the timer is
        // not reset on this path.
        if (timeSinceLootCrate >= static_cast<float>(lootCrateTime) && !waitingToReachLootCrate && !bossDue) {
            if (!lootCrateDeferred)
                eng::Log::Info("Time to spawn loot crate");
            // A player who already holds 5 crates gets none and the wait starts over: with the
            // default of 300, a check that fails at 300 seconds is repeated at 600.
            if (SaveData::LootCrates() < 5) {
                waitingToReachLootCrate = true;
                CreateLootCrateCell();
            } else {
                timeSinceLootCrate = 0;
                lootCrateDeferred = false;
            }
        }
        const int portalTime = world_.remote != nullptr ? world_.remote->PortalTimer() : 300;
        if (timeSincePortalGate >= static_cast<float>(portalTime) && !bossDue) {
            // Reset before it is known whether a gate can be placed, so one that comes due inside
            // a portal or in the ArmyBase theme is dropped and the next is a full interval away.
            timeSincePortalGate = 0;
            eng::Log::Info("Time to spawn portal gate");
            if (!game.isInPortal && world_.stream->CurrentTheme != enCellTheme::ArmyBase) {
                eng::Log::Info("Can spawn portal gate");
                CreatePortalGateCell();
            }
        } else if (portalGateHeld) {
            // Reached when no new gate is placed this frame, also while a boss is due.
            PlaceHeldPortalGate();
        }
        // By index, the count read again each time: a cell's content may rebuild the track.
        for (size_t i = 0; i < track_.cells.size(); ++i) {
            // The raw pointer stays valid even if OnUpdate rebuilds the track, because released
            // cells are kept until the next Update clears them.
            stCell* cell = track_.cells[i].get();
            if (!cell->IsReleased())
                cell->OnUpdate();
        }
    }
    // Runs last, when the runner and the cells have made their moves for this frame, and also
    // while the game is paused.
    CreateNewCellsIfNeeded(false);
}

void csHobbin::LateUpdate() {
    HooksOf(world_).MenuLateUpdate();
    if (world_.player != nullptr)
        world_.player->OnLateUpdate();
}

void csHobbin::StartNewGame() {
    GameData& game = *world_.game;
    RunHooks& hooks = HooksOf(world_);
    game.HasSeenDeathScreenThisRun = false;
    game.JustRun = true;
    world_.stream->CurrentSubTheme = enCellSubTheme::MainTheme;
    SaveData::SetRunsStarted(SaveData::RunsStarted() + 1);
    hooks.SetSeasonalLevelledUpThisRun(false);
    game.LevelLoaded = false;
    hooks.ResetPlay();

    game.LevelToSpawnBoss = false;
    // Every fifth run is a boss run, counted by NumberOfRuns (5, 10, 15) and not by the
    // RunsStarted raised above. Trials and players still in onboarding never get one.
    if (SaveData::CompletedTutorial() && static_cast<int>(SaveData::OnboardingStageEnum()) > 13 &&
        !game.TrialActive && SaveData::NumberOfRuns() % 5 == 0) {
        game.LevelToSpawnBoss = true;
        game.TimeUntilBoss = world_.random->Range(10.0f, 20.0f);
        eng::Log::Info("================ BOSS LEVEL ==============");
    }
    if (SaveData::OnboardingStageEnum() == Stage::NewGunUnlockedForcePlay) {
        SaveData::SetOnboardingStageEnum(Stage::Run2SpawnCrate);
        DestroyAllCells();
    }

    // The order matters: the theme is chosen first because the cells are built for it, and the
    // state becomes Playing only once track and runner exist.
    GenerateStartingTheme();
    CreateCells();
    if (world_.player != nullptr)
        world_.player->CreatePlayer();
    if (world_.stream->CurrentTheme == enCellTheme::ArmyBase) {
        game.SetGunActive(true);
        hooks.AddDailyTaskProgress(DailyTaskType::EnterRobotBaseTimes, 1);
    }
    game.GameState = GameState::Playing;
    GameAudioController::SetVolume(0.5f);
    hooks.HideDeathRocketTilt();
    hooks.ResetOneRunTasks();
    game.ShieldTimeRemaining = 0;
    // These flags refer to cells of the previous track. Left set, waitingToReachLootCrate would
    // block every later crate. The timers are kept on purpose: a crate timer at 280 of 300 seconds
    // comes due 20 seconds into the new run.
    waitingToReachLootCrate = false;
    lootCrateDeferred = false;
    portalGateHeld = false;
    hooks.SetSliderLock(false);
    hooks.TryGetRateFlow();
}

void csHobbin::EndGame() {
    HooksOf(world_).ResetOneRunTasks();
    DestroyAllCells();
    ResetData();
}

void csHobbin::ResetData() {
    if (world_.segments != nullptr)
        world_.segments->ResetData();
    if (!SaveData::CompletedTutorial())
        world_.stream->CurrentTheme = enCellTheme::Tutorial;
    world_.stream->CurrentSubTheme = enCellSubTheme::MainTheme;
    world_.game->DistanceThisRun = 0;
}

void csHobbin::GoBackToLevelEditor() {
    // Called before the scene check, so testing mode is left even when there is no editor scene to
    // load. An empty std::function would throw if called.
    if (leaveTestingMode)
        leaveTestingMode();
    eng::SceneManager& scenes = GetEngine().Scenes();
    if (!scenes.IsRegistered(kLevelEditorScene)) {
        eng::Log::Error("csHobbin:: no scene {} in this program to go back to", kLevelEditorScene);
        return;
    }
    scenes.LoadAsync(kLevelEditorScene, eng::LoadMode::Single);
}

void csHobbin::RunAgain() {
    GameData& game = *world_.game;
    // StartNewGame does not set these counters itself, so a restart has to clear them before
    // calling it.
    game.PresentsThisRun = game.BadgesThisRun = game.PumpkinsThisRum = game.WeeklyTokenThisRun = 0;
    game.MysteryBoxChance = 0;
    game.SpawnBoostTiles = game.SpawnFlightTiles = game.SpawnFlightTiles2 = false;
    DestroyAllCells();
    ResetData();
    StartNewGame();
}

void csHobbin::StopObstacleSounds() {
    for (size_t i = 0; i < track_.cells.size(); ++i)
        track_.cells[i]->StopSounds();
}

void csHobbin::StopObstacleMovement() {
    for (size_t i = 0; i < track_.cells.size(); ++i)
        track_.cells[i]->StopMovement();
}

void csHobbin::MuteObstacles(bool mute) {
    for (size_t i = 0; i < track_.cells.size(); ++i)
        track_.cells[i]->Mute(mute);
    if (world_.player != nullptr)
        world_.player->MuteRocket(mute);
}

void csHobbin::PauseObstacleAudio(bool paused) {
    for (size_t i = 0; i < track_.cells.size(); ++i)
        track_.cells[i]->Pause(paused);
}

eng::Object* csHobbin::CheckIfCollides(eng::Vec3 position) {
    // Cleared first, so a miss doesn't leave the previous hit in place.
    checkIfCollidesTransform = nullptr;
    constexpr float kHalf = 0.001f; // a point, as a tiny box
    // One physics query rules out empty space before the cells are searched. It can also hit
    // things that are no cell's obstacle, in which case the search finds nothing and the result is
    // null.
    if (!GetEngine().Physics().CheckBox(position, eng::Vec3(kHalf)))
        return nullptr;
    for (size_t i = 0; i < track_.cells.size(); ++i) {
        if (eng::Object* hit = track_.cells[i]->CheckIfCollideWithAnObstacle(position)) {
            checkIfCollidesTransform = hit;
            return hit;
        }
    }
    return nullptr;
}

void csHobbin::ApplyInstantCameraTransform(const CutsceneCameraTransform& preset, bool useCoroutine) {
    if (useCoroutine) {
        // The routine calls back with useCoroutine false, so the move is delayed once and not
        // queued again.
        StartRoutine(LateCameraMove(this, preset));
        return;
    }
    if (eng::Object* camera = mainCamObject.Get())
        camera->SetPositionAndRotation(preset.CamPosition, eng::EulerDegrees(preset.CamRotation));
}

// The preset is taken by value: a reference could dangle once the routine is suspended at
// co_await.
eng::Routine LateCameraMove(csHobbin* owner, CutsceneCameraTransform preset) {
    co_await eng::EndOfFrame{};
    owner->ApplyInstantCameraTransform(preset, false);
}

} // namespace fq
