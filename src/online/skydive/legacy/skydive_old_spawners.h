#pragma once
// Two spawners from before the course had its nodes: boost rings and fuel cans, and crates and
// mines, spawned on timers ahead of the diver. The scene still builds their pools at set-up, but
// nothing steps them: the course's nodes bring all of these now.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

// A pool of hidden copies of one template under its owner; an empty pool grows by 4.
struct SpawnPool {
    eng::Ref<eng::Object> prefab;
    std::vector<eng::Ref<eng::Object>> active, inactive;
    void Fill(eng::Behaviour& owner, int amount);
    eng::Object& Grab(eng::Behaviour& owner);
    void Return(eng::Object& object);
    void ReturnAll();
};

class SkyDiveBoosts final : public eng::Behaviour {
public:
    SpawnPool boosts, fuel;
    float boostCooldown = 0, fuelCooldown = 0;

    void Start() override; // 20 of each
    // Would spawn and collect while the dive's flags allow; nothing calls it.
    void OnUpdate(eng::Vec3 playerPos, float deltaTime);
    void ResetCooldowns();
    void NukeAllActive();
};

class SkydiveObstacles final : public eng::Behaviour {
public:
    SpawnPool crates, mines;
    float cooldown = 0;

    void Start() override; // 10 of each
    void OnUpdate(eng::Vec3 playerPos, float deltaTime);
    void NukeAllActive();
};

} // namespace fq
