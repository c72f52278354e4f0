#pragma once
// The auto-aim: a few times a second it looks ahead of the runner and asks for a short burst at
// each enemy or destructible object it has not fired at yet. A target is fired at once while it
// stays active, whether or not the burst hits.

#include "engine/core/handle.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <functional>
#include <vector>

namespace eng {
class Object;
}

namespace fq {

struct RunWorld;

class AutoShooter final : public eng::Behaviour {
public:
    static constexpr int maxRayHits = 5;
    static constexpr int FramesBetweenScans = 5;
    static constexpr float LookAhead = 30;
    static constexpr float RayHeight = 0.25f;
    static constexpr int BurstShots = 2;

    explicit AutoShooter(RunWorld& world);

    int whenToUpdate = 0;
    std::array<eng::RaycastHit, maxRayHits> hitRays{};
    std::vector<eng::Ref<eng::Object>> markedItems;
    // Asks for a burst of that many shots; true when it was accepted. Unset: the runner's
    // TryShootItem.
    std::function<bool(int)> tryShootItem;

    void OnUpdate();

private:
    bool TryShoot(int shots);

    RunWorld& world_;
};

} // namespace fq
