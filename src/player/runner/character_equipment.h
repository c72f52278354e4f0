#pragma once
// The runner's equipment as the character model and the scene carry it: the gun controller, the
// magnet helmet and the jetpack found on the model, the destructible parts of obstacle copies,
// the blast door's particles and the smoke (the llama rocket's start, a shield's save, a knock
// on the hill). Each part may be absent; its calls then do nothing.

#include "engine/core/handle.h"
#include "player/runner/runner_specials.h"

namespace eng {
class Object;
class ParticleSystem;
} // namespace eng

namespace fq {

class BlastDoorParticles;
class HelmetController;
class JetpackController;
class WeaponController;

class CharacterEquipment final : public RunnerEquipment {
public:
    // Takes the controllers of a new character model (none: the model has no equipment).
    void Attach(eng::Object* attached);

    eng::Ref<WeaponController> weapon;
    eng::Ref<HelmetController> helmet;
    eng::Ref<JetpackController> jetpack;
    // The scene's own, kept from run to run.
    eng::Ref<BlastDoorParticles> blastParticles;
    // A puff of smoke about the runner (a knock on a hill, a bounce off water), made with the
    // scene and moved to the model when it plays.
    eng::Ref<eng::ParticleSystem> smokeParticles;
    eng::Ref<eng::Object> model; // the character model attached now

    bool HasGun() override;
    void Shoot(eng::Quat rotation, eng::Vec3 forward) override;
    void FakeShoot(eng::Vec3 from, eng::Vec3 direction) override;
    void UpdateGun() override;

    eng::Object* FindDestructible(eng::Object& obstacleCopy) override;
    void DestroyDestructible(eng::Object& destructible) override;

    void ShowBlastParticles(eng::Vec3 localPosition) override;
    void ShowBlastParticlesAt(const eng::Object& door) override;
    void EnableSpark() override;
    void HideBlastParticles() override;
    void PlayRocketSmoke() override;

    void ShowMagnetHelmet() override;
    void HideMagnetHelmet() override;
    void ShowJetpack() override;
    void HideJetpack() override;
};

} // namespace fq
