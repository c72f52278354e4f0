/*
 * Lets a column of panels open one at a time. Start gathers the child panels and ties each button
 * to its panel's index; a click decides from opening_ what to do and calls SetPanel, which runs
 * one Resize routine per panel. The panel's own isExpanded is written only when a resize ends, so
 * clicks must go by opening_ instead. The panel, resize and state lists share one index and have
 * to be rebuilt together.
 */
#include "menus/widgets/expand_drop.h"

#include "engine/core/time.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"

#include <algorithm>

namespace fq {

void PanelExpand::Awake() {
    if (auto* own = GetObject().GetComponent<eng::ui::RectTransform>())
        rect = eng::Ref<eng::ui::RectTransform>(own);
}

void PanelExpand::SetHeight(float height) {
    if (eng::ui::RectTransform* r = rect.Get())
        r->sizeDelta.y = height;
    // A negative preferred height is left as it is; only one already at zero or above follows the
    // panel.
    if (auto* element = GetObject().GetComponent<eng::ui::LayoutElement>();
        element && element->preferred.y >= 0.0f)
        element->preferred.y = height;
}

void ExpandDropManager::Start() {
    expandablePanels.clear();
    clicks_.clear();
    eng::Object& self = GetObject();
    for (size_t i = 0; i < self.ChildCount(); ++i)
        if (auto* panel = self.Child(i)->GetComponent<PanelExpand>())
            expandablePanels.push_back(eng::Ref<PanelExpand>(panel));
    resizes_.assign(expandablePanels.size(), {});
    opening_.clear();
    for (const auto& panel : expandablePanels)
        opening_.push_back(panel->isExpanded);
    for (size_t i = 0; i < expandablePanels.size(); ++i)
        if (eng::ui::Button* button = expandablePanels[i]->expandButton.Get()) {
            // The index counts only children that have a PanelExpand: after a plain header child,
            // the first panel is still 0.
            const int index = static_cast<int>(i);
            clicks_.push_back(button->onClick.Subscribe([this, index] { OnExpandButtonClick(index); }));
        }
}

void ExpandDropManager::OnExpandButtonClick(int index) {
    if (index < 0 || index >= static_cast<int>(opening_.size()) ||
        !expandablePanels[static_cast<size_t>(index)])
        return;
    if (opening_[static_cast<size_t>(index)]) {
        SetPanel(index, false);
        return;
    }
    SetPanel(index, true);
    for (size_t i = 0; i < opening_.size(); ++i)
        if (static_cast<int>(i) != index && expandablePanels[i] && opening_[i])
            SetPanel(static_cast<int>(i), false);
}

void ExpandDropManager::SetPanel(int index, bool expand) {
    if (index < 0 || index >= static_cast<int>(opening_.size()))
        return;
    // One resize at a time per panel: a new one replaces the one under way.
    const size_t i = static_cast<size_t>(index);
    // Without this stop, two routines would write different heights to the same panel in each
    // frame.
    StopRoutine(resizes_[i]);
    opening_[i] = expand;
    resizes_[i] = StartRoutine(Resize(expandablePanels[i], expand));
}

void ExpandDropManager::FireParticles(eng::Vec3 position) {
    if (eng::ParticleSystem* p = expantionParticles.Get()) {
        p->GetObject().SetPosition(position);
        p->Play();
    }
}

eng::Routine ExpandDropManager::Resize(eng::Ref<PanelExpand> panel, bool expand) {
    if (!panel)
        co_return;
    for (const auto& o : panel->disableOnExpandObject)
        if (eng::Object* obj = o.Get())
            obj->SetActive(!expand);
    isExpanding = true;
    const float from = expand ? PanelExpand::kCollapsedHeight : PanelExpand::kExpandedHeight;
    const float to = expand ? PanelExpand::kExpandedHeight : PanelExpand::kCollapsedHeight;
    // The column lays its panels out again before every draw.
    for (float timer = 0.0f; timer < expandDuration; timer += Time().deltaTime) {
        // Opening with the default 0.2 seconds, a timer of 0.05 gives 140 + 130 * 0.25 = 172.5.
        panel->SetHeight(from + (to - from) * std::clamp(timer / expandDuration, 0.0f, 1.0f));
        co_await eng::NextFrame{};
        // The panel may be destroyed during the wait, so its reference is tested again before use.
        if (!panel)
            co_return;
    }
    // The loop ends without drawing the final height, so it is set here; a duration of zero skips
    // the loop and lands here at once.
    panel->SetHeight(to);
    panel->isExpanded = expand;
    isExpanding = false;
}

} // namespace fq
