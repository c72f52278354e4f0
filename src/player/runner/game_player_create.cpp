// A run's runner: its model and companion objects, the per-run plain objects, the selected
// items' values, the start 0.2 into the first cell and the drop-in from above.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/animation/player_animation.h"
#include "player/boost/boost_helicopter.h"
#include "player/camera/cs_smooth_follow.h"
#include "player/camera/game_camera.h"
#include "player/combat/combat_parts.h"
#include "player/combat/enemy_crosshair_manager.h"
#include "player/combat/weapon_controller.h"
#include "player/equipment/helmet_controller.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/equipment/jetpack_controller.h"
#include "player/equipment/root_motion_controller.h"
#include "player/equipment/stun_stars_controller.h"
#include "player/input/input_manager.h"
#include "player/movement/player_movement.h"
#include "player/powerups/player_powerups.h"
#include "player/runner/character_equipment.h"
#include "player/runner/game_player.h"
#include "run/coins/coin_stream_generator.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/audio_manager.h"
#include "services/pools/pooling_manager.h"
#include "state/game_constants.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

// The result is borrowed: the cell still belongs to the controller's list. It is null before the
// track has a first cell.
stCell* GamePlayer::FirstCell() const {
    if (!world_.controller || world_.controller->cellsList().empty())
        return nullptr;
    return world_.controller->cellsList().front().get();
}

namespace {

// A template by its id; none for an id outside the list.
eng::Ref<eng::Object> TemplateById(const std::vector<eng::Ref<eng::Object>>& list, int id) {
    if (id < 0 || static_cast<size_t>(id) >= list.size())
        return {};
    return list[static_cast<size_t>(id)];
}

} // namespace

// The pool is tried first and the scene is the fallback. The wrapper kept in pooled_ is how
// ReleaseObject later tells the two kinds of copy apart, so a pooled copy must not be taken
// without recording it. The result is null when there is no template or no scene.
eng::Object* GamePlayer::MakeCopy(const eng::Ref<eng::Object>& prefab, eng::Vec3 position) {
    const eng::Object* source = prefab.Get();
    if (!source || !world_.scene)
        return nullptr;
    if (PoolingManager::Manager()) {
        if (PoolingManager::Wrapper wrapper = PoolingManager::Create(*source, position)) {
            pooled_.push_back(wrapper);
            if (eng::Object* copy = wrapper->GameObject()) {
                copy->SetActive(true);
                return copy;
            }
        }
    }
    eng::Object& copy = world_.scene->Instantiate(*source);
    copy.SetActive(true);
    copy.SetPosition(position);
    return &copy;
}

void GamePlayer::PlaceUnderModel(eng::Object* child, eng::Vec3 position, eng::Vec3 rotation, float scale) {
    eng::Object* model = playerObject.Get();
    if (!child || !model)
        return;
    // The local values are set after the parent, as they are relative to the model. The companion
    // ends switched off, although MakeCopy switched it on, and stays hidden until something such
    // as ShowShield needs it.
    child->SetParent(model, false);
    child->SetLocalPosition(position);
    child->SetLocalEulerAngles(rotation);
    child->SetLocalScale(eng::Vec3(scale));
    child->SetActive(false);
}

void GamePlayer::ReleaseObject(eng::Ref<eng::Object>& ref) {
    // The reference is emptied before anything else, so releasing it a second time does nothing.
    eng::Object* object = ref.Get();
    ref.Reset();
    if (!object)
        return;
    const auto pooled = std::find_if(pooled_.begin(), pooled_.end(),
                                     [object](const auto& w) { return w && w->GameObject() == object; });
    if (pooled != pooled_.end()) {
        // Back to its pool on its own, so that it never rides along under another copy.
        object->SetParent(nullptr, true);
        PoolingManager::Recycle(*pooled);
        pooled_.erase(pooled);
    } else if (!object->PendingDestroy()) {
        // A copy that came straight from the scene is destroyed instead, unless its destruction is
        // already under way.
        object->GetScene().Destroy(*object);
    }
}

void GamePlayer::DropModel() {
    ReleaseObject(playerObject);
}

