#include "run/coins/coin_circle_generator.h"

namespace fq {

CoinCircleGenerator::CoinCircleGenerator() = default;
CoinCircleGenerator::~CoinCircleGenerator() = default;
void CoinCircleGenerator::OnStart(stCell&, GameCoinManager&, int, eng::Vec3) {}
void CoinCircleGenerator::OnUpdate() {}
eng::Vec3 CoinCircleGenerator::GetRingPos() const {
    return {0.0f, 1000.0f, 0.0f};
}
void CoinCircleGenerator::CollectAllCoins(GameCoinManager&) {}
void CoinCircleGenerator::Release() {}

} // namespace fq
