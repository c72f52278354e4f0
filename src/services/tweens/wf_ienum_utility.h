#pragma once
// Simple tweens for other objects, each a waiting routine on the utility's own object, so the
// caller neither keeps nor stops it. A tween captures its target's value when it starts, then
// each step moves its clock by frame time / duration and applies the value interpolated at the
// clock (limited to 0..1); the first step runs inside the starting call, the exact end value is
// applied on the last step, and the routine ends on the step after. Steps wait for the frame's
// end. A target that goes away mid-way is left alone; the tween runs down its clock.
// Durations are seconds of game time; a duration of 0 or less reaches the end in the first step.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "services/tweens/singleton.h"

#include <string_view>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Image;
class RectTransform;
} // namespace ui
} // namespace eng

namespace fq {

// One object of a multi-object move.
class WFIEnumVector3 {
public:
    WFIEnumVector3(eng::Object& object, eng::Vec3 end) : endPosition(end), obj(object) {}
    eng::Vec3 endPosition{0.0f};
    eng::Vec3 startPosition{0.0f}; // filled when the move starts
    eng::Ref<eng::Object> obj;
};

// The same with 2-vectors. Nothing makes them yet.
class WFIEnumVector2 {
public:
    WFIEnumVector2(eng::Object& object, eng::Vec2 end) : endPosition(end), obj(object) {}
    eng::Vec2 endPosition{0.0f};
    eng::Vec2 startPosition{0.0f};
    eng::Ref<eng::Object> obj;
};

class WFIEnumUtility final : public Singleton<WFIEnumUtility> {
public:
    static constexpr std::string_view kTypeName = "WFIEnumUtility";

    // Alpha 0..1; red, green and blue stay as they were at the start (the whole colour is
    // written each step).
    void FadeAlpha(eng::ui::Image& image, float duration, float endAlpha);
    void TweenSizeDelta(eng::ui::RectTransform& rect, float duration, eng::Vec2 endSize);
    // The rectangle's object's local position, z set to 0.
    void TweenPosition(eng::ui::RectTransform& rect, float duration, eng::Vec2 endPosition);
    void TweenPositionAnchored(eng::ui::RectTransform& rect, float duration, eng::Vec2 endPosition);
    void TweenPosition(eng::Object& object, float duration, eng::Vec3 endPosition);
    void TweenPosition(float duration, std::vector<WFIEnumVector3> items);
    void TweenScale(eng::Object& object, float duration, eng::Vec3 endScale);
    // Euler angles in degrees, interpolated per component from the start angles in 0..360
    // (no wrap the shorter way).
    void TweenRotation(eng::Object& object, float duration, eng::Vec3 endEulerDegrees);
    void TweenRotation(eng::Object& object, float duration, eng::Quat endRotation);

    // The routines behind them.
    eng::Routine IFadeAlpha(eng::Ref<eng::ui::Image> target, float duration, float endAlpha);
    eng::Routine ITweenSizeDelta(eng::Ref<eng::ui::RectTransform> target, float duration, eng::Vec2 end);
    eng::Routine ITweenPosition(eng::Ref<eng::ui::RectTransform> target, float duration, eng::Vec2 end);
    eng::Routine ITweenPositionAnchored(eng::Ref<eng::ui::RectTransform> target, float duration,
                                        eng::Vec2 end);
    eng::Routine ITweenPosition(eng::Ref<eng::Object> target, float duration, eng::Vec3 end);
    eng::Routine ITweenPosition(float duration, std::vector<WFIEnumVector3> items);
    eng::Routine ITweenScale(eng::Ref<eng::Object> target, float duration, eng::Vec3 end);
    eng::Routine ITweenRotation(eng::Ref<eng::Object> target, float duration, eng::Vec3 endEulerDegrees);
    eng::Routine ITweenRotation(eng::Ref<eng::Object> target, float duration, eng::Quat end);

private:
    float Step(float t, float duration) const;
};

} // namespace fq
