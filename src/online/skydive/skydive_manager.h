#pragma once
// The skydiving scene's controller: it builds the falling character, asks the course for its
// nodes, moves the character forward and sideways every frame, steps the coins, clouds, course
// checks and (in the event race) the AI racers with one frame step of its own, applies boosts,
// fuel, crates and mines, keeps the altimeter or the race gauge, simulates lag while the device
// is offline, and ends in the glider, the crash or the abandon, which hand back to the main scene.
//
// Two modes, fixed at set-up by GameData::EventType: the intro dive before an ordinary run (25
// empty nodes, a deploy button, a crash at the ground) and the event race (a countdown, 35 nodes
// and a finish, 24 racers, a finish time for the board).
//
// Course axes: x sideways (-0.5..0.5), y up, z along the dive. The scene's camera shows course -x
// on the right of the screen, so a joystick pushed right (which aims at a negative x) moves the
// diver right; a swipe Right aims the same way.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/input/swipe.h"
#include "state/game_data.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Animator;
struct AnimatorController;
class Camera;
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class DiveJoystick;
class InputManager;
class PlayerDiveTrails;
class SkydiveAI;
class SkydiveClouds;
class SkydiveCoins;
class SkydiveNodeManager;
class StunStarsController;
struct SkydiveWorld;

// A gauge: a bar whose fill shows value / max between min and max.
struct DiveGauge {
    eng::Ref<eng::ui::Image> fill;
    float minValue = 0, maxValue = 1, value = 1;
    void Set(float v);
    void SetNormalised(float n) { Set(minValue + n * (maxValue - minValue)); }
    float Normalised() const {
        return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
    }
};

class SkydiveManager final : public eng::Behaviour {
public:
    static constexpr float BaseMovementSpeed = 10; // units a second at modifier 1
    static constexpr float StumbleSpeedMod = 0.6f;
    static constexpr float BoostSpeedMod = 1.2f;
    static constexpr float RocketSpeedMod = 1.5f;
    static constexpr float StumbleTime = 1.5f;
    static constexpr float BoostTime = 3;
    static constexpr float RocketTime = 3;
    static constexpr float SwipeSpeed = 0.9f;     // sideways units a second with the joystick
    static constexpr float SwipeStepSpeed = 1.1f; // sideways units a second with swipes
    static constexpr int FuelToEnableRocket = 5;
    static constexpr float SwipeStep = 0.45f; // one swipe's change of the aim
    static constexpr const char* ConnectionLostText =
        "Connection Lost!\nPlease check your internet connection and try again";

    explicit SkydiveManager(SkydiveWorld& world);

    static SkydiveManager* Instance() { return instance_.Get(); }
    static inline bool CanCollectCoins = true;
    static inline bool CanSpawnCoins = true;

    eng::Vec3 CurrentPlayerPos() const { return playerCurrentPos; }
    // The position before this frame's move: pick-ups test the path between the two.
    eng::Vec3 PreviousPlayerPos() const { return previousPlayerPos_; }
    bool IsEventRace() const { return eventRace_; }
    SkydiveWorld& World() const { return world_; }

    void StartBoost();
    void CollectedFuelCan();
    void FuelBoostDeployOnClick();
    void Stumble();
    void MinesweeperExploded(eng::Vec3 position, float radius);
    void DeployGliderOnClick();
    void DisconnectAIPlayer(const std::string& name);
    void OnTouchSwipe(InputManager& sender, Swipe::SwipeDirection direction);
    void KickToMenu();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    // --- state (as the scene and the tests read it) ---
    bool IsThreeLaneSetup = false;
    eng::Vec3 targetPosition{0.0f};
    eng::Vec3 playerCurrentPos{0.0f};
    eng::Vec3 shakeScale{0.01f}, cachedShakeRandom{0.0f}, shakeVector{0.0f}, preRenderCameraPos{0.0f};
    bool canUpdatePosition = true, canUpdateAltimeter = true, canShowAltimeterWarning = true;
    bool hasFailed = false, hasInternet = true, eventLaunching = false, stumbling = false, inCutscene = false;
    float internetCheckCooldown = 0, deltaTime = 0, cachedDeltaTime = 0;
    float distanceToFinish = 0, distanceToFinishNormalised = 1, maxDistance = 30, disconnectMessageTime = 0;
    int internetChecksRemaining = 3;
    GameData::EventTypeEnum eventTypeOverride = GameData::EventTypeEnum::None;
    // The scene's end: set when an ending hands back (the tests and the driver read it).
    bool exited = false;

