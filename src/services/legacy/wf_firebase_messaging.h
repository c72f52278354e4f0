#pragma once
// A stand-in for push messages: one instance on an object that outlives scene loads; it does
// nothing yet.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class SceneManager;
}

namespace fq {

class WFFirebaseMessaging final : public eng::Behaviour {
public:
    // Made on first use, on a kept object named "WFFirebaseMessaging".
    static WFFirebaseMessaging& Instance(eng::SceneManager& scenes);
    void Create() {}

private:
    static inline eng::Ref<WFFirebaseMessaging> instance_;
};

} // namespace fq
