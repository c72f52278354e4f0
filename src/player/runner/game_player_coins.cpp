// Coins: the pick-up test against the coins of the cells around the runner, the magnet's pull,
// the coin rings, and the coin stream laid ahead of a glide or a llama rocket.

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/coins/coin.h"
#include "run/coins/coin_circle_generator.h"
#include "run/coins/coin_stream_generator.h"
#include "run/coins/game_coin_manager.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_constants.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fq {

// Runs the pick-up test on up to three cells, because a coin within reach can belong to the cell
// just left or the one ahead. Cells that are absent or already released are skipped.
void GamePlayer::UpdateCoins(eng::Vec3 position) {
    stCell* cell = CurrentCell();
    if (!cell)
        return;
    // The neighbours are looked up before any coin goes: collecting never changes the chain.
    stCell* previous = cell->Previous();
    stCell* next = cell->GetNextCell();
    for (stCell* each : {previous, cell, next})
        if (each && !each->IsReleased())
            CheckCoins(position, *each);
}

// Reach is a box of one unit either way on each world axis, edges included. In the air that is
// enough. On the ground a coin lower than the sample is refused: with the sample at y 0.5, a coin
// at 0.2 stays and one at 1.2 is taken.
bool GamePlayer::CanCollectCoin(eng::Vec3 position, const Coin& coin) {
    const eng::Vec3 at = coin.Position();
    if (std::fabs(position.x - at.x) > 1 || std::fabs(position.z - at.z) > 1 ||
        std::fabs(position.y - at.y) > 1)
        return false;
    return !IsOnGround(false) || position.y <= at.y;
}

void GamePlayer::PlayCoinParticles(eng::Vec3 at) {
    if (eng::ParticleSystem* sparkle = coinParticles.Get()) {
        sparkle->GetObject().SetPosition(at);
        sparkle->Play();
    }
}

// Collects what is in reach and, while the magnet lasts, pulls the rest closer. Pick-ups only
// raise flags for the sound, so several coins taken from one cell in a call play it once.
void GamePlayer::CheckCoins(eng::Vec3 position, stCell& cell) {
    GameData& game = Game();
    const float delta = FrameDelta();
    const bool magnet = game.MagnetTimeRemaining > 0;
    // From the last to the first, so that a collected coin can leave the list as we go.
    for (size_t i = cell.m_Coins.size(); i-- > 0;) {
        // The body calls out to other code, so the index is checked again against the list's
        // present size.
        if (i >= cell.m_Coins.size())
            continue;
        Coin* coin = cell.m_Coins[i];
        if (!coin || !coin->isActive)
            continue;
        if (CanCollectCoin(position, *coin)) {
            game.AddCoinsToRun(coin->monetaryValue);
            Hooks().UpdateCoinDisplay();
            game.CoinHUDString = std::to_string(game.CoinsCollectedOnRun);
            // The score ignores the coin's value: a multiplier of 3 adds 30 for any coin.
            game.AddScoreToRun(static_cast<float>(game.ScoreMultiplier() * 10));
            // The cell lets go of the pointer before the coin is destroyed, so its list never
            // holds a coin that has been given up.
            cell.m_Coins.erase(cell.m_Coins.begin() + static_cast<std::ptrdiff_t>(i));
            coins.coinParticlesPosition = coin->Position();
            PlayCoinParticles(coins.coinParticlesPosition);
            // Read now, since the coin must not be relied on once it has been handed back below.
            const bool fromCurve = coin->fromCurve;
            if (world_.coins)
                world_.coins->DestroyCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
            else
                coin->Deactivate(CoinDestroyReason::PLAYER_PICKUP);
            if (fromCurve)
                coins.checkFromCurve = true;
            coins.checkcollectedCoin = true;
            continue;
        }
        if (magnet) {
            const eng::Vec3 at = coin->Position();
            const eng::Vec3 gap = position - at;
            // The magnet also works in a box, so a coin at its corner can be about 17 units away.
            if (std::fabs(gap.x) <= 10 && std::fabs(gap.y) <= 10 && std::fabs(gap.z) <= 10) {
                const float length = glm::length(gap);
                if (length >= 0.00001f) {
                    // The pull is 20 units a second, or 0.4 in a frame of 0.02 s. The pick-up test
                    // came first, so a pulled coin is collected on a later call at the earliest.
                    coin->SetPosition(eng::MoveTowards(at, position, 20.0f * delta));
                    coin->magnetised = true;
                }
            }
        }
    }
    if (coins.checkcollectedCoin) {
        coins.checkcollectedCoin = false;
        GameAudioController::PlayCoin(coins.checkFromCurve);
        coins.checkFromCurve = false;
    }
}

