/*
 * Keeps the selection as a list of shared pointers, with a flag on each object that must agree
 * with it. Public calls decide between toggling and replacing, then go through Select and
 * Unselect, which update flag and list before telling the object that its focus changed.
 */
#include "editor/core/re_base_instance.h"
#include "editor/core/re_main.h"
#include "editor/core/re_selectable_object.h"
#include "editor/core/re_utility.h"

#include <algorithm>

namespace fq {

void REMain::SetSelectedHeirarchyObject(const ObjectPtr& obj) {
    SetSelectedHeirarchyObject(obj, REUtility::CommandControlHeld());
}

void REMain::SetSelectedHeirarchyObject(const ObjectPtr& obj, bool commandControlHeld) {
    if (!obj)
        return;
    if (commandControlHeld) {
        if (IsObjectSelected(obj.get()))
            Unselect(obj);
        else
            Select(obj);
        return;
    }
    // Choosing the sole selected object again sends no focus calls. With A and B selected,
    // choosing B makes both lose focus and B gain it again, leaving B alone.
    if (m_SelectedHierarchyObjects.size() == 1 && m_SelectedHierarchyObjects.front() == obj)
        return;
    UnselectAllObjects();
    Select(obj);
}

// Expects a non-null object that is not yet selected, as nothing here prevents a second entry; the
// callers see to both.
void REMain::Select(const ObjectPtr& obj) {
    obj->m_Selected = true;
    m_SelectedHierarchyObjects.push_back(obj);
    obj->DoOnGainedFocusInHeirarchy();
}

void REMain::Unselect(const ObjectPtr& obj) {
    // Held until the object has heard of it: it may be the list's last owner.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const ObjectPtr keep = obj;
    keep->m_Selected = false;
    std::erase(m_SelectedHierarchyObjects, keep);
    keep->DoOnLostFocusInHeirarchy();
}

void REMain::UnselectObjectIfSelected(const ObjectPtr& obj) {
    if (obj && IsObjectSelected(obj.get()))
        Unselect(obj);
}

void REMain::UnselectAllObjects() {
    // The copy keeps the loop valid and the objects alive even if a focus callback changes the
    // list.
    const std::vector<ObjectPtr> selected = m_SelectedHierarchyObjects;
    for (const ObjectPtr& obj : selected) {
        obj->m_Selected = false;
        obj->DoOnLostFocusInHeirarchy();
    }
    m_SelectedHierarchyObjects.clear();
}

bool REMain::IsObjectSelected(const REBaseInstance* obj) const {
    return obj && std::any_of(m_SelectedHierarchyObjects.begin(), m_SelectedHierarchyObjects.end(),
                              [obj](const ObjectPtr& selected) { return selected.get() == obj; });
}

// Only remembers the pointer and selects nothing yet. A later call replaces an earlier one, and
// the raw pointer does not keep the object alive.
void REMain::ScheduleSelectHeirarchyObject(RESelectableObject* selectable) {
    m_ScheduledSelectableObj = selectable;
}

} // namespace fq
