/*
 * This drives both the intro dive and the race, which share movement, steering, camera shake and
 * endings. Start builds the diver, resets the shared state and picks the mode from the game's
 * event type. Each Update turns frame time into dive time, moves the diver, hands the path just
 * travelled to the coins and the nodes, and then runs either the race step or the altimeter step.
 * The stumble, rocket and boost timers live in the game data, where the hit and pickup methods set
 * them and the race step counts them down. Once `inCutscene` is set the player's race is over, and
 * once `exited` is set the scene is being unloaded and nothing more may run.
 */
#include "online/skydive/skydive_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "online/skydive/dive_joystick.h"
#include "online/skydive/skydive_ai.h"
#include "online/skydive/skydive_coins.h"
#include "online/skydive/skydive_node_manager.h"
#include "online/skydive/skydive_presentation.h"
#include "online/skydive/skydive_world.h"
#include "player/equipment/jetpack_controller.h"
#include "player/equipment/stun_stars_controller.h"
#include "player/input/input_manager.h"
#include "services/platform/wf_firebase.h"
#include "state/items/character_data.h"
#include "state/items/parachute_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq {

eng::Routine FadeOut(SkydiveManager* self);
eng::Routine IEventStart(SkydiveManager* self);
eng::Routine IDeployGlider(SkydiveManager* self);
eng::Routine IEndCutscene(SkydiveManager* self);

namespace {

// An unset reference is skipped, so a scene may leave widgets out.
template <class T> void ShowWidget(const eng::Ref<T>& widget, bool shown) {
    if (T* w = widget.Get())
        w->GetObject().SetActive(shown);
}

void SetLabel(const eng::Ref<eng::ui::Text>& text, std::string value) {
    if (eng::ui::Text* t = text.Get())
        t->SetText(std::move(value));
}

} // namespace

// The limits must be set before the value, because both the clamp and the fill amount are worked
// out from them.
void DiveGauge::Set(float v) {
    value = std::clamp(v, minValue, maxValue);
    if (eng::ui::Image* f = fill.Get())
        f->fillAmount = Normalised();
}

SkydiveManager::SkydiveManager(SkydiveWorld& world) : world_(world) {}

void SkydiveManager::Awake() {
    instance_ = this;
    // The dive is the active scene while it lasts (its sky and haze draw); the endings give
    // that back to the main scene.
    GetEngine().Scenes().SetActive(GetScene());
    // Without remote settings the dive falls back to the joystick.
    IsThreeLaneSetup = world_.remote && world_.remote->SkydivingSwipingEnabled();
}

void SkydiveManager::OnDestroy() {
    // The handlers capture this object, so they are dropped before it goes away.
    swipeSubscription_.reset();
    buttonSubscriptions_.clear();
    if (instance_.Get() == this)
        instance_.Reset();
}

float SkydiveManager::Random01() {
    // The fixed fallback keeps a dive without a random source repeatable: the shake sign is then
    // always positive and the notice always says \"Left\".
    return world_.random ? world_.random->Value() : 0.5f;
}

void SkydiveManager::Trigger(const char* name) {
    if (eng::Animator* a = playerAnims.Get())
        a->SetTrigger(name);
}

void SkydiveManager::LogAnalytics(const char* event, const char* action) {
    if (world_.analytics)
        world_.analytics->Analytics().LogEvent(event, "Action", std::string(action));
}

// Puts the selected character and its parachute under the visual node, or under the holder if
// there is none. When no model is found, empty objects take their place, so the set-up in Start
// still has something to position.
void SkydiveManager::BuildCharacter() {
    eng::Scene& scene = GetScene();
    if (eng::Object* old = playerObject.Get()) {
        if (eng::Object* chute = playerParachute.Get())
            chute->SetParent(nullptr);
        scene.Destroy(*old);
    }
    eng::Object* parent = playerVisual.Get() ? playerVisual.Get() : playerHolder.Get();
    const eng::Object* character = nullptr;
    const eng::Object* parachute = nullptr;
    if (world_.characters && world_.characterModel) {
        character = world_.characterModel(SaveData::CharacterSelected());
        if (world_.parachuteModel)
            parachute = world_.parachuteModel(SaveData::ParachuteSelected());
    } else if (world_.game) {
        // A scene started by itself: the backup models and the mode the scene was set with.
        character = backupPlayer.Get();
        parachute = backupParachute.Get();
        world_.game->EventType = eventTypeOverride;
    }
    if (character) {
        eng::Object& copy = scene.Instantiate(*character, parent);
        copy.SetActive(true);
        playerObject = &copy;
    } else {
        playerObject = &scene.CreateObject("Diver", parent);
    }
    if (eng::Object* p = playerObject.Get()) {
        if (parachute) {
            eng::Object& chute = scene.Instantiate(*parachute, p);
            playerParachute = &chute;
        } else {
            playerParachute = &scene.CreateObject("Parachute", p);
        }
    }
}

