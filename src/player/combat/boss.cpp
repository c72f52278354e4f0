/*
 * Holds a boss's health, shield and lane lights and plays its reaction to a hit. Awake finds the
 * model's parts by name; a missing part leaves an empty reference, which the later calls check for
 * and skip. The flash, the light show and the return to idle are routines whose handles are kept,
 * so a new start can stop the one still running. SetLightActive only switches a light on and sets
 * its delay: the light show has to be running for it to go out again.
 */
#include "player/combat/boss.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

#include <nlohmann/json.hpp>
#include <string>

namespace fq {

namespace {
constexpr const char* kLaneNames[3] = {"Left", "Centre", "Right"};
}

Boss::Boss(RunWorld& world, float health) : maxHealth(health), world_(world), currentHealth_(health) {}

// A copy starts unshielded at full health. Part references, saved emissions and routine handles
// are left out because they belong to the other boss's object; Awake fills in the parts for this
// one.
Boss::Boss(const Boss& other)
    : eng::Behaviour(other), maxHealth(other.maxHealth), shieldOnlineTime(other.shieldOnlineTime),
      shieldRegenTime(other.shieldRegenTime), projectile(other.projectile),
      obstaclesCanDrop(other.obstaclesCanDrop), specificJumpObstacle(other.specificJumpObstacle),
      world_(other.world_), currentHealth_(other.maxHealth) {}

Boss& Boss::AddFromEntry(eng::Object& object, std::string_view json, RunWorld& world) {
    float health = 50;
    // Exceptions are off for parsing, so malformed text gives a value that is no object and the
    // health stays at 50, as it does when the key is missing.
    const nlohmann::json entry = nlohmann::json::parse(json, nullptr, false);
    if (entry.is_object())
        health = entry.value("maxHealth", 50.0f);
    return object.AddComponent<Boss>(world, health);
}

void Boss::Awake() {
    eng::Object& self = GetObject();
    shield = self.FindDeep("Shield");
    for (int i = 0; i < 3; ++i) {
        lightOn[i] = self.FindDeep(std::string("LightOn.") + kLaneNames[i]);
        lightOff[i] = self.FindDeep(std::string("LightOff.") + kLaneNames[i]);
        laneGradient[i] = self.FindDeep(std::string("LaneGlow.") + kLaneNames[i]);
    }
    std::vector<eng::MeshRenderer*> found;
    self.GetComponentsInChildren(found, true);
    // The original emission is saved per renderer, because SetWashout adds to this value and not
    // to the current one. An amount of 0 therefore restores the model's own look.
    for (eng::MeshRenderer* r : found)
        renderers_.push_back({r, r->Material().emission});
    anims = self.GetComponent<eng::ClipPlayer>();
    if (!anims && self.GetComponent<eng::ModelClips>())
        anims = &self.AddComponent<eng::ClipPlayer>();
    if (eng::ClipPlayer* player = anims.Get(); player && player->FindState("Idle"))
        player->Play("Idle");
}

void Boss::OnEnable() {
    SetWashout(0);
}

void Boss::SetCurrentHealth(float value) {
    // This blocks every change, not only damage, so the shield has to be down before health can be
    // refilled.
    if (!shielded_)
        currentHealth_ = value;
}

void Boss::SetShielded(bool value) {
    if (value == shielded_)
        return;
    shielded_ = value;
    if (eng::Object* s = shield.Get())
        s->SetActive(value);
}

void Boss::DamageBoss(float amount) {
    if (shielded_)
        return;
    // Health is not clamped at zero: 10 less a hit of 15 gives -5, so a defeat test has to use "at
    // or below zero".
    SetCurrentHealth(currentHealth_ - amount);
    // Stopping a flash halfway can leave the model white; the new flash begins white and ends by
    // restoring it.
    if (flashRoutine_)
        StopRoutine(flashRoutine_);
    flashRoutine_ = StartRoutine(WhiteFlash());
    PlayClip("Hit");
}

void Boss::SetWashout(float amount) {
    washout_ = amount;
    for (const Tinted& t : renderers_)
        if (eng::MeshRenderer* r = t.renderer.Get())
            r->Material().emission = t.emission + eng::Vec3{amount};
}

eng::Routine Boss::WhiteFlash() {
    // Four rounds of 0.1 s white and 0.1 s normal take about 0.8 s.
    for (int i = 0; i < FlashCount; ++i) {
        SetWashout(1);
        co_await eng::WaitSeconds{FlashSeconds};
        SetWashout(0);
        co_await eng::WaitSeconds{FlashSeconds};
    }
    flashRoutine_ = {};
}

void Boss::SetLight(int lane, bool on) {
    if (eng::Object* o = lightOn[lane].Get())
        o->SetActive(on);
    if (eng::Object* o = lightOff[lane].Get())
        o->SetActive(!on);
    if (eng::Object* o = laneGradient[lane].Get())
        o->SetActive(on);
}

bool Boss::LightOn(BossLightIndex lane) const {
    const eng::Object* o = lightOn[static_cast<int>(lane)].Get();
    return o && o->ActiveSelf();
}

void Boss::SetLightActive(BossLightIndex lane, float timeToObstacle) {
    const int i = static_cast<int>(lane);
    SetLight(i, true);
    // The light outlasts the given time slightly: 1.5 s gives a delay of 1.6 s. Calling again for
    // the same lane restarts its delay.
    lightOnDelay[i] = timeToObstacle + 0.1f;
}

void Boss::BeginLightShow() {
    if (lightRoutine_)
        StopRoutine(lightRoutine_);
    lightRoutine_ = StartRoutine(LightShow());
}

void Boss::EndLightShow() {
    if (lightRoutine_)
        StopRoutine(lightRoutine_);
    lightRoutine_ = {};
}

eng::Routine Boss::LightShow() {
    while (true) {
        for (int i = 0; i < 3; ++i) {
            if (lightOnDelay[i] > 0)
                lightOnDelay[i] -= Time().deltaTime;
            const eng::Object* on = lightOn[i].Get();
            if (lightOnDelay[i] <= 0 && on && on->ActiveSelf())
                SetLight(i, false);
        }
        co_await eng::NextFrame{};
    }
}

void Boss::PlayClip(std::string_view clip) {
    eng::ClipPlayer* player = anims.Get();
    if (!player || !player->FindState(clip))
        return;
    // Without looping, the clip can reach its end, which is what BackToIdle waits for.
    player->FindState(clip)->loop = false;
    player->CrossFade(clip, 0.1f);
    // An earlier wait left running could fade to Idle over the clip just started.
    if (idleRoutine_)
        StopRoutine(idleRoutine_);
    // The routine gets its own string, since the caller's view may no longer be valid when it
    // resumes on a later frame.
    idleRoutine_ = StartRoutine(BackToIdle(std::string(clip)));
}

eng::Routine Boss::BackToIdle(std::string clip) {
    co_await eng::NextFrame{};
    while (anims && anims->IsPlaying(clip) && anims->NormalizedTime(clip) < 1.0f)
        co_await eng::NextFrame{};
    if (eng::ClipPlayer* player = anims.Get(); player && player->FindState("Idle"))
        player->CrossFade("Idle", 0.2f);
    idleRoutine_ = {};
}

} // namespace fq
