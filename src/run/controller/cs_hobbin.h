#pragma once
// The run controller: the one behaviour whose per-frame and late calls drive a run. It owns the
// live track cells and starts and ends runs; the runner, the coins, the cells' content and the
// track builder move only when it steps them. Its operations are split by topic over
// cs_hobbin*.cpp: the life cycle and loop, the track builder, the per-cell content and the
// special cells.

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "run/levels/cell_kinds.h"
#include "run/scenery/cutscene_camera_transform.h"

#include <memory>
#include <vector>

namespace eng {
class Object;
}

namespace fq {

class stCell;
struct RunWorld;
struct WFSegment;

class csHobbin final : public eng::Behaviour {
public:
    struct MenuCameraTransforms {
        CutsceneCameraTransform MainMenu, Store, MoreCoins, Options, Costumes, Missions, Achievements;
    };

    explicit csHobbin(RunWorld& world);
    ~csHobbin() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Run timers (seconds of unpaused playing time; they survive the end of a run).
    float timeSincePowerupSpawned = 0;
    float timeSincePortalGate = 0;
    float timeSinceLootCrate = 0;
    bool waitingToReachLootCrate = false;
    static inline int emptyCoinIndex = 0;
    enCellTheme startTheme = enCellTheme::Suburb;
    MenuCameraTransforms MenuCamTransforms;

    // The live cells, oldest first.
    const std::vector<std::unique_ptr<stCell>>& cellsList() const { return cells_; }

    // --- Life cycle.
    void StartNewGame();
    void EndGame();
    void ResetData();
    void RunAgain();
    void StopObstacleSounds();
    void StopObstacleMovement();
    void MuteObstacles(bool mute);
    void PauseObstacleAudio(bool paused);
    eng::Object* CheckIfCollides(eng::Vec3 position);
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& preset, bool useCoroutine);
    void SetIsAcceptingTouches(bool /*accepting*/) {}

    // --- Track builder.
    void GenerateStartingTheme();
    void CreateCells();
    void CreateNewCellsIfNeeded(bool forceCreate);
    stCell* GetCellFromIndex(int id) const;
    void DestroyAllCells();
    void ClearUninitilized(bool andCreate);
    void DestroyAndCreate(bool resetSpawnBools);
    void DestroyAndReRoot(int emptyTiles);
    void CreateResurrectionCells(enCellTheme theme);
    void RecreateCells();

    // --- Per-cell content.
    void InitializeTile(stCell& cell);
    void InitializeTileObstacles(stCell& cell);
    void InitializeTileSwitches(stCell& cell);

    // --- Special cells.
    void CreateLootCrateCell();
    void CreatePortalGateCell();
    std::shared_ptr<WFSegment> CreatePortalCells(enCellSubTheme subTheme);
    void CreateLlamaRocketCell();
    void ForceMegaRampSpawn();

    RunWorld& World() const { return world_; }

private:
    RunWorld& world_;
    std::vector<std::unique_ptr<stCell>> cells_;
};

} // namespace fq