void SkydiveManager::Start() {
    GameData* game = world_.game;
    // This has to come before the event type is read, since a scene started by itself gets its
    // type written in here.
    BuildCharacter();
    eventRace_ = game && game->EventType == GameData::EventTypeEnum::SkyDiving;

    // The course and the gauges.
    if (eng::Object* island = islandHolder.Get())
        island->SetLocalScale(eng::Vec3(1.0f));
    int nodeCount = 0;
    if (SkydiveNodeManager* nodes = nodeManager.Get()) {
        nodes->CreateNodes(eventRace_);
        nodeCount = static_cast<int>(nodes->GetNodes().size());
    }
    // The course length is the node count times the spacing. With no nodes it is 0, and the later
    // steps then report a share of 0 rather than divide by it.
    maxDistance = static_cast<float>(nodeCount) * SkydiveNodeManager::DistanceBetweenNodes;
    // Both gauges get their range first and are then filled, as they show the distance left and
    // not the distance covered.
    for (DiveGauge* gauge : {&altimeterSlider, &eventProgressSlider}) {
        gauge->minValue = 0;
        gauge->maxValue = maxDistance;
        gauge->SetNormalised(1);
    }
    distanceToFinishNormalised = 1;
    distanceToFinish = maxDistance;
    for (DiveGauge* gauge : {&fuelSlider, &swipeFuelSlider})
        gauge->SetNormalised(1);
    if (eng::ui::Image* fill = alitmeterFillImage.Get())
        fill->SetBox(eng::ui::theme::FillBox(eng::ui::theme::kGo, 18.0f));
    ShowWidget(smallDeployButton, true);
    ShowWidget(largeDeployButton, false);
    for (const eng::Ref<eng::Object>* hidden :
         {&altimeterAlertObject, &altimeterWarningBackgroundObject, &endCutsceneHolder,
          &endCutsceneFailedHolder, &fuelSliderObject, &swipeFuelSliderObject, &eventStartFinishLine,
          &normalSkydivingUIHolder, &eventSkydivingUIHolder, &waitingToFinishObject})
        eng::SetActive(*hidden, false);
    ShowFuelButtons(false);
    ShowWidget(eventCountdownText, false);
    ShowWidget(aiDisconnectText, false);
    ShowWidget(joystick, true);

    // The character: tilted into the fall, with its trails, stars and the rocket on its back.
    if (eng::Object* p = playerObject.Get()) {
        p->SetLocalPosition(eng::Vec3(0.0f));
        p->SetLocalEulerAngles({-20.0f, 0.0f, 0.0f});
        p->SetLocalScale(eng::Vec3(1.0f));
        playerAnims = p->GetComponentInChildren<eng::Animator>(true);
        // An animator that came with the model is kept and given the dive's controller; one is
        // added only when the model has none.
        if (!playerAnims.Get() && skydivingAnimatorController)
            playerAnims = &p->AddComponent<eng::Animator>(skydivingAnimatorController);
        else if (eng::Animator* a = playerAnims.Get(); a && skydivingAnimatorController)
            a->SetController(skydivingAnimatorController);
        PlayerDiveTrails* trails = p->GetComponentInChildren<PlayerDiveTrails>(true);
        if (!trails)
            trails = &p->AddComponent<PlayerDiveTrails>();
        playerTrails = trails;
        if (trails->trailLocations.empty())
            trails->trailLocations.emplace_back(p); // a model without anchors trails from its middle
        trails->CreateTrails(trailParticlePrefab.Get());
        StunStarsController* stars = p->GetComponentInChildren<StunStarsController>(true);
        if (!stars)
            stars = &p->AddComponent<StunStarsController>();
        stunStars = stars;
        stars->SetUpStars(stunStarsPrefab.Get());
        if (eng::Object* rocket = playerRocket.Get()) {
            // A model with a jetpack mount takes the rocket there. Otherwise it hangs directly on
            // the model, hidden until the tank is full.
            if (JetpackController* jetpack = p->GetComponentInChildren<JetpackController>(true))
                jetpack->SetupRocket(*rocket);
            else {
                rocket->SetParent(p, false);
                rocket->SetActive(false);
            }
        }
        eng::SetActive(playerRocketParticles, false);
    }
    if (eng::Object* chute = playerParachute.Get()) {
        chute->SetLocalScale(eng::Vec3(1.0f));
        chute->SetLocalPosition({0.0f, 0.755f, 0.173f});
        chute->SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        chute->SetActive(false);
    }
    // Both deploy buttons share one handler. The subscriptions are stored because OnDestroy has to
    // release them.
    for (const eng::Ref<eng::ui::Button>* deploy : {&smallDeployButton, &largeDeployButton})
        if (eng::ui::Button* b = deploy->Get())
            buttonSubscriptions_.push_back(b->onClick.Subscribe([this] { DeployGliderOnClick(); }));
    for (const eng::Ref<eng::ui::Button>* rocket : {&fuelBoostButton, &swipeFuelBoostButton})
        if (eng::ui::Button* b = rocket->Get())
            buttonSubscriptions_.push_back(b->onClick.Subscribe([this] { FuelBoostDeployOnClick(); }));
    if (eng::Camera* cam = mainCam.Get())
        cam->Settings().fieldOfView = 60.0f;

    eventLaunching = false;
    canUpdatePosition = canUpdateAltimeter = canShowAltimeterWarning = true;
    hasFailed = false;
    CanCollectCoins = CanSpawnCoins = true;
    if (game)
        game->SkyDivingSpeedMod = 1;

    if (eventRace_ && game) {
        // The race opens on hold. `eventLaunching` keeps the diver in place in Update and makes
        // the race step return before the player's clock runs; the altimeter flag also gates the
        // progress bar, and the coins stay off.
        canUpdateAltimeter = canShowAltimeterWarning = false;
        CanCollectCoins = CanSpawnCoins = false;
        eventLaunching = true;
        disconnectMessageTime = 0;
        game->SkydivingFinishTime = game->SkydivingRocketTime = game->SkydivingBoostTime =
            game->SkyDivingStumbleTime = 0;
        game->SkyDivingFuel = 0;
        ShowWidget(smallDeployButton, false);
        ShowWidget(largeDeployButton, false);
        ShowWidget(joystick, false);
        eng::SetActive(eventSkydivingUIHolder, true);
        // The opening place is fixed at 12, the same number given to the racers below, because no
        // ranking has been computed yet.
        SetLabel(currentPositionText, fmt::format("#{}", 12));
        SetLabel(totalPositionsText, "25");
        if (SkydiveAI* ai = aiManager.Get())
            ai->ActivateAIMeshes(12, ai->GetAICount(), true);
        // One stored boost is spent at the start of the race and fills the tank at once. This must
        // follow the reset of the fuel to 0 above, or the gift would be wiped.
        if (SaveData::SkydivingBoosts() > 0) {
            SaveData::SetSkydivingBoosts(SaveData::SkydivingBoosts() - 1);
            game->SkyDivingFuel = FuelToEnableRocket;
        }
        eng::SetActive(playerRocket, game->SkyDivingFuel > 4);
        StartRoutine(IEventStart(this));
        if (world_.analytics) {
            world_.analytics->Analytics().LogEvent("EventHubSkyDiving", "Action", std::string("StartedGame"));
            world_.analytics->Analytics().LogPageView("EventHubSkyDivingGamePlay");
        }
    } else {
        eng::SetActive(normalSkydivingUIHolder, true);
        LogAnalytics("Skydiving", "Start");
    }

    StartRoutine(FadeOut(this));
    // The interface's top edge sits below a display cut-out.
    if (eng::Object* top = uiHolder.Get(); top && game)
        if (auto* rect = top->GetComponent<eng::ui::RectTransform>())
            rect->anchoredPosition.y = -game->SafeAreaTopAmount(); // the amount is negated, y runs down here
    // The swipe subscription below needs an input manager, so one is created when none is running.
    if (!InputManager::Instance()) {
        InputManager& input = GetScene().CreateObject("InputManager").AddComponent<InputManager>();
        InputManager::SetInstance(&input);
    }
    if (InputManager* input = InputManager::Instance())
        swipeSubscription_.emplace(
            input->TouchSwipe.Subscribe([this](InputManager& sender, Swipe::SwipeDirection direction) {
                OnTouchSwipe(sender, direction);
            }));
    // The two control schemes exclude each other: the same flag shows one and hides the other.
    eng::SetActive(swipeControlSchemeHolder, IsThreeLaneSetup);
    eng::SetActive(swipeControlTextObject, IsThreeLaneSetup);
    eng::SetActive(sliderControlSchemeHolder, !IsThreeLaneSetup);
    if (eng::Object* cam = cameraTransform.Get())
        cameraBase_ = cam->LocalPosition();
    if (eng::Object* holder = playerHolder.Get())
        playerCurrentPos = previousPlayerPos_ = holder->LocalPosition();
}

