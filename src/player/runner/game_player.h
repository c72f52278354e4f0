#pragma once
// The runner: the scene object that moves along the track, collides, collects and dies. The run
// controller steps it (OnUpdate, OnLateUpdate); it is reused run after run, and its model and
// companions (movement, animation, power-ups, camera) are made anew for each run. Its work is
// split by topic over game_player_*.cpp, and its state is grouped in the structs below.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/input/queueable_action.h"
#include "player/input/swipe.h"
#include "player/runner/player_state.h"
#include "player/runner/runner_specials.h"
#include "run/levels/cell_kinds.h"
#include "run/levels/obstacle_definition.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class BoxCollider;
class Object;
class ParticleSystem;
class PhysicsWorld;
class TrailRenderer;
struct RaycastHit;
struct Touch;
} // namespace eng

namespace fq {

class BoostHelicopter;
class CharacterEquipment;
class Coin;
class CoinStreamGenerator;
class csSmoothFollow;
class GameCamera;
class RunHooks;
struct GameData;
class PlayerAnimation;
class PlayerMovement;
class PlayerPowerups;
class HoverboardController;
class StunStarsController;
class WFManagedGameObject;
class stCell;
struct WFAnalyticsParameter;
struct RunWorld;

class GamePlayer final : public eng::Behaviour {
public:
    static constexpr float RayHeight = 0.55f; // above the feet, where the downward rays start
    static constexpr float InstaDropHeight = 1;
    static constexpr float StumbleCamShake = 1;

    // Layer masks of the runner's rays (bit n is layer n).
    static constexpr uint32_t kStandingMask = static_cast<uint32_t>(-418305); // all but 9, 13, 14, 17, 18
    static constexpr uint32_t kSlidingMask = static_cast<uint32_t>(-516609);  // also not 15, 16: slid under
    static constexpr uint32_t kSideMask = static_cast<uint32_t>(-262145);     // all but 18
    static constexpr uint32_t kGroundMask = static_cast<uint32_t>(-8193);     // all but 13
    static constexpr uint32_t kDefaultLayers = 1u;                            // layer 0

    explicit GamePlayer(RunWorld& world);
    ~GamePlayer() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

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
    float lerpCameraX = 0;

    // Speed.
    float BoostMult = 1, hillMult = 1, rocketSpeed = 10, boostingSpeed = 8, tutorialMult = 1;
    float timeRunning = 0; // seconds of counted run time
    float PlayerUpdateTimeMultiplier = 1;
    float scoreAddition = 0;

    // Flags.
    bool isOnGround = false, alreadyCheckedGroundThisFrame = false, InPipe = false, MoveRocket = false;
    bool ShouldCheckSides = false, movingLeft = false, lastFrameWallRunning = false;
    bool shouldCheckWallRunningLeft = false, shouldCheckWallRunningRight = false;
    bool canSpring = true, canDoubleJump = true, canHarm = true, canJumpLand = false;
    bool isInResurrectionMenu = false, alreadySentToDeathMenu = false, parachuteOpen = false;
    bool startSpawningCoinStream = false, startedHoverboardAnim = false, isAutoShooting = false;
    bool createdMenuPlayer = false;

    // Timers.
    float stumble = 0, stumbleRot = 0, CameraDuckTime = 0, gliderTimeRemaining = 0, gliderFlyingHeight = 0,
          timeInDeathRocket = 0, currentDeltaPhysicsInteval = 0;

    // The death chosen by the collision that killed the runner.
    ZRObstacleDefinition::AnimationType deathAnim = ZRObstacleDefinition::AnimationType::DEFAULT;
    ZRObstacleDefinition::HitSound obsHitSound = ZRObstacleDefinition::HitSound::DEFAULT;
    eng::Ref<eng::Object> hitObject;

    QueueableAction jumpQueue;

