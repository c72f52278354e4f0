/*
 * Readies a loaded model in a fixed order, in which the later steps build on the colliders and the
 * parent set by the earlier ones.
 */
#include "editor/instances/re_posed_model.h"

#include "editor/core/re_base_instance.h"
#include "editor/core/re_material_manager.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_bounds_lines.h"
#include "editor/instances/re_obstacle_instance.h"
#include "engine/scene/object.h"

namespace fq {

void ReadyPosedModel(eng::Object& model, REBaseInstance& owner, RETileInstance* tile, eng::Vec3 position,
                     eng::Vec3 rotation, REModelBounds& bounds) {
    REMaterialManager::SetAllChildRenderersBasic(&model, false, false);
    REUtility::ApplyMeshCollidersToGameObject(&model);
    REUtility::CalculateColliderBounds(&model, bounds.min, bounds.max);
    REUtility::ApplyMouseSelectorsToGameObject(&model, owner.weak_from_this().lock());
    owner.m_PolyCount = REUtility::CalculateObjectTriangleCount(&model);
    REObstacleInstance::ParentObjectToTile(&model, tile);
    // The pose is local to the tile's model, so it comes after parenting. Parenting keeps the
    // world pose and would recompute local values set before it.
    model.SetLocalPosition(position);
    model.SetLocalEulerAngles(rotation);
}

} // namespace fq
