#pragma once
// The item screen's preview stage: the carousel's five slots, the centre's pedestal and the
// camera that draws only the preview layer into a texture, far below the track, out of the main
// camera's reach.

#include "engine/render/renderer.h"

namespace eng {
class Scene;
}

namespace fq {

class ItemSelectScreenScrolling;

inline constexpr float kItemPreviewAspect = 2.0f; // the preview texture's width over its height

// Builds the stage for `carousel` and returns the texture its camera draws into (0 without a
// renderer).
eng::TextureId BuildItemPreviewStage(eng::Scene& scene, ItemSelectScreenScrolling& carousel);

} // namespace fq
