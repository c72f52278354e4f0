/*
 * Lays out the dive course and decides what the diver runs into on it. CreateNodes fills one list
 * ordered along z, and in the race it also builds the models, hands the finished list to the
 * coins, resets the AI targets and starts the staggered reveal. OnUpdate then receives the diver's
 * path for the frame and tests only the nodes near it. A hit marks its node as spent and passes
 * the effect to SkydiveManager, and a mine reports to SkydiveAI as well. The index of a node
 * doubles as its distance, so the list must stay evenly spaced and in order.
 */
#include "online/skydive/skydive_node_manager.h"

#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "online/skydive/skydive_ai.h"
#include "online/skydive/skydive_coins.h"
#include "online/skydive/skydive_manager.h"
#include "online/skydive/skydive_presentation.h"
#include "online/skydive/skydive_sweep.h"
#include "online/skydive/skydive_world.h"
#include "player/combat/combat_effects.h"

#include <cmath>

namespace fq {

namespace {

eng::Random& Rng(SkydiveNodeManager& self) {
    return self.GetEngine().random;
}

// The local clock in 100-nanosecond ticks, for the reseeds.
uint64_t Ticks(SkydiveNodeManager& self) {
    const eng::DateTime now = self.GetEngine().GetClock().Now();
    return static_cast<uint64_t>(now.milliseconds) * 10000u;
}

// Switches on each object before playing it, parent before children, because CreateNodes leaves
// the effect inactive. A null object is accepted, as a model may have no particles.
void PlayParticles(eng::Object* object) {
    if (!object)
        return;
    object->SetActive(true);
    if (eng::ParticleSystem* p = object->GetComponent<eng::ParticleSystem>())
        p->Play();
    for (size_t i = 0; i < object->ChildCount(); ++i)
        PlayParticles(object->Child(i));
}

} // namespace

void SkydiveNodeManager::Awake() {
    instance_ = this;
}

void SkydiveNodeManager::OnDestroy() {
    // Clears the shared pointer only while it still names this object, so a successor that has
    // already registered is kept.
    if (instance_.Get() == this)
        instance_.Reset();
}

// Picks a lane for the node and a different lane for its coins, so the two never share one. With r
// = 0 the node is at -0.5 and its coins at 0 or 0.5.
SkydiveNodeManager::XPos SkydiveNodeManager::GetXPos() {
    eng::Random& random = Rng(*this);
    const int r = random.Range(0, 3);
    const bool low = random.Range(0, 10) < 5;
    switch (r) {
    case 0:
        return {-0.5f, low ? 0.0f : 0.5f};
    case 1:
        return {0.0f, low ? -0.5f : 0.5f};
    default:
        return {0.5f, low ? -0.5f : 0.0f};
    }
}

// Carries the coin line on from the previous node while keeping it out of this node's lane x. At x
// = 0 a previous coin at -0.5 stays there; at x = 0.5 a previous coin at 0.5 is pushed to 0. The
// exact float comparisons work because lanes are only ever the literals -0.5, 0 and 0.5.
float SkydiveNodeManager::GetRelativeCoinTarget(float previousCoin, float x) {
    const bool low = Rng(*this).Range(0, 10) < 5;
    if (x == 0.0f)
        return previousCoin != 0.0f ? previousCoin : (low ? -0.5f : 0.5f);
    if (x == 0.5f)
        return previousCoin == 0.5f ? 0.0f : (low ? -0.5f : 0.0f);
    return previousCoin == -0.5f ? 0.0f : (low ? 0.0f : 0.5f);
}

// Moves at most one lane: from an edge it stays or goes to the centre, and from the centre it may
// go anywhere.
float SkydiveNodeManager::GetRelativePos(float previous) {
    eng::Random& random = Rng(*this);
    if (previous == -0.5f)
        return random.Range(0, 2) == 0 ? -0.5f : 0.0f;
    if (previous == 0.5f)
        return random.Range(0, 2) == 0 ? 0.0f : 0.5f;
    static constexpr float kSides[] = {-0.5f, 0.0f, 0.5f};
    return kSides[random.Range(0, 3)];
}

void SkydiveNodeManager::ShowMesh(Node& node, bool shown) {
    node.meshShown = shown;
    if (node.nodeObject)
        eng::SetActive(node.nodeObject->mesh, shown);
}

void SkydiveNodeManager::CreateNodes(bool eventRace) {
    nodes.clear();
    if (!eventRace) {
        for (int i = 0; i < IntroNodes; ++i) {
            Node node;
            node.position = {0.0f, 0.5f, DistanceBetweenNodes * static_cast<float>(i)};
            nodes.push_back(node);
        }
        return;
    }
    eng::Random& random = Rng(*this);
    for (int i = 0; i < RaceNodes; ++i) {
        const XPos side = GetXPos();
        Node node;
        node.position = {side.x, 0.5f, DistanceBetweenNodes * static_cast<float>(i)};
        node.coinTargetX = side.coin;
        // The first four nodes stay empty and carry no coin target, so node 4 keeps the coin lane
        // drawn by GetXPos.
        if (i < 4) {
            node.coinTargetX.reset();
            nodes.push_back(node);
            continue;
        }
        if (nodes.back().coinTargetX)
            node.coinTargetX = GetRelativeCoinTarget(*nodes.back().coinTargetX, side.x);
        // Adding i gives nodes built within the same millisecond different seeds. This reseeds the
        // engine's shared generator, so later draws, including the next node's GetXPos, follow
        // from it too.
        random.Seed(static_cast<uint32_t>(static_cast<uint64_t>(i) + Ticks(*this)));
        // One in five each for boost, fuel and nothing, two in five for an obstacle. A fifth of
        // the obstacles are mines, which makes about 8% of nodes mines and 32% crates.
        const int k = random.Range(0, 5);
        const eng::Object* prefab = nullptr;
        if (k == 0) {
            node.type = NodeType::Boost;
            prefab = boostPrefab.Get();
        } else if (k == 1) {
            node.type = NodeType::Fuel;
            prefab = fuelPrefab.Get();
        } else if (k <= 3) {
            const bool mine = random.Value() < 0.2f;
            node.type = mine ? NodeType::ObstacleMinesweeper : NodeType::ObstacleCrate;
            prefab = mine ? obstacleMinesweeperPrefab.Get() : obstacleCratePrefab.Get();
        }
        if (node.type != NodeType::None) {
            NodeObject model;
            if (prefab) {
                eng::Object& copy = GetScene().Instantiate(*prefab, &GetObject());
                copy.SetActive(true);
                model.nodeHolder = &copy;
                // Without a child named Mesh the whole copy stands in for it, so hiding the mesh
                // then hides everything below it as well.
                model.mesh = copy.FindDeep("Mesh") ? copy.FindDeep("Mesh") : &copy;
                model.warningObject = copy.FindDeep("Warning");
                model.collectParticles = copy.FindDeep("Particles");
                if (node.type == NodeType::ObstacleMinesweeper && !model.collectParticles.Get()) {
                    // The blast: a small explosion on the mine, played when it goes off.
                    eng::Object& blast = GetScene().CreateObject("Particles", &copy);
                    MakeCombatEffect(blast, "ExplosionSmall", false);
                    model.collectParticles = &blast;
                }
                if (eng::ClipPlayer* knock = copy.GetComponentInChildren<eng::ClipPlayer>(true))
                    model.collectAnimation = &knock->GetObject();
                copy.SetLocalPosition(node.position);
                eng::SetActive(model.warningObject, false);
                eng::SetActive(model.collectParticles, false);
            }
            node.nodeObject = model;
        }
        nodes.push_back(node);
        // Hides the copy stored in the list, not the local node, since later code reads meshShown
        // from there.
        if (node.nodeObject)
            ShowMesh(nodes.back(), false);
    }
    Node finish;
    finish.type = NodeType::EndNode;
    finish.position = {0.0f, 0.5f, DistanceBetweenNodes * RaceNodes};
    NodeObject line;
    if (const eng::Object* prefab = finishLinePrefab.Get()) {
        eng::Object& copy = GetScene().Instantiate(*prefab, &GetObject());
        copy.SetActive(true);
        copy.SetLocalPosition(finish.position);
        line.nodeHolder = &copy;
        line.mesh = &copy;
    }
    finish.nodeObject = line;
    finish.meshShown = true;
    nodes.push_back(finish);

    if (SkydiveAI* ai = SkydiveAI::Instance())
        ai->ResetAITargets();
    if (SkydiveCoins* coins = SkydiveCoins::Instance())
        coins->PopulateCoinList(nodes);
    StartRoutine(DelayNodeAnim());
}

// Reveals the models one after another in course order, pausing after empty nodes too. Nodes
// already collected are skipped, otherwise a fuel can taken early would reappear. The finish line
// is visible from the start.
eng::Routine SkydiveNodeManager::DelayNodeAnim() {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].nodeObject && nodes[i].type != NodeType::EndNode && !nodes[i].playerCollected)
            ShowMesh(nodes[i], true);
        co_await eng::WaitSeconds{Rng(*this).Range(0.1f, 0.3f)};
    }
}

