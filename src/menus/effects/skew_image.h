#pragma once
// An image whose picture is sheared: the top edge moves sideways by height x tan(skewX), the
// right edge up by width x tan(skewY), each vertex in proportion to its place in the rectangle.

#include "engine/ui/widgets/image.h"

namespace fq {

class SkewImage final : public eng::ui::Image {
public:
    float skewX = 0.0f; // degrees
    float skewY = 0.0f;

    void Populate(eng::ui::DrawContext& context) override;
};

} // namespace fq
