/*
 * Looks up the named points of a gun model once, so the controller can rely on them being set.
 */
#include "player/combat/weapon.h"

#include "engine/animation/look_at.h"
#include "engine/scene/object.h"

namespace fq {

void Weapon::Awake() {
    eng::Object& self = GetObject();
    eng::Object* muzzle = self.FindDeep("Muzzle");
    eng::Object* handle = self.FindDeep("Handle");
    projectileExitPoint = muzzle ? muzzle : &self;
    weaponHandlePoint = handle ? handle : &self;
    // An aiming turn that is already there is kept; a new one is limited in yaw and pitch.
    if (!rotationContraint) {
        eng::LookAtSettings aim;
        aim.maxYaw = 60.0f;
        aim.maxPitch = 45.0f;
        aim.blendSpeed = 8.0f;
        rotationContraint = &self.AddComponent<eng::LookAt>(aim);
    }
}

} // namespace fq
