#pragma once
// What the runner's special sequences (blast door, portal transition, glider, llama rocket), its
// gun trigger and its pick-ups use beside the runner itself: the scene objects of the cutscenes,
// the handles of their waiting routines, and the parts on the character model that are
// behaviours of their own (the gun in the hand, the destructible parts of obstacle copies, the
// door's sparks, the magnet helmet and the jetpack). The equipment is reached through
// RunnerEquipment, whose calls do nothing until the model's parts are connected, so a character
// without a gun or a helmet still runs.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace eng {
class Object;
}

namespace fq {

class RunnerEquipment {
public:
    virtual ~RunnerEquipment() = default;

    // The gun in the hand. Without one a shot is still counted, but nothing flies.
    virtual bool HasGun() { return false; }
    virtual void Shoot(eng::Quat /*rotation*/, eng::Vec3 /*forward*/) {}
    // A shot that hits nothing, fired during the blast door's slow motion.
    virtual void FakeShoot(eng::Vec3 /*from*/, eng::Vec3 /*direction*/) {}
    virtual void UpdateGun() {}

    // The destructible part in an obstacle's copy, or null when it has none.
    virtual eng::Object* FindDestructible(eng::Object& /*obstacleCopy*/) { return nullptr; }
    virtual void DestroyDestructible(eng::Object& /*destructible*/) {}

    // The blast door's particles: cleared and shown (at the door), sparked, hidden.
    virtual void ShowBlastParticles(eng::Vec3 /*localPosition*/) {}
    // The same, placed on the door itself (its local position taken in its own model's frame).
    virtual void ShowBlastParticlesAt(const eng::Object& /*door*/) {}
    virtual void EnableSpark() {}
    virtual void HideBlastParticles() {}
    // The llama rocket's smoke.
    virtual void PlayRocketSmoke() {}

    // Power-up equipment on the character.
    virtual void ShowMagnetHelmet() {}
    virtual void HideMagnetHelmet() {}
    virtual void ShowJetpack() {}
    virtual void HideJetpack() {}
};

// The cutscenes' own objects, each optional: a sequence skips what is missing.
struct RunnerSequenceObjects {
    eng::Ref<eng::Object> mainCamera;
    eng::Ref<eng::Object> blastDoorCamera; // under its rig, hidden outside the cutscene
    eng::Ref<eng::Object> portalRenderCamera, portalCutsceneHolder, portalCharacterHolder, portalEndHolder,
        portalEndCharacterHolder;
    eng::Ref<eng::Object> characterTemplate;    // the selected character, copied for the portal
    eng::Ref<eng::Object> portalTransitionChar; // that copy
    eng::Ref<eng::Object> portalFadeOverlay;    // its meshes' colour takes the fade
    float portalFadeAlpha = 0;                  // the overlay's alpha, 0 clear to 1 covered
};

// The sequences' waiting routines, so that a new run can stop whatever the last one left.
struct RunnerSequenceRoutines {
    eng::RoutineHandle blastDoor, blastDoorAfter, portal, portalInvincible, gliderOpen, gliderFlight,
        rocketUp, rocketEnd, burst;
};

} // namespace fq
