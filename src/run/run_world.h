#pragma once
// The run's parts and the services they share. The scene that builds the run fills one RunWorld
// and hands it to every part, so that each reaches the others through it and never through a
// global. A pointer is null while that part does not exist (tests build only what they need);
// callers check it where the game may lack the part.

namespace eng {
class Engine;
class Random;
class Scene;
} // namespace eng

namespace fq {

class AutoShooter;
class BossController;
class BossFightManager;
class CharacterData;
class Clouds;
class EnemyCrosshairManager;
class GameCoinManager;
class GamePlayer;
class HoverboardData;
class InputManager;
class ObstaclePrefabs;
class ParachuteData;
class PoolingManager;
class PowerupPrefabs;
class RunHooks;
class SuperboostClouds;
class TilePrefabs;
class TrackAssets;
class UnpackedLevelData;
class WeaponData;
class WFPoolingManager;
class WFRemoteConfigData;
class WFFirebaseInterface;
class WFGameServicesInterface;
class WFSegmentManager;
class XPData;
class csHobbin;
struct GameData;
struct LevelStreamState;

struct RunWorld {
    // Always present.
    eng::Engine* engine = nullptr;
    eng::Scene* scene = nullptr;
    eng::Random* random = nullptr; // every chance of the run; one seed gives one run
    GameData* game = nullptr;
    LevelStreamState* stream = nullptr; // theme, sub-theme and the tile queue
    RunHooks* hooks = nullptr;          // the menus, HUD and progression above the run

    // Services of the state layer.
    WFRemoteConfigData* remote = nullptr;
    XPData* xp = nullptr;
    CharacterData* characters = nullptr;
    HoverboardData* hoverboards = nullptr;
    ParachuteData* parachutes = nullptr;
    WeaponData* weapons = nullptr;
    WFFirebaseInterface* analytics = nullptr;        // the run's analytics events
    WFGameServicesInterface* gameServices = nullptr; // the leaderboard the score goes to

    // Level content and streaming.
    UnpackedLevelData* level = nullptr;
    WFSegmentManager* segments = nullptr;

    // Pools and asset tables.
    WFPoolingManager* assetPools = nullptr;  // copies of models by asset reference
    PoolingManager* templatePools = nullptr; // copies of scene templates
    ObstaclePrefabs* obstacles = nullptr;
    TilePrefabs* tiles = nullptr;
    PowerupPrefabs* powerups = nullptr;
    TrackAssets* trackAssets = nullptr; // the models and clouds the track is built of, by kind

    // The run's own parts.
    csHobbin* controller = nullptr;
    GamePlayer* player = nullptr;
    GameCoinManager* coins = nullptr;
    InputManager* input = nullptr;
    Clouds* clouds = nullptr;
    SuperboostClouds* boostClouds = nullptr;
    BossFightManager* boss = nullptr;
    BossController* bosses = nullptr;            // the boss templates
    AutoShooter* autoShooter = nullptr;          // the auto-aim ahead of the runner
    EnemyCrosshairManager* crosshairs = nullptr; // every enabled enemy; the crosshair
};

} // namespace fq
