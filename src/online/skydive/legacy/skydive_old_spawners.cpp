/*
 * Keeps pools of hidden objects, puts one ahead of the diver when a cooldown runs out, and sweeps
 * what is out for touches and for things left behind. Both behaviours share the pool and sweep
 * code and differ in their timers and in what a touch does. Start() fills the pools before
 * OnUpdate() draws on them.
 */
#include "online/skydive/legacy/skydive_old_spawners.h"

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "online/skydive/skydive_manager.h"
#include "online/skydive/skydive_presentation.h"

#include <algorithm>
#include <cmath>

namespace fq {

void SpawnPool::Fill(eng::Behaviour& owner, int amount) {
    for (int i = 0; i < amount; ++i) {
        eng::Object& copy = prefab.Get() ? owner.GetScene().Instantiate(*prefab, &owner.GetObject())
                                         : owner.GetScene().CreateObject("Spawned", &owner.GetObject());
        copy.SetActive(false);
        inactive.emplace_back(&copy);
    }
}

// Takes from the front while Return() appends to the back, so the object that has rested longest
// is used next.
eng::Object& SpawnPool::Grab(eng::Behaviour& owner) {
    if (inactive.empty())
        Fill(owner, 4);
    eng::Ref<eng::Object> object = inactive.front();
    inactive.erase(inactive.begin());
    active.push_back(object);
    object->SetActive(true);
    return *object;
}

// An object that is not in the active list is hidden but not queued, so returning it twice cannot
// list it twice.
void SpawnPool::Return(eng::Object& object) {
    object.SetActive(false);
    auto it =
        std::find_if(active.begin(), active.end(), [&](const auto& ref) { return ref.Get() == &object; });
    if (it != active.end()) {
        inactive.push_back(*it);
        active.erase(it);
    }
}

void SpawnPool::ReturnAll() {
    // Walks a copy of the list, because Return() erases from the active one.
    for (const eng::Ref<eng::Object>& ref : std::vector<eng::Ref<eng::Object>>(active))
        if (eng::Object* o = ref.Get())
            Return(*o);
}

namespace {

// Collects (within 0.2 in z and 0.4 in x) or recycles (5 behind) what a pool has out.
template <class OnTouch> void Sweep(SpawnPool& pool, eng::Vec3 p, OnTouch touched) {
    for (const eng::Ref<eng::Object>& ref : std::vector<eng::Ref<eng::Object>>(pool.active)) {
        eng::Object* o = ref.Get();
        if (!o)
            continue;
        const eng::Vec3 c = o->LocalPosition();
        // Height plays no part. With the diver at z 10, an item at 10.1 is collected if its x is
        // near enough, and one at 4.9 is recycled. While collecting is off, items slide past and
        // come back once they are 5 behind.
        if (SkydiveManager::CanCollectCoins && std::abs(c.z - p.z) < 0.2f && std::abs(c.x - p.x) < 0.4f) {
            pool.Return(*o);
            touched();
        } else if (c.z < p.z - 5.0f) {
            pool.Return(*o);
        }
    }
}

void Spawn(eng::Behaviour& owner, SpawnPool& pool, eng::Vec3 p) {
    eng::Object& o = pool.Grab(owner);
    // Only the diver's z matters here; x is drawn across the course's width, wherever the diver
    // is.
    o.SetLocalPosition({owner.GetEngine().random.Range(-0.5f, 0.5f), 0.5f, p.z + 20.0f});
}

} // namespace

void SkyDiveBoosts::Start() {
    boosts.Fill(*this, 20);
    fuel.Fill(*this, 20);
}

void SkyDiveBoosts::ResetCooldowns() {
    boostCooldown = static_cast<float>(GetEngine().random.Range(2, 6));
    fuelCooldown = static_cast<float>(GetEngine().random.Range(1, 4));
}

void SkyDiveBoosts::OnUpdate(eng::Vec3 p, float deltaTime) {
    SkydiveManager* dive = SkydiveManager::Instance();
    // The cooldowns run down even while spawning is off, so an overdue item appears on the first
    // step that allows it.
    boostCooldown -= deltaTime;
    fuelCooldown -= deltaTime;
    if (SkydiveManager::CanSpawnCoins) {
        if (boostCooldown <= 0) {
            Spawn(*this, boosts, p);
            boostCooldown = static_cast<float>(GetEngine().random.Range(3, 9));
        }
        if (fuelCooldown <= 0) {
            Spawn(*this, fuel, p);
            fuelCooldown = static_cast<float>(GetEngine().random.Range(1, 2));
        }
    }
    Sweep(boosts, p, [dive] {
        SkydiveAudio::PlayBoost();
        if (dive)
            dive->StartBoost();
    });
    Sweep(fuel, p, [dive] {
        SkydiveAudio::PlayBoost();
        if (dive)
            dive->CollectedFuelCan();
    });
}

void SkyDiveBoosts::NukeAllActive() {
    boosts.ReturnAll();
    fuel.ReturnAll();
}

void SkydiveObstacles::Start() {
    crates.Fill(*this, 10);
    mines.Fill(*this, 10);
}

void SkydiveObstacles::OnUpdate(eng::Vec3 p, float deltaTime) {
    SkydiveManager* dive = SkydiveManager::Instance();
    eng::Random& random = GetEngine().random;
    cooldown -= deltaTime;
    if (SkydiveManager::CanSpawnCoins && cooldown <= 0) {
        Spawn(*this, random.Range(0, 2) == 0 ? crates : mines, p);
        // The sum of two draws lies between 3 and 5 seconds and falls near 4 more often than at
        // the ends.
        cooldown = random.Range(1.5f, 2.5f) + random.Range(1.5f, 2.5f);
    }
    auto hit = [dive] {
        SkydiveAudio::PlayBoost();
        if (dive)
            dive->Stumble();
    };
    Sweep(crates, p, hit);
    Sweep(mines, p, hit);
}

void SkydiveObstacles::NukeAllActive() {
    crates.ReturnAll();
    mines.ReturnAll();
}

} // namespace fq