bool GamePlayer::RingReached(eng::Vec3 position, eng::Vec3 ring) {
    // Signed differences: a ring in the mirrored lane (or across the world's axes) is not in
    // reach.
    const eng::Vec3 gap = position - ring;
    return std::fabs(gap.x) <= 0.45f && std::fabs(gap.z) <= 1.8f && std::fabs(gap.y) <= 0.65f;
}

void GamePlayer::UpdateCoinRings(eng::Vec3 position) {
    stCell* cell = CurrentCell();
    if (!cell || !world_.coins)
        return;
    stCell* previous = cell->Previous();
    stCell* next = cell->GetNextCell();
    for (stCell* each : {cell, previous, next}) {
        if (!each || each->IsReleased())
            continue;
        for (size_t i = 0; i < each->m_CoinCircles.size(); ++i) {
            CoinCircleGenerator* ring = each->m_CoinCircles[i].get();
            // The collected flag keeps a ring from paying out again while the runner is still
            // inside its reach.
            if (ring && ring->active && !ring->collected && RingReached(position, ring->GetRingPos())) {
                ring->CollectAllCoins(*world_.coins);
                PlayCoinParticles(Position);
            }
        }
    }
}

// Meant to be called repeatedly: the request flag starts one stream, and later calls advance it.
void GamePlayer::CreateCoinRings(bool fromDeathRocket) {
    // A stream asked for starts here; one under way lays its next coin.
    if (!startSpawningCoinStream) {
        if (createCoinStream_)
            createCoinStream_->OnUpdate();
        return;
    }
    // Cleared first, otherwise the next call would start the stream over instead of advancing it.
    startSpawningCoinStream = false;
    const GameData& game = Game();
    CoinState::Stream stream;
    stream.direction = Vec3Forward();
    stream.right = Vec3Right();
    if (fromDeathRocket) {
        eng::Vec3 lean(0.0f);
        if (playerMovement)
            lean = playerMovement->InstantSetLean(0);
        // Keeps the table index in range: a level past the end uses the last entry.
        const int level = std::clamp(SaveData::PinataRocketUpgradeLevel(), 0,
                                     static_cast<int>(GameConstants::PinataRocketValue.size()) - 1);
        stream.start = Position + lean + Vec3Forward() * 55.0f + eng::kUp * 6.6f;
        stream.length = (GameConstants::PinataRocketValue[static_cast<size_t>(level)] + 1.6f) *
                        static_cast<float>(SaveData::PinataRocketUpgradeLevel() + 50);
        stream.fromRocket = true;
    } else {
        const float tilt = playerMovement ? playerMovement->targetTilt : 0.0f;
        coins.coinStreamSpeed = game.PlayerRunSpeed * 40;
        // Distance covered in the glide time left. A run speed of 0.5 gives 20 units a second;
        // with 3 seconds left that is 60, and the stream is laid 50 long.
        coins.coinStreamSpeedFull = coins.coinStreamSpeed * gliderTimeRemaining;
        stream.start = game.PlayerPosition + Vec3Forward() * 25.0f - Vec3Right() * tilt;
        stream.length = coins.coinStreamSpeedFull - 10;
        stream.fromRocket = false;
    }
    // Recorded before the coin manager is checked, so the request and its count are kept even when
    // no coins can be laid.
    coins.stream = stream;
    coins.streamsStarted += 1;
    if (!world_.coins)
        return;
    // Replacing the generator destroys the previous one, so at most one stream is advanced at a
    // time.
    createCoinStream_ = std::make_unique<CoinStreamGenerator>(world_);
    createCoinStream_->OnStart(*world_.coins, stream.length, stream.start, stream.direction, stream.right,
                               stream.fromRocket);
}

} // namespace fq