void GamePlayer::CleanupPlayerObjects() {
    HideTrail();
    KeepRunnerInSight(false);
    if (eng::Object* model = playerObject.Get()) {
        // What the run hung on the model goes with the run: a pooled model comes back bare.
        const auto destroy = [](eng::Ref<eng::Object>& ref) {
            if (eng::Object* object = ref.Get(); object && !object->PendingDestroy())
                object->GetScene().Destroy(*object);
            ref.Reset();
        };
        // The parts are found through the model's own components, so this has to happen while the
        // model is still there.
        if (JetpackController* jetpack = model->GetComponentInChildren<JetpackController>(true))
            jetpack->Cleanup();
        if (StunStarsController* stars = model->GetComponentInChildren<StunStarsController>(true)) {
            destroy(stars->stunStarsHolder);
            stars->stunStars.Reset();
        }
        if (HoverboardController* board = model->GetComponentInChildren<HoverboardController>(true))
            destroy(board->hoverboard);
        if (HelmetController* helmet = model->GetComponentInChildren<HelmetController>(true)) {
            helmet->HideMagnetHelmet();
            destroy(helmet->magnetHelmet);
        }
    }
    // The companions hang under the model, so they go first; releasing the model before them would
    // take them along to the pool or destroy them with it.
    for (eng::Ref<eng::Object>* companion :
         {&playerGliderObject, &playerParachuteObject, &playerShieldObject, &playerDeathRocket,
          &playerLevelUpObject, &hillSpeedParticlesObject, &playerShadow})
        ReleaseObject(*companion);
    ReleaseObject(playerObject);
    // These pointed at components of the model just released. Left set, they could reach a pooled
    // model that is waiting for another run.
    HoverboardControl.Reset();
    StunControl.Reset();
    if (characterEquipment)
        characterEquipment->Attach(nullptr);
    if (GameCameraController)
        GameCameraController->Cleanup();
}

void GamePlayer::CreateCharacterModel(bool fromMenu) {
    GameData& game = Game();
    const int selected = SaveData::CharacterSelected();
    // Back in the menu with the same character, the model already standing there is kept.
    // CreatePlayer passes false, so a run gets a new one every time.
    if (playerObject && fromMenu && createdMenuPlayer && selected == game.CharacterUsedOnRun) {
        game.CharacterUsedOnRun = selected;
        return;
    }
    DropModel();
    createdMenuPlayer = fromMenu;

    const std::vector<eng::Ref<eng::Object>>& characters = templates.characters;
    eng::Ref<eng::Object> prefab;
    // A selection outside the list, or one whose template is missing, falls back to the first
    // character: with four characters, a selection of 9 uses number 0.
    if (selected >= 0 && static_cast<size_t>(selected) < characters.size())
        prefab = characters[static_cast<size_t>(selected)];
    if (!prefab && !characters.empty())
        prefab = characters.front();
    const eng::Vec3 start(-0.5f, 0.0f, 20.0f);
    eng::Object* model = MakeCopy(prefab, start);
    if (!model && world_.scene) {
        // No model for the character: the runner still runs, collides and collects as a body
        // without a mesh.
        model = &world_.scene->CreateObject("Player");
        model->SetPosition(start);
    }
    playerObject = model;
    sequenceObjects.characterTemplate = prefab; // the portal's fall shows the same character
    if (model && fromMenu) {
        model->SetEulerAngles(eng::Vec3(0.0f, 156.0f, 0.0f));
        if (prefab)
            AnimateCharacterModel(*model);
    }
    if (model && !fromMenu) {
        if (prefab)
            FitCharacterModel(*model);
        // The glider is the character's own and the parachute the one equipped now: both can
        // change between runs.
        playerGliderObject = MakeCopy(TemplateById(templates.gliders, selected), eng::Vec3(0.0f));
        playerParachuteObject =
            MakeCopy(TemplateById(templates.parachutes, SaveData::ParachuteSelected()), eng::Vec3(0.0f));
        playerShieldObject = MakeCopy(templates.shield, eng::Vec3(0.0f));
    }
    game.CharacterUsedOnRun = selected;
}

void GamePlayer::AnimateCharacterModel(eng::Object& model) {
    // The characters share one controller, whose first state is the idle one.
    if (world_.engine)
        PlayerAnimation::CharacterAnimator(model, world_.engine->Assets().Settings().root);
}

