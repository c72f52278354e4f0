#pragma once
// The editor's global coin settings: how long a coin set is, how high a curved one arches and
// how many coins a set holds before its own offset. The coin settings window changes them and
// then raises the change event; every coin set and coin curve listens and recomputes.

#include "engine/core/event.h"

namespace fq {

struct RECoinSettings {
    static inline float CoinHeightCurve = 0.8f; // units above the straight line, at a curved set's middle
    static inline float CoinLength = 8.0f;      // units along z from a set's first coin to its last
    static inline int CoinNumberPerSpawn = 4;   // coins per set before the set's own offset

    static eng::Event<>& OnCoinSettingsChanged() {
        static eng::Event<> event;
        return event;
    }
};

// No set or curve lays out more coins than this, whatever its numbers say: a damaged count
// must not ask for millions of coins.
inline constexpr int kMaxCoinsPerGroup = 512;

} // namespace fq
