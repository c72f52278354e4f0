#pragma once
// Implemented by behaviours that want to hear about trigger contacts of their object's colliders:
//   class Pickup : public eng::Behaviour, public eng::TriggerListener { ... };
// Every such behaviour on either object of a pair is told, enabled or not, during
// PhysicsWorld::Simulate. Enter comes once when a pair first overlaps, Stay at every later step
// while it does, Exit once when it stops: the volumes part, a collider is disabled, its object is
// deactivated or destroyed, or its layer stops interacting.

namespace eng {

class Collider;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    // `other` is nullptr when the other collider has been destroyed since the last step.
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

} // namespace eng