// Turns real frame time into the `deltaTime` that the rest of the dive uses. The intro dive passes
// it straight through. A race looks at the connection about once a second, plays out a loss as
// stutter, and leaves on the third failed look in a row: after a good one the counter is 3, and
// failures take it to 2, 1 and 0.
void SkydiveManager::ConnectionCheck(float frameTime) {
    if (!eventRace_) {
        deltaTime = frameTime;
        return;
    }
    // Time is banked before anything else, so frames that stand still lose none of it.
    cachedDeltaTime += frameTime;
    bool lagging = false;
    if (internetCheckCooldown > 0) {
        internetCheckCooldown -= frameTime;
        // Between checks the last result holds, so the stutter lasts until a check succeeds.
        lagging = !hasInternet;
    } else {
        internetCheckCooldown = 1;
        // With no way to ask, the race counts as online.
        const bool reachable = !world_.isOnline || world_.isOnline();
        if (reachable) {
            hasInternet = true;
            internetChecksRemaining = 3;
        } else {
            hasInternet = false;
            if (--internetChecksRemaining <= 0) {
                deltaTime = 0;
                KickToMenu();
                return;
            }
            lagging = true;
        }
    }
    eng::Random* random = world_.random;
    if (lagging && random) {
        // While lagging, only a draw of 0 lets time through; any other freezes the frame.
        if (random->Range(0, 30) > 0) {
            deltaTime = 0; // the time stays banked
            return;
        }
        if (random->Range(0, 10) == 0) {
            deltaTime = -0.2f; // the race steps back; what is banked stays banked
            return;
        }
    }
    // All banked time is released in one step. After 30 frozen frames of 1/60 second the diver
    // jumps by about half a second; without lag the bank holds just this frame.
    deltaTime = cachedDeltaTime;
    cachedDeltaTime = 0;
}

