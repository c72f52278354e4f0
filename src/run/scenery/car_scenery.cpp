/*
 * Spreads pooled cars over one cell and drives them across the track in a loop. OnConstruct stores
 * the cell and fills the list, OnUpdate advances each car's Timer, and SetCarPosition turns that
 * fraction into a world position. The cell is held as a bare pointer, so it must outlive the
 * updates.
 */
#include "run/scenery/car_scenery.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "run/track/st_cell.h"

namespace fq {

CarSceneryObjectManager::CarSceneryObjectManager(PoolingManager& pools, eng::Ref<eng::Object> carMeshPrefab)
    : CarMeshPrefab(carMeshPrefab), pools_(pools) {}

CarSceneryObjectManager::~CarSceneryObjectManager() = default;

void CarSceneryObjectManager::OnConstruct(int carCount, const stCell& cell) {
    CurrentCell = &cell;
    const eng::Object* prefab = CarMeshPrefab.Get();
    // The cell is already stored at this point, but a call that stops here adds no cars.
    if (!prefab || !pools_) {
        eng::Log::Warning("CarSceneryObjectManager:: No car template or pools");
        return;
    }
    // The cars face across the track.
    float turn = 0.0f;
    if (cell.CellDirection == enCellDir::East || cell.CellDirection == enCellDir::West)
        turn = 180.0f;
    else if (cell.CellDirection == enCellDir::North || cell.CellDirection == enCellDir::South)
        turn = 270.0f;
    for (int i = 0; i < carCount; ++i) {
        CarSceneryObject car;
        car.Mesh = pools_->GetPrefabObject(*prefab, cell.CellPosition, eng::EulerDegrees(0.0f, turn, 0.0f));
        car.Speed = CarSpeed;
        car.Rotation = turn;
        // Even phases keep the cars apart: four cars start at 0, 0.25, 0.5 and 0.75 of the way
        // across.
        car.Timer = static_cast<float>(i) / static_cast<float>(carCount);
        m_CarMeshes.push_back(std::move(car));
    }
    OnUpdate(0.0f);
}

void CarSceneryObjectManager::OnUpdate(float deltaSeconds) {
    for (CarSceneryObject& car : m_CarMeshes) {
        car.Timer += car.Speed * deltaSeconds;
        SetCarPosition(car);
        // The check follows the placement, so a car is shown once at or just past the far edge
        // before it restarts; the overshoot is dropped.
        if (car.Timer >= 1.0f)
            car.Timer = 0.0f;
    }
}

void CarSceneryObjectManager::SetCarPosition(CarSceneryObject& car) const {
    eng::Object* mesh = car.Mesh ? car.Mesh->GameObject() : nullptr;
    if (!mesh || !CurrentCell)
        return;
    // Timer 0 gives minus half a cell, 0.5 the centre and 1 plus half a cell.
    const float a = car.Timer * kCellSpacing - kCellSpacing * 0.5f;
    eng::Vec3 at = CurrentCell->CellPosition;
    switch (CurrentCell->CellDirection) {
    case enCellDir::North:
    case enCellDir::South:
        at.x += a;
        break;
    case enCellDir::East:
    case enCellDir::West:
        at.z += a;
        break;
    default:
        break;
    }
    mesh->SetPosition(at);
}

void CarSceneryObjectManager::Release() {
    // If the pools have already gone, the cars are only dropped from the list.
    if (PoolingManager* pools = pools_.Get())
        for (const CarSceneryObject& car : m_CarMeshes)
            if (car.Mesh)
                pools->DestroyManagedGameObject(*car.Mesh);
    m_CarMeshes.clear();
}

} // namespace fq
