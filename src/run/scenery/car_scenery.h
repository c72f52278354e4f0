#pragma once
// Scenery cars that drive across a cell, from one side of the track to the other, and start
// again on the far side when they reach the end. Each car is a template-pool copy that the
// manager gives back when the cell releases it.

#include "engine/core/handle.h"
#include "services/pools/pooling_manager.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

class stCell;

struct CarSceneryObject {
    PoolingManager::Wrapper Mesh;
    float Speed = 1.0f;    // cells per second
    float Rotation = 0.0f; // degrees about y
    float Timer = 0.0f;    // position across the cell, 0 to 1
};

class CarSceneryObjectManager {
public:
    static constexpr float CarSpeed = 0.3f; // cells per second

    CarSceneryObjectManager(PoolingManager& pools, eng::Ref<eng::Object> carMeshPrefab);
    ~CarSceneryObjectManager();
    CarSceneryObjectManager(const CarSceneryObjectManager&) = delete;
    CarSceneryObjectManager& operator=(const CarSceneryObjectManager&) = delete;

    eng::Ref<eng::Object> CarMeshPrefab;
    std::vector<CarSceneryObject> m_CarMeshes;
    const stCell* CurrentCell = nullptr; // the cell owns the manager and releases it first

    // Makes `carCount` cars spread evenly across the cell and places them.
    void OnConstruct(int carCount, const stCell& cell);
    // Moves every car on by its speed; a car that reaches the far side starts again.
    void OnUpdate(float deltaSeconds);
    void SetCarPosition(CarSceneryObject& car) const;
    // Gives every car back to the pools.
    void Release();

private:
    eng::Ref<PoolingManager> pools_;
};

} // namespace fq