void SkydiveManager::Update() {
    if (exited)
        return;
    GameData* game = world_.game;
    const float speedMod = game ? game->SkyDivingSpeedMod : 1.0f;
    // The check can send the player back to the menu, so the exit flag is read again right after
    // it.
    ConnectionCheck(Time().deltaTime);
    if (exited || !instance_.Get())
        return;

    // The island grows by 0.02 a second on each axis at normal speed, or 0.2 over ten seconds, and
    // faster or slower with the diver's speed.
    if (eng::Object* island = islandHolder.Get())
        island->SetLocalScale(island->LocalScale() + eng::Vec3(deltaTime * 0.02f * speedMod));
    if (SkydiveClouds* clouds = cloudManager.Get())
        clouds->OnUpdate(deltaTime);

    // Saved before the move, since coins and nodes test the whole stretch from here to the new
    // position. A long step after a lag would otherwise jump over them.
    previousPlayerPos_ = playerCurrentPos;
    if (canUpdatePosition) {
        if (eventLaunching) {
            shakeScale = eng::Vec3(0.001f);
        } else if (eng::Object* holder = playerHolder.Get()) {
            // The stick sets the aim afresh each frame and is negated because the view shows
            // course -x on the right. With swipes the aim stays where the last swipe left it.
            if (!IsThreeLaneSetup)
                if (DiveJoystick* stick = joystick.Get())
                    targetPosition.x = stick->Direction().x * -SwipeStep;
            // The holder is the source of the position, so a move made on it elsewhere carries
            // over into this step.
            playerCurrentPos = holder->LocalPosition();
            // A stumbling diver cannot steer but keeps falling forward at the reduced speed.
            if (!stumbling)
                playerCurrentPos.x =
                    eng::MoveTowards(playerCurrentPos.x, targetPosition.x,
                                     deltaTime * (IsThreeLaneSetup ? SwipeStepSpeed : SwipeSpeed));
            playerCurrentPos.z += deltaTime * BaseMovementSpeed * (game ? game->SkyDivingSpeedMod : 1.0f);
            holder->SetLocalPosition(playerCurrentPos);
        }
        // Each part is a random share of the scale, and one sign is drawn for all three, so the
        // offset swings to opposite sides of the rest position instead of favouring one.
        cachedShakeRandom = eng::Vec3(Random01(), Random01(), Random01()) * shakeScale;
        const float sign = Random01() > 0.5f ? -1.0f : 1.0f;
        shakeVector = sign * cachedShakeRandom;
    } else {
        shakeVector = eng::Vec3(0.0f);
    }

    if (SkydiveCoins* coins = coinManager.Get())
        coins->OnUpdate(previousPlayerPos_, playerCurrentPos, deltaTime);
    if (SkydiveNodeManager* nodes = nodeManager.Get())
        nodes->OnUpdate(previousPlayerPos_, playerCurrentPos);
    // Read again because nothing below may run once the exit has begun, and the steps above could
    // have led to it.
    if (exited)
        return;
    if (eventRace_)
        RaceStep();
    else
        AltimeterStep();
}

