#pragma once
// Makes the combat's behaviours on model copies from their nodes' "behaviours" entries: "Enemy",
// "DestructibleObject" and "Boss". The run's scene registers them once with the asset store, so
// that every copy of an obstacle or boss model comes with its behaviours, before it wakes.

namespace eng {
class AssetStore;
}

namespace fq {

struct RunWorld;

// `world` must outlive the registration; UnregisterCombatBehaviours takes it back.
void RegisterCombatBehaviours(eng::AssetStore& assets, RunWorld& world);
void UnregisterCombatBehaviours(eng::AssetStore& assets);

} // namespace fq
