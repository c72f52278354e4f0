#pragma once
// Screen multipliers against the 640 by 960 reference screen, set when the main scene starts.

namespace fq {

class DrawingSettings {
public:
    static constexpr float kTargetWidth = 640.0f;
    static constexpr float kTargetHeight = 960.0f;

    // Width / 640, height / 960, and the smaller of the two as the scale.
    static void DetectDimensions(int screenWidth, int screenHeight);

    static float WidthMultiplier() { return widthMultiplier_; }
    static float HeightMultiplier() { return heightMultiplier_; }
    static float ScaleMultiplier() { return scaleMultiplier_; }

private:
    static inline float widthMultiplier_ = 1.0f;
    static inline float heightMultiplier_ = 1.0f;
    static inline float scaleMultiplier_ = 1.0f;
};

} // namespace fq
