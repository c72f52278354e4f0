#pragma once
// The boss fight of a boss run: the boss arrives, drops obstacles and missiles in waves while
// its shield is up, and is shot at between waves until it is beaten or gets away.

#include "engine/scene/behaviour.h"

namespace fq {

struct RunWorld;

class BossFightManager final : public eng::Behaviour {
public:
    explicit BossFightManager(RunWorld& world);
    ~BossFightManager() override;

    bool hasStartedBossFight = false;

    void StartBossFight();
    void ClearBossFight();

    RunWorld& World() const { return world_; }

private:
    RunWorld& world_;
};

} // namespace fq
