#include "run/obstacles/wf_dynamic_obstacle_switch.h"

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/wf_tile.h"
#include "run/obstacles/mesh_swapper.h"
#include "run/obstacles/obstacle_model_parts.h"
#include "run/obstacles/obstacle_orientation.h"
#include "run/obstacles/zr_obstacle.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>

namespace fq {

void WFDynamicObstacleSwitch::Create(WFPoolingManager::Handle handle,
                                     const WFDynamicObstacleSwitchDefinition& definition, stCell& cell) {
    handle_ = std::move(handle);
    definition_ = definition;
    cell_ = &cell;
    missingMeshReported_ = false;
    if (!handle_)
        return;
    eng::Ref<WFDynamicObstacleSwitch> self(this);
    std::weak_ptr<WFPoolingManager::PooledObject> loan = handle_;
    handle_->DelayedCall([self, loan] {
        WFDynamicObstacleSwitch* sw = self.Get();
        // Only for the loan it was queued for: the copy may since serve another cell.
        if (sw && loan.lock() == sw->handle_)
            sw->SetUp();
    });
}

void WFDynamicObstacleSwitch::SetUp() {
    eng::Object* copy = handle_ ? handle_->Object() : nullptr;
    if (!copy)
        return;
    AttachObstacleParts(*copy);
    FadeObstacleInSight(*copy);
    objectCollider_ = eng::Ref<eng::BoxCollider>(copy->GetComponentInChildren<eng::BoxCollider>(true));
    meshSwapper_ = eng::Ref<MeshSwapper>(copy->GetComponentInChildren<MeshSwapper>(true));
    if (MeshSwapper* swapper = meshSwapper_.Get())
        swapper->ResetSwitch();
    const eng::Vec3 origin = cell_ ? cell_->CellPosition : eng::Vec3(0.0f);
    copy->SetPosition(origin + PositionForNode());
    copy->SetEulerAngles(RotationForNode());
    copy->SetActive(false);
}

eng::Vec3 WFDynamicObstacleSwitch::PositionForNode() const {
    if (!cell_)
        return ReOrient(enCellDir::North, definition_.position);
    return PositionInFrame(NodeFrameOf(cell_->CellType), cell_->CellDirection, definition_.position);
}

eng::Vec3 WFDynamicObstacleSwitch::RotationForNode() const {
    if (!cell_)
        return definition_.rotation;
    return RotationInFrame(NodeFrameOf(cell_->CellType), cell_->CellDirection, definition_.rotation);
}

void WFDynamicObstacleSwitch::OnUpdate() {
    if (!handle_) {
        // A content or creation error; reported once, and the rest of the track goes on.
        if (!missingMeshReported_) {
            missingMeshReported_ = true;
            eng::Log::Error("Dynamic Switch was created without any mesh data!");
        }
        return;
    }
    eng::Object* copy = handle_->Object();
    if (!copy || !cell_)
        return;
    const GameData* game = cell_->World().game;
    const eng::Vec3 player = game ? game->PlayerPosition : eng::Vec3(0.0f);
    if (glm::distance(player, copy->Position()) < kShowDistance)
        copy->SetActive(true);
}

ZRObstacle* WFDynamicObstacleSwitch::LinkedObstacle() {
    if (!cell_)
        return nullptr;
    const auto& obstacles = cell_->m_ObstacleList;
    const RunWorld& world = cell_->World();
    if (obstacles.empty() || (world.controller && world.controller->GetCellFromIndex(cell_->id) != cell_))
        return nullptr;
    ZRObstacle* found = nullptr;
    // The obstacle built from the tile's record at the index, even when earlier ones were
    // skipped, and found anew each time: the cell's obstacles are rebuilt when its sub-theme
    // changes, so a pointer kept from before may name a gone one or a newcomer at its address.
    const WFTile* tile = cell_->TileDefinition.get();
    if (tile && definition_.linkedObstacleIndex >= 0 &&
        static_cast<size_t>(definition_.linkedObstacleIndex) < tile->Obstacles.size()) {
        const ZRObstacleDefinition* record =
            &tile->Obstacles[static_cast<size_t>(definition_.linkedObstacleIndex)];
        for (const auto& obstacle : obstacles)
            if (obstacle->Source() == record)
                found = obstacle.get();
    } else {
        // No record to go by: the obstacle at that place in the cell's list, as far as it goes.
        const int last = static_cast<int>(obstacles.size()) - 1;
        found = obstacles[static_cast<size_t>(std::clamp(definition_.linkedObstacleIndex, 0, last))].get();
    }
    definition_.linkedObstacle = found;
    return found;
}

void WFDynamicObstacleSwitch::Trigger() {
    ZRObstacle* obstacle = LinkedObstacle();
    if (!obstacle) {
        eng::Log::Info("WFDynamicSwitch:: Cannot find a linked obstacle");
        return;
    }
    if (MeshSwapper* swapper = meshSwapper_.Get())
        swapper->Switch();
    obstacle->switchTriggered = true;
}

eng::Object* WFDynamicObstacleSwitch::CheckIfCollides(eng::Vec3 point) {
    eng::BoxCollider* box = objectCollider_.Get();
    if (!box || !box->IsActiveAndEnabled() || box->GetObject().Layer() != 0)
        return nullptr;
    return box->GetBounds().Contains(point) ? &box->GetObject() : nullptr;
}

void WFDynamicObstacleSwitch::Release() {
    if (handle_ && cell_ && cell_->World().assetPools)
        cell_->World().assetPools->RecycleObject(handle_);
    else if (handle_)
        handle_->SetInactive();
    handle_.reset();
    definition_ = WFDynamicObstacleSwitchDefinition{};
    cell_ = nullptr;
    objectCollider_.Reset();
    meshSwapper_.Reset();
}

} // namespace fq
