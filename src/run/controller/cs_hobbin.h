#pragma once
// The run controller: the one behaviour whose per-frame and late calls drive a run. It owns the
// live track cells and starts and ends runs; the runner, the coins, the cells' content and the
// track builder move only when it steps them. Its operations are split by topic over
// cs_hobbin*.cpp: the life cycle and loop, the track builder, the per-cell content and the
// special cells.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "run/levels/cell_kinds.h"
#include "run/levels/power_up_type.h"
#include "run/scenery/cutscene_camera_transform.h"
#include "services/pools/wf_pooling_manager.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Object;
}

namespace fq {

class RunHooks;
class stCell;
class TrackAssets;
class WFTile;
struct RunWorld;
struct WFPowerupDefinition;
struct WFSegment;

class csHobbin final : public eng::Behaviour {
public:
    struct MenuCameraTransforms {
        CutsceneCameraTransform MainMenu, Store, MoreCoins, Options, Costumes, Missions, Achievements;
    };

    // The drop of the track after a mega ramp (units).
    static constexpr float MegaRampDrop = 10;
    // Refill requests of one call at most, so a chooser that adds nothing cannot stall a frame.
    static constexpr int MaxRefillRequests = 100;
    // Cells at the front of the live track that get their content.
    static constexpr int InitializedCells = 4;
    static constexpr int CellPosBeforeRemove = 1; // kept for the content's sake; read nowhere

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
    // The crate is due but the track's end waits on a junction's choice; it is tried again every
    // frame and the wait is logged once.
    bool lootCrateDeferred = false;
    // A portal gate that came due while the track was being built for a flight: it is placed
    // once the flight is over, where nothing clears the cells ahead of it.
    bool portalGateHeld = false;
    static inline int emptyCoinIndex = 0;
    enCellTheme startTheme = enCellTheme::Suburb;
    MenuCameraTransforms MenuCamTransforms;

    // Scene objects the screens switch and the camera moves; set by the scene.
    eng::Ref<eng::Object> mainCamObject, uiCamObject, bannerAdLabel, safeAreaFill;
    eng::Ref<eng::Object> checkIfCollidesTransform; // the last answer of CheckIfCollides

    // The live cells, oldest first.
    const std::vector<std::unique_ptr<stCell>>& cellsList() const { return track_.cells; }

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
    // The name of the level editor's scene, to which a play-test goes back.
    static constexpr const char* kLevelEditorScene = "Editor";
    // Set by a play-test's scene: leaves the editor's testing mode (the run cannot see the editor).
    std::function<void()> leaveTestingMode;
    // From a play-test back to the level editor: testing mode off, and the editor's scene loaded
    // in place of this one (at the end of the frame, so the calling screen finishes its step).
    void GoBackToLevelEditor();
    void AttemptToTrimMemory() {}

    // --- Track builder.
    void GenerateStartingTheme();
    void CreateCells();
    void CreateNewCellsIfNeeded(bool forceCreate);
    bool CreateNextCell(stCell* previous, int count);
    void CreateCellModel(stCell& cell);
    enCellTheme GenerateNewTheme(enCellTheme current);
    void CreateJunctionCell(stCell& cell);
    void CreateCornerRightCell(stCell& cell);
    void CreateCornerLeftCell(stCell& cell);
    void LinkCells(const std::vector<stCell*>& cells, stCell* previous, enCellDir direction);
    static float GetJunctionCellRotation(const stCell& cell);
    static float GetCornerCellRotation(stCell& cell);
    stCell* GetCellFromIndex(int id) const;
    void DestroyAllCells();
    void ClearUninitilized(bool andCreate);
    void DestroyAndCreate(bool resetSpawnBools);
    void DestroyAndReRoot(int emptyTiles);
    void CreateResurrectionCells(enCellTheme theme);
    // Puts the runner and its camera on the freshly rooted track at once. The root lies at the
    // origin, so the runner comes down (or up) to its height from wherever drops and climbs on
    // the old track had left it.
    void PlaceRunnerOnRoot();
    void RecreateCells();
    void RecycleCell(stCell* cell);
    static bool IsStraightCell(const stCell& cell);
    static float ConvertRange(float a0, float a1, float b0, float b1, float value);

