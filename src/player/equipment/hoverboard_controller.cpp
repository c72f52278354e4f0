#include "player/equipment/hoverboard_controller.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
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

void SetShown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void HoverboardController::SetUp(int hoverboardId) {
    eng::AssetStore& assets = GetEngine().Assets();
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
    SetDissolveAmount(1.0f);
    eng::Object* bone = hoverboardBone.Get();
    if (!bone) {
        bone = GetObject().FindDeep(BoneName);
        hoverboardBone = bone;
    }
    board->SetParent(bone ? bone : &GetObject(), false);
    board->SetLocalPosition({0.0f, 0.0f, -0.09f});
    board->SetLocalScale(eng::Vec3{1.0f});
    board->SetLocalRotation(eng::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    if (const Hoverboard* effects = board->GetComponentInChildren<Hoverboard>(true)) {
        boostParticles = effects->boostParticles;
        slowParticles = effects->slowParticles;
        nitroParticles = effects->nitroParticles;
        boostTrail = effects->boostTrail;
    }
}

void HoverboardController::Show() {
    if (world_ && world_->game)
        world_->game->SetIsOnHoverboard(true);
    StartDissolve(true);
}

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
    dissolveCoroutine_ = {};
    CoroutineActive = false;
    if (!IsActiveAndEnabled()) { // no frames to dissolve over: straight to the end
        showing_ = appear;
        SetDissolveAmount(appear ? 0.0f : 1.0f);
        return;
    }
    dissolveCoroutine_ = StartRoutine(Dissolve(this, appear));
}

eng::Routine HoverboardController::Dissolve(HoverboardController* self, bool appear) {
    self->CoroutineActive = true;
    self->showing_ = appear;
    const float start = appear ? 1.0f : 0.0f, end = appear ? 0.0f : 1.0f;
    float t = 0.0f;
    while (true) {
        t += DissolveRate * self->Time().deltaTime;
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
    SetShown(boostParticles, true);
    SetShown(boostTrail, true);
    for (const auto& effect : playerBoostParticles)
        SetShown(effect, true);
    if (camera)
        camera->additionalFOVMod = BoostFOV;
}

void HoverboardController::DisableBoost(GameCamera* camera) {
    SetShown(boostParticles, false);
    SetShown(boostTrail, false);
    for (const auto& effect : playerBoostParticles)
        SetShown(effect, false);
    if (camera)
        camera->additionalFOVMod = 0.0f;
}

void HoverboardController::EnableSlow() {
    SetShown(slowParticles, true);
}

void HoverboardController::DisableSlow() {
    SetShown(slowParticles, false);
}

void HoverboardController::EnableNitro() {
    SetShown(nitroParticles, true);
}

void HoverboardController::DisableNitro() {
    SetShown(nitroParticles, false);
}

} // namespace fq
