#pragma once
// Hooks between animations and the menus: events placed in clips, the idle state of a menu model
// that starts its dance moves, and effects switched on in stages.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
class BlendShapeRenderer;
class Object;
} // namespace eng

namespace fq {

class NMenuManager;
class WFRemoteConfigData;

// Receives the events that clips raise: it listens to the animator and the clip player on its
// object and calls the operation of the event's name.
class AnimationEventHolder final : public eng::Behaviour {
public:
    void DanceFinished() {}
    void LevelUpAnimFinished();
    void CrateFallStartParticles();

    void Awake() override { Listen(); }
    void OnEnable() override { Listen(); }
    // Calls the operation named by a clip's event; other names are not for this object.
    void OnClipEvent(const std::string& name);

private:
    void Listen();
    eng::Subscription animatorEvents_;
    eng::Subscription playerEvents_;
};

// Watches one state of a model's animation controller (the menu models' idle state): each time
// the state is entered and dance moves are on, the manager hears of it with the animator.
class OnAnimationStateChanged final : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> animator; // on the same object when not set
    std::string stateName = "Idle";
    WFRemoteConfigData* remote = nullptr;
    NMenuManager* manager = nullptr;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    // The state was entered.
    void OnStateEnter(eng::Animator& entered);

private:
    bool inState_ = false;
};

// Drives the first blend shape of the mesh on its object by the height of a target object: the
// weight is 100 x the target's local y, so an animation that moves the target morphs the mesh.
class BlendShapeMorpher final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> morphWeightTarget;

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CopyMap& remap) override;

private:
    eng::Ref<eng::BlendShapeRenderer> mesh_;
};

// Brings effects on in stages, on real time so they keep going while the game is paused.
class StaggeredParticles final : public eng::Behaviour {
public:
    struct Stage {
        eng::Ref<eng::Object> stage;
        bool staggeredStart = false;
        float staggerGapTime = 0.1f; // real seconds between particle objects
        std::vector<eng::Ref<eng::Object>> particles;
    };
    float stageStaggerGap = 1.0f; // real seconds after each stage
    std::vector<Stage> Stages;

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Walk();
    eng::RoutineHandle walk_;
};

} // namespace fq
