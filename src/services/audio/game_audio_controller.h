#pragma once
// The game's sound bank: every clip of the game and one static play operation per game event.
// Each plays through the sound player either on a free pooled source ("pooled": dropped when ten
// sounds already play) or as a one-shot at the sound-option volume (always mixes). The bank owns
// the music source. Every operation does nothing while there is no bank or no sound player.

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "services/audio/audio_hooks.h"
#include "services/audio/game_clips.h"

namespace eng {
class AudioSource;
}

namespace fq {

class GameAudioController final : public eng::Behaviour {
public:
    enum class RideState {
        NONE = 0,
        NORMAL = 1,
        MEGA_HILL = 2,
        MEGA_RAMP = 3,
        FLYING = 4,
        GRINDING = 5,
        INAIR = 6
    };

    // What the runner tells PlayRun each frame.
    struct RunnerFooting {
        bool running = false; // the runner's state is Running
        bool portalCutscene = false;
        bool grounded = false;
        bool sliding = false;
        bool onHoverboard = false;
    };

    static constexpr float TIME_BEFORE_SKID = 1.0f; // seconds; not read

    // `music` is the music source (on the camera); `hooks` may be null.
    GameAudioController(GameClips clips, eng::AudioSource* music, AudioHooks* hooks = nullptr);

    // The single instance and its music source, published when the object is created.
    static GameAudioController* Instance() { return instance_.Get(); }
    static eng::AudioSource* audioSrc() { return audioSrc_.Get(); }
    static bool RunPlaying() { return runPlaying_; }

    void Awake() override;

    // Advert hooks: the app registers these as the full-screen advert's open and close listeners.
    static void MuteForVideo();
    static void ResumeFromVideo();

    // Music.
    static void PlayMainMusic(); // volume 0.5 from the start, unless music is muted
    static void PlayBossMusic();
    static void SetVolume(float volume); // unless music is muted
    static void PauseMusic();            // mutes the source; it keeps its place
    static void ResumeMusic();

    // One-shots.
    static void PlayAmmoEmptyError();
    static void PlayBossEvilLaugh();
    static void PlayBossKillsPlayer();
    static void PlayBossMissileSpawn();
    static void PlayBossObstacleSpawn();
    static void PlayBossShieldActivated();
    static void PlayBossShieldDeactivated();
    static void PlayBossMiniExplosion();
    static void PlayBossLargeExplosion();
    static void PlayBossImplosion();
    static void PlayEnemyDeath();
    static void PlayItemUpgrade();
    static void PlayLevelUp();
    static void PlayLevelUpRewardShow();
    static void PlayMysteryBoxBonusActivate();
    static void PlayMysteryBoxItemShow1();
    static void PlayMysteryBoxItemShow2();
    static void PlayMysteryBoxOpen();
    static void PlayPortalEntrance();
    static void PlaySupplyDropCardTap();
    static void PlaySupplyDropCrateHit();
    static void PlaySupplyDropCrateExplode();
    static void PlaySupplyDropCrateStarburst();
    static void PlaySlide();
    static void PlayLargeItemSmash();

    // Pooled.
    static void PlayChangeLane();
    static void PlayDeathSplash();
    static void PlayRobotBaseDoorSliding();
    static void PlaySuburbDoorOpen();
    static void PlayScoreTally();
    static void PlayShootGunFirework();
    static void PlayShootGunNerf();
    static void PlayShootGunPingPong();
    static void PlayShootGunTomato();
    static void PlayShootGunVinyl();
    static void PlayReloadGun();
    static void PlayGliderOpen();
    static void PlayParachuteOpen();
    static void PlayGliderLoop();
    static void PlayMenuBack();
    static void PlayMenuError();
    static void PlayMenuForward();
    static void PlayMenuNotification();
    static void PlayMenuSpendCoins();
    static void PlayMenuSpendGems();
    static void PlaySpring();
    static void PlayAmmoPickup();
    static void PlayDoubleCoinsPickup();
    static void PlayDoubleScorePickup();
    static void PlayGunPickup();
    static void PlayHoverboardPickup();
    static void PlayJetpackPickup();
    static void PlayMagnetPickup();
    static void PlayPinataPickup();
    static void PlayShieldPickup();
    static void PlaySupplyDropPickup();
    static void PlayPickupTimerEnd();
    static void PlayTokenPickup();
    static void PlayPinataRocketStart();
    static void PlayPortalEnterFemale();
    static void PlayPortalEnterMale();
    static void PlaySupplyDropCommonReveal();
    static void PlaySupplyDropConsumableReveal();
    static void PlaySupplyDropEpicReveal();
    static void PlaySupplyDropRareReveal();
    static void PlayCountdown();   // each tick of the resume countdown
    static void PlayCountdownGo(); // its final "go"

    // Events with rules of their own.
    static void PlayObstacleHit(HitSound hitSound); // values outside the six kinds play nothing
    static void PlayMeleeFemale();
    static void PlayMeleeMale();
    static void PlayMeleeHit();
    static void PlayMenuMissionComplete();
    static void PlayScoreTallyEnd();
    static void PlayReviveTimer(); // looping
    static void PauseReviveTimer();
    static void StopReviveTimer(); // then the revive-complete one-shot
    // A revive prompt closing: stops the countdown, with the revive-complete one-shot only the
    // first time since `completePlayed` was cleared (a close passes more than one step that stops it).
    static void EndReviveTimer(bool& completePlayed);
    static void PlayCoin(bool raisePitch);
    static void PlayJump();
    static void PlayRun(const RunnerFooting& footing); // every frame
    static void StopRun();
    static eng::AudioClipRef GetVehicleHornSound(IdleSound idleSound);
    static eng::AudioClipRef GetLorryIdle();
    static eng::AudioClipRef GetHelicopterRotor();
    static void ResetSounds();
    // The sound player has stopped every pooled sound: the ride state goes back to NONE and the
    // running loop is off, so the runner's next frame on foot starts it again.
    static void AllSoundsStopped();

    const GameClips& Clips() const { return clips_; }
    RideState CurrentRideState() const { return currentRideState_; }

private:
    static void Pooled(eng::AudioClipRef GameClips::*clip);
    static void OneShot(eng::AudioClipRef GameClips::*clip);
    eng::AudioClipRef PickFrom(const std::vector<eng::AudioClipRef>& list);

    static eng::Ref<GameAudioController> instance_;
    static eng::Ref<eng::AudioSource> audioSrc_;
    static bool runPlaying_;

    RideState currentRideState_ = RideState::NONE;
    eng::Ref<eng::AudioSource> mainAudioSource_;
    AudioHooks* hooks_;
    GameClips clips_;
};

} // namespace fq
