/*
 * Fills a small table of bosses and finds entries by a linear search; a returned pointer is valid
 * only until bossDataList is changed in size.
 */
#include "player/combat/boss_controller.h"

namespace fq {

BossController::BossController()
    : bossDataList{
          {BossIDs::Unused, eng::AssetRef(), "Prototype", "Never finished."},
          {BossIDs::Tank, eng::AssetRef("models/creatures/boss_tank.glb"), "Brutus", "Destroy(Humans);"},
      } {}

const BossController::Data* BossController::GetDataForID(BossIDs id) const {
    for (const Data& data : bossDataList)
        if (data.bossID == id)
            return &data;
    return nullptr;
}

} // namespace fq
