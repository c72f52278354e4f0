/*
 * Fits a board copy to the character, takes over its effect objects and fades it in and out
 * through the dissolve value of its meshes. SetUp comes first, since it leaves the board fully
 * dissolved and collects the particle and trail references that the Enable and Disable methods
 * switch. Show and Hide update the game's hoverboard state at once and leave the visible change to
 * StartDissolve, whose routine runs over several frames. The board object is not deactivated here:
 * hidden, it merely sits at dissolve 1.
 */
#include "player/equipment/hoverboard_controller.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/render/effects/effect_curves.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/camera/game_camera.h"
#include "player/equipment/hoverboard.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "state/game_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

// Sparks or flames streaming back from the board's tail.
eng::Object& AddStream(eng::Scene& scene, eng::Object& board, const char* name, eng::Vec4 hot, eng::Vec4 cool,
                       float rate, float speed) {
    eng::Object& effect = scene.CreateObject(name, &board);
    effect.SetLocalPosition({0.0f, 0.05f, -0.55f});
    eng::ParticleSettings s;
    s.rate = rate;
    s.lifetimeMin = 0.2f, s.lifetimeMax = 0.45f;
    s.speedMin = speed * 0.6f, s.speedMax = speed;
    s.direction = {0.0f, 0.2f, -1.0f};
    s.coneAngle = 20.0f;
    s.sizeMin = 0.05f, s.sizeMax = 0.12f;
    s.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    s.colorOverLife = {{0.0f, hot}, {1.0f, cool}};
    // At the highest rate used here, 90 a second, and the longest life of 0.45 seconds, about 41
    // particles live at once, so this cap does not thin the stream.
    s.maxParticles = 80;
    effect.AddComponent<eng::ParticleSystem>(s);
    effect.SetActive(false);
    return effect;
}

// The board models carry no effects of their own: these stand in, off until switched on.
Hoverboard& AddDefaultEffects(eng::Object& board) {
    eng::Scene& scene = board.GetScene();
    // Adding the component along with the effects lets SetUp read a bare model and an equipped one
    // in the same way.
    Hoverboard& effects = board.AddComponent<Hoverboard>();
    effects.boostParticles = &AddStream(scene, board, "BoostParticles", {0.6f, 1.0f, 1.0f, 1.0f},
                                        {0.1f, 0.6f, 1.0f, 0.0f}, 40.0f, 3.0f);
    effects.slowParticles = &AddStream(scene, board, "SlowParticles", {1.0f, 0.5f, 0.4f, 0.9f},
                                       {0.5f, 0.2f, 0.2f, 0.0f}, 15.0f, 1.0f);
    effects.nitroParticles = &AddStream(scene, board, "NitroParticles", {1.0f, 0.95f, 0.6f, 1.0f},
                                        {1.0f, 0.35f, 0.05f, 0.0f}, 90.0f, 5.0f);
    eng::Object& trail = scene.CreateObject("BoostTrail", &board);
    trail.SetLocalPosition({0.0f, 0.05f, -0.5f});
    eng::TrailSettings t;
    t.time = 0.3f;
    t.width = 0.35f;
    t.widthOverLength = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    t.colorOverLength = {{0.0f, {0.5f, 0.95f, 1.0f, 0.8f}}, {1.0f, {0.2f, 0.6f, 1.0f, 0.0f}}};
    trail.AddComponent<eng::TrailRenderer>(t);
    trail.SetActive(false);
    effects.boostTrail = &trail;
    return effects;
}

} // namespace

void HoverboardController::SetUp(int hoverboardId) {
    eng::AssetStore& assets = GetEngine().Assets();
    // The id is padded to two digits, so 7 loads 07.glb.
    const eng::AssetRef ref{fmt::format("models/items/hoverboards/{:02d}.glb", hoverboardId), ""};
    eng::ModelAsset* asset = assets.Load(ref);
    if (!asset)
        return; // logged by the store; the runner rides without a board
    eng::Object& copy = assets.Instantiate(*asset, GetScene());
    assets.Release(asset); // the copy keeps its meshes
    SetUp(&copy);
}

