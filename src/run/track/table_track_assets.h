#pragma once
// The track's model lookups answered by the scene's asset tables and cloud spawner, through the
// world's pointers: a table that is absent answers none, and the track is built without that
// kind of model.

#include "run/track/track_assets.h"

#include <memory>

namespace fq {

struct RunWorld;

// The lookups over the world's tables; null in a program built without them, where the track
// takes the lookups' defaults.
std::unique_ptr<TrackAssets> MakeTableTrackAssets(RunWorld& world);

} // namespace fq
