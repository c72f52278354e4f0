#pragma once
// Puts a run into a scene: the world the run's parts share, and the objects of the controller,
// the runner, the coin pool, the input manager, the boss fight and the super-boost clouds, from
// the services the program has. The world must outlive the scene's objects, which hold it by
// reference: the program keeps the RunScene until after the scene has gone.

#include "run/levels/level_stream_state.h"
#include "run/run_world.h"

#include <filesystem>
#include <memory>

namespace eng {
class Scene;
}

namespace fq {

class SegmentChooserHooks;
class TrackAssets;
class WFSegmentManager;

// What the program lends the run; the pointers the world shares. Absent parts are null.
struct RunSceneServices {
    eng::Random* random = nullptr; // required
    GameData* game = nullptr;      // required
    RunHooks* hooks = nullptr;
    WFRemoteConfigData* remote = nullptr;
    XPData* xp = nullptr;
    CharacterData* characters = nullptr;
    HoverboardData* hoverboards = nullptr;
    ParachuteData* parachutes = nullptr;
    WeaponData* weapons = nullptr;
    WFFirebaseInterface* analytics = nullptr;
    WFGameServicesInterface* gameServices = nullptr;
    UnpackedLevelData* level = nullptr; // without it the track is plain straights
    WFPoolingManager* assetPools = nullptr;
    PoolingManager* templatePools = nullptr;
    ObstaclePrefabs* obstacles = nullptr;
    TilePrefabs* tiles = nullptr;
    PowerupPrefabs* powerups = nullptr;
    Clouds* clouds = nullptr;
    // The built assets: when set and no tables are given, the run fills its own tables and takes
    // the super boost's helicopter and cloud floor from here.
    std::filesystem::path assetRoot;
};

class RunScene {
public:
    explicit RunScene(const RunSceneServices& services);
    ~RunScene();
    RunScene(const RunScene&) = delete;
    RunScene& operator=(const RunScene&) = delete;

    RunWorld& World() { return world_; }
    LevelStreamState& Stream() { return stream_; }

private:
    friend std::unique_ptr<RunScene> BuildRunScene(eng::Scene& scene, const RunSceneServices& services);

    LevelStreamState stream_;
    RunWorld world_;
    std::unique_ptr<SegmentChooserHooks> chooserHooks_;
    std::unique_ptr<WFSegmentManager> segments_;
    std::unique_ptr<TrackAssets> trackAssets_;
    std::shared_ptr<const bool> alive_ =
        std::make_shared<const bool>(true); // for makers that outlive the run
};

// Creates the run's objects in the scene, in the order their creation calls need: the controller
// first (it publishes itself), then the runner and the rest.
std::unique_ptr<RunScene> BuildRunScene(eng::Scene& scene, const RunSceneServices& services);

} // namespace fq