void GamePlayer::FitCharacterModel(eng::Object& model) {
    // The companions step after the animator has posed the model.
    if (world_.scene)
        world_.scene->SetExecutionOrder<RootMotionController>(
            world_.scene->ExecutionOrderOf(typeid(eng::Animator)) + 1);
    AnimateCharacterModel(model);
    // Each part is added only if it is missing, because a model from the pool can still carry the
    // components of an earlier run and would otherwise get two.
    if (!model.GetComponent<RootMotionController>())
        model.AddComponent<RootMotionController>();
    if (!model.GetComponentInChildren<HoverboardController>(true))
        model.AddComponent<HoverboardController>(&world_);
    HelmetController* helmet = model.GetComponentInChildren<HelmetController>(true);
    if (!helmet)
        helmet = &model.AddComponent<HelmetController>(&world_);
    if (!helmet->HelmetBone) {
        // The helmet sits on the head's attachment point, whose origin is the top of the head.
        eng::Object* head = model.FindDeep(StunStarsController::HeadBoneName);
        // Without a head bone the helmet hangs on the model's root.
        helmet->HelmetBone = head ? head : &model;
    }
    if (!model.GetComponentInChildren<JetpackController>(true))
        model.AddComponent<JetpackController>();
    if (!model.GetComponentInChildren<StunStarsController>(true))
        model.AddComponent<StunStarsController>();
}

void GamePlayer::SetSmoothLerp() {
    // The target is taken as it is at this moment, so the camera's target has to be created before
    // this is called.
    if (csSmoothFollow* follow = cameraSmoothFollow.Get())
        follow->SetNewTarget(GameCameraController ? GameCameraController->Target() : nullptr);
}

void GamePlayer::ResetPlayerHeight() {
    // The height is kept in the runner, its movement and both cameras. All of them go to zero
    // together, or the view would start at a different height from the runner.
    Position.y = 0;
    if (playerMovement) {
        playerMovement->playerJumpHeight = 0;
        playerMovement->playerPosAtJump = eng::Vec3(0.0f);
    }
    if (GameCameraController)
        GameCameraController->currentCameraHeight = 0;
    if (csSmoothFollow* follow = cameraSmoothFollow.Get())
        follow->height = 0;
}

void GamePlayer::ResetGameValues() {
    GameData& game = Game();
    BoostMult = 1;
    canSpring = true;
    InPipe = false;
    ResetPlayerHeight();
    Position = eng::Vec3(0.0f);
    if (playerMovement) {
        playerMovement->currentTilt = playerMovement->targetTilt = 0;
        playerMovement->playerSlide = 0;
    }
    // The whole record goes back to its defaults, deathHandled included. Without that, KillPlayer
    // would take the next run's first death for one already dealt with.
    collision = CollisionState{};
    currentPlayerState = PlayerState::Running;
    if (world_.input)
        world_.input->ClearSwipeData();
    if (AudioManager* audio = AudioManager::Manager())
        audio->StopAll();
    game.hasLeveledUpThisRun = false;
    // The speeds are set after the reset, so the configured start and top speed are the ones that
    // remain.
    game.ResetData();
    if (world_.remote)
        game.speeds.UpdateMinMaxSpeeds(world_.remote->SpeedIncreaseStartingSpeed(),
                                       world_.remote->SpeedIncreaseMaxSpeed());
}

void GamePlayer::MuteRocket(bool mute) {
    eng::Object* rocket = playerDeathRocket.Get();
    if (eng::AudioSource* source = rocket ? rocket->GetComponentInChildren<eng::AudioSource>(true) : nullptr)
        source->SetMute(mute);
}

