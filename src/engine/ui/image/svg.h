#pragma once
// SVG pictures rasterised at the pixel size they are shown at, so icons stay crisp.

#include "engine/core/image.h"

#include <string>
#include <string_view>

namespace eng::ui {

// The picture scaled to fit width x height pixels (aspect kept, centred), straight alpha.
// An empty image (and a logged error) when the file cannot be read.
Image RasteriseSvgFile(const std::string& path, int width, int height);
Image RasteriseSvg(std::string_view svgText, int width, int height);

} // namespace eng::ui