// The offset is turned by the camera's own rotation, so the shake follows the view's axes and not
// the course's.
void SkydiveManager::LateUpdate() {
    // The camera's shake: an offset from where the scene put it, never accumulated.
    if (eng::Object* cam = cameraTransform.Get())
        cam->SetLocalPosition(cameraBase_ + cam->LocalRotation() * shakeVector);
}

// The racers and the disconnect notice advance even while the player is launching or has finished;
// only what follows the early return belongs to the player's own race. The speed chosen here is
// applied by the next Update, since this frame's move is already done.
void SkydiveManager::RaceStep() {
    GameData* game = world_.game;
    if (!game)
        return;
    if (SkydiveAI* ai = aiManager.Get())
        ai->OnUpdate(deltaTime);
    if (disconnectMessageTime > 0) {
        disconnectMessageTime -= deltaTime;
        if (disconnectMessageTime <= 0)
            ShowWidget(aiDisconnectText, false);
    }
    if (eventLaunching || inCutscene)
        return;
    // The player's time adds up dive time, so frozen frames add nothing until the bank is
    // released, and a step back takes 0.2 seconds off.
    game->SkydivingFinishTime += deltaTime;
    const int nodeCount = nodeManager.Get() ? static_cast<int>(nodeManager->GetNodes().size()) : 0;
    // One unit beyond the end of the course the race ends by itself, in case nothing has ended it
    // before.
    if (playerCurrentPos.z >
        static_cast<float>(nodeCount) * SkydiveNodeManager::DistanceBetweenNodes + 1.0f) {
        DeployGliderOnClick();
        return;
    }
    if (SkydiveAI* ai = aiManager.Get())
        SetLabel(currentPositionText, fmt::format("#{}", ai->GetPlayerPosition(playerCurrentPos)));

    float fovTarget = 60, fovRate = 20;
    // Stumble comes before rocket, and rocket before boost. The first two also wipe the boost
    // time, so a boost does not resume once they are over.
    if (game->SkyDivingStumbleTime > 0) {
        game->SkydivingBoostTime = 0;
        game->SkyDivingStumbleTime -= deltaTime;
        stumbling = true;
        // On the frame the timer runs out the diver is released, but the slow speed is still set
        // below; the next frame picks the new one.
        if (game->SkyDivingStumbleTime <= 0) {
            ShowWidget(joystick, true);
            stumbling = false;
            Trigger("Skydive");
            if (StunStarsController* stars = stunStars.Get())
                stars->HideStars();
        }
        game->SkyDivingSpeedMod = StumbleSpeedMod;
        fovTarget = 50;
        fovRate = 30;
        shakeScale = eng::Vec3(0.01f);
    } else if (game->SkydivingRocketTime > 0) {
        game->SkydivingRocketTime -= deltaTime;
        // While the rocket burns, the fuel bar shows the burn time left. The last step can take
        // the timer below zero, hence the floor.
        SetFuelBars(std::max(0.0f, game->SkydivingRocketTime) / RocketTime);
        game->SkydivingBoostTime = 0;
        if (game->SkydivingRocketTime <= 0) {
            eng::SetActive(playerRocket, false);
            eng::SetActive(playerRocketParticles, false);
            // The bar goes back to counting cans. None can be gathered during a burn, so it
            // restarts from what the tank held when the burn began.
            SetFuelBars(static_cast<float>(game->SkyDivingFuel) / FuelToEnableRocket);
        }
        game->SkyDivingSpeedMod = RocketSpeedMod;
        fovTarget = 75;
        fovRate = 10;
        shakeScale = eng::Vec3(0.03f);
    } else if (game->SkydivingBoostTime > 0) {
        game->SkydivingBoostTime -= deltaTime;
        game->SkyDivingSpeedMod = BoostSpeedMod;
        fovTarget = 70;
        fovRate = 10;
        shakeScale = eng::Vec3(0.02f);
    } else {
        game->SkydivingBoostTime = 0;
        game->SkyDivingSpeedMod = 1;
        shakeScale = eng::Vec3(0.01f);
    }
    if (eng::Camera* cam = mainCam.Get())
        cam->Settings().fieldOfView =
            eng::MoveTowards(cam->Settings().fieldOfView, fovTarget, fovRate * std::abs(deltaTime));

    if (canUpdateAltimeter) {
        distanceToFinish = maxDistance - playerCurrentPos.z;
        distanceToFinishNormalised = maxDistance > 0 ? distanceToFinish / maxDistance : 0;
        eventProgressSlider.Set(distanceToFinish);
        if (distanceToFinishNormalised <= 0.2f)
            CanSpawnCoins = false;
    }
}

