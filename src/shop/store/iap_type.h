#pragma once
// Which store product a record is, and the groups the screens ask for.

#include "state/items/iap_type.h"

namespace fq {

// The coin packs (HandfulCoins to SafeCoins) and the gem packs (PouchGems to SafeGems).
constexpr bool IsCoinPack(IAPType type) {
    return static_cast<int>(type) >= static_cast<int>(IAPType::HandfulCoins) &&
           static_cast<int>(type) <= static_cast<int>(IAPType::SafeCoins);
}
constexpr bool IsGemPack(IAPType type) {
    return static_cast<int>(type) >= static_cast<int>(IAPType::PouchGems) &&
           static_cast<int>(type) <= static_cast<int>(IAPType::SafeGems);
}

} // namespace fq
