#include "run/scenery/blast_door_particles.h"

#include "engine/core/random.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "run/run_world.h"
#include "state/game_data.h"

namespace fq {

namespace {

void SetAll(const std::vector<eng::Ref<eng::Object>>& list, bool active) {
    for (const auto& ref : list)
        if (eng::Object* object = ref.Get())
            object->SetActive(active);
}

// Shows the effect and starts it afresh: a spark lit again after a clear sprays again.
void Light(eng::Object& object) {
    object.SetActive(true);
    std::vector<eng::ParticleSystem*> systems;
    object.GetComponentsInChildren(systems, true);
    for (eng::ParticleSystem* system : systems)
        system->Play();
}

bool IsUnlit(const eng::Ref<eng::Object>& ref) {
    const eng::Object* object = ref.Get();
    return object && !object->ActiveSelf();
}

// Up to twice as many random picks as there are effects; lights the first unlit one picked.
bool LightRandom(const std::vector<eng::Ref<eng::Object>>& list, eng::Random& random) {
    const int count = static_cast<int>(list.size());
    for (int pick = 0; pick < 2 * count; ++pick) {
        const eng::Ref<eng::Object>& ref = list[static_cast<size_t>(random.Range(0, count))];
        if (IsUnlit(ref)) {
            Light(*ref);
            return true;
        }
    }
    return false;
}

} // namespace

void BlastDoorParticles::Clear() {
    SetAll(impactParticles, false);
    SetAll(fireParticles, false);
    _enableFire = false;
}

void BlastDoorParticles::EnableSpark() {
    if (!world_.random || (world_.game && world_.game->IsDeviceAPotato()))
        return;
    eng::Random& random = *world_.random;
    LightRandom(impactParticles, random);
    if (_enableFire && !LightRandom(fireParticles, random)) {
        for (const auto& ref : fireParticles)
            if (IsUnlit(ref)) {
                Light(*ref);
                break;
            }
    }
    _enableFire = !_enableFire;
}

} // namespace fq
