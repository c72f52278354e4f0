#include "editor/core/re_base_instance.h"

namespace fq {

void REBaseInstance::DelayedCall(Action action) {
    // Until the model is in the scene, an action waits; an empty one waits too and is skipped
    // when the queue runs.
    if (!GetCurrentTransform()) {
        postInstantiateActionQueue.push_back(std::move(action));
        return;
    }
    if (action)
        action();
}

void REBaseInstance::InvokeDelayedActions() {
    // An action may queue another: take each from the front before running it.
    while (!postInstantiateActionQueue.empty()) {
        Action action = std::move(postInstantiateActionQueue.front());
        postInstantiateActionQueue.pop_front();
        if (action)
            action();
    }
}

} // namespace fq
