#pragma once
// What a run scene needs for combat, in one place: the crosshair manager (which also makes the
// combat's behaviours on model copies), the auto-aim, the boss catalogue and the boss fight, each
// on an object of its own and published in the RunWorld; and the gun on a character model.

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq {

class WeaponController;
class WeaponRecord;
struct RunWorld;

// Objects under `parent` (the scene's roots when null); fills world.crosshairs, autoShooter,
// bosses and boss.
void CreateCombatParts(eng::Scene& scene, RunWorld& world, eng::Object* parent = nullptr);

// Puts a gun controller on the character model (or reuses its own) and sets it up with the gun's
// models, holstered.
WeaponController& ArmCharacter(eng::Object& characterModel, RunWorld& world, WeaponRecord& gun);

} // namespace fq