// Leaves half a second for the knock clip, then scales the mesh to zero over a third of a second.
// The handle is looked up again each frame because the mesh may be destroyed during a wait.
eng::Routine SkydiveNodeManager::CrateShrink(SkydiveNodeManager* self, eng::Ref<eng::Object> mesh) {
    co_await eng::WaitSeconds{0.5f};
    for (float t = 0.0f; t < 1.0f;) {
        co_await eng::NextFrame{};
        t = std::min(1.0f, t + self->Time().deltaTime / 0.333f);
        if (eng::Object* m = mesh.Get())
            m->SetLocalScale(eng::Vec3(1.0f - t));
    }
}

void SkydiveNodeManager::OnUpdate(eng::Vec3 from, eng::Vec3 to) {
    if (to.z >= 0.0f && !nodes.empty()) {
        // Every node whose window the path may have crossed: usually one.
        const float lo = std::max(0.0f, std::min(from.z, to.z)), hi = std::max(from.z, to.z);
        // Starts one index early to cover windows reaching past their node. A path from 2.4 to 2.6
        // spacings tests nodes 1 to 3.
        const int first = std::max(0, static_cast<int>(std::nearbyint(lo / DistanceBetweenNodes)) - 1);
        const int last = static_cast<int>(std::nearbyint(hi / DistanceBetweenNodes));
        for (int i = first; i <= last && i < static_cast<int>(nodes.size()); ++i) {
            // A hit can end the scene, in which case the remaining nodes and the mine warnings are
            // skipped.
            if (nodes[static_cast<size_t>(i)].CheckCanCollect(*this, from, to) &&
                SkydiveManager::Instance() && SkydiveManager::Instance()->exited)
                return;
        }
    }
    if (++frameCount >= 4) {
        frameCount = 0;
        // Runs on every fourth call. A mine at z = 100 lights its warning once the diver is past
        // 85, provided it is revealed and has not gone off.
        for (Node& node : nodes)
            if (node.type == NodeType::ObstacleMinesweeper && node.meshShown && !node.warningShown &&
                to.z > node.position.z - 15.0f) {
                node.warningShown = true;
                if (node.nodeObject)
                    eng::SetActive(node.nodeObject->warningObject, true);
            }
    }
}

