#include "run/coins/game_coin_manager.h"

namespace fq {

GameCoinManager::GameCoinManager(RunWorld& world) : world_(world) {}
GameCoinManager::~GameCoinManager() = default;
void GameCoinManager::CreateCoins(int) {}
Coin* GameCoinManager::SpawnCoin(eng::Vec3, stCell*) {
    return nullptr;
}
Coin* GameCoinManager::SpawnCoin(eng::Vec3, eng::Object*, stCell*) {
    return nullptr;
}
void GameCoinManager::DestroyCoin(Coin*, CoinDestroyReason) {}
void GameCoinManager::RecycleCoin(Coin*, CoinDestroyReason) {}
void GameCoinManager::OnUpdate() {}
void GameCoinManager::StartDoubleCoins() {}

} // namespace fq
