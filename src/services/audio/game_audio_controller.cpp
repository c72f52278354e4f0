/*
 * Turns game events into sounds: static calls choose a clip from the published bank and hand it to
 * the AudioManager, which finds a source for it. Awake must run first, since it publishes the bank
 * and its music source; until then the calls have no effect. Music takes a shorter path, straight
 * to the music source, with only the saved music flag consulted. The running loop and the revive
 * timer are the looping effects, and the running loop has a static flag so that a call on each
 * frame does not restart it. Vehicle, lorry and helicopter clips are returned to the caller
 * instead of being played.
 */
#include "services/audio/game_audio_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "services/audio/audio_manager.h"

#include <algorithm>

namespace fq {

eng::Ref<GameAudioController> GameAudioController::instance_;
eng::Ref<eng::AudioSource> GameAudioController::audioSrc_;
// True from the time PlayRun requests the running loop until StopRun or AllSoundsStopped clears
// it.
bool GameAudioController::runPlaying_ = false;

namespace {
// Applied by PlayMusic at each start, replacing the 1.0 that AudioManager::UnMuteMusic sets just
// before when music is unmuted through MuteMusic.
constexpr float kMusicVolume = 0.5f;
// Default answers for a bank without hooks: CoinsSfx gives 1, so PlayCoin uses the first coin
// clip.
AudioHooks& NoHooks() {
    static AudioHooks none;
    return none;
}
} // namespace

// The music source is only held here. audioSrc() does not return it until Awake has run, so music
// calls before that change nothing.
GameAudioController::GameAudioController(GameClips clips, eng::AudioSource* music, AudioHooks* hooks)
    : mainAudioSource_(music), hooks_(hooks), clips_(std::move(clips)) {}

// The statics outlive a bank, so a new one must replace the music source and clear runPlaying_;
// otherwise PlayRun could take a loop from an earlier bank as still playing.
void GameAudioController::Awake() {
    instance_ = this;
    audioSrc_ = mainAudioSource_;
    runPlaying_ = false;
}

// This call and ResumeFromVideo share no state of their own: the player sets the volumes to zero
// here and rebuilds them from the saved mute flags there.
void GameAudioController::MuteForVideo() {
    if (AudioManager* player = AudioManager::Manager())
        player->PauseSoundForVideo();
}
void GameAudioController::ResumeFromVideo() {
    if (AudioManager* player = AudioManager::Manager())
        player->RestoreSound();
}

// Takes a pointer to member instead of a clip, so callers can name a clip without having a bank;
// it is resolved only after both checks. An empty clip is dropped silently by PlaySound.
void GameAudioController::Pooled(eng::AudioClipRef GameClips::*clip) {
    GameAudioController* bank = Instance();
    AudioManager* player = AudioManager::Manager();
    if (bank != nullptr && player != nullptr)
        player->PlaySound(bank->clips_.*clip);
}
// Same lookup as Pooled, but the clip goes to the single one-shot source and uses no pool slot.
// Here an empty clip logs a warning.
void GameAudioController::OneShot(eng::AudioClipRef GameClips::*clip) {
    GameAudioController* bank = Instance();
    AudioManager* player = AudioManager::Manager();
    if (bank != nullptr && player != nullptr)
        player->PlaySoundOneShot(bank->clips_.*clip);
}

namespace {
// Needs no AudioManager instance. While music is muted it returns before touching the source, so a
// track requested during that time is not remembered for later.
void PlayMusic(eng::AudioClipRef GameClips::*clip) {
    GameAudioController* bank = GameAudioController::Instance();
    eng::AudioSource* source = GameAudioController::audioSrc();
    if (bank == nullptr || source == nullptr || AudioManager::IsMusicMuted())
        return;
    source->SetClip(bank->Clips().*clip);
    source->SetVolume(kMusicVolume);
    source->SetLoop(true);
    source->Play();
}
} // namespace

void GameAudioController::PlayMainMusic() {
    PlayMusic(&GameClips::mainMusic);
}
void GameAudioController::PlayBossMusic() {
    PlayMusic(&GameClips::bossMusic);
}
// Skipped while muted, because muting works by setting this same volume to zero and a new value
// would make the music audible again.
void GameAudioController::SetVolume(float volume) {
    if (eng::AudioSource* source = audioSrc(); source != nullptr && !AudioManager::IsMusicMuted())
        source->SetVolume(volume);
}
// This switch is separate from the volume and the saved flag. PlayMusic does not clear it, so a
// track started in the meantime needs ResumeMusic as well.
void GameAudioController::PauseMusic() {
    if (eng::AudioSource* source = audioSrc())
        source->SetMute(true);
}
void GameAudioController::ResumeMusic() {
    if (eng::AudioSource* source = audioSrc())
        source->SetMute(false);
}

void GameAudioController::PlayAmmoEmptyError() {
    OneShot(&GameClips::ammoError);
}
void GameAudioController::PlayBossEvilLaugh() {
    OneShot(&GameClips::bossEvilLaugh);
}
void GameAudioController::PlayBossKillsPlayer() {
    OneShot(&GameClips::bossKillsPlayer);
}
void GameAudioController::PlayBossMissileSpawn() {
    OneShot(&GameClips::bossMissileSpawn);
}
void GameAudioController::PlayBossObstacleSpawn() {
    OneShot(&GameClips::bossObstacleSpawn);
}
void GameAudioController::PlayBossShieldActivated() {
    OneShot(&GameClips::bossShieldActivated);
}
// Layers two clips, both started in the same call on the one-shot source.
void GameAudioController::PlayBossShieldDeactivated() {
    OneShot(&GameClips::bossShieldDeactivated);
    OneShot(&GameClips::bossShieldDeactivated2);
}
void GameAudioController::PlayBossMiniExplosion() {
    OneShot(&GameClips::bossEndSequenceMiniExplosion);
}
void GameAudioController::PlayBossLargeExplosion() {
    OneShot(&GameClips::bossEndSequenceLargeExplosion);
}
void GameAudioController::PlayBossImplosion() {
    OneShot(&GameClips::bossEndSequenceImplosion);
}
void GameAudioController::PlayEnemyDeath() {
    OneShot(&GameClips::enemyDeath);
}
void GameAudioController::PlayItemUpgrade() {
    OneShot(&GameClips::itemUpgrade);
}
void GameAudioController::PlayLevelUp() {
    OneShot(&GameClips::levelUp);
}
void GameAudioController::PlayLevelUpRewardShow() {
    OneShot(&GameClips::levelUpRewardShow);
}
void GameAudioController::PlayMysteryBoxBonusActivate() {
    OneShot(&GameClips::mysteryBoxBonusActivate);
}
void GameAudioController::PlayMysteryBoxItemShow1() {
    OneShot(&GameClips::mysteryBoxItemShow1);
}
void GameAudioController::PlayMysteryBoxItemShow2() {
    OneShot(&GameClips::mysteryBoxItemShow2);
}
void GameAudioController::PlayMysteryBoxOpen() {
    OneShot(&GameClips::mysteryBoxOpen);
}
void GameAudioController::PlayPortalEntrance() {
    OneShot(&GameClips::portalEntrance);
}
void GameAudioController::PlaySupplyDropCardTap() {
    OneShot(&GameClips::supplyDropCardTap);
}
void GameAudioController::PlaySupplyDropCrateHit() {
    OneShot(&GameClips::supplyDropCrateHit);
}
void GameAudioController::PlaySupplyDropCrateExplode() {
    OneShot(&GameClips::supplyDropCrateExplode);
}
void GameAudioController::PlaySupplyDropCrateStarburst() {
    OneShot(&GameClips::supplyDropCrateStarburst1);
    OneShot(&GameClips::supplyDropCrateStarburst2);
}
void GameAudioController::PlaySlide() {
    OneShot(&GameClips::slide);
}
void GameAudioController::PlayLargeItemSmash() {
    OneShot(&GameClips::smashBillboard);
}
void GameAudioController::PlayChangeLane() {
    Pooled(&GameClips::changeLane);
}
void GameAudioController::PlayDeathSplash() {
    Pooled(&GameClips::deathWater);
}
void GameAudioController::PlayRobotBaseDoorSliding() {
    Pooled(&GameClips::doorRobotBaseSliding);
}
void GameAudioController::PlaySuburbDoorOpen() {
    Pooled(&GameClips::doorSuburbOpen);
}
// PlaySound turns looping off, so the clip runs through once at most; PlayScoreTallyEnd stops
// whatever is left of it.
void GameAudioController::PlayScoreTally() {
    Pooled(&GameClips::gameOverTallyLoop);
}
void GameAudioController::PlayShootGunFirework() {
    Pooled(&GameClips::gunFirework);
}
void GameAudioController::PlayShootGunNerf() {
    Pooled(&GameClips::gunNerf);
}
void GameAudioController::PlayShootGunPingPong() {
    Pooled(&GameClips::gunPingPong);
}
void GameAudioController::PlayShootGunTomato() {
    Pooled(&GameClips::gunTomato);
}
void GameAudioController::PlayShootGunVinyl() {
    Pooled(&GameClips::gunVinyl);
}
void GameAudioController::PlayReloadGun() {
    Pooled(&GameClips::gunReload);
}
void GameAudioController::PlayGliderOpen() {
    Pooled(&GameClips::hangGliderOpen);
}
void GameAudioController::PlayParachuteOpen() {
    Pooled(&GameClips::parachuteOpen);
}
// Also played without looping. In this bank only PlayReviveTimer and PlayRun ask the player for a
// looping source.
void GameAudioController::PlayGliderLoop() {
    Pooled(&GameClips::hangGliderFlightLoop);
}
void GameAudioController::PlayMenuBack() {
    Pooled(&GameClips::menuBack);
}
void GameAudioController::PlayMenuError() {
    Pooled(&GameClips::menuError);
}
void GameAudioController::PlayMenuForward() {
    Pooled(&GameClips::menuForward);
}
void GameAudioController::PlayMenuNotification() {
    Pooled(&GameClips::menuNotification);
}
void GameAudioController::PlayMenuSpendCoins() {
    Pooled(&GameClips::menuSpendCoin);
}
void GameAudioController::PlayMenuSpendGems() {
    Pooled(&GameClips::menuSpendGem);
}
void GameAudioController::PlaySpring() {
    Pooled(&GameClips::obstacleSpring);
}
void GameAudioController::PlayAmmoPickup() {
    Pooled(&GameClips::pickupAmmo);
}
void GameAudioController::PlayDoubleCoinsPickup() {
    Pooled(&GameClips::pickupDoubleCoins);
}
void GameAudioController::PlayDoubleScorePickup() {
    Pooled(&GameClips::pickupDoubleScore);
}
void GameAudioController::PlayGunPickup() {
    Pooled(&GameClips::pickupGun);
}
void GameAudioController::PlayHoverboardPickup() {
    Pooled(&GameClips::pickupHoverboard);
}
void GameAudioController::PlayJetpackPickup() {
    Pooled(&GameClips::pickupJetpack);
}
void GameAudioController::PlayMagnetPickup() {
    Pooled(&GameClips::pickupMagnet);
}
void GameAudioController::PlayPinataPickup() {
    Pooled(&GameClips::pickupPinata);
}
void GameAudioController::PlayShieldPickup() {
    Pooled(&GameClips::pickupShield);
}
void GameAudioController::PlaySupplyDropPickup() {
    Pooled(&GameClips::pickupSupplyDrop);
}
void GameAudioController::PlayPickupTimerEnd() {
    Pooled(&GameClips::pickupTimerEnd);
}
void GameAudioController::PlayTokenPickup() {
    Pooled(&GameClips::pickupToken);
}
void GameAudioController::PlayPinataRocketStart() {
    Pooled(&GameClips::pinataRocketLooping);
}
void GameAudioController::PlayPortalEnterFemale() {
    Pooled(&GameClips::portalEnterFemale);
}
void GameAudioController::PlayPortalEnterMale() {
    Pooled(&GameClips::portalEnterMale);
}
void GameAudioController::PlaySupplyDropCommonReveal() {
    Pooled(&GameClips::supplyDropCommonReveal);
}
void GameAudioController::PlaySupplyDropConsumableReveal() {
    Pooled(&GameClips::supplyDropConsumableReveal);
}
void GameAudioController::PlaySupplyDropEpicReveal() {
    Pooled(&GameClips::supplyDropEpicReveal);
}
void GameAudioController::PlaySupplyDropRareReveal() {
    Pooled(&GameClips::supplyDropRareReveal);
}
void GameAudioController::PlayCountdown() {
    Pooled(&GameClips::resumeCountdownComplete);
}
void GameAudioController::PlayCountdownGo() {
    Pooled(&GameClips::resumeCountdownLoop);
}

// Level content stores these as numbers, so a value that matches no case can arrive. For example,
// 3 is HIT_METAL and selects deathMetal, while 9 matches nothing and leaves the pointer null.
void GameAudioController::PlayObstacleHit(HitSound hitSound) {
    eng::AudioClipRef GameClips::*clip = nullptr;
    switch (hitSound) {
    case HitSound::DEFAULT:
        clip = &GameClips::deathGeneric;
        break;
    case HitSound::HIT_BUS:
        clip = &GameClips::deathVehicle;
        break;
    case HitSound::HIT_WOOD:
        clip = &GameClips::deathWood;
        break;
    case HitSound::HIT_METAL:
        clip = &GameClips::deathMetal;
        break;
    case HitSound::HIT_LASER:
        clip = &GameClips::deathLaser;
        break;
    case HitSound::HIT_CONTAINER:
        clip = &GameClips::deathContainer;
        break;
    }
    // Pooled applies the pointer to the bank without testing it, so a null one has to be stopped
    // here.
    if (clip != nullptr)
        Pooled(clip);
}

// Uses up to two pool slots, the grunt first. With a single slot free, the grunt is heard and the
// punch is dropped.
void GameAudioController::PlayMeleeFemale() {
    Pooled(&GameClips::meleeFemaleGrunt);
    PlayMeleeHit();
}
void GameAudioController::PlayMeleeMale() {
    Pooled(&GameClips::meleeMaleGrunt);
    PlayMeleeHit();
}
void GameAudioController::PlayMeleeHit() {
    GameAudioController* bank = Instance();
    if (bank == nullptr)
        return;
    // Range leaves out its upper bound, as the index draw in PickFrom also relies on, so the
    // values are 0 to 9: 0 to 4 choose the first punch, 5 to 9 the second.
    Pooled(bank->GetEngine().random.Range(0, 10) < 5 ? &GameClips::meleePunch1 : &GameClips::meleePunch2);
}

void GameAudioController::PlayMenuMissionComplete() {
    Pooled(&GameClips::menuMissionComplete);
}

void GameAudioController::PlayScoreTallyEnd() {
    GameAudioController* bank = Instance();
    AudioManager* player = AudioManager::Manager();
    if (bank == nullptr || player == nullptr)
        return;
    // Stopping comes first so that a slot held by the tally is free for the end clip, even when
    // the other nine are busy.
    player->StopSound(bank->clips_.gameOverTallyLoop);
    player->PlaySound(bank->clips_.gameOverTallyEnd);
}

// A repeated call restarts the clip in the slot that holds it, so two timers do not tick over each
// other.
void GameAudioController::PlayReviveTimer() {
    GameAudioController* bank = Instance();
    if (AudioManager* player = AudioManager::Manager(); bank != nullptr && player != nullptr)
        player->PlaySoundLooping(bank->clips_.reviveTimer);
}
// Stops the clip instead of pausing it: no paused mark is set, the slot becomes free, and the next
// PlayReviveTimer plays the clip anew.
void GameAudioController::PauseReviveTimer() {
    GameAudioController* bank = Instance();
    if (AudioManager* player = AudioManager::Manager(); bank != nullptr && player != nullptr)
        player->StopSound(bank->clips_.reviveTimer);
}
// The completion sound plays whether or not the timer was running. EndReviveTimer is the variant
// that guards against playing it twice.
void GameAudioController::StopReviveTimer() {
    PauseReviveTimer();
    OneShot(&GameClips::reviveComplete);
}

void GameAudioController::PlayCoin(bool raisePitch) {
    GameAudioController* bank = Instance();
    AudioManager* player = AudioManager::Manager();
    if (bank == nullptr || player == nullptr)
        return;
    // Asked again for each coin, so a changed setting applies from the next one. A choice of 2
    // takes pickupCoin2, while 0, 1 or 7 falls through to pickupCoin.
    const int choice = (bank->hooks_ != nullptr ? *bank->hooks_ : NoHooks()).CoinsSfx();
    const eng::AudioClipRef& clip = choice == 2   ? bank->clips_.pickupCoin2
                                    : choice == 3 ? bank->clips_.pickupCoin3
                                                  : bank->clips_.pickupCoin;
    // Rising plays have a source of their own, so their changing pitch does not affect other
    // one-shots.
    if (raisePitch)
        player->PlaySoundWithIncreasingPitch(clip);
    else
        player->PlaySoundOneShot(clip);
}

void GameAudioController::PlayJump() {
    GameAudioController* bank = Instance();
    AudioManager* player = AudioManager::Manager();
    if (bank == nullptr || player == nullptr)
        return;
    const std::vector<eng::AudioClipRef>& jumps = bank->clips_.jump;
    const std::vector<eng::AudioClipRef>& grunts = bank->clips_.jumpGrunt;
    // The lists are paired by index: jump sound i goes with grunt i. The shorter list sets the
    // limit, so 4 jumps and 3 grunts give indices 0 to 2 and the last jump is not drawn.
    const int count = static_cast<int>(std::min(jumps.size(), grunts.size()));
    // Reached when either list is empty, as there is then no valid index to draw.
    if (count == 0)
        return;
    const auto i = static_cast<size_t>(bank->GetEngine().random.Range(0, count));
    player->PlaySoundOneShot(jumps[i]);
    player->PlaySoundOneShot(grunts[i]);
}

// Acts on changes only. The flag lets one call start the loop and makes the following frames
// return early; without it PlaySoundLooping would restart the clip on each frame.
void GameAudioController::PlayRun(const RunnerFooting& footing) {
    // One failing condition is enough to silence the footsteps. A jump clears grounded and stops
    // the loop on that frame, and the first grounded frame after it starts the loop again.
    if (!footing.running || footing.portalCutscene || !footing.grounded || footing.sliding ||
        footing.onHoverboard) {
        StopRun();
        return;
    }
    GameAudioController* bank = Instance();
    AudioManager* player = AudioManager::Manager();
    if (runPlaying_ || bank == nullptr || player == nullptr)
        return;
    player->PlaySoundLooping(bank->clips_.run);
    // Set only once a bank and a player were found, so until both exist each frame tries again.
    runPlaying_ = true;
}

// Returns at once when no loop is on, which suits PlayRun calling it on each frame off the ground.
// The flag is cleared even if the bank or player has gone, so that a later PlayRun can start
// again.
void GameAudioController::StopRun() {
    if (!runPlaying_)
        return;
    GameAudioController* bank = Instance();
    if (AudioManager* player = AudioManager::Manager(); bank != nullptr && player != nullptr)
        player->StopSound(bank->clips_.run);
    runPlaying_ = false;
}

// An empty list gives null before the draw, since it has no valid index. With three clips the draw
// yields 0, 1 or 2.
eng::AudioClipRef GameAudioController::PickFrom(const std::vector<eng::AudioClipRef>& list) {
    if (list.empty())
        return nullptr;
    return list[static_cast<size_t>(GetEngine().random.Range(0, static_cast<int>(list.size())))];
}

// Callers must expect null: DEFAULT and BUS_STATIONARY have no horn, and an empty list or an
// absent bank gives the same result.
eng::AudioClipRef GameAudioController::GetVehicleHornSound(IdleSound idleSound) {
    GameAudioController* bank = Instance();
    if (bank == nullptr)
        return nullptr;
    if (idleSound == IdleSound::CAR)
        return bank->PickFrom(bank->clips_.obstacleCars);
    if (idleSound == IdleSound::BUS_MOVING)
        return bank->PickFrom(bank->clips_.obstacleLorriesHorns);
    return nullptr;
}

eng::AudioClipRef GameAudioController::GetLorryIdle() {
    GameAudioController* bank = Instance();
    return bank != nullptr ? bank->clips_.obstacleLorryIdle : nullptr;
}

eng::AudioClipRef GameAudioController::GetHelicopterRotor() {
    GameAudioController* bank = Instance();
    return bank != nullptr ? bank->clips_.boostHelicopterRotor : nullptr;
}

// Resets the ride state alone. The running-loop flag is separate, and AllSoundsStopped clears
// both.
void GameAudioController::ResetSounds() {
    if (GameAudioController* bank = Instance())
        bank->currentRideState_ = RideState::NONE;
}

// AudioManager::StopAll calls this after stopping the pool, so the flag is cleared directly; going
// through StopRun would only search for a source that is already stopped.
void GameAudioController::AllSoundsStopped() {
    ResetSounds();
    runPlaying_ = false;
}

// The caller owns the flag. The first call finds it false, sets it and plays the completion sound;
// a second call finds it true and only makes sure that the timer is stopped.
void GameAudioController::EndReviveTimer(bool& completePlayed) {
    if (completePlayed) {
        PauseReviveTimer();
        return;
    }
    completePlayed = true;
    StopReviveTimer();
}

} // namespace fq
