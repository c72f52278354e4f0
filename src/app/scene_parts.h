#pragma once
// The parts that the main scene and the level editor's play-test both build: the camera and its
// haze, the sound player, the pools and message box, the run's and the menus' services, the
// store's connection and the level documents. Each scene keeps what it is handed past its own
// objects' lifetime; the next build replaces it.

#include "engine/core/handle.h"
#include "services/audio/audio_hooks.h"
#include "services/ui/menu_sounds.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq {

class Application;
class csHobbin;
class GamePlayer;
class PoolingManager;
class WFPoolingManager;
class WFRemoteConfigData;
class RunScene;
struct MenuWorld;
struct RunSceneServices;
class UnpackedLevelData;

// What the sound player asks of the rest of the game.
class SceneSoundHooks final : public AudioHooks {
public:
    explicit SceneSoundHooks(const WFRemoteConfigData& remote) : remote_(remote) {}
    int CoinsSfx() override;
    // Muting the sound effects reaches the obstacles on the track and the rocket.
    void MuteObstacles(bool mute) override;
    void SetRun(csHobbin* controller);

private:
    const WFRemoteConfigData& remote_;
    eng::Ref<csHobbin> controller_;
};

// The interface's sounds are the sound bank's.
MenuSounds& BankSounds();

// The haze and the camera the run and the menus look through.
eng::Object& AddSceneCamera(eng::Scene& scene);

// The sound player: the music source on the camera, the player and the game's sound bank.
std::unique_ptr<SceneSoundHooks> AddSceneSound(eng::Scene& scene, eng::Object& camera, Application& app);

struct ScenePools {
    WFPoolingManager* assetPools = nullptr;
    PoolingManager* templatePools = nullptr;
};

// The two kinds of pools and the message box over every screen.
ScenePools AddPoolsAndMessageBox(eng::Scene& scene);

// What the runner's set pieces film with, riding on the camera: the portal transition (a white
// sheet with the character falling before it, then the landing where the runner runs on) and
// the blast door's camera.
void AddRunnerSequenceSet(eng::Scene& scene, eng::Object& camera, GamePlayer& runner);

// The run's services over the program's, with the given level content (null: plain straights).
RunSceneServices RunServicesOf(eng::Scene& scene, Application& app, const ScenePools& pools,
                               UnpackedLevelData* level);

// The menus' services over the program's and the run's.
std::unique_ptr<MenuWorld> MenuWorldOf(eng::Scene& scene, Application& app, RunScene& run,
                                       MenuSounds& sounds);

// The store wrapper and its grants reach the menus of whichever scene is built; `saveProgress`
// is how a purchase is written down.
void ConnectStore(eng::Scene& scene, Application& app, std::function<void()> saveProgress);

// The level editor's two documents in `folder`, read through the game's level readers. Null
// when either is missing (logged under `tag`); the track is then made of plain straights.
std::unique_ptr<UnpackedLevelData> LoadLevelDocuments(const std::filesystem::path& folder, bool testingMode,
                                                      const std::string& tag);

} // namespace fq