    // The collision sweep's samples and what it met (world positions).
    struct CollisionState {
        eng::Vec3 playerPosition{0.0f};              // the current sample
        eng::Vec3 previousPlayerPos{0.0f};           // the previous sample; zero before the first
        eng::Vec3 playerNewPosition{0.0f};           // where this sweep ends
        eng::Vec3 previousPositionForCoinCalc{0.0f}; // where the next sweep starts
        bool lastFrameWasRamp = false;
        bool hitBoth = true;                 // false: met from the side while changing lanes
        bool checkingFrontTransform = false; // a met object was handled this sample
        eng::Ref<eng::Object> frontRayTran;
        eng::Ref<eng::BoxCollider> pipeCollider;
        bool deathHandled = false; // this life's death has been dealt with; a revive clears it
        bool restartSweep = false; // the runner was moved onto new cells: the next sweep starts there
    } collision;

    // Wall runs (world units along the wall's axis).
    struct WallRunState {
        float wallRunRayPoint = 0, wallRunCellPos = 0, wallRunVecDirection = 0, wallRunTargetTilt = 0;
        float lastTilt = 0;
    } wallRun;

    // The turn yaws of the current junction or corner (degrees).
    struct TurnYaws {
        float yRotationForJunctionStart = 0, yRotationForJunctionEnd = 0;
        float yRotationForCornerStart = 0, yRotationForCornerEnd = 0;
    } turn;

    // Coins collected this call, and the coin stream asked for last.
    struct CoinState {
        // A stream of coins laid ahead of a glide or a llama rocket (world units).
        struct Stream {
            eng::Vec3 start{0.0f}, direction{0.0f, 0.0f, 1.0f}, right{1.0f, 0.0f, 0.0f};
            float length = 0;
            bool fromRocket = false;
        };
        bool checkcollectedCoin = false, checkFromCurve = false;
        float coinStreamSpeed = 0, coinStreamSpeedFull = 0;
        eng::Vec3 coinParticlesPosition{0.0f};
        Stream stream;
        int streamsStarted = 0;
    } coins;

    // A level editor's test run: a fixed speed unless it asks for the speed steps.
    struct EditorTestRun {
        bool active = false, incrementing = false;
        float speed = 0;
    } editorTest;

    // The scene's templates for the run's objects, set by the scene that builds the run (kept
    // inactive there); any may be absent, and the feature is then left out. Without a character
    // template the runner is a body without a model.
    struct Templates {
        std::vector<eng::Ref<eng::Object>> characters; // by character id
        std::vector<eng::Ref<eng::Object>> gliders;    // by character id: each character has its own
        std::vector<eng::Ref<eng::Object>> parachutes; // by parachute id
        eng::Ref<eng::Object> shield, deathRocket, shadow, levelUp, hillSpeedParticles;
        eng::Ref<eng::Object> stunStars, magnetHelmet;
    } templates;

    // The run's companions, made anew for each run.
    std::unique_ptr<PlayerMovement> playerMovement;
    std::unique_ptr<PlayerAnimation> playerAnim;
    std::unique_ptr<PlayerPowerups> playerPowerups;
    std::unique_ptr<GameCamera> GameCameraController;

    // The run's objects.
    eng::Ref<eng::Object> playerObject; // the character model
    eng::Ref<eng::Object> playerGliderObject, playerParachuteObject, playerDeathRocket, playerShieldObject,
        playerShadow, hillSpeedParticlesObject, playerLevelUpObject;
    eng::Ref<HoverboardController> HoverboardControl;
    // The scene's particles that follow the runner's moments: the sparkle of a collected coin or
    // ring, and the splash of a fall into water. Made before the first frame.
    eng::Ref<eng::ParticleSystem> coinParticles, splashParticles;
    // The ground trail behind the feet after a landing or in a slide: made before the first
    // frame, it follows the model while a trail is active.
    eng::Ref<eng::TrailRenderer> trailEffect;
    eng::Ref<StunStarsController> StunControl;
    eng::Vec3 shadowScale{1.0f};
    eng::Ref<eng::Object> mainCam;               // the scene's main camera: the stumble shakes it
    eng::Ref<csSmoothFollow> cameraSmoothFollow; // on mainCam, found before the first frame

