#pragma once
// Components that scenes may still carry but that do nothing of their own.

#include "engine/scene/behaviour.h"

namespace fq {

// Marks a template whose changes were meant to be applied from the authoring view.
class ApplyPrefabChanges final : public eng::Behaviour {};

// Was to try out box colliders; its first-frame step is empty.
class BoxColliderTest final : public eng::Behaviour {
public:
    void Start() override {}
};

// Marks a field that the authoring view shows but does not let anyone edit; nothing reads it.
struct ShowOnlyAttribute {};

} // namespace fq
