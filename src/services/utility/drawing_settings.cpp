/*
 * Stores the screen's ratios to the reference size in shared statics: 1280 by 1440 gives 2, 1.5
 * and scale 1.5.
 */
#include "services/utility/drawing_settings.h"

namespace fq {

void DrawingSettings::DetectDimensions(int screenWidth, int screenHeight) {
    widthMultiplier_ = static_cast<float>(screenWidth) / kTargetWidth;
    heightMultiplier_ = static_cast<float>(screenHeight) / kTargetHeight;
    scaleMultiplier_ = widthMultiplier_ < heightMultiplier_ ? widthMultiplier_ : heightMultiplier_;
}

} // namespace fq
