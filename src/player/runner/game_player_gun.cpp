// The runner's side of the gun: the tap that fires, the clip and the reserve, the reload and
// the auto-aim's short bursts. The gun in the hand only fires what it is told to.

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "player/animation/player_animation.h"
#include "player/camera/game_camera.h"
#include "player/combat/weapon_controller.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/runner/character_equipment.h"
#include "player/runner/game_player.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

namespace {

// Fires `shots` shots 0.2 seconds of game time apart; each goes through every check of a shot.
eng::Routine AutoShootBurst(GamePlayer* player, int shots) {
    // The flag stays up for the whole burst, waits included, so TryShootItem refuses a second
    // burst until this one has run out. A burst of 3 fires at 0, 0.2 and 0.4 seconds and ends
    // there, as no wait follows the last shot.
    player->isAutoShooting = true;
    while (shots > 0) {
        --shots;
        player->ShootWeapon();
        if (shots > 0)
            co_await eng::WaitSeconds{GameConstants::WaitZeroPointTwoSecond};
    }
    player->isAutoShooting = false;
}

} // namespace

void GamePlayer::OnTapReceived() {
    if (world_.game->GameState == GameState::Playing)
        ShootWeapon();
}

void GamePlayer::ShootWeapon() {
    GameData& game = *world_.game;
    // A running reload swallows the tap: nothing is queued for when the clip is full again.
    if (game.currentGunReloadTime > 0 || !game.GunActive())
        return;
    // An empty clip with no reload running is what ReloadGun leaves when the reserve is at zero,
    // so the tap gets the empty hint and costs nothing.
    if (game.CurrentGunAmmoInClip() <= 0) {
        if (world_.hooks)
            world_.hooks->AmmoEmptyAnimStart();
        return;
    }
    eng::Object* model = playerObject.Get();
    if (Equipment != nullptr && Equipment->HasGun() && model != nullptr)
        Equipment->Shoot(model->Rotation(), model->Forward());
    game.BulletsShotThisRun += 1;
    if (world_.hooks) {
        world_.hooks->AddDailyTaskProgress(DailyTaskType::ShootBullets, 1);
        world_.hooks->AddChallengeProgress(ChallengeTypes::ShootBullets, 1);
    }
    // The saved ammunition includes the rounds in the clip, so a shot lowers both. With 10 saved
    // and a clip of 6, six shots leave 4 saved, and the next reload fills the clip with those 4
    // without taking them from the total.
    game.SetCurrentGunAmmoInClip(game.CurrentGunAmmoInClip() - 1);
    SaveData::SetAmmo(SaveData::Ammo() - 1);
    // The reload starts with the shot that empties the clip, not with the next tap.
    if (game.CurrentGunAmmoInClip() <= 0)
        ReloadGun();
}

void GamePlayer::ApplyGunActive(bool active, bool noReplay) {
    if (playerAnim) {
        if (noReplay)
            playerAnim->SetGunRunActiveNoForce(active);
        else
            playerAnim->SetGunRunActive(active);
    }
    if (characterEquipment)
        if (WeaponController* gun = characterEquipment->weapon.Get())
            gun->SetActive(active);
}

void GamePlayer::ApplyGunOnHoverboard(bool onBoard) {
    if (characterEquipment)
        if (WeaponController* gun = characterEquipment->weapon.Get())
            gun->SetOnHoverboard(onBoard);
}

void GamePlayer::ApplyHoverboardSlowPad(bool on) {
    HoverboardController* board = HoverboardControl.Get();
    if (board == nullptr)
        return;
    if (on) {
        // The boost is ended before the slowdown starts, and leaving the pad does not bring it
        // back.
        board->DisableBoost(GameCameraController.get());
        board->EnableSlow();
    } else {
        board->DisableSlow();
    }
}

void GamePlayer::ReloadGun() {
    GameData& game = *world_.game;
    // Only an empty clip is reloaded; one round left is enough to refuse.
    if (game.CurrentGunAmmoInClip() >= 1)
        return;
    // Lit before the reserve is checked, so the sign also shows when no reload can start.
    // UpdateGunReload puts it out once the clip is filled.
    if (world_.hooks)
        world_.hooks->AmmoEmptySignSetActive(true);
    if (SaveData::Ammo() <= 0)
        return; // empty until ammunition arrives, whose setter reloads again
    GameAudioController::PlayReloadGun();
    // A time above zero is itself the reloading state that ShootWeapon and TryShootItem test.
    game.currentGunReloadTime = game.currentGunReloadSpeed;
    game.TimesReloadedThisRun += 1;
    if (world_.hooks) {
        world_.hooks->AddDailyTaskProgress(DailyTaskType::ReloadTimes, 1);
        world_.hooks->AddChallengeProgress(ChallengeTypes::ReloadTimes, 1);
    }
}

void GamePlayer::UpdateGunReload(float deltaTime) {
    GameData& game = *world_.game;
    if (game.currentGunReloadTime <= 0)
        return;
    game.currentGunReloadTime -= deltaTime;
    if (game.currentGunReloadTime > 0)
        return;
    // The last frame usually overshoots, for instance 0.01 less 0.016, so the time is set back to
    // exactly zero.
    game.currentGunReloadTime = 0;
    game.SetCurrentGunAmmoInClip(std::min(game.currentGunClipCapacity, SaveData::Ammo()));
    if (world_.hooks)
        world_.hooks->AmmoEmptySignSetActive(false);
}

bool GamePlayer::TryShootItem(int timesToShoot) {
    const GameData& game = *world_.game;
    if (isAutoShooting || !game.GunActive() || game.CurrentGunAmmoInClip() <= 0 ||
        game.currentGunReloadTime > 0)
        return false;
    // True means that the burst was started, not that every shot will leave the gun: a clip of 2
    // asked for 5 shots runs dry on the way, and ShootWeapon turns the rest down.
    sequenceRoutines.burst = StartRoutine(AutoShootBurst(this, timesToShoot));
    return true;
}

} // namespace fq
