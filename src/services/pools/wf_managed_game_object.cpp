/*
 * Treats a copy as gone as soon as its destruction is pending; Name and SetName go through
 * GameObject, so on such a copy one returns an empty text and the other does nothing.
 */
#include "services/pools/wf_managed_game_object.h"

#include "engine/scene/object.h"

namespace fq {

WFManagedGameObject::WFManagedGameObject(eng::Object& object) : cachedGameObject_(object) {}

eng::Object* WFManagedGameObject::GameObject() const {
    eng::Object* object = cachedGameObject_.Get();
    return object && !object->PendingDestroy() ? object : nullptr;
}

std::string WFManagedGameObject::Name() const {
    const eng::Object* object = GameObject();
    return object ? object->Name() : std::string();
}

void WFManagedGameObject::SetName(std::string name) {
    if (eng::Object* object = GameObject())
        object->SetName(std::move(name));
}

} // namespace fq