// Works on the share of the course that is left. On a course of 100 units, coins stop at about z
// 80, the warning and the large button come at about 85, and the dive fails at 100.
void SkydiveManager::AltimeterStep() {
    if (!canUpdateAltimeter)
        return;
    distanceToFinish = maxDistance - playerCurrentPos.z;
    distanceToFinishNormalised = maxDistance > 0 ? distanceToFinish / maxDistance : 0;
    altimeterSlider.Set(distanceToFinish);
    if (distanceToFinishNormalised <= 0.2f)
        CanSpawnCoins = false;
    // This block repeats on each frame below the mark, so its calls have to bear being made again.
    if (distanceToFinishNormalised <= 0.15f) {
        if (eng::ui::Image* fill = alitmeterFillImage.Get())
            fill->SetBox(eng::ui::theme::FillBox(eng::ui::theme::kWarn, 18.0f));
        SkydiveAudio::LoopWarning();
        if (canShowAltimeterWarning) {
            eng::SetActive(altimeterAlertObject, true);
            eng::SetActive(altimeterWarningBackgroundObject, true);
        }
        ShowWidget(smallDeployButton, false);
        ShowWidget(largeDeployButton, true);
    }
    // The flag starts the failure cutscene once only, although the distance stays at or below zero
    // on later frames.
    if (distanceToFinishNormalised <= 0 && !hasFailed) {
        hasFailed = true;
        StartRoutine(IEndCutscene(this));
    }
}

