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

// What the program lends the run: the world's shared pointers as the program fills them (random
// and game data are required; the run's own parts and the stream are left empty, the run makes
// them), and the built assets. Without a level the track is plain straights; with an asset root
// and no tables the run fills its own tables and takes the super boost's helicopter and cloud
// floor from there.
struct RunSceneServices {
    RunWorld lent;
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
