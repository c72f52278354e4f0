#pragma once
// The coins and XP tokens of the skydiving scene: a pool of coin models spawned ahead of the
// diver, collected when the diver's path passes through them and recycled once left behind. In
// the intro dive the coins come in zigzag streams; in the race they follow a line laid out from
// the course so that it weaves between the nodes.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

class SkydiveNodeManager;

class SkydiveCoins final : public eng::Behaviour {
public:
    static constexpr float CollectHalfDepth = 0.2f, CollectHalfWidth = 0.4f;

    static SkydiveCoins* Instance() { return instance_.Get(); }

    eng::Ref<eng::Object> coinPrefab, xpTokenPrefab;

    std::vector<eng::Ref<eng::Object>> activeCoinsList, inactiveCoinsList, activeXpList;
    std::vector<eng::Vec3> coinPosList;
    size_t coinPosListIndex = 0;
    float spawnCooldown = 0;
    int coinsSpawnedThisStream = 0, coinsStreamLength = 5, coinsUntilDirectionSwitch = 0;
    bool directionSpawnIsRight = false;
    eng::Ref<eng::Object> prevSpawnedCoin;
    // Coins placed so far (the tests read it).
    int coinsPlaced = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // `from` and `to`: the diver's path this frame.
    void OnUpdate(eng::Vec3 from, eng::Vec3 to, float deltaTime);
    template <class Nodes> void PopulateCoinList(const Nodes& nodes);
    void PopulatePool(int amount);
    eng::Object& GrabFromPool();
    void ReturnToPool(eng::Object& coin);
    // Helpers the per-frame step does itself; nothing calls them.
    float GetNewXPos() { return NewStreamX(); }
    static float GetNewXPos(float previousX, bool right) { return previousX + (right ? 0.15f : -0.15f); }
    void NukeAllActiveCoins();
    static bool LessAndMoreThan(float value, float centre, float halfWidth) {
        return value < centre + halfWidth && value > centre - halfWidth;
    }

private:
    static eng::Routine ISpawnXPToken(SkydiveCoins* self);
    float NewStreamX();
    static inline eng::Ref<SkydiveCoins> instance_;
};

template <class Nodes> void SkydiveCoins::PopulateCoinList(const Nodes& nodes) {
    coinPosList.clear();
    coinPosList.reserve(nodes.size() * 10);
    coinPosListIndex = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].coinTargetX)
            continue;
        const float t = *nodes[i].coinTargetX;
        const float f = i > 0 && nodes[i - 1].coinTargetX ? *nodes[i - 1].coinTargetX : t;
        const float z0 = nodes[i].position.z - 6.0f;
        for (int k = 0; k < 6; ++k)
            coinPosList.push_back({f + (t - f) * std::min(0.25f * static_cast<float>(k), 1.0f), 0.5f,
                                   z0 + 2.0f * static_cast<float>(k)});
    }
}

} // namespace fq
