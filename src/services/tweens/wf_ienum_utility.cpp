#include "services/tweens/wf_ienum_utility.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace fq {

namespace {

// The target while it lives (and is not on its way out), else nullptr.
eng::Object* Live(const eng::Ref<eng::Object>& ref) {
    eng::Object* object = ref.Get();
    return object && !object->PendingDestroy() ? object : nullptr;
}

} // namespace

float WFIEnumUtility::Step(float t, float duration) const {
    return duration > 0.0f ? t + Time().deltaTime / duration : 1.0f;
}

void WFIEnumUtility::TweenPosition(eng::Object& object, float duration, eng::Vec3 endPosition) {
    StartRoutine(ITweenPosition(eng::Ref<eng::Object>(object), duration, endPosition));
}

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