    // --- Per-cell content.
    void InitializeTile(stCell& cell);
    void InitializeTileObstacles(stCell& cell);
    void InitializeTileSwitches(stCell& cell);
    void InitializeTilePowerups(stCell& cell);
    void CreateCoins(stCell& cell);
    void CreatePowerups(stCell& cell);
    void TrySpawnSeasonalEventPowerup(stCell& cell, const WFPowerupDefinition& definition);
    void CreateObstacles(stCell& cell);
    void DestroyTileObstacles(stCell& cell);
    void CreateCoinsFromObstacle(stCell& cell, eng::Object* parent, eng::Vec3 local);
    void CreateDynamicSwitches(stCell& cell);
    void DestroyTileDynamicSwitches(stCell& cell);
    static eng::Vec3 RotatePointAroundPivot(eng::Vec3 point, eng::Vec3 pivot, eng::Quat rotation);

    // --- Special cells.
    void CreateLootCrateCell();
    void CreatePortalGateCell();
    std::shared_ptr<WFSegment> CreatePortalCells(enCellSubTheme subTheme);
    void CreateLlamaRocketCell();
    void ForceMegaRampSpawn();

    RunWorld& World() const { return world_; }

private:
    // The live track and the cells released from it. A released cell is kept (inert, unlinked)
    // until the controller's next frame: the builder re-enters itself, and the runner or a
    // portal may still hold a cell that a rebuild has just released.
    struct TrackState {
        std::vector<std::unique_ptr<stCell>> cells;
        std::vector<std::unique_ptr<stCell>> released;
    };

    // The model lookups of the world, or a table that has none.
    TrackAssets& Assets() const;
    // The live cell's index, or -1.
    int IndexOf(const stCell* cell) const;
    // Releases the live cell at `index` and takes it off the track.
    void ReleaseCellAt(size_t index);
    // Releases the whole live track, last to first (or first to last), and empties it.
    void ReleaseAllCells(bool lastFirst);
    stCell& AppendCell(std::unique_ptr<stCell> cell);
    stCell& MakeRootCell(enCellType type, enCellDir direction, std::shared_ptr<WFTile> tile);
    // The runner's direction of travel; North without a runner.
    enCellDir RunnerDirection() const;
    bool BossFightOn() const;
    void ChangeThemeAtExit();
    // A straight's model; the sub-theme follows the flight, rebuilding the cells ahead when it changes.
    void CreateStraightModel(stCell& cell, eng::Quat rotation);
    WFPoolingManager::Handle LendModel(const AssetReference& model, eng::Vec3 position, eng::Quat rotation);
    // The pooled pick-up of `kind` at `position`, appended to the cell's pick-ups; false when the
    // kind has no model.
    bool PlacePowerUp(stCell& cell, const AssetReference& model, PowerUpType kind, eng::Vec3 position,
                      eng::Quat rotation);
    // True from the moment a mega ramp is on its way (queued or built) until the flight behind it,
    // a super boost or a rocket ride has ended: the cells built then give way to flight tiles.
    bool FlightTilesUnderWay() const;
    // The held gate, once its flight is over: placed where the run may have one, else let go.
    void PlaceHeldPortalGate();
    // The last live cell is a junction the runner has not entered: nothing may be built after it.
    bool TrackEndWaitsOnJunction() const;
    // Shared steps of the loot-crate and rocket cells: a straight cell, then the pick-up on it.
    bool CreatePickUpCell(PowerUpType kind, const char* abortMessage);

    RunWorld& world_;
    TrackState track_;
};

// The world's hooks, or hooks that do nothing.
RunHooks& HooksOf(const RunWorld& world);

// Waits to the end of the frame, then places the main camera at the preset.
eng::Routine LateCameraMove(csHobbin* owner, CutsceneCameraTransform preset);

} // namespace fq
