#pragma once
// A switch on a cell: when the runner's forward ray meets its volume it sets off the obstacle
// it is linked to (a door that drops, a lorry that starts). A behaviour on a lent copy of the
// switch model.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "run/levels/tile_content.h"
#include "services/pools/wf_pooling_manager.h"

namespace eng {
class BoxCollider;
class Object;
} // namespace eng

namespace fq {

class MeshSwapper;
class stCell;

class WFDynamicObstacleSwitch final : public eng::Behaviour {
public:
    // Within this distance of the runner the copy is shown; it stays shown after.
    static constexpr float kShowDistance = 200;

    // Takes the copy, its record and its cell; sets itself up once the copy exists.
    void Create(WFPoolingManager::Handle handle, const WFDynamicObstacleSwitchDefinition& definition,
                stCell& cell);
    void OnUpdate();
    // Called by the runner when its forward ray hits the switch's volume.
    void Trigger();
    eng::Object* CheckIfCollides(eng::Vec3 point);
    void Release();

    eng::Vec3 PositionForNode() const;
    eng::Vec3 RotationForNode() const;

    const WFDynamicObstacleSwitchDefinition& Definition() const { return definition_; }
    const WFPoolingManager::Handle& ObjectMesh() const { return handle_; }
    stCell* ParentCell() const { return cell_; }

private:
    void SetUp();
    // The linked obstacle when it stands on this switch's cell, else the cell's obstacle the
    // record names (re-linking the record); null when there is none.
    ZRObstacle* LinkedObstacle();

    WFPoolingManager::Handle handle_;
    WFDynamicObstacleSwitchDefinition definition_;
    stCell* cell_ = nullptr;
    eng::Ref<eng::BoxCollider> objectCollider_;
    eng::Ref<MeshSwapper> meshSwapper_;
    bool missingMeshReported_ = false;
};

} // namespace fq
