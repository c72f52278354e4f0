#pragma once
// Spawns pedestrians on track cells from a set of models and takes back the ones that are done,
// to reuse them. Nothing in the run calls it yet; an owner would call OnUpdate every frame.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

class Chav;
class stCell;
struct GameData;

class ChavManager final : public eng::Behaviour {
public:
    static constexpr int kSlots = 5; // places along one cell

    // Set with the scene.
    std::vector<eng::Ref<eng::Object>> ChavPrefabs;
    eng::Ref<eng::Object> ShadowPrefab;
    GameData* game = nullptr;

    std::vector<Chav*> Chavs;         // in play
    std::vector<Chav*> InactiveChavs; // ready for reuse
    float dt = 0.0f;                  // the last frame's seconds

    // In a random slot of the cell (counted as about to spawn), or in the given slot (counted
    // as spawned). Nullptr when there is neither a reusable pedestrian nor a model.
    Chav* AddChav(const stCell& cell);
    Chav* AddChav(const stCell& cell, int slot);
    Chav* InstantiateNewChav(int modelIndex);
    void DestroyAll();
    void OnUpdate();
    void UpdateChav(size_t position);

private:
    Chav* Spawn(const stCell& cell, int slot);
};

} // namespace fq
