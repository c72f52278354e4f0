#pragma once
// The runner: the scene object that moves along the track, collides, collects and dies. The run
// controller steps it (OnUpdate, OnLateUpdate); it is reused run after run, and its model and
// companions (movement, animation, power-ups, camera) are made anew for each run. Its work is
// split by topic over game_player_*.cpp, and its state is grouped in the structs below.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/input/queueable_action.h"
#include "player/input/swipe.h"
#include "player/runner/player_state.h"
#include "player/runner/runner_specials.h"
#include "run/levels/cell_kinds.h"
#include "run/levels/obstacle_definition.h"

#include <memory>
#include <string>

namespace eng {
class Object;
struct Touch;
} // namespace eng

namespace fq {

class BoostHelicopter;
class GameCamera;
class PlayerAnimation;
class PlayerMovement;
class PlayerPowerups;
class stCell;
struct RunWorld;

class GamePlayer final : public eng::Behaviour {
public:
    static constexpr float RayHeight = 0.55f; // above the feet, where the downward rays start
    static constexpr float InstaDropHeight = 1;
    static constexpr float StumbleCamShake = 1;

    explicit GamePlayer(RunWorld& world);
    ~GamePlayer() override;

    void Awake() override;
    void Start() override;

    // The state, or Running without a runner.
    static PlayerState GamePlayerPlayerState(const GamePlayer* player);
    PlayerState currentPlayerState = PlayerState::Running;

    // Track position.
    float PlayerTimer = 0; // progress 0..1 through the current cell
    enCellDir PlayerDirection = enCellDir::North;
    enCellDir PlayerPreviousCellDirection = enCellDir::North;
    enCellDir PlayerNextDirection = enCellDir::North;
    stCell* prevCell = nullptr;

    // Placement of the sub-step.
    eng::Vec3 Position{0.0f};
    float yRotation = 0; // degrees
    enCellDir newDirection = enCellDir::None;
    eng::Quat newRotation{1.0f, 0.0f, 0.0f, 0.0f};
    eng::Quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Speed.
    float BoostMult = 1, hillMult = 1, rocketSpeed = 10, boostingSpeed = 8, tutorialMult = 1;
    float timeRunning = 0;
    float PlayerUpdateTimeMultiplier = 1;

    // Flags.
    bool isOnGround = false, alreadyCheckedGroundThisFrame = false, InPipe = false, MoveRocket = false;
    bool ShouldCheckSides = false, movingLeft = false, lastFrameWallRunning = false;
    bool shouldCheckWallRunningLeft = false, shouldCheckWallRunningRight = false;
    bool canSpring = true, canDoubleJump = true, canHarm = true, canJumpLand = false;
    bool isInResurrectionMenu = false, alreadySentToDeathMenu = false, parachuteOpen = false;
    bool startSpawningCoinStream = false, startedHoverboardAnim = false, isAutoShooting = false;

    // Timers.
    float stumble = 0, stumbleRot = 0, CameraDuckTime = 0, gliderTimeRemaining = 0, gliderFlyingHeight = 0,
          timeInDeathRocket = 0, currentDeltaPhysicsInteval = 0;

    // The death chosen by the collision that killed the runner.
    ZRObstacleDefinition::AnimationType deathAnim = ZRObstacleDefinition::AnimationType::DEFAULT;
    std::string obsHitSound;
    eng::Ref<eng::Object> hitObject;

    QueueableAction jumpQueue;

    // The run's companions, made anew for each run.
    std::unique_ptr<PlayerMovement> playerMovement;
    std::unique_ptr<PlayerAnimation> playerAnim;
    std::unique_ptr<PlayerPowerups> playerPowerups;
    std::unique_ptr<GameCamera> GameCameraController;

    // The run's objects.
    eng::Ref<eng::Object> playerObject; // the character model
    eng::Ref<eng::Object> playerGliderObject, playerParachuteObject, playerDeathRocket, playerShieldObject,
        playerShadow, hillSpeedParticlesObject, playerLevelUpObject;

    // Directions of the running direction: forward, and the lanes' left and right.
    eng::Vec3 Vec3Forward() const;
    eng::Vec3 Vec3Left() const;
    eng::Vec3 Vec3Right() const;

    // --- State machine and frame.
    void OnUpdate();
    void OnLateUpdate();
    void ForceUpdatePlayerPosition();
    void ForceSmoothCameraToPlayerPos();
    float PlayerDistanceToGround() const;

    // --- Lanes, swipes, jumps and slides.
    void OnSwipeReceived(Swipe::SwipeDirection direction);
    void OnJump();
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    void OnJumpLanded(eng::Object* ground);
    bool IsOnGround(bool force);
    bool ShouldInstaDrop();
    bool CheckWallRunning();
    static float WorkOutMaxJumpHeight(float velocity, float gravity);
    void EmitTrail(float length, float xOffset);

    // --- Collisions and death.
    void Stumble(bool leftOrRight, bool playAnim, int stumbleTime);
    void KillPlayer(bool forceDeath, eng::Object* hit, bool instantKill);
    void ShowShield();
    void HideShield();

    // --- Distance and cells.
    void AddDistanceToRun(float distance);
    static float GetSoleValue(eng::Vec3 vector, eng::Vec3 direction);

    // --- Speed.
    void CheckUseNitro();

    // --- Revive and end of run.
    void OnMenuResurrect();
    void ActivatePaidResurrection(bool andSetRessurection);
    void SendToDeathMenu();

    // --- Creation.
    void CreatePlayer();
    void CreateCharacterModel(bool fromMenu);
    void ResetPlayerHeight();
    void MuteRocket(bool mute);
    void SetPlayerLevelUpObjectActive(bool active);

    // --- Cutscenes and special sequences.
    void PlayBlastDoorCutscene();
    void PlayPortalTransition();
    void OpenGlider();
    void StopFlying();
    void StartPinataBlast();
    void StartRocketUp();
    void EndRocket();
    void PortalInvincibleCooldown();
    void OpenParachute();
    void CloseParachute();
    // Stops every special sequence at once and puts back what they change (their flags, the
    // time scale, the helicopter and the rocket), so that nothing of one run reaches the next.
    void ResetSpecialSequences();
    RunnerSequenceObjects sequenceObjects;
    RunnerSequenceRoutines sequenceRoutines;
    RunnerEquipment* Equipment = nullptr; // gun, helmet, jetpack and door parts of the model
    BoostHelicopter* boostHelicopter = nullptr;

    // --- First-run tutorial.
    void UpdateTutorial();
    // Whether the swipe acts on the current tile (marks its lesson done when it is the expected one).
    bool TutorialAllowsSwipe(Swipe::SwipeDirection direction);
    // Whether a met obstacle is ignored before the tutorial is complete.
    bool TutorialIgnoresObstacle(const eng::Object* hit) const;
    std::string tutorialCurrentCellName, swipeTutorialLastCellName;

    // --- Gun trigger.
    void OnTapReceived();
    void ShootWeapon();
    void ReloadGun();
    bool TryShootItem(int timesToShoot);
    // The end of a running reload, in the runner's per-frame step.
    void UpdateGunReload(float deltaTime);

    RunWorld& World() const { return world_; }

private:
    RunWorld& world_;
};

} // namespace fq
