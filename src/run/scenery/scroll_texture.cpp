#include "run/scenery/scroll_texture.h"

#include "engine/core/time.h"

#include <cmath>

namespace fq {

void ScrollTexture::Update() {
    Advance(Time().deltaTime);
}

void ScrollTexture::Advance(float deltaSeconds) {
    offset = std::fmod(offset + deltaSeconds * scrollSpeed, 1.0f);
    if (offset < 0.0f)
        offset += 1.0f;
}

} // namespace fq
