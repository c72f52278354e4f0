/*
 * Passes the runner's equipment calls on to the controllers found on the character model and to
 * the scene's particle effects. Attach fills the model's part of the references and has to be
 * called again for each new model, while the blast and smoke effects are set from outside. Each
 * call looks its reference up afresh and does nothing when the part is absent.
 */
#include "player/runner/character_equipment.h"

#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "player/combat/destructible_object.h"
#include "player/combat/weapon_controller.h"
#include "player/equipment/helmet_controller.h"
#include "player/equipment/jetpack_controller.h"
#include "run/scenery/blast_door_particles.h"

namespace fq {

// Null is allowed and empties all four references, so no controller of the previous model stays in
// use.
void CharacterEquipment::Attach(eng::Object* attached) {
    model = attached;
    weapon = attached ? attached->GetComponentInChildren<WeaponController>(true) : nullptr;
    helmet = attached ? attached->GetComponentInChildren<HelmetController>(true) : nullptr;
    jetpack = attached ? attached->GetComponentInChildren<JetpackController>(true) : nullptr;
}

bool CharacterEquipment::HasGun() {
    return static_cast<bool>(weapon);
}

void CharacterEquipment::Shoot(eng::Quat rotation, eng::Vec3 forward) {
    if (WeaponController* gun = weapon.Get())
        gun->Shoot(rotation, forward);
}

void CharacterEquipment::FakeShoot(eng::Vec3 from, eng::Vec3 direction) {
    if (WeaponController* gun = weapon.Get())
        gun->FakeShoot(from, direction);
}

void CharacterEquipment::UpdateGun() {
    if (WeaponController* gun = weapon.Get())
        gun->OnUpdate();
}

// Returns the object that carries the component, which may be a child of the obstacle, or null if
// there is none.
eng::Object* CharacterEquipment::FindDestructible(eng::Object& obstacleCopy) {
    DestructibleObject* part = obstacleCopy.GetComponentInChildren<DestructibleObject>(true);
    return part ? &part->GetObject() : nullptr;
}

// Looks only on the given object and not among its children, so it needs the object
// FindDestructible returned, not the whole obstacle copy.
void CharacterEquipment::DestroyDestructible(eng::Object& destructible) {
    if (DestructibleObject* part = destructible.GetComponent<DestructibleObject>())
        part->Destroy();
}

// Clears what an earlier showing left, then switches on the holder that HideBlastParticles
// switches off. The position is relative to the holder's parent.
void CharacterEquipment::ShowBlastParticles(eng::Vec3 localPosition) {
    BlastDoorParticles* particles = blastParticles.Get();
    if (!particles)
        return;
    particles->Clear();
    eng::Object& holder = particles->GetObject();
    holder.SetActive(true);
    holder.SetLocalPosition(localPosition);
}

void CharacterEquipment::ShowBlastParticlesAt(const eng::Object& door) {
    BlastDoorParticles* particles = blastParticles.Get();
    if (!particles)
        return;
    // Has to come before the world position is set below, because it writes a local position that
    // would otherwise replace it.
    ShowBlastParticles(door.LocalPosition());
    // The holder stands with the scene, not in the door's copy (which goes back to its pool):
    // the door's local position is carried through its model's frame, and the sparks face the
    // way the door does.
    particles->GetObject().SetPositionAndRotation(door.Position(), door.Rotation());
}

// Does not switch the holder on; that is left to the two calls above.
void CharacterEquipment::EnableSpark() {
    if (BlastDoorParticles* particles = blastParticles.Get())
        particles->EnableSpark();
}

void CharacterEquipment::HideBlastParticles() {
    if (BlastDoorParticles* particles = blastParticles.Get())
        particles->GetObject().SetActive(false);
}

// The smoke belongs to the scene and not to the model, so it is moved to the runner before it
// plays. A runner at (2, 0, 5) gets it at (2, 0.6, 5); with no model it plays where it last stood.
void CharacterEquipment::PlayRocketSmoke() {
    eng::ParticleSystem* smoke = smokeParticles.Get();
    if (!smoke)
        return;
    if (const eng::Object* runner = model.Get())
        smoke->GetObject().SetPosition(runner->Position() + eng::Vec3(0.0f, 0.6f, 0.0f));
    smoke->Play();
}

void CharacterEquipment::ShowMagnetHelmet() {
    if (HelmetController* controller = helmet.Get())
        controller->ShowMagnetHelmet();
}

void CharacterEquipment::HideMagnetHelmet() {
    if (HelmetController* controller = helmet.Get())
        controller->HideMagnetHelmet();
}

void CharacterEquipment::ShowJetpack() {
    if (JetpackController* controller = jetpack.Get())
        controller->ShowJetpack();
}

void CharacterEquipment::HideJetpack() {
    if (JetpackController* controller = jetpack.Get())
        controller->HideJetpack();
}

} // namespace fq
