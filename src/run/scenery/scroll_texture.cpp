/*
 * Advances a wrapped offset each frame and writes it to the renderer's material.
 */
#include "run/scenery/scroll_texture.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

#include <cmath>

namespace fq {

void ScrollTexture::Start() {
    if (!meshRenderer)
        if (eng::MeshRenderer* own = GetObject().GetComponent<eng::MeshRenderer>())
            meshRenderer = *own;
}

void ScrollTexture::Update() {
    Advance(Time().deltaTime);
}

void ScrollTexture::Advance(float deltaSeconds) {
    // fmod keeps the sign of its input, so a negative speed can leave -0.25 here; adding 1 makes
    // it 0.75, the same place on a repeating texture.
    offset = std::fmod(offset + deltaSeconds * scrollSpeed, 1.0f);
    if (offset < 0.0f)
        offset += 1.0f;
    if (eng::MeshRenderer* renderer = meshRenderer.Get())
        renderer->Material().textureOffset = eng::Vec2(0.0f, offset);
}

} // namespace fq
