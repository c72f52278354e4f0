/*
 * Plays the dive's sounds, moves its clouds and hangs trails on the diver. The sound calls are
 * static and find the live player through instance_, which Awake sets and OnDestroy clears, so a
 * call made outside that span returns without effect. Each cloud cycles through Reset, fade-in,
 * drift, fade-out and a random wait, driven by OnUpdate once Start has bound the two objects. The
 * trails are copies of a template, kept in a list until DestroyTrails removes them.
 */
#include "online/skydive/skydive_presentation.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/image.h"
#include "services/audio/game_clips.h"

#include <cmath>

namespace fq {

// Maps the dive's sounds onto clips of the shared bank, several of which carry the names of other
// parts of the game. A null bank gives empty clips, which the play methods check for or pass on as
// silence.
SkydiveClips DiveClips(const GameClips* bank) {
    SkydiveClips c;
    if (!bank)
        return c;
    c.wind = bank->diveWind;
    c.coinPickup = bank->pickupCoin;
    c.parachuteOpen = bank->parachuteOpen;
    c.fallDeath = bank->diveFallDeath;
    c.fallScream = bank->diveFallScream;
    c.altitudeWarning = bank->diveAltitudeWarning;
    c.pickupXpToken = bank->pickupToken;
    c.boostRing = bank->diveBoostRing;
    c.countdown = bank->resumeCountdownLoop;
    c.countdownGo = bank->resumeCountdownComplete;
    c.crateSmash = bank->diveCrateSmash;
    c.fuelCollect = bank->diveFuelCollect;
    c.mineExplosion = bank->bossEndSequenceMiniExplosion;
    c.rocketEngine = bank->pinataRocketLooping;
    c.rocketStartFemale = bank->portalEnterFemale;
    c.rocketStartMale = bank->portalEnterMale;
    return c;
}

void SkydiveAudio::Awake() {
    instance_ = this;
    eng::Object& o = GetObject();
    eng::AudioDevice& device = GetEngine().Audio();
    // Coins get a source of their own because PlayCoin changes its pitch, which would otherwise
    // bend the other effects too.
    coinSource = &o.AddComponent<eng::AudioSource>(device);
    sfxSource = &o.AddComponent<eng::AudioSource>(device);
    warningSource = &o.AddComponent<eng::AudioSource>(device);
    loopingWarning = false;
    const float volume = muted_ ? 0.0f : 1.0f;
    for (eng::AudioSource* s : {windSource.Get(), coinSource.Get(), sfxSource.Get(), warningSource.Get()})
        if (s)
            s->SetVolume(volume);
    // The wind source comes from outside, so it must be assigned before Awake runs for the wind to
    // start. This volume replaces the full one set in the loop above.
    if (eng::AudioSource* wind = windSource.Get(); wind && clips_.wind) {
        wind->SetClip(clips_.wind);
        wind->SetLoop(true);
        wind->SetVolume(muted_ ? 0.0f : 0.35f);
        wind->Play();
    }
}

void SkydiveAudio::OnDestroy() {
    // Clears the handle only if it still points here, so a player that registered later stays
    // reachable.
    if (instance_.Get() == this)
        instance_.Reset();
}

void SkydiveAudio::OneShot(const eng::AudioClipRef& clip) {
    if (eng::AudioSource* s = sfxSource.Get(); s && clip)
        s->PlayOneShot(clip);
}

float SkydiveAudio::GetSoundTone(int n) {
    // The piano-key frequency formula divided by that of key 1 (27.5 Hz), which makes n a pitch
    // factor: 1 gives 1.0, 2 about 1.06, 13 exactly 2.0 and 15 about 2.24.
    return std::pow(2.0f, static_cast<float>(n - 49) / 12.0f) * 440.0f / 27.5f;
}

void SkydiveAudio::PlayCoin() {
    SkydiveAudio* self = Instance();
    if (!self)
        return;
    eng::AudioSource* source = self->coinSource.Get();
    const float now = self->Time().time;
    // Despite its name the field holds the time of the last coin, not a duration. Its hugely
    // negative start value makes the first coin take this branch and play at normal pitch.
    if (now - self->timeSinceLastPitchIncrease > TimeBeforePitchReset) {
        self->pitchCount = 1;
        if (source)
            source->SetPitch(1.0f);
    } else {
        // Capped at 15, so a long streak stays at 14 semitones above the first coin.
        self->pitchCount = std::min(self->pitchCount + 1, 15);
        if (source)
            source->SetPitch(GetSoundTone(self->pitchCount));
    }
    if (source && self->clips_.coinPickup)
        source->PlayOneShot(self->clips_.coinPickup);
    // Stored for every coin, so a streak lasts as long as each gap is at most half a second,
    // however long the whole run is.
    self->timeSinceLastPitchIncrease = now;
}

// Defines one static method per sound. Both names must match the header: the first a declared
// method, the second a field of SkydiveClips.
#define FQ_DIVE_SOUND(name, clip)                                                                            \
    void SkydiveAudio::name() {                                                                              \
        if (SkydiveAudio* self = Instance())                                                                 \
            self->OneShot(self->clips_.clip);                                                                \
    }
FQ_DIVE_SOUND(PlayParachuteOpen, parachuteOpen)
FQ_DIVE_SOUND(PlayFallDeath, fallDeath)
FQ_DIVE_SOUND(PlayFallScream, fallScream)
FQ_DIVE_SOUND(PlayXPCollect, pickupXpToken)
FQ_DIVE_SOUND(PlayBoost, boostRing)
FQ_DIVE_SOUND(PlayRocketEngine, rocketEngine)
FQ_DIVE_SOUND(PlayCountdown, countdown)
FQ_DIVE_SOUND(PlayCountdownGo, countdownGo)
FQ_DIVE_SOUND(PlayCrateSmash, crateSmash)
FQ_DIVE_SOUND(PlayFuelCollect, fuelCollect)
FQ_DIVE_SOUND(PlayMineExplosion, mineExplosion)
#undef FQ_DIVE_SOUND

void SkydiveAudio::PlayRocketLaunch(bool male) {
    if (SkydiveAudio* self = Instance())
        self->OneShot(male ? self->clips_.rocketStartMale : self->clips_.rocketStartFemale);
}

void SkydiveAudio::LoopWarning() {
    SkydiveAudio* self = Instance();
    // The flag lets callers repeat this every frame without restarting the alarm from its
    // beginning.
    if (!self || self->loopingWarning)
        return;
    if (eng::AudioSource* s = self->warningSource.Get()) {
        s->SetClip(self->clips_.altitudeWarning);
        s->SetLoop(true);
        s->SetVolume(self->muted_ ? 0.0f : 0.5f);
        s->Play();
    }
    self->loopingWarning = true;
}

void SkydiveAudio::StopWarning() {
    SkydiveAudio* self = Instance();
    if (!self || !self->loopingWarning)
        return;
    if (eng::AudioSource* s = self->warningSource.Get()) {
        s->SetLoop(false);
        s->Stop();
        s->SetClip({});
    }
    self->loopingWarning = false;
}

// --- clouds ---

eng::Vec3 SkydiveClouds::RandomStart() {
    // Starts far ahead at z 28 and ends behind at z -10, so a flight covers at least 38 units and
    // takes 7.6 seconds or more at 5 units a second.
    return {static_cast<float>(random_.Range(-10, 10)), static_cast<float>(random_.Range(-10, 10)), 28.0f};
}

eng::Vec3 SkydiveClouds::RandomEnd() {
    return {static_cast<float>(random_.Range(-6, 6)), static_cast<float>(random_.Range(-5, 5)), -10.0f};
}

void SkydiveClouds::Reset(Cloud& cloud, eng::Vec3 start, eng::Vec3 end) {
    cloud.startPos = start;
    cloud.endPos = end;
    if (eng::Object* o = cloud.cloudObject.Get())
        o->SetLocalPosition(start);
    cloud.alpha = 0;
    cloud.timeSinceReset = 0;
    // The wait is drawn now but counts down only after the cloud has arrived, so it adds up to ten
    // seconds between flights.
    cloud.resetCooldown = random_.Range(0.0f, 10.0f);
    Apply(cloud);
}

void SkydiveClouds::Apply(Cloud& cloud) {
    eng::Object* o = cloud.cloudObject.Get();
    if (!o)
        return;
    const auto alpha = static_cast<uint8_t>(std::clamp(cloud.alpha, 0.0f, 1.0f) * 255.0f);
    // Walks the whole subtree with an explicit stack, since a cloud may be built of several meshes
    // and each has its own material to fade.
    std::vector<eng::Object*> parts{o};
    while (!parts.empty()) {
        eng::Object* part = parts.back();
        parts.pop_back();
        if (auto* renderer = part->GetComponent<eng::MeshRenderer>())
            renderer->Material().tint.w = cloud.alpha;
        for (size_t i = 0; i < part->ChildCount(); ++i)
            parts.push_back(part->Child(i));
    }
    if (auto* image = o->GetComponentInChildren<eng::ui::Image>(true))
        image->color = eng::PackRgba(255, 255, 255, alpha);
}

void SkydiveClouds::Start() {
    cloud1.cloudObject = cloudRenderer1;
    cloud2.cloudObject = cloudRenderer2;
    Reset(cloud1, {0.0f, 0.0f, 9.0f}, RandomEnd());
    // Must follow Reset, which zeroes the timer. Starting at 1 skips the fade-in, so the first
    // cloud, placed nearer at z 9, is at full opacity from the first update.
    cloud1.timeSinceReset = 1;
    Reset(cloud2, RandomStart(), RandomEnd());
}

void SkydiveClouds::OnUpdate(float deltaTime) {
    for (Cloud* cloud : {&cloud1, &cloud2}) {
        eng::Object* o = cloud->cloudObject.Get();
        if (!o)
            continue;
        cloud->timeSinceReset += deltaTime;
        // Alpha rises over the first second, to 0.35 after half of it. The extra half second lets
        // a frame that steps past 1.0 still set the full value; after that alpha holds until the
        // cloud passes z -3.
        if (cloud->timeSinceReset < 1.5f)
            cloud->alpha = FullAlpha * std::min(cloud->timeSinceReset, 1.0f);
        else if (o->LocalPosition().z < -3.0f)
            cloud->alpha = eng::MoveTowards(cloud->alpha, 0.0f, deltaTime);
        // From z -3 the last 7 units take at least 1.4 seconds, while fading from 0.7 takes 0.7,
        // so the cloud is invisible before it stops and its jump back to the start goes unseen.
        o->SetLocalPosition(eng::MoveTowards(o->LocalPosition(), cloud->endPos, 5.0f * deltaTime));
        Apply(*cloud);
    }
    for (Cloud* cloud : {&cloud1, &cloud2}) {
        eng::Object* o = cloud->cloudObject.Get();
        if (!o)
            continue;
        const eng::Vec3 d = o->LocalPosition() - cloud->endPos;
        // Compares the squared distance, so this means within 0.00001 units of the end.
        if (glm::dot(d, d) < 1e-10f) {
            cloud->resetCooldown -= deltaTime;
            if (cloud->resetCooldown <= 0)
                Reset(*cloud, RandomStart(), RandomEnd());
        }
    }
}

// --- trails ---

void PlayerDiveTrails::CreateTrails(const eng::Object* particleTemplate) {
    if (!particleTemplate)
        return;
    for (const eng::Ref<eng::Object>& anchor : trailLocations) {
        eng::Object* at = anchor.Get();
        if (!at)
            continue;
        eng::Object& trail = GetScene().Instantiate(*particleTemplate, at);
        trail.SetLocalPosition(eng::Vec3(0.0f));
        trail.SetLocalScale(eng::Vec3(1.0f));
        // The copy is switched on explicitly, so an inactive template still gives a visible trail.
        trail.SetActive(true);
        trails.emplace_back(&trail);
    }
}

void PlayerDiveTrails::DestroyTrails() {
    // Trails whose object is already gone are skipped, and clearing the list makes a repeated call
    // harmless.
    for (const eng::Ref<eng::Object>& trail : trails)
        if (eng::Object* t = trail.Get())
            GetScene().Destroy(*t);
    trails.clear();
}

} // namespace fq
