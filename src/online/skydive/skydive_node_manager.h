#pragma once
// The course of the skydiving scene: a straight line of nodes 10 units apart along z, each empty
// or carrying a boost ring, a fuel can, a crate or a mine at one of three side positions, and in
// the event race a finish line at 350. Built once at set-up; checked every frame against the path
// the diver took; read by the AI racers.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <optional>
#include <vector>

namespace eng {
class Object;
}

namespace fq {

class SkydiveManager;

// The model of a non-empty node.
struct NodeObject {
    eng::Ref<eng::Object> nodeHolder, mesh, warningObject, collectParticles, collectAnimation;
};

class SkydiveNodeManager final : public eng::Behaviour {
public:
    enum class NodeType {
        None = 0,
        Boost = 1,
        Fuel = 2,
        ObstacleCrate = 3,
        ObstacleMinesweeper = 4,
        EndNode = 5
    };

    struct Node {
        NodeType type = NodeType::None;
        eng::Vec3 position{0.0f};
        std::optional<float> coinTargetX;
        std::optional<NodeObject> nodeObject;
        bool playerCollected = false;
        bool meshShown = false;
        bool warningShown = false;

        // Triggers for the player's path this frame; true when it did.
        bool CheckCanCollect(SkydiveNodeManager& manager, eng::Vec3 from, eng::Vec3 to);
        void ExplodeMinesweeper(SkydiveNodeManager& manager, bool wasPlayer);
    };

    static constexpr float DistanceBetweenNodes = 10;
    static constexpr int IntroNodes = 25;
    static constexpr int RaceNodes = 35;
    static constexpr float TriggerHalfDepth = 0.2f, TriggerHalfWidth = 0.3f;

    static SkydiveNodeManager* Instance() { return instance_.Get(); }

    // Templates set with the scene (any may be absent: the node then has no model).
    eng::Ref<eng::Object> boostPrefab, fuelPrefab, obstacleCratePrefab, obstacleMinesweeperPrefab,
        finishLinePrefab;
    int frameCount = 0;

    void Awake() override;
    void OnDestroy() override;

    void CreateNodes(bool eventRace);
    const std::vector<Node>& GetNodes() const { return nodes; }
    std::vector<Node>& Nodes() { return nodes; }
    // The per-frame check of the diver's path from `from` to `to`.
    void OnUpdate(eng::Vec3 from, eng::Vec3 to);

    // The coin side of the first table and the relative one (exposed for the course's tests).
    struct XPos {
        float x, coin;
    };
    XPos GetXPos();
    float GetRelativeCoinTarget(float previousCoin, float x);
    // The next side from a previous one (nothing calls it: the course draws its sides afresh).
    float GetRelativePos(float previous);
    static bool LessAndMoreThan(float value, float centre, float halfWidth) {
        return value < centre + halfWidth && value > centre - halfWidth;
    }

private:
    friend struct Node;
    void ShowMesh(Node& node, bool shown);
    eng::Routine DelayNodeAnim();
    static eng::Routine CrateShrink(SkydiveNodeManager* self, eng::Ref<eng::Object> mesh);

    static inline eng::Ref<SkydiveNodeManager> instance_;
    std::vector<Node> nodes;
};

} // namespace fq
