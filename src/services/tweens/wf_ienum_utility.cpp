/*
 * Each public method starts the matching routine on this object, and the single-target ones first
 * wrap their target in a Ref. The routines share one shape: read the start value once, then loop,
 * advancing t with Step, looking the target up again, writing the interpolated value and waiting
 * for the frame's end. The lookup is repeated because the target may be destroyed during any wait.
 * Routines know nothing of each other, so two tweens on the same property both write it every
 * frame and the later write stands.
 */
#include "services/tweens/wf_ienum_utility.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

// The target while it lives (and is not on its way out), else nullptr.
eng::Object* Live(const eng::Ref<eng::Object>& ref) {
    eng::Object* object = ref.Get();
    return object && !object->PendingDestroy() ? object : nullptr;
}

// A behaviour while it and its object live.
template <class T> T* LiveBehaviour(const eng::Ref<T>& ref) {
    T* b = ref.Get();
    return b && !b->GetObject().PendingDestroy() ? b : nullptr;
}

// The limit on t is needed because Step can go past 1: without it a last step of 1.1 would
// overshoot the end by a tenth of the distance.
eng::Vec2 Lerp2(eng::Vec2 a, eng::Vec2 b, float t) {
    return glm::mix(a, b, eng::Clamp01(t));
}

} // namespace

// With a duration of 0.5 s, a frame of 0.1 s adds 0.2. The sum is not limited here, so 0.9 becomes
// 1.1 and ends the caller's loop. A duration of 0 or less skips the division and finishes at once.
float WFIEnumUtility::Step(float t, float duration) const {
    return duration > 0.0f ? t + Time().deltaTime / duration : 1.0f;
}

void WFIEnumUtility::FadeAlpha(eng::ui::Image& image, float duration, float endAlpha) {
    StartRoutine(IFadeAlpha(eng::Ref<eng::ui::Image>(image), duration, endAlpha));
}

void WFIEnumUtility::TweenSizeDelta(eng::ui::RectTransform& rect, float duration, eng::Vec2 endSize) {
    StartRoutine(ITweenSizeDelta(eng::Ref<eng::ui::RectTransform>(rect), duration, endSize));
}

void WFIEnumUtility::TweenPosition(eng::ui::RectTransform& rect, float duration, eng::Vec2 endPosition) {
    StartRoutine(ITweenPosition(eng::Ref<eng::ui::RectTransform>(rect), duration, endPosition));
}

void WFIEnumUtility::TweenPositionAnchored(eng::ui::RectTransform& rect, float duration,
                                           eng::Vec2 endPosition) {
    StartRoutine(ITweenPositionAnchored(eng::Ref<eng::ui::RectTransform>(rect), duration, endPosition));
}

void WFIEnumUtility::TweenPosition(eng::Object& object, float duration, eng::Vec3 endPosition) {
    StartRoutine(ITweenPosition(eng::Ref<eng::Object>(object), duration, endPosition));
}

// The list is moved into the routine, which takes it by value. A reference parameter would dangle
// after the first wait, once the caller's list is gone.
void WFIEnumUtility::TweenPosition(float duration, std::vector<WFIEnumVector3> items) {
    StartRoutine(ITweenPosition(duration, std::move(items)));
}

void WFIEnumUtility::TweenScale(eng::Object& object, float duration, eng::Vec3 endScale) {
    StartRoutine(ITweenScale(eng::Ref<eng::Object>(object), duration, endScale));
}

void WFIEnumUtility::TweenRotation(eng::Object& object, float duration, eng::Vec3 endEulerDegrees) {
    StartRoutine(ITweenRotation(eng::Ref<eng::Object>(object), duration, endEulerDegrees));
}

void WFIEnumUtility::TweenRotation(eng::Object& object, float duration, eng::Quat endRotation) {
    StartRoutine(ITweenRotation(eng::Ref<eng::Object>(object), duration, endRotation));
}

eng::Routine WFIEnumUtility::IFadeAlpha(eng::Ref<eng::ui::Image> target, float duration, float endAlpha) {
    float t = 0.0f;
    eng::ui::Image* image = LiveBehaviour(target);
    // Alpha is the top byte of the packed colour; the mask keeps the other three.
    const eng::Rgba8 rgb = image ? (image->color & 0x00FFFFFFu) : 0x00FFFFFFu;
    const float start = image ? static_cast<float>(image->color >> 24) / 255.0f : endAlpha;
    while (t < 1.0f) {
        t = Step(t, duration);
        if ((image = LiveBehaviour(target)) != nullptr) {
            // Limited before packing, as an end alpha of 1.2 would give 306, which does not fit in
            // a byte.
            const float a = std::clamp(eng::Lerp(start, endAlpha, t), 0.0f, 1.0f);
            // Halfway from opaque to clear, 0.5 * 255 = 127.5 rounds to 128, so a colour part of
            // 0x00112233 becomes 0x80112233.
            image->color = rgb | static_cast<eng::Rgba8>(std::lround(a * 255.0f)) << 24;
        }
        co_await eng::EndOfFrame{};
    }
}

