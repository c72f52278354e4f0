/*
 * Moves pedestrians between two lists, Chavs and InactiveChavs. Spawn reuses a waiting one or
 * builds one from a model, and OnStart marks it active. OnUpdate looks for those whose ChavActive
 * has gone false and puts them back in the waiting list. The lists hold plain pointers and delete
 * nothing.
 */
#include "editor/legacy/chav_manager.h"

#include "editor/legacy/chav.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "run/track/st_cell.h"
#include "services/pools/pooling_manager.h"
#include "state/game_data.h"

namespace fq {

Chav* ChavManager::AddChav(const stCell& cell) {
    Chav* chav = Spawn(cell, GetEngine().random.Range(0, kSlots));
    // Counted only when a pedestrian really came out of Spawn.
    if (chav && game)
        ++game->ChavsAboutToSpawn;
    return chav;
}

Chav* ChavManager::AddChav(const stCell& cell, int slot) {
    Chav* chav = Spawn(cell, slot);
    if (chav && game)
        ++game->ChavsSpawned;
    return chav;
}

Chav* ChavManager::Spawn(const stCell& cell, int slot) {
    Chav* chav = nullptr;
    // The longest waiting one goes first and keeps the model it was made from; a model is drawn at
    // random only when nobody waits.
    if (!InactiveChavs.empty()) {
        chav = InactiveChavs.front();
        InactiveChavs.erase(InactiveChavs.begin());
        chav->SetObjectActive();
    } else if (!ChavPrefabs.empty()) {
        chav = InstantiateNewChav(GetEngine().random.Range(0, static_cast<int>(ChavPrefabs.size())));
    }
    if (!chav)
        return nullptr;
    Chavs.push_back(chav);
    // Sets ChavActive, without which the next OnUpdate would take the pedestrian straight out
    // again.
    chav->OnStart(cell.CellPosition, cell.CellDirection, slot, GetEngine().random);
    return chav;
}

Chav* ChavManager::InstantiateNewChav(int modelIndex) {
    if (modelIndex < 0 || modelIndex >= static_cast<int>(ChavPrefabs.size()))
        return nullptr;
    eng::Object* prefab = ChavPrefabs[static_cast<size_t>(modelIndex)].Get();
    if (!prefab)
        return nullptr;
    const PoolingManager::Wrapper copy = PoolingManager::Create(*prefab);
    eng::Object* object = copy ? copy->GameObject() : nullptr;
    if (!object)
        return nullptr;
    Chav& chav = object->AddComponent<Chav>();
    chav.index = modelIndex;
    // Copied once, when the pedestrian is made: a game or ShadowPrefab set on the manager later
    // does not reach those already built.
    chav.game = game;
    object->SetParent(&GetObject());
    chav.ShadowPrefab = ShadowPrefab;
    return &chav;
}

void ChavManager::DestroyAll() {
    // Backwards, so that erasing never shifts an entry still to be visited. With A, B, C in play
    // the waiting list receives C, B, A.
    for (size_t n = Chavs.size(); n-- > 0;) {
        Chav* chav = Chavs[n];
        // The shadow is handed back here because UpdateChav, which will not see this pedestrian
        // again, does not do it.
        chav->SetShadowOffscreen();
        chav->ChavActive = false;
        Chavs.erase(Chavs.begin() + static_cast<std::ptrdiff_t>(n));
        InactiveChavs.push_back(chav);
        chav->SetObjectInactive();
    }
}

void ChavManager::OnUpdate() {
    dt = Time().deltaTime;
    for (size_t n = 0; n < Chavs.size(); ++n)
        UpdateChav(n);
}

// A pedestrian taken out here lets the next one move into its place, which is looked at on the
// next frame.
void ChavManager::UpdateChav(size_t position) {
    if (position >= Chavs.size())
        return;
    Chav* chav = Chavs[position];
    if (chav->ChavActive)
        return;
    Chavs.erase(Chavs.begin() + static_cast<std::ptrdiff_t>(position));
    InactiveChavs.push_back(chav);
    chav->SetObjectInactive();
}

} // namespace fq
