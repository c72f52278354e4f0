#pragma once
// The scene's catalogue of bosses: for each id its model and the name and description the game
// keeps for it.

#include "engine/io/assets/asset_ref.h"
#include "engine/scene/behaviour.h"
#include "player/combat/boss.h"

#include <string>
#include <vector>

namespace fq {

class BossController final : public eng::Behaviour {
public:
    struct Data {
        BossIDs bossID = BossIDs::Unused;
        eng::AssetRef bossData; // the boss model, with its Boss behaviour
        std::string bossName;
        std::string bossDescription;
    };

    BossController();

    std::vector<Data> bossDataList;

    // The first entry with that id, or null.
    const Data* GetDataForID(BossIDs id) const;
};

} // namespace fq
