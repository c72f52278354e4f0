/*
 * Lays a ring of pooled coins under a holder object, eases its radius frame by frame and pays the
 * coins out after a touch. OnStart fills the list and sets the ring opening; the touch overload of
 * CollectAllCoins only turns it to closing, and OnUpdate calls the other overload once the delay
 * is over. Coin pointers stay in the list after the payout, so Owns is asked before a coin is
 * moved or paid.
 */
#include "run/coins/coin_circle_generator.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/runner/game_player.h"
#include "run/coins/game_coin_manager.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fq {

CoinCircleGenerator::CoinCircleGenerator() = default;
CoinCircleGenerator::~CoinCircleGenerator() = default;

void CoinCircleGenerator::OnStart(stCell& cell, GameCoinManager& pool, int amount, eng::Vec3 start) {
    world_ = &cell.World();
    cell_ = &cell;
    pool_ = eng::Ref<GameCoinManager>(pool);
    coinsInCircle = amount;
    eng::Object* holder = nullptr;
    if (world_->scene) {
        holder = &world_->scene->CreateObject("CoinCircle");
        holder->SetPositionAndRotation(start, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        coinHolder = eng::Ref<eng::Object>(holder);
    }
    coins.clear();
    for (int i = 0; i < amount; ++i) {
        Coin* coin = pool.SpawnCoin(start, &cell);
        cell.m_Coins.push_back(coin);
        if (holder)
            coin->GetObject().SetParent(holder, true);
        coins.push_back(coin);
    }
    collectTime = 0;
    collected = false;
    active = true;
    moveTarget = radius;
    ringSpeed = 3;
}

bool CoinCircleGenerator::Owns(const Coin& coin) const {
    // Deactivate leaves parentCell as it was, so isActive rules out a coin back in the pool, and
    // parentCell one lent to another cell.
    return coin.isActive && coin.parentCell == cell_;
}

void CoinCircleGenerator::OnUpdate() {
    if (!active || !world_ || !world_->engine)
        return;
    const float dt = world_->engine->time.deltaTime;
    // Covers a share of the remaining gap: at 0.02 s and speed 3 that is 6%, so the first step
    // from 0 towards 0.55 gives 0.033. The clamp keeps a long frame from overshooting the target.
    currentMoveAmount =
        currentMoveAmount + (moveTarget - currentMoveAmount) * std::clamp(dt * ringSpeed, 0.0f, 1.0f);
    if (collected) {
        // Tested before the time is added: three frames of 0.25 s bring it to 0.75, and the fourth
        // collects.
        if (collectTime > timeTillCollect)
            CollectAllCoins();
        else
            collectTime += dt;
    }
    const eng::Vec3 right = world_->player ? world_->player->Vec3Right() : eng::Vec3(1.0f, 0.0f, 0.0f);
    const size_t n = coins.size();
    for (size_t i = 0; i < n; ++i)
        MoveAtAngle(*coins[i], 360.0f / static_cast<float>(n) * static_cast<float>(i), right);
}

void CoinCircleGenerator::MoveAtAngle(Coin& coin, float degrees, eng::Vec3 right) {
    if (!Owns(coin))
        return;
    // Within 0.1 of the target the layout is left as it is, so an opening ring settles near 0.45
    // and a closing one near 0.1.
    if (std::fabs(currentMoveAmount - moveTarget) > 0.1f) {
        const float a = degrees * eng::kDegToRad;
        const float r = currentMoveAmount;
        // A vertical ring across the track: its plane holds the runner's right and up.
        coin.GetObject().SetLocalPosition({std::cos(a) * r * right.x,
                                           std::sin(a) * r + std::cos(a) * r * right.y,
                                           std::cos(a) * r * right.z});
    }
    // The pool's UpdateCoin writes Position back to the object, so it must follow the ring or the
    // coin would jump to its old place.
    coin.SetPosition(coin.GetObject().Position());
}

eng::Vec3 CoinCircleGenerator::GetRingPos() const {
    if (eng::Object* holder = coinHolder.Get())
        return holder->Position();
    return {0.0f, 1000.0f, 0.0f};
}

void CoinCircleGenerator::CollectAllCoins(GameCoinManager& pool) {
    if (collected)
        return;
    pool_ = eng::Ref<GameCoinManager>(pool);
    moveTarget = 0;
    collected = true;
    ringSpeed = 5;
}

void CoinCircleGenerator::CollectAllCoins() {
    if (!active)
        return;
    GameCoinManager* pool = pool_.Get();
    GameData* game = world_ ? world_->game : nullptr;
    if (pool && game) {
        for (size_t i = 0; i < coins.size(); ++i) {
            Coin* coin = coins[i];
            // Coins taken one by one before (or recycled) are not counted again.
            if (!Owns(*coin))
                continue;
            game->AddCoinsToRun(coin->monetaryValue);
            if (world_->hooks)
                world_->hooks->UpdateCoinDisplay();
            game->CoinHUDString = std::to_string(game->CoinsCollectedOnRun);
            game->AddScoreToRun(static_cast<float>(game->ScoreMultiplier() * 10));
            // DestroyCoin leaves the cell's list alone; a coin still in it would be walked by
            // UpdateCellCoins after its return to the pool.
            std::erase(cell_->m_Coins, coin);
            pool->DestroyCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
            if (i + 1 == coins.size())
                GameAudioController::PlayCoin(false);
        }
    }
    active = false;
}

void CoinCircleGenerator::Release() {
    GameCoinManager* pool = pool_.Get();
    // Collected coins still hang here too, since DestroyCoin keeps the parent; they go back under
    // the pool before the holder is destroyed.
    for (Coin* coin : coins)
        if (pool && coin->GetObject().Parent() == coinHolder.Get())
            coin->GetObject().SetParent(&pool->GetObject(), true);
    if (eng::Object* holder = coinHolder.Get(); holder && world_ && world_->scene)
        world_->scene->Destroy(*holder);
    coinHolder.Reset();
    active = false;
}

} // namespace fq
