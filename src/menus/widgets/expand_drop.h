#pragma once
// An accordion: panels in a column that open one at a time. Pressing a panel's button opens it
// and closes any other that is open, each resizing over expandDuration; pressing an open one
// closes it. A press while panels are still resizing acts on the states they are heading to.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
class ParticleSystem;
} // namespace eng
namespace eng::ui {
class Button;
class ColumnLayout;
class RectTransform;
} // namespace eng::ui

namespace fq {

class PanelExpand final : public eng::Behaviour {
public:
    static constexpr float kCollapsedHeight = 140.0f; // interface units
    static constexpr float kExpandedHeight = 270.0f;

    eng::Ref<eng::ui::RectTransform> rect; // its own, taken before its first frame
    eng::Ref<eng::ui::Button> expandButton;
    std::vector<eng::Ref<eng::Object>> disableOnExpandObject; // hidden while expanded
    bool isExpanded = false;
    bool isFullyUpgraded = false; // kept for the scene; not read

    void Awake() override;
    // The panel's height, also as its column sees it.
    void SetHeight(float height);
};

class ExpandDropManager final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::ColumnLayout> layoutGroup;
    eng::Ref<eng::ParticleSystem> expantionParticles;
    std::vector<eng::Ref<PanelExpand>> expandablePanels;
    float expandDuration = 0.2f; // seconds
    bool isExpanding = false;

    void Start() override;
    void OnExpandButtonClick(int index);
    void SetPanel(int index, bool expand);
    void FireParticles(eng::Vec3 position);

private:
    eng::Routine Resize(eng::Ref<PanelExpand> panel, bool expand);
    std::vector<eng::Subscription> clicks_;
    // By panel: the resize under way, and the state the panel is heading to (its own state once
    // the resize ends), so a press during a resize acts on where the panel is going.
    std::vector<eng::RoutineHandle> resizes_;
    std::vector<bool> opening_;
};

} // namespace fq
