#pragma once
// A small catalogue of enemy templates by id. The track places enemies through the obstacle
// models; nothing looks enemies up here.

#include "engine/io/assets/asset_ref.h"

#include <vector>

namespace fq {

enum class EnemyIDs { ROBOT = 0 };

class EnemyData {
public:
    struct Data {
        EnemyIDs ID = EnemyIDs::ROBOT;
        eng::AssetRef enemPrefab; // the enemy model; empty until the scene gives one
    };

    EnemyData() : enemyDataList{{EnemyIDs::ROBOT, eng::AssetRef()}} {}

    std::vector<Data> enemyDataList;

    // The first entry with that id, or null.
    const Data* GetDataForID(EnemyIDs id) const {
        for (const Data& data : enemyDataList)
            if (data.ID == id)
                return &data;
        return nullptr;
    }
};

} // namespace fq