// The gauges of both control schemes are kept alike, whichever is on screen. Leaving out `shown`
// changes the fill and not the visibility.
void SkydiveManager::SetFuelBars(float normalised, std::optional<bool> shown) {
    fuelSlider.SetNormalised(normalised);
    swipeFuelSlider.SetNormalised(normalised);
    if (shown) {
        eng::SetActive(fuelSliderObject, *shown);
        eng::SetActive(swipeFuelSliderObject, *shown);
    }
}

void SkydiveManager::ShowFuelButtons(bool shown) {
    ShowWidget(fuelBoostButton, shown);
    ShowWidget(swipeFuelBoostButton, shown);
}

// A boost ends a stumble at once and gives the steering back. Taken while the rocket burns it adds
// no speed, because the race step clears the boost time during a burn.
void SkydiveManager::StartBoost() {
    GameData* game = world_.game;
    if (!game)
        return;
    game->SkyDivingStumbleTime = 0;
    game->SkydivingBoostTime = BoostTime;
    ShowWidget(joystick, true);
    stumbling = false;
    if (StunStarsController* stars = stunStars.Get())
        stars->HideStars();
    Trigger("Boost");
}

void SkydiveManager::CollectedFuelCan() {
    GameData* game = world_.game;
    // Cans are ignored during a burn and once the tank holds five.
    if (!game || game->SkydivingRocketTime > 0 || game->SkyDivingFuel > 4)
        return;
    ++game->SkyDivingFuel;
    SetFuelBars(static_cast<float>(game->SkyDivingFuel) / FuelToEnableRocket);
    if (game->SkyDivingFuel >= FuelToEnableRocket) {
        // A full tank swaps the fuel bars for the rocket buttons; firing the rocket swaps them
        // back.
        SetFuelBars(1, false);
        ShowFuelButtons(true);
        eng::SetActive(playerRocket, true);
    }
}

void SkydiveManager::FuelBoostDeployOnClick() {
    GameData* game = world_.game;
    // Needs at least five units of fuel. The fuel is emptied right away, so a second press stops
    // here. Fired during a stumble, the rocket waits: its time only starts to run once the stumble
    // is over.
    if (!game || game->SkyDivingFuel <= 4 || inCutscene)
        return;
    game->SkyDivingFuel = 0;
    game->SkydivingRocketTime = RocketTime;
    SetFuelBars(1, true);
    ShowFuelButtons(false);
    eng::SetActive(playerRocket, true);
    eng::SetActive(playerRocketParticles, true);
    SkydiveAudio::PlayRocketEngine();
    SkydiveAudio::PlayRocketLaunch(world_.selectedCharacterIsMale ? world_.selectedCharacterIsMale() : true);
}

// A burning rocket shields the diver. A second hit during a stumble does not add up but restarts
// the full time.
void SkydiveManager::Stumble() {
    GameData* game = world_.game;
    if (!game || game->SkydivingRocketTime > 0)
        return;
    game->SkyDivingStumbleTime = StumbleTime;
    stumbling = true;
    ShowWidget(joystick, false);
    Trigger("Stumble");
    if (StunStarsController* stars = stunStars.Get())
        stars->ShowStars(StumbleTime);
}

void SkydiveManager::MinesweeperExploded(eng::Vec3 position, float radius) {
    const eng::Vec3 p = playerCurrentPos;
    // The reach is lopsided along the course: half the radius before the mine but a fixed 0.2 past
    // it, and 0.22 to either side whatever the radius. A mine at z 10 with radius 2 catches a
    // diver between 9 and 10.2.
    if (p.z > position.z - radius * 0.5f && p.z < position.z + 0.2f && std::abs(p.x - position.x) < 0.22f)
        Stumble();
}

