/*
 * Runs a boss fight as cooperating routines plus a per-frame drop step. StartBossFight places the
 * boss and starts DropIn, which after the intro starts Laugh, Position and Waves side by side.
 * Waves keeps the clock: it sets the shield, shieldTimer and the two drop flags, and Update reads
 * these to prepare hidden copies, release them and clean them up. Position keeps the boss ahead of
 * the runner and ends the fight through Defeat or Escape. ClearBossFight cuts in at any stage.
 * currentBoss can go empty while a routine waits, so it is looked up again after waits.
 */
#include "player/combat/boss_fight_manager.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/animation/player_animation.h"
#include "player/combat/boss_controller.h"
#include "player/combat/boss_end_sequence.h"
#include "player/combat/combat_effects.h"
#include "player/powerups/power_up_object.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"

#include <algorithm>

namespace fq {

namespace {

// The identity rotation, with w first.
const eng::Quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

// Writes one dissolve amount to the renderers found under the object. ReleasePrepared starts a
// drop at 1 and UpdateFades brings it down to 0, the value a drop gets at once when the remote
// setting turns fading off.
void SetDissolve(eng::Object& object, float amount) {
    std::vector<eng::MeshRenderer*> renderers;
    object.GetComponentsInChildren(renderers, true);
    for (eng::MeshRenderer* r : renderers)
        r->Material().dissolve = amount;
}

} // namespace

BossFightManager::BossFightManager(RunWorld& world) : world_(world) {}
BossFightManager::~BossFightManager() = default;

// The end sequence sits on a child object that is switched off as soon as it is built. Defeat and
// ClearBossFight reach it through endSequence and test that reference before use.
void BossFightManager::Awake() {
    eng::Object& holder = GetScene().CreateObject("BossEndSequence", &GetObject());
    endSequence = &holder.AddComponent<BossEndSequence>();
    holder.SetActive(false);
}

void BossFightManager::OnDestroy() {
    // Hidden copies are instances of the models in loaded_, so they are destroyed before those
    // models are released.
    ClearPrepared();
    eng::AssetStore& assets = GetEngine().Assets();
    // Model() adds one entry per successful load, so each load is matched by one release here.
    // Entries whose asset has already gone are passed over.
    for (const eng::Ref<eng::ModelAsset>& model : loaded_)
        if (eng::ModelAsset* m = model.Get())
            assets.Release(m);
    loaded_.clear();
}

// Returns the loaded model for a reference, loading it on first use and keeping it in loaded_
// until OnDestroy. Repeated drops of one obstacle therefore share a single load. The result is
// null for an empty path or a failed load; a failure is not remembered, so the next call tries
// again.
eng::ModelAsset* BossFightManager::Model(const eng::AssetRef& ref) {
    if (ref.path.empty())
        return nullptr;
    for (const eng::Ref<eng::ModelAsset>& model : loaded_)
        if (eng::ModelAsset* m = model.Get(); m && m->Reference() == ref)
            return m;
    eng::ModelAsset* m = GetEngine().Assets().Load(ref);
    if (m)
        loaded_.emplace_back(m);
    return m;
}

// Without game data the fight counts as halted, so Waves idles and Update does nothing but a
// forced clean-up.
bool BossFightManager::Halted() const {
    const GameData* game = world_.game;
    return !game || game->IsPaused || game->GameState != GameState::Playing;
}

eng::Vec3 BossFightManager::RunnerPosition() const {
    return world_.game ? world_.game->PlayerPosition : eng::Vec3{0.0f};
}

// The measured distance is RayHeight when the runner stands on the ground, so anything beyond that
// is height in the air. At y = 2.0 with a distance of RayHeight + 0.8, the ground is at 1.2.
// Without a player the runner's own height is returned.
float BossFightManager::RunnerGroundHeight() const {
    const float distance = world_.player ? world_.player->PlayerDistanceToGround() : GamePlayer::RayHeight;
    return RunnerPosition().y - (distance - GamePlayer::RayHeight);
}

void BossFightManager::LogBoss(const char* action) {
    if (world_.analytics)
        world_.analytics->Analytics().LogEvent("Boss", "Action", std::string(action));
}

void BossFightManager::StartBossFight(BossIDs id) {
    shieldTimer = 0;
    currentBossId = id;
    // The model is resolved before DestroyBoss, so an unknown id or a failed load returns before
    // the present boss is touched or a routine starts.
    const BossController::Data* data = world_.bosses ? world_.bosses->GetDataForID(id) : nullptr;
    eng::ModelAsset* model = data ? Model(data->bossData) : nullptr;
    if (!model) {
        eng::Log::Error("BossFightManager:: no boss model for boss {}", static_cast<int>(id));
        return;
    }
    DestroyBoss();
    bossModel_ = model;
    const eng::Vec3 runner = RunnerPosition();
    eng::Object& copy = GetEngine().Assets().Instantiate(*model, GetScene());
    // The boss waits 60 units ahead and 20 above the runner until DropIn sets it on the ground
    // after the intro.
    copy.SetPositionAndRotation({0.0f, runner.y + 20.0f, runner.z + 60.0f}, kNoTurn);
    // A model whose nodes carry a "Boss" entry gets the component from the maker that
    // RegisterCombatBehaviours installs; a plain model gets one here.
    Boss* boss = copy.GetComponent<Boss>();
    if (!boss)
        boss = &copy.AddComponent<Boss>(world_);
    boss->SetShielded(false);
    boss->SetCurrentHealth(boss->maxHealth);
    currentBoss = boss;
    hasStartedBossFight = true;
    // From here until Escape or Defeat begins, ClearBossFight reports an interrupted fight as an
    // escape.
    fightUnresolved_ = true;
    winUntold_ = false;
    StartRoutine(DropIn());
}

// Destroys the boss's whole object and empties the reference, so a second call finds nothing to do
// and the routines that test currentBoss stop.
void BossFightManager::DestroyBoss() {
    if (Boss* boss = currentBoss.Get())
        GetScene().Destroy(boss->GetObject());
    currentBoss.Reset();
}

// Ends the fight from any stage. The routines are stopped first, so none of them can resume and
// set the drop flags or the HUD again after the reset below.
void BossFightManager::ClearBossFight() {
    GameAudioController::PlayMainMusic();
    StopAllRoutines();
    canDropObstacles = false;
    canFireProjectiles = false;
    preppedNextObstacle = false;
    ClearPrepared();
    DestroyBoss();
    if (BossEndSequence* sequence = endSequence.Get())
        sequence->Cancel();
    // The HUD's end of the fight clears its flags; so does this, for a run without a HUD.
    hasStartedBossFight = false;
    if (world_.game)
        world_.game->InBossFight = false;
    // The first argument of SetBossFightEnded is true for an escape, and the second is false here
    // because no end panel follows. The two flags are never both set: Defeat clears
    // fightUnresolved_ before it sets winUntold_. With neither set, no result is sent.
    if (world_.hooks) {
        if (fightUnresolved_)
            world_.hooks->SetBossFightEnded(true, false);
        else if (winUntold_) // beaten, cut short before its end panel
            world_.hooks->SetBossFightEnded(false, false);
        world_.hooks->HideBossFightUI(false);
    }
    fightUnresolved_ = winUntold_ = false;
    // Released drops stay in their lists until the next Update, whose CleanUpDropped then removes
    // them wherever they are.
    forceClearObjects = true;
}

// The shield bar runs down while the shield is up and fills while it is down. With
// shieldOnlineTime 10 and shieldTimer 3 it shows 7 of 10; with shieldRegenTime 8 and the same
// timer, 3 of 8.
void BossFightManager::UpdateHud() {
    const Boss* boss = currentBoss.Get();
    if (!boss || !world_.hooks)
        return;
    if (boss->Shielded())
        world_.hooks->UpdateBossFight(boss->shieldOnlineTime - shieldTimer, boss->shieldOnlineTime,
                                      boss->CurrentHealth(), boss->maxHealth, dodgingWave);
    else
        world_.hooks->UpdateBossFight(shieldTimer, boss->shieldRegenTime, boss->CurrentHealth(),
                                      boss->maxHealth, dodgingWave);
}

// --- Routines.

eng::Routine BossFightManager::DropIn() {
    if (world_.hooks)
        world_.hooks->SetBossIncoming();
    if (world_.game)
        world_.game->LevelToSpawnBoss = false;
    // The intro is held back until the runner is in the Running state on a cell without obstacles.
    // A missing cell counts as clear.
    while (true) {
        const stCell* cell = world_.game ? world_.game->PlayerCurrentCell : nullptr;
        const bool clear = !cell || cell->m_ObstacleList.empty();
        if (clear && GamePlayer::GamePlayerPlayerState(world_.player) == PlayerState::Running)
            break;
        co_await eng::NextFrame{};
    }
    if (world_.game)
        world_.game->InBossFight = true;
    GameAudioController::PlayBossMusic();
    if (world_.hooks)
        world_.hooks->ShowBossIntro();
    GameAudioController::PlayBossEvilLaugh();
    if (Boss* boss = currentBoss.Get())
        boss->PlayClip("Laugh");
    if (world_.controller)
        world_.controller->DestroyAndReRoot(0);
    if (world_.player)
        world_.player->ActivatePaidResurrection(false);
    LogBoss("Start");

    co_await eng::WaitSeconds{IntroSeconds};
    // The boss may have been destroyed during the intro wait; then none of the fight routines is
    // started.
    Boss* boss = currentBoss.Get();
    if (!boss)
        co_return;
    boss->GetObject().SetPosition({0.0f, RunnerGroundHeight(), RunnerPosition().z + BossDistanceToPlayer});
    boss->PlayClip("Drop");
    if (world_.player && world_.player->playerAnim)
        world_.player->playerAnim->PlayRun(true);
    if (world_.hooks) {
        // Gives the HUD full bars before the fight is shown as started, as Waves sends its first
        // real values later.
        world_.hooks->UpdateBossFight(1, 1, 1, 1, true);
        world_.hooks->SetBossFightStarted();
    }
    // Reset before Position starts, because Position leaves its loop on this flag and a value kept
    // from an earlier escape would end the new fight at once.
    failedBossFight = false;
    StartRoutine(Laugh());
    StartRoutine(Position());
    StartRoutine(Waves());
}

// Drives the fight's phases, one step per frame, until the boss has no health left, is gone or
// escapes. It only sets state: Update does the dropping, and Position picks the ending.
eng::Routine BossFightManager::Waves() {
    if (world_.game)
        world_.game->BossFightWave = 1;
    canDropObstacles = false;
    canFireProjectiles = false;
    // With the cooldown at 2, the first drop is prepared after about one second and released after
    // about two.
    obstacleCooldown = MaxObstacleCooldown;
    if (Boss* boss = currentBoss.Get())
        boss->BeginLightShow();
    fightTime = 0;
    dodgingWave = false;
    prevWave = PreviousWave::Shoot;
    while (currentBoss && currentBoss->CurrentHealth() > 0) {
        // Neither fightTime nor shieldTimer advances while halted, so a pause costs no fight time
        // and does not shorten a wave.
        if (Halted()) {
            co_await eng::NextFrame{};
            continue;
        }
        Boss& boss = *currentBoss;
        fightTime += Time().deltaTime;
        // Tested every frame once the 60 seconds are over. With maxHealth 100, a boss at 45
        // escapes, while one at 35 stays and the fight goes on past the limit.
        if (fightTime > FightSecondsBeforeEscape &&
            boss.CurrentHealth() > boss.maxHealth * EscapeHealthFraction) {
            failedBossFight = true;
            break;
        }
        const int wave = world_.game ? world_.game->BossFightWave : 1;
        // The phases repeat every four waves: 1 drops obstacles, 2 is open for shooting, 3 fires
        // missiles, 4 is open again, and 5 is back to obstacles.
        switch (wave % 4) {
        case 1:
        case 3: {
            const bool obstacles = wave % 4 == 1;
            boss.SetShielded(true);
            canDropObstacles = obstacles;
            canFireProjectiles = !obstacles;
            spawnTripleAmmo = true;
            dodgingWave = true;
            const PreviousWave now = obstacles ? PreviousWave::Obstacle : PreviousWave::Missile;
            // True just on the first frame of a shielded wave, since an open wave in between sets
            // prevWave to Shoot. Clearing preppedNextObstacle keeps a leftover drop of the last
            // wave from being released; the next preparation destroys it.
            if (prevWave != now) {
                prevWave = now;
                preppedNextObstacle = false;
                GameAudioController::PlayBossShieldActivated();
            }
            break;
        }
        default:
            boss.SetShielded(false);
            canDropObstacles = false;
            canFireProjectiles = false;
            dodgingWave = false;
            obstacleCooldown = MaxObstacleCooldown;
            // A quarter second into an open wave, one crate is placed in each of the three lanes
            // at the boss's position. spawnTripleAmmo limits this to once per open wave and is
            // armed again by the next shielded one.
            if (shieldTimer > 0.25f && spawnTripleAmmo) {
                spawnTripleAmmo = false;
                const eng::Vec3 at = boss.GetObject().Position();
                for (float x : LaneX)
                    if (WFPoolingManager::Handle crate = MakeAmmoCrate({x, at.y, at.z}, true))
                        droppedAmmoCrates.push_back(std::move(crate));
            }
            if (prevWave != PreviousWave::Shoot) {
                prevWave = PreviousWave::Shoot;
                GameAudioController::PlayBossShieldDeactivated();
            }
            break;
        }
        shieldTimer += Time().deltaTime;
        // The timer serves both phases: it is measured against shieldOnlineTime with the shield up
        // and shieldRegenTime with it down. On overrun it restarts from 0, and the full cooldown
        // gives the next wave a pause before its first drop.
        if (shieldTimer > (boss.Shielded() ? boss.shieldOnlineTime : boss.shieldRegenTime)) {
            if (world_.game)
                ++world_.game->BossFightWave;
            shieldTimer = 0;
            obstacleCooldown = MaxObstacleCooldown;
        }
        UpdateHud();
        co_await eng::NextFrame{};
    }
    // Each way out of the loop passes here, so Update stops preparing and releasing drops once the
    // fight is decided.
    canDropObstacles = false;
    canFireProjectiles = false;
    if (Boss* boss = currentBoss.Get())
        boss->EndLightShow();
    UpdateHud();
}

eng::Routine BossFightManager::Position() {
    // The ground height is taken once, so the boss stays level when the runner jumps; just its z
    // follows.
    const float height = RunnerGroundHeight();
    while (currentBoss && currentBoss->CurrentHealth() > 0 && !failedBossFight) {
        currentBoss->GetObject().SetPosition({0.0f, height, RunnerPosition().z + BossDistanceToPlayer});
        co_await eng::NextFrame{};
    }
    // An empty reference means the boss was removed from outside, which is neither a win nor an
    // escape, so no ending plays.
    if (!currentBoss)
        co_return;
    if (failedBossFight)
        co_await Escape();
    else
        co_await Defeat();
}

// Reports the escape at once, then flies the boss away from the runner for one second before
// removing it.
eng::Routine BossFightManager::Escape() {
    LogBoss("Escaped");
    fightUnresolved_ = false;
    hasStartedBossFight = false;
    if (world_.game)
        world_.game->InBossFight = false;
    if (world_.hooks)
        world_.hooks->SetBossFightEnded(true, true);
    float elapsed = 0;
    while (elapsed < 1.0f && currentBoss) {
        eng::Object& boss = currentBoss->GetObject();
        const eng::Vec3 at = boss.Position();
        // The lead grows from 25 units by 95 per second: half a second in, the boss is 25 + 47.5 =
        // 72.5 units ahead. It is added to the runner's present z, so the runner's own speed does
        // not eat into it.
        boss.SetPosition({at.x, at.y, RunnerPosition().z + BossDistanceToPlayer + 95.0f * elapsed});
        co_await eng::NextFrame{};
        elapsed = std::min(1.0f, elapsed + Time().deltaTime);
    }
    DestroyBoss();
    co_await eng::WaitSeconds{2.0f};
    if (world_.hooks)
        world_.hooks->HideBossFightUI(false);
    GameAudioController::PlayMainMusic();
}

// Position has just tested currentBoss, so it is used here without a check. winUntold_ stays set
// through the end sequence, so that ClearBossFight can still report the win if the run is cut
// short meanwhile.
eng::Routine BossFightManager::Defeat() {
    fightUnresolved_ = false;
    winUntold_ = true;
    eng::Object& bossObject = currentBoss->GetObject();
    if (BossEndSequence* sequence = endSequence.Get())
        sequence->ShowEndSequence(bossModel_.Get(), bossObject.Position(), bossObject.Rotation());
    // The boss is hidden rather than destroyed while the sequence shows its model in the same
    // place; DestroyBoss follows when the sequence is over.
    bossObject.SetActive(false);
    if (world_.hooks)
        world_.hooks->HideBossFightUI(true);
    LogBoss("Win");
    // An end sequence that has gone away also ends the wait, so the loot and the result are not
    // held up by it.
    while (endSequence && !endSequence->SequenceFinished)
        co_await eng::NextFrame{};
    if (world_.game)
        world_.game->InBossFight = false;
    hasStartedBossFight = false;
    if (world_.controller)
        world_.controller->DestroyAndReRoot(2);
    if (world_.player)
        world_.player->ActivatePaidResurrection(false);
    PlaceLootCrate();
    DestroyBoss();
    co_await eng::WaitSeconds{2.0f};
    // Cleared just before the HUD is told, so a later ClearBossFight does not report the same win
    // twice.
    winUntold_ = false;
    if (world_.hooks)
        world_.hooks->SetBossFightEnded(false, true);
    co_await eng::WaitSeconds{2.0f};
    if (world_.hooks)
        world_.hooks->HideBossFightUI(false);
    GameAudioController::PlayMainMusic();
}

void BossFightManager::PlaceLootCrate() {
    if (!world_.game || !world_.assetPools)
        return;
    stCell* cell = world_.game->PlayerCurrentCell;
    // The crate goes to the next cell, or to the one after it when PlayerTimer is above 0.5 and
    // such a cell exists. If there is no next cell, the last cell of the track is used.
    stCell* target = cell ? cell->GetNextCell() : nullptr;
    if (target && world_.player && world_.player->PlayerTimer > 0.5f)
        target = target->GetNextCell() ? target->GetNextCell() : target;
    if (!target && world_.controller && !world_.controller->cellsList().empty())
        target = world_.controller->cellsList().back().get();
    if (!target)
        return;
    WFPoolingManager::Handle crate =
        world_.assetPools->CreateObject(legendaryLootCrateReference, target->CellPosition, kNoTurn, true);
    crate->SetActive();
    // The handle moves into the cell's power-up, so this crate is not in droppedAmmoCrates and
    // CleanUpDropped leaves it alone.
    target->PowerUps.push_back(
        std::make_unique<PowerUpObject>(std::move(crate), PowerUpType::LegendaryLootCrate, *world_.game));
}

eng::Routine BossFightManager::Laugh() {
    while (currentBoss && currentBoss->CurrentHealth() >= 0) {
        // Range leaves out its upper bound, so the pause is 4, 5 or 6 seconds.
        const int seconds = world_.random ? world_.random->Range(4, 7) : 5;
        co_await eng::WaitSeconds{static_cast<float>(seconds)};
        while (Halted())
            co_await eng::NextFrame{};
        // Looked up again because the boss may have gone during the pause or the halt.
        if (!currentBoss)
            co_return;
        GameAudioController::PlayBossEvilLaugh();
        currentBoss->PlayClip("Laugh");
    }
}

// --- Drops.

void BossFightManager::Update() {
    // A forced clean-up has to run even when the run is paused or no longer playing, hence the
    // second test.
    if (Halted() && !forceClearObjects)
        return;
    UpdateFades();
    Boss* boss = currentBoss.Get();
    if ((canDropObstacles || canFireProjectiles) && boss && !Halted()) {
        const float dt = Time().deltaTime;
        // Time left in the shielded wave; it sinks at the same rate as obstacleCooldown.
        const float waveLeft = boss->shieldOnlineTime - shieldTimer;
        bool prepareStep = obstacleCooldown > 0;
        // The cooldown ran out with nothing prepared, so it goes back to 1 and a new preparation
        // is tried in this same frame.
        if (!prepareStep && !preppedNextObstacle) {
            obstacleCooldown = 1;
            prepareStep = true;
        }
        if (prepareStep) {
            obstacleCooldown -= dt;
            // A drop is prepared in the last second of the cooldown, and just if the wave outlasts
            // it. At cooldown 0.9 with 3 seconds left it goes ahead; with 0.6 left the wave would
            // end before the release, so nothing is made.
            if (obstacleCooldown <= 1 && !preppedNextObstacle && waveLeft > obstacleCooldown &&
                waveLeft > 0.1f) {
                if (canDropObstacles)
                    PrepareObstacles();
                else
                    PrepareMissiles();
                preppedNextObstacle = true;
            }
        } else {
            ReleasePrepared();
        }
    }
    CleanUpDropped();
}

BossLightIndex BossFightManager::DrawLane() {
    // The draw is 0 to 14, giving each lane five values: 0-4 left, 5-9 centre, 10-14 right.
    dispatchRand = world_.random ? world_.random->Range(0, 15) : 7;
    return dispatchRand < 5 ? BossLightIndex::Left
                            : (dispatchRand < 10 ? BossLightIndex::Centre : BossLightIndex::Right);
}

BossLightIndex BossFightManager::DrawOtherLane(BossLightIndex first) {
    BossLightIndex lane = DrawLane();
    while (lane == first)
        lane = DrawLane();
    return lane;
}

// Makes an inactive copy that ReleasePrepared later moves and switches on. Returns null when the
// model cannot be had; the release skips such an entry.
eng::Object* BossFightManager::MakeHiddenCopy(const eng::AssetRef& model, eng::Vec3 position,
                                              eng::Quat rotation) {
    eng::ModelAsset* asset = Model(model);
    if (!asset)
        return nullptr;
    eng::Object& copy = GetEngine().Assets().Instantiate(*asset, GetScene());
    copy.SetPositionAndRotation(position, rotation);
    copy.SetActive(false);
    return &copy;
}

WFPoolingManager::Handle BossFightManager::MakeAmmoCrate(eng::Vec3 position, bool active) {
    if (!world_.assetPools)
        return nullptr;
    WFPoolingManager::Handle crate =
        world_.assetPools->CreateObject(ammoCrateReference, position, kNoTurn, true);
    if (active)
        crate->SetActive();
    else
        crate->SetInactive();
    return crate;
}

// Fills toSpawnArray for one drop: one lane for certain, a second in 7 of 10 draws, and a third
// only after a second. The lane lights go on here, about a second before the obstacles appear.
void BossFightManager::PrepareObstacles() {
    Boss& boss = *currentBoss;
    const eng::Vec3 at = boss.GetObject().Position();
    ClearPrepared(); // anything left from an earlier wave
    doubleDropRand = world_.random ? world_.random->Range(0, 10) : 0;
    shouldDropDouble = doubleDropRand < 7;
    auto obstacleAt = [&](eng::Vec3 position) -> eng::Object* {
        if (boss.obstaclesCanDrop.empty())
            return nullptr;
        obstacleRand =
            world_.random ? world_.random->Range(0, static_cast<int>(boss.obstaclesCanDrop.size())) : 0;
        return MakeHiddenCopy(boss.obstaclesCanDrop[static_cast<size_t>(obstacleRand)], position, kNoTurn);
    };
    const BossLightIndex first = DrawLane();
    dropPosition = {LaneX[static_cast<int>(first)], at.y, at.z};
    boss.SetLightActive(first, 1);
    toSpawnArray[0] = {ObstacleQueuedType::Obstacle, obstacleAt(dropPosition), nullptr, dropPosition};
    if (!shouldDropDouble)
        return;
    const BossLightIndex second = DrawOtherLane(first);
    dropPositionTwo = {LaneX[static_cast<int>(second)], at.y, at.z};
    boss.SetLightActive(second, 1);
    toSpawnArray[1] = {ObstacleQueuedType::Obstacle, obstacleAt(dropPositionTwo), nullptr, dropPositionTwo};
    // The lane indices 0, 1 and 2 add up to 3, so subtracting the two used leaves the free one: 3
    // - 0 - 2 = 1.
    const int third = 3 - static_cast<int>(first) - static_cast<int>(second);
    const eng::Vec3 thirdPosition{LaneX[third], at.y, at.z};
    const int roll = world_.random ? world_.random->Range(0, 10) : 9;
    // Of ten values, 0-1 put ammunition in the last lane, 2-4 the boss's specificJumpObstacle, and
    // 5-9 leave it open. The crate gets no light.
    if (roll < 2) {
        toSpawnArray[2] = {ObstacleQueuedType::Ammo, nullptr, MakeAmmoCrate(thirdPosition, false),
                           thirdPosition};
    } else if (roll < 5) {
        toSpawnArray[2] = {ObstacleQueuedType::Obstacle,
                           MakeHiddenCopy(boss.specificJumpObstacle, thirdPosition, kNoTurn), nullptr,
                           thirdPosition};
        boss.SetLightActive(static_cast<BossLightIndex>(third), 1);
    }
}

void BossFightManager::PrepareMissiles() {
    Boss& boss = *currentBoss;
    // Missiles start half a unit above the boss's position and are turned by 180 degrees to face
    // the runner.
    const eng::Vec3 at = boss.GetObject().Position() + eng::kUp * 0.5f;
    const eng::Quat facing = eng::EulerDegrees(0.0f, 180.0f, 0.0f);
    ClearPrepared(); // anything left from an earlier wave
    doubleDropRand = world_.random ? world_.random->Range(0, 10) : 0;
    shouldDropDouble = doubleDropRand < 7;
    const BossLightIndex first = DrawLane();
    dropPosition = {LaneX[static_cast<int>(first)], at.y, at.z};
    boss.SetLightActive(first, 1);
    toSpawnArray[0] = {ObstacleQueuedType::Missile, MakeHiddenCopy(boss.projectile, dropPosition, facing),
                       nullptr, dropPosition};
    if (!shouldDropDouble)
        return;
    const BossLightIndex second = DrawOtherLane(first);
    dropPositionTwo = {LaneX[static_cast<int>(second)], at.y, at.z};
    boss.SetLightActive(second, 1);
    toSpawnArray[1] = {ObstacleQueuedType::Missile, MakeHiddenCopy(boss.projectile, dropPositionTwo, facing),
                       nullptr, dropPositionTwo};
    const int third = 3 - static_cast<int>(first) - static_cast<int>(second);
    // The crate takes the boss's own height, not the raised one of the missiles.
    const eng::Vec3 thirdPosition{LaneX[third], boss.GetObject().Position().y, at.z};
    if ((world_.random ? world_.random->Range(0, 10) : 9) < 2)
        toSpawnArray[2] = {ObstacleQueuedType::Ammo, nullptr, MakeAmmoCrate(thirdPosition, false),
                           thirdPosition};
}

void BossFightManager::ReleasePrepared() {
    const Boss* boss = currentBoss.Get();
    const float bossZ = boss ? boss->GetObject().Position().z : RunnerPosition().z + BossDistanceToPlayer;
    const bool instant = world_.remote && world_.remote->DissolveObstaclesInstant();
    for (ObstacleQueued& entry : toSpawnArray) {
        // The boss has moved on with the runner since the preparation, so the stored lane and
        // height are kept and z is taken afresh.
        updatedSpawnPos = {entry.position.x, entry.position.y, bossZ};
        if (entry.type == ObstacleQueuedType::Ammo && entry.pooledObject) {
            entry.pooledObject->UpdatePosition(updatedSpawnPos, true);
            entry.pooledObject->SetActive();
            droppedAmmoCrates.push_back(entry.pooledObject);
        } else if (eng::Object* copy = entry.instancedObject.Get()) {
            copy->SetPosition(updatedSpawnPos);
            copy->SetActive(true);
            if (entry.type == ObstacleQueuedType::Missile)
                LightMissile(*copy);
            if (instant) {
                SetDissolve(*copy, 0);
            } else {
                SetDissolve(*copy, 1);
                // UpdateFades has already run this frame, so the fade begins with the next one.
                fades_.push_back({copy, 0});
            }
            (entry.type == ObstacleQueuedType::Missile ? firedProjectiles : droppedObstacles)
                .emplace_back(copy);
        }
        // Emptying the entry leaves the released object to its list alone; otherwise the next
        // ClearPrepared would destroy or recycle it in play.
        entry = {};
    }
    if (canFireProjectiles)
        GameAudioController::PlayBossMissileSpawn();
    obstacleCooldown = MaxObstacleCooldown;
    preppedNextObstacle = false;
}

void BossFightManager::LightMissile(eng::Object& missile) {
    eng::ClipPlayer* player = missile.GetComponent<eng::ClipPlayer>();
    // A clip player is added just when the model brings clips but has no player yet.
    if (!player && !eng::FindModelClips(missile).clips.empty())
        player = &missile.AddComponent<eng::ClipPlayer>();
    if (player && player->FindState("Fly"))
        player->Play("Fly");
    // MakeCombatEffect names the child after the effect, so this search finds an exhaust that is
    // already there and prevents a second.
    if (!missile.Find("MissileExhaust"))
        if (eng::ParticleSystem* exhaust = MakeCombatEffect(missile, "MissileExhaust", true))
            exhaust->GetObject().SetLocalPosition({0.0f, -0.12f, -0.8f});
}

// Drops what was prepared but not released: copies are destroyed, while pooled crates go back to
// their pool.
void BossFightManager::ClearPrepared() {
    for (ObstacleQueued& entry : toSpawnArray) {
        if (eng::Object* copy = entry.instancedObject.Get())
            GetScene().Destroy(*copy);
        if (entry.pooledObject && world_.assetPools)
            world_.assetPools->RecycleObject(entry.pooledObject);
        entry = {};
    }
}

void BossFightManager::UpdateFades() {
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = fades_.size(); i > 0; --i) {
        Fade& fade = fades_[i - 1];
        eng::Object* object = fade.object.Get();
        if (object) {
            fade.elapsed += Time().deltaTime;
            // With DissolveSeconds at 0.5, the amount is 0.6 after 0.2 seconds; the lower bound
            // keeps a long last frame from going below 0.
            SetDissolve(*object, std::max(0.0f, 1.0f - fade.elapsed / DissolveSeconds));
        }
        if (!object || fade.elapsed >= DissolveSeconds)
            fades_.erase(fades_.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
}

// Moves the missiles and removes whatever lies more than 10 units behind the runner, or everything
// when forceClearObjects is set.
void BossFightManager::CleanUpDropped() {
    const float behind = RunnerPosition().z - ClearBehindDistance;
    auto gone = [&](eng::Object* o) { return forceClearObjects || o->Position().z < behind; };
    for (size_t i = droppedObstacles.size(); i > 0; --i) {
        eng::Object* o = droppedObstacles[i - 1].Get();
        if (!o || gone(o)) {
            if (o)
                GetScene().Destroy(*o);
            droppedObstacles.erase(droppedObstacles.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    const float dt = Time().deltaTime;
    for (size_t i = firedProjectiles.size(); i > 0; --i) {
        eng::Object* o = firedProjectiles[i - 1].Get();
        if (o && !forceClearObjects) {
            o->Translate(eng::Vec3{0.0f, 0.0f, -MissileSpeed * dt}, true);
            o->Rotate({0.0f, 0.0f, -MissileSpinPerFrame});
        }
        if (!o || gone(o)) {
            if (o)
                GetScene().Destroy(*o);
            firedProjectiles.erase(firedProjectiles.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    for (size_t i = droppedAmmoCrates.size(); i > 0; --i) {
        const WFPoolingManager::Handle& crate = droppedAmmoCrates[i - 1];
        eng::Object* o = crate ? crate->Object() : nullptr;
        // A crate without an object is lost only if it was already instantiated; one not yet
        // instantiated is kept and looked at again next frame. Lost crates are dropped from the
        // list without going back to the pool.
        const bool lost = !crate || (crate->GetIsInstantiated() && !o);
        if (lost || forceClearObjects || (o && o->Position().z < behind)) {
            if (!lost && world_.assetPools)
                world_.assetPools->RecycleObject(crate);
            droppedAmmoCrates.erase(droppedAmmoCrates.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    // A forced pass empties all three lists, so the flag falls in the same call and does not touch
    // the drops of a later fight.
    if (droppedObstacles.empty() && firedProjectiles.empty() && droppedAmmoCrates.empty())
        forceClearObjects = false;
}

} // namespace fq
