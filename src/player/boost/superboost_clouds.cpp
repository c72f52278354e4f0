#include "player/boost/superboost_clouds.h"

namespace fq {

SuperboostClouds::SuperboostClouds(RunWorld& world) : world_(world) {}
SuperboostClouds::~SuperboostClouds() = default;
void SuperboostClouds::StartClouds(float) {}
void SuperboostClouds::ForceStopClouds() {
    stopSpawningClouds = true;
}

} // namespace fq