void SkydiveManager::DeployGliderOnClick() {
    if (inCutscene || exited)
        return; // one ending only: the buttons, the finish node and the overrun meet here
    GameData* game = world_.game;
    // Stops the altimeter step, so the failure ending cannot start after the glider is open.
    canUpdateAltimeter = false;
    // From here on the race step returns early, which fixes the finish time before it is submitted
    // below.
    inCutscene = true;
    if (game)
        game->SkyDivingStumbleTime = 0;
    stumbling = false;
    if (StunStarsController* stars = stunStars.Get())
        stars->HideStars();
    eng::SetActive(normalSkydivingUIHolder, false);
    eng::SetActive(eventSkydivingUIHolder, false);
    ShowWidget(joystick, false);
    ShowFuelButtons(false);
    eng::SetActive(swipeControlTextObject, false);
    eng::SetActive(fuelSliderObject, false);
    eng::SetActive(swipeFuelSliderObject, false);
    eng::SetActive(playerRocket, false);
    eng::SetActive(playerRocketParticles, false);
    eng::SetActive(altimeterAlertObject, false);
    eng::SetActive(altimeterWarningBackgroundObject, false);
    canShowAltimeterWarning = false;
    if (PlayerDiveTrails* trails = playerTrails.Get())
        trails->DestroyTrails();
    SkydiveAudio::StopWarning();
    if (eventRace_ && game && world_.submitScore)
        world_.submitScore(game->SkydivingFinishTime);
    StartRoutine(IDeployGlider(this));
}

// A newer notice replaces the one on screen and restarts its second, which the race step counts
// down.
void SkydiveManager::DisconnectAIPlayer(const std::string& name) {
    if (eng::ui::Text* text = aiDisconnectText.Get()) {
        text->SetLiteral(name + " " + (Random01() < 0.5f ? "Disconnected" : "Left"));
        text->GetObject().SetActive(true);
    }
    disconnectMessageTime = 1;
}

// The aim moves one step at a time between three lanes. From the middle, a swipe left gives
// +SwipeStep, a second one stays there, and a swipe right returns to 0. Swipes made during a
// stumble are dropped, not queued.
void SkydiveManager::OnTouchSwipe(InputManager&, Swipe::SwipeDirection direction) {
    if (!IsThreeLaneSetup || stumbling)
        return;
    // The camera shows course -x on the right: a swipe Right aims there, as the joystick does.
    if (direction == Swipe::SwipeDirection::Left)
        targetPosition.x = std::clamp(targetPosition.x + SwipeStep, -SwipeStep, SwipeStep);
    else if (direction == Swipe::SwipeDirection::Right)
        targetPosition.x = std::clamp(targetPosition.x - SwipeStep, -SwipeStep, SwipeStep);
}

void SkydiveManager::OnApplicationFocus(bool focused) {
    // Only a focus that comes back after a real loss abandons the race: the window's first focus
    // report after the scene starts is not the player leaving.
    if (!focused) {
        lostFocus_ = true;
        return;
    }
    // A race already finished has posted its time and only waits for the others: it ends as
    // finished, with its result.
    if (lostFocus_ && eventRace_ && !inCutscene)
        KickToMenu();
    // Cleared on each return, so the next one counts only after a new loss.
    lostFocus_ = false;
}

void SkydiveManager::MainSceneActive() {
    eng::SceneManager& scenes = GetEngine().Scenes();
    if (eng::Scene* main = scenes.Get("main"))
        scenes.SetActive(*main);
}

// Ends a race as abandoned: it tells the game why, marks the dive as failed and unloads the scene.
// The main scene is made active first, so this one is no longer the active scene when it unloads.
void SkydiveManager::KickToMenu() {
    if (exited)
        return;
    inCutscene = true;
    MainSceneActive();
    if (world_.connectionLost)
        world_.connectionLost(ConnectionLostText);
    LogAnalytics("EventHubSkyDiving", "AbandonedGame");
    exited = true;
    if (GameData* game = world_.game) {
        game->IsInSkyDiving = false;
        game->DidFailSkyDiving = true;
    }
    GetEngine().Scenes().Unload(GetScene().Name());
}

// The regular way out, with the outcome given by the caller. If the main scene is not loaded but
// is known, it is loaded in the background; the dive scene is unloaded last, after the game data
// has the result.
void SkydiveManager::Exit(bool failed) {
    if (exited)
        return;
    eng::SceneManager& scenes = GetEngine().Scenes();
    if (scenes.Get("main"))
        MainSceneActive();
    else if (scenes.IsRegistered("main"))
        (void)scenes.LoadAsync("main");
    exited = true;
    if (GameData* game = world_.game) {
        game->IsInSkyDiving = false;
        game->DidFailSkyDiving = failed;
    }
    scenes.Unload(GetScene().Name());
}

} // namespace fq