bool SkydiveNodeManager::Node::CheckCanCollect(SkydiveNodeManager& manager, eng::Vec3 from, eng::Vec3 to) {
    if (playerCollected || type == NodeType::None)
        return false;
    // The finish ignores the sideways position, so no lane can miss it; the others test the whole
    // path, so a long frame cannot jump over them.
    const bool hit = type == NodeType::EndNode
                         ? to.z >= position.z
                         : SweptHit(from, to, position, TriggerHalfDepth, TriggerHalfWidth);
    if (!hit)
        return false;
    // Set before the effects run, so each node acts on the diver once.
    playerCollected = true;
    SkydiveManager* controller = SkydiveManager::Instance();
    switch (type) {
    case NodeType::Boost:
        if (controller)
            controller->StartBoost();
        SkydiveAudio::PlayBoost();
        break;
    case NodeType::Fuel:
        if (controller)
            controller->CollectedFuelCan();
        manager.ShowMesh(*this, false);
        SkydiveAudio::PlayFuelCollect();
        break;
    case NodeType::ObstacleCrate:
        if (nodeObject) {
            if (eng::Object* knocked = nodeObject->collectAnimation.Get())
                if (auto* player = knocked->GetComponent<eng::ClipPlayer>())
                    player->Play("Hit"); // stops any other
            manager.StartRoutine(CrateShrink(&manager, nodeObject->mesh));
        }
        if (controller)
            controller->Stumble();
        SkydiveAudio::PlayCrateSmash();
        break;
    case NodeType::ObstacleMinesweeper:
        ExplodeMinesweeper(manager, false);
        break;
    case NodeType::EndNode:
        if (controller)
            controller->DeployGliderOnClick();
        break;
    case NodeType::None:
        break;
    }
    return true;
}

// A hidden mine does nothing, which covers both one not yet revealed and one already blown. Hiding
// it first therefore also stops a repeat call from the handlers below. The diver and the racers
// are told the same centre and radius of 2, and each side works out its own consequences.
void SkydiveNodeManager::Node::ExplodeMinesweeper(SkydiveNodeManager& manager, bool /*wasPlayer*/) {
    if (!meshShown)
        return;
    manager.ShowMesh(*this, false);
    if (SkydiveManager* controller = SkydiveManager::Instance())
        controller->MinesweeperExploded(position, 2.0f);
    if (SkydiveAI* ai = SkydiveAI::Instance())
        ai->MinesweeperExploded(position, 2.0f);
    if (nodeObject)
        PlayParticles(nodeObject->collectParticles.Get());
    SkydiveAudio::PlayMineExplosion();
}

} // namespace fq
