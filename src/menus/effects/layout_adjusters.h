#pragma once
// Small layout adjusters: fit an element to a reference height, keep content clear of a notch,
// make a grid's cells the size of a reference area, put a list back at its start, and copy one
// camera's field of view to another.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Camera;
}
namespace eng::ui {
class ContentSizeFit;
class GridLayout;
class RectTransform;
class ScrollView;
} // namespace eng::ui

namespace fq {

struct GameData;

// Scales an element to the height of a reference area, keeping its aspect.
class FitToPanelHeight final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::RectTransform> reference;
    eng::Ref<eng::ui::RectTransform> element;
    bool fitOnStart = false; // once before the first frame; otherwise each time it is enabled

    static void FitToScreenHeight(eng::ui::RectTransform& reference, eng::ui::RectTransform& element);
    void FTH();
    void Start() override;
    void OnEnable() override;
};

// Sets the top offset of its area to the notch's depth when enabled.
class SafeAreaSizer final : public eng::Behaviour {
public:
    GameData* game = nullptr;
    eng::Ref<eng::ui::RectTransform> rect; // its own when not set

    void OnEnable() override;
};

// A grid whose cells take the size of a reference area.
class StretchedGrid final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::ContentSizeFit> fitter;        // on the same object when not set
    eng::Ref<eng::ui::GridLayout> gridLayout;        // on the same object when not set
    eng::Ref<eng::ui::RectTransform> stretchContent; // the reference area
    bool stretchHeight = false;
    float height = 0.0f;
    bool stretchWidth = false;
    float width = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    // The interface pass: resize the cells when they differ.
    void LateUpdate() override;

private:
    void Refresh();
    void Resize();
};

class ResetScrollView final : public eng::Behaviour {
public:
    enum class When { WhenDisabled = 0, WhenEnabled = 1 };
    When whenToReset = When::WhenDisabled;
    float resetToWhereHorizontal = 0.0f;      // 0 left .. 1 right
    float resetToWhereVertical = 1.0f;        // 0 bottom .. 1 top
    eng::Ref<eng::ui::ScrollView> scrollView; // its own when not set

    void OnEnable() override;
    void OnDisable() override;

private:
    void Reset();
};

class CameraFOVCopier final : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> cameraToAdjust;
    eng::Ref<eng::Camera> cameraToCopy;

    void LateUpdate() override;
};

} // namespace fq