    // Directions of the running direction: forward, and the lanes' left and right.
    eng::Vec3 Vec3Forward() const;
    eng::Vec3 Vec3Left() const;
    eng::Vec3 Vec3Right() const;
    // The ray offsets of the running direction (world vectors).
    eng::Vec3 PlayerRayOffset() const;
    eng::Vec3 PlayerRayOffsetSecondary() const;
    eng::Vec3 PlayerRayOffsetLeft() const;
    eng::Vec3 PlayerRayOffsetRight() const;
    eng::Vec3 PlayerRayOffsetSide() const;
    eng::Vec3 PlayerRayOffsetSide2() const;
    static float YawOf(enCellDir direction);

    // --- State machine and frame.
    void OnUpdate();
    void OnLateUpdate();
    // Has the main camera, and the blast door's that stands in for it, fade obstacles that stand
    // between it and the runner or round its lens (or off).
    void KeepRunnerInSight(bool keep);
    void ForceUpdatePlayerPosition();
    void ForceSmoothCameraToPlayerPos();
    void ForceSmoothCameraToPlayerPos(eng::Vec3 position);
    float PlayerDistanceToGround() const;
    void CheckAudio() {}
    void UpdateInput() {}
    void UpdatePlayer();
    void CalculateStep(float deltaTime);
    void IterativeUpdate(float step);
    void UpdatePosition(float step);
    void CheckState();
    void CalculateCameraDuck(eng::Vec3 sample);
    // Raises a tilt speed once the run is under way; nothing reads it.
    void SmoothTiltingStart(float delta);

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
    void HideTrail();
    void EndTrail();
    bool TrailActive() const { return trailActive_; }
    void CameraJumpUp(bool up);

    // --- Collisions and death.
    void UpdateCollisions();
    void CheckSides();
    void Stumble(bool leftOrRight, bool playAnim, int stumbleTime);
    void UpdateStumble();
    void KillPlayer(bool forceDeath, eng::Object* hit, bool instantKill);
    void ShowShield();
    void HideShield();
    void UpdateShield(float step);
    bool ShouldDieForReals();
    void CheckPipe(eng::Vec3 point);
    // Where a lane change looks for an obstacle in the lane it enters: beside and a little ahead
    // of the sample, along the running direction.
    eng::Vec3 LaneChangeProbePoint(eng::Vec3 sample) const;

    // --- Distance and cells.
    void SetPlayerPosition();
    void UpdateDistance();
    void AddDistanceToRun(float distance);
    static float GetSoleValue(eng::Vec3 vector, eng::Vec3 direction);
    eng::Vec3 JunctionBezier(float t);
    eng::Vec3 CornerBezier(float t);
    float GetYRotationForJunction();
    float GetYRotationForCorner();
    eng::Vec3 ReOrient(eng::Vec3 vector) const;

    // --- Speed.
    void UpdateRunSpeed(float step);
    void CheckUseNitro();

    // --- Revive and end of run.
    void OpenResurrectionPrompt();
    void OnMenuResurrect();
    void ActivatePaidResurrection(bool andSetRessurection);
    void UpdateResurrectionTimers();
    void OnUsedResurrection();
    bool CanUseResurrect() const;
    void SendToDeathMenu();
    void SavePlayerData();
    void ResetPlayerData();
    void CleanupPlayerObjects();

    // --- Creation.
    void CreatePlayer();
    void CreateCharacterModel(bool fromMenu);
    void ResetGameValues();
    void ResetPlayerHeight();
    void MuteRocket(bool mute);
    void SetPlayerLevelUpObjectActive(bool active);

    // --- Coins.
    void UpdateCoins(eng::Vec3 position);
    // Moves the coin sparkle to a collected coin and plays it again.
    void PlayCoinParticles(eng::Vec3 at);
    void CheckCoins(eng::Vec3 position, stCell& cell);
    bool CanCollectCoin(eng::Vec3 position, const Coin& coin);
    void UpdateCoinRings(eng::Vec3 position);
    void CreateCoinRings(bool fromDeathRocket);
    // Whether a ring at `ring` is in reach of a runner at `position`.
    static bool RingReached(eng::Vec3 position, eng::Vec3 ring);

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
    // The equipment of the character model and the scene; Equipment points at it unless
    // something else was put in its place.
    std::unique_ptr<CharacterEquipment> characterEquipment;
    BoostHelicopter* boostHelicopter = nullptr;

