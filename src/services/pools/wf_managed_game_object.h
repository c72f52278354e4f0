#pragma once
// A copy made by the template pools, with the template it came from and whether it is lent out.
// Also made by hand for objects that belong to no pool.

#include "engine/core/handle.h"

#include <string>

namespace eng {
class Object;
}

namespace fq {

class WFManagedGameObject {
public:
    explicit WFManagedGameObject(eng::Object& object);

    // The copy, or nullptr once it has been destroyed.
    eng::Object* GameObject() const;
    // Its placement node: in this engine the object carries its own transform.
    eng::Object* Transform() const { return GameObject(); }

    eng::Object* PrefabObjectReference() const { return prefabObjectReference_.Get(); }
    const eng::Ref<eng::Object>& PrefabKey() const { return prefabObjectReference_; }
    void SetPrefabObjectReference(eng::Ref<eng::Object> prefab) { prefabObjectReference_ = prefab; }

    bool ActiveInScene() const { return activeInScene_; }
    void SetActiveInScene(bool active) { activeInScene_ = active; }

    // The wrapped object's name (empty once it is gone).
    std::string Name() const;
    void SetName(std::string name);

private:
    eng::Ref<eng::Object> cachedGameObject_;
    eng::Ref<eng::Object> prefabObjectReference_;
    bool activeInScene_ = false;
};

} // namespace fq