void GamePlayer::CreatePlayer() {
    GameData& game = Game();
    alreadySentToDeathMenu = false;
    game.PreviousSegmentName.clear();
    // Routines of the last run must stop before the new runner is built: an old death could still
    // open its menu, and an old RunStartInvincibility could end the new run's protection early.
    StopRoutine(deathRoutine_);
    StopRoutine(reviveRoutine_);
    StopRoutine(invincibleRoutine_);
    deathRoutine_ = reviveRoutine_ = invincibleRoutine_ = {};

    // The last run's objects go back before the new ones are made (a run ended by the menus
    // rather than by a death has not cleaned up).
    CleanupPlayerObjects();
    createCoinStream_.reset();

    FindSceneParts();
    // The camera and the movement are made before ResetGameValues, which writes the starting
    // height and tilt into them.
    GameCameraController = std::make_unique<GameCamera>(world_);
    BoostMult = 1;
    playerMovement = std::make_unique<PlayerMovement>(*this);
    playerPowerups = std::make_unique<PlayerPowerups>(*this);

    ResetGameValues();
    stumble = stumbleRot = 0;
    isInResurrectionMenu = false;
    jumpQueued_ = false;
    trailActive_ = false;
    timeRunning = 0;
    hillMult = 1;
    currentDeltaPhysicsInteval = 0;
    CreateCharacterModel(false);

    if (world_.characters) {
        CharacterData::Data& character = world_.characters->Selected();
        // The saved level is kept inside the table: with five entries, level 7 reads the last one,
        // index 4, and a negative level reads the first.
        const int magnetLevel = std::clamp(SaveData::MagnetUpgradeLevel(), 0,
                                           static_cast<int>(GameConstants::MagnetValue.size()) - 1);
        game.currentCharDoubleCoinsTime = character.DoubleCoinTime();
        game.currentCharMagnetTime =
            character.MagnetTime() + GameConstants::MagnetValue[static_cast<size_t>(magnetLevel)];
        game.currentCharScoreDoublerTime = character.ScoreDoublerTime();
        game.currentCharShieldTime = character.ShieldTime();
    }

    eng::Object* model = playerObject.Get();
    if (boostHelicopter && model) {
        boostHelicopter->Create(*model);
        boostHelicopter->OnStart();
    }

    playerDeathRocket = MakeCopy(templates.deathRocket, eng::Vec3(0.0f));
    MuteRocket(AudioManager::IsSFXMuted());

    // FitCharacterModel adds this component, and it runs only when a character template was found.
    // A body without a mesh therefore has no board, and the tests below allow for that.
    HoverboardControl = model ? model->GetComponentInChildren<HoverboardController>(true) : nullptr;
    if (world_.hoverboards) {
        HoverboardData::Data& board = world_.hoverboards->Selected();
        game.currentBoardRecoveryTime = board.RecoveryTime();
        game.currentBoardSpeedpadAdd = board.SpeedboostMulti();
        game.currentBoardXpMod = board.XPGainMulti();
    }
    if (HoverboardController* board = HoverboardControl.Get())
        board->SetUp(SaveData::HoverboardSelected());

    StunControl = model ? model->GetComponentInChildren<StunStarsController>(true) : nullptr;
    if (StunStarsController* stars = StunControl.Get())
        stars->SetUpStars(templates.stunStars.Get());

    playerLevelUpObject = MakeCopy(templates.levelUp, eng::Vec3(0.0f));
    // The objects are passed as plain pointers, and those without a template are null. They belong
    // to this run, so the animation is built anew along with them.
    playerAnim = std::make_unique<PlayerAnimation>(
        *this, model, playerGliderObject.Get(), playerDeathRocket.Get(),
        HoverboardControl ? HoverboardControl->hoverboard.Get() : nullptr, playerParachuteObject.Get());

    PlaceUnderModel(playerGliderObject.Get(), {0.0f, 0.792f, 0.172f}, {7.77f, 180.0f, 0.0f}, 1);
    PlaceUnderModel(playerParachuteObject.Get(), {0.0f, 0.755f, 0.173f}, {0.0f, 0.0f, 0.0f}, 1);
    PlaceUnderModel(playerShieldObject.Get(), {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1);
    PlaceUnderModel(playerDeathRocket.Get(), {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1);
    PlaceUnderModel(playerLevelUpObject.Get(), {0.0f, 0.0f, -0.05f}, {-90.0f, 0.0f, 0.0f}, 0.5f);

    // The runner stands on the first cell, a fifth of the way in. KillPlayer turns the same timer
    // into distance, so a run ended right here would count 0.2 * 25 = 5.
    game.PlayerCurrentCell = FirstCell();
    PlayerPreviousCellDirection = enCellDir::North;
    PlayerTimer = 0.2f;
    PlayerDirection = PlayerNextDirection = enCellDir::North;
    newDirection = enCellDir::None;
    prevCell = nullptr;

    // Far away on all three axes, so it isn't seen before it is first placed. Its size is
    // remembered as the full size of the shadow.
    playerShadow = MakeCopy(templates.shadow, eng::Vec3(-10000.0f));
    if (eng::Object* shadow = playerShadow.Get())
        shadowScale = shadow->LocalScale();

    if (HelmetController* helmet = model ? model->GetComponentInChildren<HelmetController>(true) : nullptr) {
        // Not pooled: the helmet goes with the run (CleanupPlayerObjects).
        eng::Object* magnetHelmet = nullptr;
        if (const eng::Object* source = templates.magnetHelmet.Get()) {
            // The scene needs no test: a model can only have come from it, and there is no helmet
            // controller without a model.
            magnetHelmet = &world_.scene->Instantiate(*source);
            magnetHelmet->SetActive(true);
            magnetHelmet->SetPositionAndRotation(eng::Vec3(0.0f), eng::EulerDegrees(-90.0f, 0.0f, 0.0f));
        }
        helmet->Setup(magnetHelmet, model);
    }
    if (JetpackController* jetpack = model ? model->GetComponentInChildren<JetpackController>(true) : nullptr)
        jetpack->Setup();
    // A character made from its template carries the gun; a body without a model does not.
    if (model && world_.weapons && model->GetComponent<RootMotionController>()) {
        WeaponRecord& gun = world_.weapons->Selected();
        ArmCharacter(*model, world_, gun);
        game.SetGunActive(false);
        game.currentGunReloadSpeed = gun.ReloadSpeed();
        game.currentGunClipCapacity = gun.AmmoClipCapacity();
        game.currentGunXpModifier = gun.XPGainFromShot();
        game.currentGunLevel = gun.Level();
        // The clip starts with what the player owns, up to its size: a clip of 12 takes 12 from 30
        // saved rounds, or 5 if only 5 are saved.
        game.SetCurrentGunAmmoInClip(std::min(game.currentGunClipCapacity, SaveData::Ammo()));
    }
    if (characterEquipment)
        characterEquipment->Attach(model);

    if (playerPowerups)
        playerPowerups->Start(Equipment);

    if (world_.controller)
        world_.controller->ApplyInstantCameraTransform(world_.controller->MenuCamTransforms.MainMenu, false);
    // The target has to exist before SetSmoothLerp passes it to the follower.
    if (GameCameraController && model)
        GameCameraController->CreateNewCameraTarget(model->Position(), mainCam.Get());
    SetSmoothLerp();

    hillSpeedParticlesObject = MakeCopy(templates.hillSpeedParticles, eng::Vec3(0.0f));
    PlaceUnderModel(hillSpeedParticlesObject.Get(), {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1);

    if (!game.TrialActive) {
        // The drop-in: 25 units above the track, moving up at 5, onto the first cell.
        UpdatePosition(FrameDelta());
        // Height and speed are set between two position updates: the first finds the place on the
        // track, and the second, after one movement step, brings the raised height into Position.
        // The cameras are then put there, so the run opens on the runner in the air. A trial
        // starts without the drop.
        playerMovement->playerJumpHeight = 25;
        playerMovement->playerJumpVelocity = 5;
        if (playerAnim)
            playerMovement->UpdatePlayerMovement(FrameDelta(), *this, *playerAnim);
        UpdatePosition(FrameDelta());
        if (GameCameraController) {
            GameCameraController->ForceToPosition(Position);
            GameCameraController->UpdatePosition(Position, cameraRotation, false, 0, FrameDelta(),
                                                 PlayerState::Running, cameraSmoothFollow.Get(), false);
        }
        if (csSmoothFollow* follow = cameraSmoothFollow.Get())
            follow->ForceToPosition(Position);
    }
    if (world_.crosshairs)
        world_.crosshairs->CleanUp();
    // Both ends of the first sweep are set to the runner's present place; otherwise it would run
    // from the default position and could meet whatever lies between.
    collision.previousPositionForCoinCalc = collision.playerNewPosition =
        playerObject ? playerObject->Position() : Position;

    invincibleRoutine_ = StartRoutine(RunStartInvincibility(this));
}

eng::Routine GamePlayer::RunStartInvincibility(GamePlayer* self) {
    float elapsed = 0;
    while (elapsed < 2.0f) {
        // Set again every frame for two seconds, so other code that clears the flag during that
        // time is overruled on the next frame. CheckFrontRayTran returns while it is set, so pads,
        // pipes and portals are passed over as well as obstacles. Stopping the routine midway
        // doesn't clear the flag.
        self->Game().IsInvincible = true;
        co_await eng::NextFrame{};
        elapsed += self->FrameDelta();
    }
    self->Game().IsInvincible = false;
}

} // namespace fq
