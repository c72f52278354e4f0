#pragma once
// A value between two ends, set by touching or dragging along the slider. Its fill rectangle
// stretches to the value and its handle sits at it.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/widgets/selectable.h"

namespace eng::ui {

class RectTransform;

class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;   // anchors set from the left edge to the value
    Ref<RectTransform> handle; // anchored at the value

    float Value() const { return value_; }
    float Normalized() const;
    void SetValue(float value, bool notify = true);

    bool HandlesDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerData& data) override { SetFromPointer(data.position); }
    void OnDrag(const PointerData& data) override { SetFromPointer(data.position); }
    void Start() override { Apply(); }

private:
    void SetFromPointer(Vec2 windowPixel);
    void Apply();
    float value_ = 0.0f;
};

} // namespace eng::ui