eng::Routine WFIEnumUtility::ITweenSizeDelta(eng::Ref<eng::ui::RectTransform> target, float duration,
                                             eng::Vec2 end) {
    float t = 0.0f;
    // If the target is already gone, the end value stands in for the start. It is never written,
    // since the steps below find no target either.
    const eng::Vec2 start = LiveBehaviour(target) ? target->sizeDelta : end;
    while (t < 1.0f) {
        t = Step(t, duration);
        if (eng::ui::RectTransform* rect = LiveBehaviour(target))
            rect->sizeDelta = Lerp2(start, end, t);
        co_await eng::EndOfFrame{};
    }
}

eng::Routine WFIEnumUtility::ITweenPosition(eng::Ref<eng::ui::RectTransform> target, float duration,
                                            eng::Vec2 end) {
    float t = 0.0f;
    // Works on the object's local position, not the rectangle's anchoredPosition;
    // ITweenPositionAnchored moves that one.
    const eng::ui::RectTransform* first = LiveBehaviour(target);
    const eng::Vec2 start = first ? eng::Vec2(first->GetObject().LocalPosition()) : end;
    while (t < 1.0f) {
        t = Step(t, duration);
        if (eng::ui::RectTransform* rect = LiveBehaviour(target))
            rect->GetObject().SetLocalPosition(eng::Vec3(Lerp2(start, end, t), 0.0f));
        co_await eng::EndOfFrame{};
    }
}

eng::Routine WFIEnumUtility::ITweenPositionAnchored(eng::Ref<eng::ui::RectTransform> target, float duration,
                                                    eng::Vec2 end) {
    float t = 0.0f;
    const eng::Vec2 start = LiveBehaviour(target) ? target->anchoredPosition : end;
    while (t < 1.0f) {
        t = Step(t, duration);
        if (eng::ui::RectTransform* rect = LiveBehaviour(target))
            rect->anchoredPosition = Lerp2(start, end, t);
        co_await eng::EndOfFrame{};
    }
}

// Both ends are in the parent's space, so a parent that moves during the tween carries the object
// with it.
eng::Routine WFIEnumUtility::ITweenPosition(eng::Ref<eng::Object> target, float duration, eng::Vec3 end) {
    float t = 0.0f;
    const eng::Vec3 start = Live(target) ? target->LocalPosition() : end;
    while (t < 1.0f) {
        t = Step(t, duration);
        if (eng::Object* object = Live(target))
            object->SetLocalPosition(eng::Lerp(start, end, t));
        co_await eng::EndOfFrame{};
    }
}

eng::Routine WFIEnumUtility::ITweenPosition(float duration, std::vector<WFIEnumVector3> items) {
    float t = 0.0f;
    // Start positions are all read before the first step, so the objects share one clock and
    // arrive together. This overwrites any startPosition the caller set on a live item. An item
    // whose target is gone keeps its old value, which is not used.
    for (WFIEnumVector3& item : items)
        if (eng::Object* object = Live(item.obj))
            item.startPosition = object->LocalPosition();
    while (t < 1.0f) {
        t = Step(t, duration);
        for (const WFIEnumVector3& item : items)
            if (eng::Object* object = Live(item.obj))
                object->SetLocalPosition(eng::Lerp(item.startPosition, item.endPosition, t));
        co_await eng::EndOfFrame{};
    }
}

// Scales each axis on its own: from 1 to 0 on x, t = 0.25 gives 0.75.
eng::Routine WFIEnumUtility::ITweenScale(eng::Ref<eng::Object> target, float duration, eng::Vec3 end) {
    float t = 0.0f;
    const eng::Vec3 start = Live(target) ? target->LocalScale() : end;
    while (t < 1.0f) {
        t = Step(t, duration);
        if (eng::Object* object = Live(target))
            object->SetLocalScale(eng::Lerp(start, end, t));
        co_await eng::EndOfFrame{};
    }
}

eng::Routine WFIEnumUtility::ITweenRotation(eng::Ref<eng::Object> target, float duration,
                                            eng::Vec3 endEulerDegrees) {
    float t = 0.0f;
    // ToEulerDegrees already gives each angle in [0, 360).
    const eng::Vec3 start = Live(target) ? eng::ToEulerDegrees(target->LocalRotation()) : endEulerDegrees;
    while (t < 1.0f) {
        t = Step(t, duration);
        if (eng::Object* object = Live(target))
            object->SetLocalRotation(eng::EulerDegrees(eng::Lerp(start, endEulerDegrees, t)));
        co_await eng::EndOfFrame{};
    }
}

// Unlike the Euler version, slerp takes the shorter arc, so 350 to 10 degrees about one axis
// passes through 0. It does not limit t itself, hence the clamp, and normalising keeps rounding
// errors out of the stored rotation.
eng::Routine WFIEnumUtility::ITweenRotation(eng::Ref<eng::Object> target, float duration, eng::Quat end) {
    float t = 0.0f;
    const eng::Quat start = Live(target) ? target->LocalRotation() : end;
    while (t < 1.0f) {
        t = Step(t, duration);
        if (eng::Object* object = Live(target))
            object->SetLocalRotation(glm::normalize(glm::slerp(start, end, eng::Clamp01(t))));
        co_await eng::EndOfFrame{};
    }
}

} // namespace fq
