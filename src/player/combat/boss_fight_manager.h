#pragma once
// The boss fight of a boss run: the boss arrives, drops obstacles and missiles in waves while
// its shield is up, and is shot at between waves until it is beaten or gets away.
//
// A fight: none -> dropping in (waiting for a cell without obstacles) -> intro (3 s) -> waves ->
// won (defeat sequence, loot crate, end panel) or escaped (fly-away, end panel) -> none; any state
// goes to none through ClearBossFight.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/combat/boss.h"
#include "services/pools/asset_reference.h"
#include "services/pools/wf_pooling_manager.h"

#include <array>
#include <vector>

namespace eng {
class ModelAsset;
class Object;
} // namespace eng

namespace fq {

class BossEndSequence;
struct RunWorld;

class BossFightManager final : public eng::Behaviour {
public:
    enum class ObstacleQueuedType { None = 0, Obstacle = 1, Missile = 2, Ammo = 3 };
    enum class PreviousWave { Shoot = 0, Obstacle = 1, Missile = 2 };

    // One item of a prepared drop: a hidden copy of an obstacle or missile, or a hidden pooled
    // ammunition crate.
    struct ObstacleQueued {
        ObstacleQueuedType type = ObstacleQueuedType::None;
        eng::Ref<eng::Object> instancedObject;
        WFPoolingManager::Handle pooledObject;
        eng::Vec3 position{0.0f}; // its lane and height
    };

    static constexpr float MaxObstacleCooldown = 2;
    static constexpr float BossDistanceToPlayer = 25;
    static constexpr float FightSecondsBeforeEscape = 60;
    static constexpr float EscapeHealthFraction = 0.4f; // above this at the time limit it escapes
    static constexpr float IntroSeconds = 3;
    static constexpr float DissolveSeconds = 0.5f;
    static constexpr float ClearBehindDistance = 10;
    static constexpr float MissileSpeed = 1;        // units a second towards the runner
    static constexpr float MissileSpinPerFrame = 2; // degrees
    static constexpr float LaneX[3] = {-1.5f, 0.0f, 1.5f};

    explicit BossFightManager(RunWorld& world);
    ~BossFightManager() override;

    void Awake() override;
    void OnDestroy() override;
    // The drop step.
    void Update() override;

    BossIDs currentBossId = BossIDs::Unused;
    eng::Ref<Boss> currentBoss;
    bool hasStartedBossFight = false;
    bool canDropObstacles = false, canFireProjectiles = false;
    bool preppedNextObstacle = false, shouldDropDouble = false, spawnTripleAmmo = false;
    bool failedBossFight = false, forceClearObjects = false;
    bool dodgingWave = false;
    float shieldTimer = 0, obstacleCooldown = 0, fightTime = 0;
    std::vector<eng::Ref<eng::Object>> droppedObstacles, firedProjectiles;
    std::vector<WFPoolingManager::Handle> droppedAmmoCrates;
    std::array<ObstacleQueued, 3> toSpawnArray;
    eng::Vec3 dropPosition{0.0f}, dropPositionTwo{0.0f}, updatedSpawnPos{0.0f};
    int dispatchRand = 0, doubleDropRand = 0, obstacleRand = 0;
    PreviousWave prevWave = PreviousWave::Shoot;
    eng::Ref<BossEndSequence> endSequence;

    // The ammunition crate of the suburb's obstacle table and the legendary loot crate of the
    // power-up table; the scene may hand over the tables' own references.
    AssetReference ammoCrateReference =
        MakeAssetReference(eng::AssetRef("models/obstacles/smashable_ammo.glb"));
    AssetReference legendaryLootCrateReference =
        MakeAssetReference(eng::AssetRef("models/items/pickups/legendary_loot_crate.glb"));

    void StartBossFight(BossIDs id = BossIDs::Tank);
    void ClearBossFight();

    RunWorld& World() const { return world_; }

private:
    eng::Routine DropIn();
    eng::Routine Waves();
    eng::Routine Position();
    eng::Routine Laugh();
    eng::Routine Escape();
    eng::Routine Defeat();

    bool Halted() const; // paused, or not playing
    float RunnerGroundHeight() const;
    eng::Vec3 RunnerPosition() const;
    void UpdateHud();
    void PrepareObstacles();
    void PrepareMissiles();
    BossLightIndex DrawLane();
    BossLightIndex DrawOtherLane(BossLightIndex first);
    eng::Object* MakeHiddenCopy(const eng::AssetRef& model, eng::Vec3 position, eng::Quat rotation);
    WFPoolingManager::Handle MakeAmmoCrate(eng::Vec3 position, bool active);
    void ReleasePrepared();
    void LightMissile(eng::Object& missile);
    void ClearPrepared();
    void CleanUpDropped();
    void UpdateFades();
    void PlaceLootCrate();
    void LogBoss(const char* action);
    eng::ModelAsset* Model(const eng::AssetRef& ref);
    void DestroyBoss();

    RunWorld& world_;
    struct Fade {
        eng::Ref<eng::Object> object;
        float elapsed = 0;
    };
    std::vector<Fade> fades_;
    std::vector<eng::Ref<eng::ModelAsset>> loaded_; // models the fight keeps loaded
    eng::Ref<eng::ModelAsset> bossModel_;
    // How far the HUD has been told of this fight's end: a fight that is cut short is an escape
    // only while its boss is neither gone nor beaten, and a run without a fight tells it nothing.
    bool fightUnresolved_ = false; // started; neither escaped nor beaten yet
    bool winUntold_ = false;       // beaten; the HUD not yet told
};

} // namespace fq
