#pragma once
// The parts of a gun model the controller uses: where shots leave, the grip, and the turn that
// aims it.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class LookAt;
class Object;
} // namespace eng

namespace fq {

class Weapon final : public eng::Behaviour {
public:
    Weapon() = default;
    Weapon(const Weapon& other) : eng::Behaviour(other) {}

    // Finds "Muzzle" and "Handle" on the model (the model's root when it lacks them) and gives it
    // the aiming turn.
    void Awake() override;

    eng::Ref<eng::Object> projectileExitPoint, weaponHandlePoint;
    eng::Ref<eng::LookAt> rotationContraint;
};

// One shot of the runner's gun, on a copy of the gun's projectile model.
class WeaponProjectile final : public eng::Behaviour {
public:
    WeaponProjectile() = default;
    WeaponProjectile(const WeaponProjectile& other)
        : eng::Behaviour(other), projectileDeathParticles(other.projectileDeathParticles) {}

    bool isDead = false;
    bool projectileDeathParticles = true; // an impact effect where it hits
    eng::Vec3 direction{0.0f, 0.0f, 1.0f};
};

} // namespace fq