    // --- set with the scene ---
    eng::Ref<eng::Object> playerHolder, playerVisual; // the visual sits upright on the course
    eng::Ref<eng::Object> backupPlayer, backupParachute;
    eng::Ref<eng::Object> playerObject, playerParachute, playerRocket, playerRocketParticles;
    eng::Ref<eng::Object> stunStarsPrefab, trailParticlePrefab;
    std::shared_ptr<const eng::AnimatorController> skydivingAnimatorController;
    eng::Ref<eng::Camera> mainCam;
    eng::Ref<eng::Object> cameraTransform;
    eng::Ref<eng::Object> islandHolder;
    eng::Ref<SkydiveClouds> cloudManager;
    eng::Ref<SkydiveCoins> coinManager;
    eng::Ref<SkydiveNodeManager> nodeManager;
    eng::Ref<SkydiveAI> aiManager;
    eng::Ref<eng::Object> uiHolder, normalSkydivingUIHolder, eventSkydivingUIHolder;
    DiveGauge altimeterSlider, eventProgressSlider, fuelSlider, swipeFuelSlider;
    eng::Ref<eng::ui::Image> alitmeterFillImage;
    eng::Ref<eng::Object> altimeterAlertObject, altimeterWarningBackgroundObject;
    eng::Ref<eng::Object> fuelSliderObject, swipeFuelSliderObject;
    eng::Ref<eng::ui::Button> fuelBoostButton, swipeFuelBoostButton, smallDeployButton, largeDeployButton;
    eng::Ref<DiveJoystick> joystick;
    eng::Ref<eng::Object> sliderControlSchemeHolder, swipeControlSchemeHolder, swipeControlTextObject;
    eng::Ref<eng::ui::Text> eventCountdownText, currentPositionText, totalPositionsText, aiDisconnectText;
    eng::Ref<eng::Object> waitingToFinishObject;
    eng::Ref<eng::ui::Image> screenFadeImage;
    eng::Ref<eng::Object> eventStartFinishLine;
    eng::Ref<eng::Object> endCutsceneHolder, endCutsceneCharacterHolder;
    std::vector<eng::Ref<eng::Object>> endCutsceneAIHolders;
    eng::Ref<eng::Object> endCutsceneFailedHolder, endCutsceneFailedCharacterHolder;
    eng::Ref<eng::Object> endCutsceneFailedRobotBase, endCutsceneFailedSuburbs, endCutsceneFailedWoodland;

    // Found on the character when it is built.
    eng::Ref<eng::Animator> playerAnims;
    eng::Ref<PlayerDiveTrails> playerTrails;
    eng::Ref<StunStarsController> stunStars;

private:
    friend eng::Routine FadeOut(SkydiveManager* self);
    friend eng::Routine IEventStart(SkydiveManager* self);
    friend eng::Routine IDeployGlider(SkydiveManager* self);
    friend eng::Routine IEndCutscene(SkydiveManager* self);
    friend eng::Routine IAnimateStartLine(SkydiveManager* self, float timeToAnimate);
    friend eng::Routine IAnimateFinishLine(SkydiveManager* self);

    void BuildCharacter();
    void ConnectionCheck(float frameTime);
    void RaceStep();
    void AltimeterStep();
    void SetFuelBars(float normalised, std::optional<bool> shown = std::nullopt);
    void ShowFuelButtons(bool shown);
    void Trigger(const char* name);
    void LogAnalytics(const char* event, const char* action);
    void Exit(bool failed);
    void MainSceneActive();
    float Random01();

    static inline eng::Ref<SkydiveManager> instance_;
    SkydiveWorld& world_;
    bool eventRace_ = false;
    bool lostFocus_ = false; // a focus loss seen since the scene started
    eng::Vec3 previousPlayerPos_{0.0f};
    std::optional<eng::Subscription> swipeSubscription_;
    std::vector<eng::Subscription> buttonSubscriptions_;
    eng::Vec3 cameraBase_{0.0f};
};

} // namespace fq
