/*
 * Small components that tie animations to the rest of the game. They drive a blend shape from an
 * animated object's height, pass named clip events on to actions, report when an animator enters a
 * given state, and switch on groups of particles one after the other. Apart from the blend shape,
 * which is set every frame, they act on a change: a clip event, a state entry, or being enabled or
 * disabled.
 */
#include "menus/effects/animation_hooks.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/blend_shape_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "menus/core/nmenu_manager.h"
#include "shop/crates/menu_supply_drop_opening.h"
#include "state/remote_config/remote_config_data.h"

namespace fq {
namespace {
// The constant exists only so that its initialiser registers the type during static
// initialisation; the comma expression gives it the value true.
[[maybe_unused]] const bool kMorpherCopyable = (eng::Scene::RegisterCopyable<BlendShapeMorpher>(), true);
} // namespace

void BlendShapeMorpher::Start() {
    mesh_ = GetObject().GetComponent<eng::BlendShapeRenderer>();
}

void BlendShapeMorpher::Update() {
    eng::BlendShapeRenderer* mesh = mesh_.Get();
    const eng::Object* target = morphWeightTarget.Get();
    // The target's local height works as a 0 to 1 slider for shape 0: a height of 0.35 gives a
    // weight of 35. Nothing is clamped here.
    if (mesh && target)
        mesh->SetBlendShapeWeight(0, 100.0f * target->LocalPosition().y);
}

// In a copied object the target must be the copy's own counterpart. The cached mesh is dropped so
// the copy doesn't drive the original's; Start fetches the one on its own object.
void BlendShapeMorpher::RemapReferences(const eng::CopyMap& remap) {
    morphWeightTarget = remap(morphWeightTarget);
    mesh_ = {};
}

void AnimationEventHolder::LevelUpAnimFinished() {
    GetObject().SetActive(false);
}

void AnimationEventHolder::CrateFallStartParticles() {
    // Does nothing when either the manager or the opening menu is absent.
    if (NMenuManager* manager = NMenuManager::Manager())
        if (MenuSupplyDropOpening* opening = manager->menuSupplyDropOpening.Get())
            opening->PlayCrateFallParticles();
}

// Names must match exactly, including case; any other event is ignored.
void AnimationEventHolder::OnClipEvent(const std::string& name) {
    if (name == "DanceFinished")
        DanceFinished();
    else if (name == "LevelUpAnimFinished")
        LevelUpAnimFinished();
    else if (name == "CrateFallStartParticles")
        CrateFallStartParticles();
}

// Both kinds of player feed the same handler. The Active checks allow repeated calls: an existing
// subscription is kept, so an event isn't handled twice, and a player that was missing before is
// picked up.
void AnimationEventHolder::Listen() {
    const auto relay = [this](const eng::AnimationClip&, const eng::ClipEvent& e) { OnClipEvent(e.name); };
    if (!animatorEvents_.Active())
        if (auto* animator = GetObject().GetComponent<eng::Animator>())
            animatorEvents_ = animator->ClipEvents().Subscribe(relay);
    if (!playerEvents_.Active())
        if (auto* player = GetObject().GetComponent<eng::ClipPlayer>())
            playerEvents_ = player->ClipEvents().Subscribe(relay);
}

void OnAnimationStateChanged::Awake() {
    if (!animator)
        if (auto* own = GetObject().GetComponent<eng::Animator>())
            animator = eng::Ref<eng::Animator>(own);
}

void OnAnimationStateChanged::OnEnable() {
    // Forgets the last state, so an animator already in it when this is enabled counts as entering
    // it.
    inState_ = false;
}

void OnAnimationStateChanged::LateUpdate() {
    eng::Animator* a = animator.Get();
    if (!a)
        return;
    const bool in = a->IsInState(stateName);
    // Fires on the frame the state is first seen and not again until the animator has left it.
    if (in && !inState_)
        OnStateEnter(*a);
    inState_ = in;
}

void OnAnimationStateChanged::OnStateEnter(eng::Animator& entered) {
    // Without remote configuration, dances are allowed.
    const bool dances = remote ? remote->EnableDanceMoves() : true;
    if (dances && manager)
        manager->onIdleStateEntered.Raise(&entered);
}

void StaggeredParticles::OnEnable() {
    walk_ = StartRoutine(Walk());
}

void StaggeredParticles::OnDisable() {
    // The walk is stopped first, or it could switch a later stage back on after everything here
    // was turned off.
    StopRoutine(walk_);
    walk_ = {};
    for (const Stage& s : Stages) {
        if (eng::Object* o = s.stage.Get())
            o->SetActive(false);
        // Only staggered stages had their particles switched on one by one, so only theirs are
        // switched off.
        if (s.staggeredStart)
            for (const auto& p : s.particles)
                if (eng::Object* o = p.Get())
                    o->SetActive(false);
    }
}

// Runs through the stages once and leaves them on until OnDisable. The waits use real time, so
// slowed or paused game time doesn't hold them up. A staggered stage with three particles 0.1 s
// apart and a stage gap of 0.5 s puts the next stage 0.8 s later, because the gap also follows the
// last particle.
eng::Routine StaggeredParticles::Walk() {
    for (size_t i = 0; i < Stages.size(); ++i) {
        const Stage s = Stages[i]; // the list may change while the routine waits
        if (eng::Object* o = s.stage.Get())
            o->SetActive(true);
        if (s.staggeredStart)
            for (const auto& p : s.particles) {
                if (eng::Object* o = p.Get())
                    o->SetActive(true);
                co_await eng::WaitRealSeconds{s.staggerGapTime};
            }
        co_await eng::WaitRealSeconds{stageStaggerGap};
    }
}

} // namespace fq
