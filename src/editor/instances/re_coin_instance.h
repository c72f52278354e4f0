#pragma once
// The scene object of one single coin of a tile: a coin model under the tile's model, a row in
// the hierarchy, the "Coin Inspector" and keyboard moves while selected. What it shares with
// the power-up is in re_tile_content_instance.h.
//
// Owned by its tile instance (held by std::shared_ptr); the tile outlives it.

#include "editor/instances/re_tile_content_instance.h"
#include "engine/core/handle.h"

#include <memory>
#include <string>

namespace fq {

class RECoinData;
class RETileInstance;

class RECoinInstance : public RETileContentInstance<RECoinData, IRECoinView> {
public:
    // `clearSubscriptions` empties the record's list of views first (a freshly copied record).
    RECoinInstance(RETileInstance& tile, std::shared_ptr<RECoinData> data, bool clearSubscriptions);

    // --- REBaseInstance ---
    RE_PLACED_INSTANCE_HOOKS;

    // --- IRECoinView ---
    void OnCoinDataPositionChanged(eng::Vec3 position) override;

    // The position field's change callback.
    void OnGUIPositionModified(eng::Vec3 position);

private:
    eng::Ref<eng::Object> CoinMesh;
};

} // namespace fq