void HoverboardController::SetUp(eng::Object* board) {
    hoverboard = board;
    if (!board)
        return;
    // Needs hoverboard to be assigned already, as SetDissolveAmount works through that reference.
    SetDissolveAmount(1.0f);
    eng::Object* bone = hoverboardBone.Get();
    if (!bone) {
        // The bone found is kept for later boards; if there is none, the board hangs from the
        // controller's own object.
        bone = GetObject().FindDeep(BoneName);
        hoverboardBone = bone;
    }
    board->SetParent(bone ? bone : &GetObject(), false);
    board->SetLocalPosition({0.0f, 0.0f, -0.09f});
    board->SetLocalScale(eng::Vec3{1.0f});
    board->SetLocalRotation(eng::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    const Hoverboard* effects = board->GetComponentInChildren<Hoverboard>(true);
    if (!effects)
        effects = &AddDefaultEffects(*board);
    boostParticles = effects->boostParticles;
    slowParticles = effects->slowParticles;
    nitroParticles = effects->nitroParticles;
    boostTrail = effects->boostTrail;
}

void HoverboardController::Show() {
    if (world_ && world_->game)
        world_->game->SetIsOnHoverboard(true);
    StartDissolve(true);
}

// Ends the ride with what depends on it: remaining nitro and boost pad time is dropped, and the
// effects go off at once, because the dissolve changes only mesh renderers and would leave
// particles and trail visible.
void HoverboardController::Hide() {
    if (world_ && world_->game) {
        world_->game->SetIsOnHoverboard(false);
        world_->game->nitroTimeLeft = 0.0f;
        world_->game->boostPadTimeLeft = 0.0f;
    }
    StartDissolve(false);
    DisableBoost();
    DisableSlow();
    DisableNitro();
}

void HoverboardController::StartDissolve(bool appear) {
    if (dissolveCoroutine_)
        StopRoutine(dissolveCoroutine_);
    // A stopped routine does not reach its own closing lines, so the handle and the flag are reset
    // here.
    dissolveCoroutine_ = {};
    CoroutineActive = false;
    if (!IsActiveAndEnabled()) { // no frames to dissolve over: straight to the end
        showing_ = appear;
        SetDissolveAmount(appear ? 0.0f : 1.0f);
        return;
    }
    dissolveCoroutine_ = StartRoutine(Dissolve(this, appear));
}

// Moves the dissolve from start to end by elapsed time. With frames of 0.1 seconds t grows by 0.2,
// so an appearing board goes through 0.8, 0.6, 0.4 and 0.2 to 0 in five frames.
eng::Routine HoverboardController::Dissolve(HoverboardController* self, bool appear) {
    self->CoroutineActive = true;
    self->showing_ = appear;
    const float start = appear ? 1.0f : 0.0f, end = appear ? 0.0f : 1.0f;
    float t = 0.0f;
    while (true) {
        t += DissolveRate * self->Time().deltaTime;
        // At 60 frames a second each step adds 1/30, and thirty of them can sum to just under 1;
        // without the margin that would cost one more frame.
        if (t >= 1.0f - 1e-4f) // a whole number of frames ends exactly at the end value
            t = 1.0f;
        self->SetDissolveAmount(start + std::clamp(t, 0.0f, 1.0f) * (end - start));
        co_await eng::NextFrame{};
        if (t >= 1.0f)
            break;
    }
    self->CoroutineActive = false;
    self->dissolveCoroutine_ = {};
}

void HoverboardController::SetDissolveAmount(float amount) {
    dissolveAmount = amount;
    if (eng::Object* board = hoverboard.Get())
        Hoverboard::SetDissolve(*board, amount);
}

GameCamera* HoverboardController::RunnerCamera() const {
    if (!world_ || !world_->player)
        return nullptr;
    return world_->player->GameCameraController.get();
}

void HoverboardController::EnableBoost() {
    EnableBoost(RunnerCamera());
}

void HoverboardController::DisableBoost() {
    DisableBoost(RunnerCamera());
}

void HoverboardController::EnableBoost(GameCamera* camera) {
    eng::SetActive(boostParticles, true);
    eng::SetActive(boostTrail, true);
    for (const auto& effect : playerBoostParticles)
        eng::SetActive(effect, true);
    // Assigned, not added, so two boosts in a row still give 20 and a single DisableBoost returns
    // it to 0.
    if (camera)
        camera->additionalFOVMod = BoostFOV;
}

void HoverboardController::DisableBoost(GameCamera* camera) {
    eng::SetActive(boostParticles, false);
    eng::SetActive(boostTrail, false);
    for (const auto& effect : playerBoostParticles)
        eng::SetActive(effect, false);
    if (camera)
        camera->additionalFOVMod = 0.0f;
}

void HoverboardController::EnableSlow() {
    eng::SetActive(slowParticles, true);
}

void HoverboardController::DisableSlow() {
    eng::SetActive(slowParticles, false);
}

void HoverboardController::EnableNitro() {
    eng::SetActive(nitroParticles, true);
}

void HoverboardController::DisableNitro() {
    eng::SetActive(nitroParticles, false);
}

} // namespace fq
