#pragma once
// Any texture over the rectangle, such as a render texture of an item picture.

#include "engine/ui/graphic.h"

namespace eng::ui {

class RawImage : public Graphic {
public:
    TextureId texture = 0;
    Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f}; // u0, v0, u1, v1

    void Populate(DrawContext& context) override {
        context.batch.AddRect(texture, false, context.rect, uvRect, WithAlpha(color, context.alpha));
    }
};

} // namespace eng::ui
