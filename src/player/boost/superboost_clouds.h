#pragma once
// The cloud floors the runner rides over during the super boost: three floors 40 apart that leap
// 90 ahead of the runner once it has passed one by 30, each turned at random so the sky does not
// repeat, until the ride is over and they are left behind.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <array>

namespace eng {
class Object;
}

namespace fq {

struct RunWorld;

class SuperboostClouds final : public eng::Behaviour {
public:
    static constexpr float FloorSpacing = 40.0f;
    static constexpr float BehindDistance = 30.0f; // a floor this far behind the runner moves on
    static constexpr float AheadDistance = 90.0f;  // to this far ahead
    static constexpr float BelowHeight = 1.5f;     // under the target height
    static constexpr float SideRange = 2.5f;       // random sideways shift, either way

    explicit SuperboostClouds(RunWorld& world);
    ~SuperboostClouds() override;

    eng::Ref<eng::Object> cloudFloor, cloudFloor2, cloudFloor3; // the second and third are copies
    float targetHeight = 0;
    bool stopSpawningClouds = true;

    void Update() override;

    void StartClouds(float targetHeight);
    void StopClouds() { stopSpawningClouds = true; }
    // Ends the clouds at once: every floor and the clouds themselves hidden.
    void ForceStopClouds();

private:
    std::array<eng::Object*, 3> Floors() const;
    void PlaceFloor(eng::Object& floor, float offset);

    RunWorld& world_;
};

} // namespace fq
