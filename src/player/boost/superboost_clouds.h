#pragma once
// The cloud floors the runner rides on during the super boost: three floors 40 apart that leap
// ahead of the runner as it passes them.

#include "engine/scene/behaviour.h"

namespace fq {

struct RunWorld;

class SuperboostClouds final : public eng::Behaviour {
public:
    explicit SuperboostClouds(RunWorld& world);
    ~SuperboostClouds() override;

    bool stopSpawningClouds = true;

    void StartClouds(float targetHeight);
    void StopClouds() { stopSpawningClouds = true; }
    void ForceStopClouds();

private:
    RunWorld& world_;
};

} // namespace fq
