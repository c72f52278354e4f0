#pragma once
// One obstacle of a cell: a lent copy of its model, placed from the tile's definition in the
// cell's frame, moved and turned along its path nodes, shown and hidden by distance, with its
// idle and hit sounds. A plain object owned by its cell.

#include "engine/core/math.h"
#include "run/levels/obstacle_definition.h"
#include "services/pools/wf_pooling_manager.h"

#include <functional>

namespace eng {
class Object;
}

namespace fq {

class stCell;

class ZRObstacle {
public:
    ZRObstacle(WFPoolingManager::Handle handle, const ZRObstacleDefinition& definition, stCell& cell);
    ~ZRObstacle();
    ZRObstacle(const ZRObstacle&) = delete;
    ZRObstacle& operator=(const ZRObstacle&) = delete;

    // Runs the action at once after set-up, else once the copy exists.
    void DelayedCall(std::function<void()> action);
    void OnUpdate();
    void Mute();
    void UnMute();
    void Pause();
    void UnPause();
    void StopIdleSounds();
    void StopMovement();
    // The placement of the obstacle's volume that holds the world point, or null.
    eng::Object* CheckIfCollides(eng::Vec3 point);
    void Release();

    const ZRObstacleDefinition& Definition() const { return definition_; }
    const WFPoolingManager::Handle& Handle() const { return handle_; }
    eng::Object* Object() const; // the copy, or null while it is not there
    stCell& Cell() const { return cell_; }

private:
    WFPoolingManager::Handle handle_;
    ZRObstacleDefinition definition_;
    stCell& cell_;
};

} // namespace fq
