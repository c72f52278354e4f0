#pragma once
// The skydiving scene's sound, clouds and dive trails. SkydiveAudio is the scene's own sound
// player, reached through static calls that do nothing while no dive scene is loaded; coins climb
// a semitone at a time while they come quickly, and an alarm loops at low altitude. SkydiveClouds
// drifts two translucent cloud sprites past the camera with the controller's frame step.
// PlayerDiveTrails puts particle trails on the falling character.

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Object;
class Random;
} // namespace eng

namespace fq {

struct SkydiveClips {
    eng::AudioClipRef wind, coinPickup, parachuteOpen, fallDeath, fallScream, altitudeWarning, pickupXpToken,
        boostRing, countdown, countdownGo, crateSmash, fuelCollect, mineExplosion, rocketEngine,
        rocketStartFemale, rocketStartMale;
};
struct GameClips;
// The dive's clips from the game's sound bank (none without a bank: the dive is silent).
SkydiveClips DiveClips(const GameClips* bank);

class SkydiveAudio final : public eng::Behaviour {
public:
    static constexpr float TimeBeforePitchReset = 0.5f;

    SkydiveAudio(SkydiveClips clips, bool sfxMuted) : clips_(std::move(clips)), muted_(sfxMuted) {}
    static SkydiveAudio* Instance() { return instance_.Get(); }

    eng::Ref<eng::AudioSource> windSource, coinSource, sfxSource, warningSource;
    bool loopingWarning = false;
    int pitchCount = 1;
    float timeSinceLastPitchIncrease = -1e9f;

    static void PlayCoin();
    static void PlayParachuteOpen();
    static void PlayFallDeath();
    static void PlayFallScream();
    static void PlayXPCollect();
    static void PlayBoost();
    static void PlayRocketEngine();
    static void PlayRocketLaunch(bool male);
    static void PlayCountdown();
    static void PlayCountdownGo();
    static void PlayCrateSmash();
    static void PlayFuelCollect();
    static void PlayMineExplosion();
    static void LoopWarning();
    static void StopWarning();
    static float GetSoundTone(int n);

    void Awake() override;
    void OnDestroy() override;

private:
    void OneShot(const eng::AudioClipRef& clip);
    static inline eng::Ref<SkydiveAudio> instance_;
    SkydiveClips clips_;
    bool muted_ = false;
};

class SkydiveClouds final : public eng::Behaviour {
public:
    struct Cloud {
        eng::Ref<eng::Object> cloudObject;
        eng::Vec3 startPos{0.0f}, endPos{0.0f};
        float timeSinceReset = 0, resetCooldown = 0;
        float alpha = 0; // the sprite's opacity: hidden 0, full 0.7
    };
    static constexpr float FullAlpha = 0.7f;

    explicit SkydiveClouds(eng::Random& random) : random_(random) {}

    eng::Ref<eng::Object> cloudRenderer1, cloudRenderer2;
    Cloud cloud1, cloud2;

    void Start() override;
    void OnUpdate(float deltaTime);

private:
    void Reset(Cloud& cloud, eng::Vec3 start, eng::Vec3 end);
    void Apply(Cloud& cloud);
    eng::Vec3 RandomStart();
    eng::Vec3 RandomEnd();
    eng::Random& random_;
};

class PlayerDiveTrails final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Object>> trailLocations, trails;
    void CreateTrails(const eng::Object* particleTemplate);
    void DestroyTrails();
    const std::vector<eng::Ref<eng::Object>>& GetTrailLocations() const { return trailLocations; }
};

} // namespace fq
