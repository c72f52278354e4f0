#pragma once
// The item screen's preview stage: the carousel's five slots, the centre's pedestal and the
// camera that draws only the preview layer into a texture, far below the track, out of the main
// camera's reach.

#include "engine/render/renderer.h"

namespace eng {
class MeshRenderer;
class Object;
class Scene;
} // namespace eng

namespace fq {

class ItemSelectScreenScrolling;

inline constexpr float kItemPreviewAspect = 2.0f; // the preview texture's width over its height

// Builds the stage for `carousel` and returns the texture its camera draws into (0 without a
// renderer).
eng::TextureId BuildItemPreviewStage(eng::Scene& scene, ItemSelectScreenScrolling& carousel);

// A soft round shadow on a preview stage's floor under `parent`, on the preview layer.
eng::MeshRenderer& BuildPreviewShadow(eng::Object& parent, float radius);

// Tints a preview's floor shadow with a rarity's colour, keeping it see-through.
void TintPreviewShadow(eng::MeshRenderer& shadow, eng::Rgba8 colour);

} // namespace fq
