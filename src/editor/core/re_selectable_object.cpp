/*
 * Passes a click on to the running editor as a selection of the owning object, or logs an error
 * once that owner no longer exists.
 */
#include "editor/core/re_selectable_object.h"

#include "editor/core/re_base_instance.h"
#include "editor/core/re_main.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace fq {

void RESelectableObject::OnMouseDown() {
    const std::shared_ptr<REBaseInstance> owner = reObject.lock();
    if (!owner) {
        eng::Log::Error("This selectable object has gone seriously wrong! (" + GetObject().Name() + ")");
        return;
    }
    if (REMain::Instance)
        REMain::Instance->SetSelectedHeirarchyObject(owner);
}

} // namespace fq