    // --- First-run tutorial.
    void UpdateTutorial();
    // Whether the swipe acts on the current tile (marks its lesson done when it is the expected one).
    bool TutorialAllowsSwipe(Swipe::SwipeDirection direction);
    // Whether a met obstacle is ignored before the tutorial is complete.
    bool TutorialIgnoresObstacle(const eng::Object* hit) const;
    std::string tutorialCurrentCellName, swipeTutorialLastCellName;

    // --- What the run state's gun and hoverboard setters do to the runner: the gun-run animation
    // (replayed unless `noReplay`) and the gun in hand; the gun pointed for riding; the slow pad.
    void ApplyGunActive(bool active, bool noReplay);
    void ApplyGunOnHoverboard(bool onBoard);
    void ApplyHoverboardSlowPad(bool on);

    // --- Gun trigger.
    void OnTapReceived();
    void ShootWeapon();
    void ReloadGun();
    bool TryShootItem(int timesToShoot);
    // The end of a running reload, in the runner's per-frame step.
    void UpdateGunReload(float deltaTime);

    RunWorld& World() const { return world_; }
    // Gives a character model without an animator one with the characters' controller.
    void AnimateCharacterModel(eng::Object& model);

private:
    // Whether the runner's timed routines carry on: they count frame time only outside Pause
    // and end once the game is neither playing nor paused.
    bool RoutineMayRun() const;
    GameData& Game() const;
    RunHooks& Hooks() const;
    float FrameDelta() const;
    float GameTime() const;
    eng::PhysicsWorld* Physics() const;
    stCell* CurrentCell() const;
    stCell* FirstCell() const;
    bool TutorialComplete() const;
    float BaseRunSpeed(float step);
    eng::TrailRenderer* Trail() const;
    eng::Object* MakeCopy(const eng::Ref<eng::Object>& prefab, eng::Vec3 position);
    void PlaceUnderModel(eng::Object* child, eng::Vec3 position, eng::Vec3 rotation, float scale);
    void ReleaseObject(eng::Ref<eng::Object>& ref);
    void DropModel();
    void LogAnalytics(const std::string& name, const std::vector<WFAnalyticsParameter>& parameters);
    void ForwardCheck(eng::Vec3 p);
    void CheckFrontRayTran(eng::Object* object);
    void CheckFrontRayTranFinal(eng::Object* object, bool forceHarm, int stumbleTime);
    void RemoveHitObstacle(eng::Object* object);
    void Vibrate();
    void CentreLane();
    void UpdateShadow();
    void DeathSettle();
    // Puts on a run's character model the parts it lacks: its animator, the root-motion keeper,
    // the hoverboard, helmet, jetpack and stun-star controllers.
    void FitCharacterModel(eng::Object& model);
    void SetSmoothLerp();
    // The scene's parts the runner drives, where the scene has not set them: the follow camera
    // (put on the main camera when it has none), the super boost's helicopter and the blast
    // door's particles.
    void FindSceneParts();

    static eng::Routine PlayDeathAnimation(GamePlayer* self);
    static eng::Routine WaitForResurrection(GamePlayer* self);
    static eng::Routine SpringReset(GamePlayer* self);
    static eng::Routine RunStartInvincibility(GamePlayer* self);

    RunWorld& world_;
    std::unique_ptr<CoinStreamGenerator> createCoinStream_;
    std::vector<std::shared_ptr<WFManagedGameObject>> pooled_; // model, glider, shadow: back to the pools
    std::vector<eng::Subscription> inputHooks_;
    eng::RoutineHandle deathRoutine_, reviveRoutine_, invincibleRoutine_;
    float tiltSpeed_ = 0;            // the start-of-run tilt ramp; nothing reads it
    bool jumpQueued_ = false;        // jumpQueue holds a jump waiting for the landing
    float lastBoostpadTime_ = -1e9f; // game time of the last boost pad
    bool trailActive_ = false;
    float trailLength_ = 0, trailOffset_ = 0;
    float trailLeft_ = 0; // seconds the current trail still grows
    // Moves the trail to the feet while it grows; stops it growing at its length.
    void UpdateTrail(float delta);
    void PlaceTrail(eng::TrailRenderer& trail) const;
};

} // namespace fq
