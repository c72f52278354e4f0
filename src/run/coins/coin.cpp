#include "run/coins/coin.h"

namespace fq {

void Coin::SetPosition(eng::Vec3 position) {
    position_ = position;
}
void Coin::Activate(eng::Vec3 position, eng::Object*, float) {
    position_ = position;
    isActive = true;
}
void Coin::UpdateCoin() {}
void Coin::StartDoubleCoinsPosMod(eng::Vec3 shift) {
    doubleCoinsPosMod = shift;
}
void Coin::EndDoubleCoinsPosMod() {}
void Coin::Deactivate(CoinDestroyReason) {
    isActive = false;
}
void Coin::ResetCoin() {}

} // namespace fq
