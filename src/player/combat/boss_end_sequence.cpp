/*
 * Plays a boss's defeat as a timed routine on its own object: a wait, a dissolve from 0 to 1,
 * another wait, the crate sound and then the teardown. The death clip runs beside it on a copy of
 * the model, and its events set off the explosions. ShowEndSequence cancels a run still in
 * progress before it starts over. SequenceFinished becomes true only when the routine reaches its
 * end, so a caller waiting on it is not released by Cancel.
 */
#include "player/combat/boss_end_sequence.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/combat/boss.h"
#include "player/combat/combat_effects.h"
#include "services/audio/game_audio_controller.h"

#include <algorithm>

namespace fq {

void BossEndSequence::ShowEndSequence(const eng::ModelAsset* bossModel, eng::Vec3 position,
                                      eng::Quat rotation) {
    Cancel();
    SequenceActive = true;
    // The object has to be active before the routine starts, because deactivating it ends its
    // routines.
    GetObject().SetActive(true);
    GetObject().SetPositionAndRotation(position, rotation);
    SequenceFinished = false;
    // Without a model there are no explosions, but the routine still runs its full course and sets
    // SequenceFinished.
    if (bossModel) {
        // A copy for show only: nothing hits it and it fights no one.
        eng::Object& copy = GetEngine().Assets().Instantiate(*bossModel, GetScene(), &GetObject());
        // The copy is a child of this object, which already stands at the boss's place, so a zero
        // local pose puts it exactly there.
        copy.SetLocalPositionAndRotation(eng::Vec3{0.0f}, eng::Quat(1, 0, 0, 0));
        std::vector<eng::Collider*> colliders;
        copy.GetComponentsInChildren(colliders, true);
        for (eng::Collider* c : colliders)
            c->SetEnabled(false);
        std::vector<Boss*> bosses;
        copy.GetComponentsInChildren(bosses, true);
        for (Boss* b : bosses)
            b->SetEnabled(false);
        std::vector<eng::MeshRenderer*> found;
        copy.GetComponentsInChildren(found, true);
        for (eng::MeshRenderer* r : found)
            renderers_.emplace_back(r);
        copy_ = &copy;
        eng::ClipPlayer* player = copy.GetComponent<eng::ClipPlayer>();
        if (!player)
            player = &copy.AddComponent<eng::ClipPlayer>();
        if (eng::ClipState* death = player->FindState("Death")) {
            death->loop = false;
            player->Play("Death");
            clipEvents_ =
                player->ClipEvents().Subscribe([this](const eng::AnimationClip&, const eng::ClipEvent& e) {
                    if (e.name == "MiniExplosion")
                        PlayMiniExplosionAudio();
                    else if (e.name == "LargeExplosion")
                        PlayLargeExplosionAudio();
                });
        }
    }
    // Has to follow the collection of renderers so that the new copy starts whole. It also resets
    // the progress: left at 1 by an earlier run, it would make Sequence skip the dissolve.
    SetImplosion(0);
    routine_ = StartRoutine(Sequence());
}

void BossEndSequence::Cancel() {
    if (routine_)
        StopRoutine(routine_);
    routine_ = {};
    clipEvents_ = {};
    if (eng::Object* copy = copy_.Get())
        GetScene().Destroy(*copy);
    copy_.Reset();
    renderers_.clear();
    // Cancel also runs at the start of each show, so the object is hidden only if a sequence was
    // active.
    if (SequenceActive)
        GetObject().SetActive(false);
    SequenceActive = false;
}

void BossEndSequence::SetImplosion(float value) {
    implosionTime_ = value;
    for (const eng::Ref<eng::MeshRenderer>& r : renderers_)
        if (eng::MeshRenderer* renderer = r.Get())
            renderer->Material().dissolve = value;
}

void BossEndSequence::Explode(const char* effect) {
    // The burst is made on the copy, so without one only the sound is played.
    if (eng::Object* copy = copy_.Get())
        if (eng::ParticleSystem* burst = MakeCombatEffect(*copy, effect, true))
            (void)burst;
}

eng::Routine BossEndSequence::Sequence() {
    co_await eng::WaitSeconds{SecondsBeforeImplosion};
    PlayImplosionAudio();
    // At 0.5 per second the dissolve takes about 2 s; a 0.1 s frame adds 0.05. The min makes the
    // last step land on exactly 1, which ends the loop. With the waits before and after, the whole
    // sequence lasts about 9.5 s.
    while (implosionTime_ < 1.0f) {
        SetImplosion(std::min(1.0f, implosionTime_ + Time().deltaTime * ImplosionRate));
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds{3.0f};
    co_await eng::WaitSeconds{0.5f};
    PlayLootCrateAppearanceAudio();
    // The handle is cleared and the flags are set before the object is deactivated, since nothing
    // after that call can be counted on to run. A later Cancel then finds no routine to stop.
    routine_ = {};
    clipEvents_ = {};
    if (eng::Object* copy = copy_.Get())
        GetScene().Destroy(*copy);
    copy_.Reset();
    renderers_.clear();
    SequenceFinished = true;
    SequenceActive = false;
    GetObject().SetActive(false); // ends this routine too
}

void BossEndSequence::PlayMiniExplosionAudio() {
    GameAudioController::PlayBossMiniExplosion();
    Explode("ExplosionSmall");
}

void BossEndSequence::PlayImplosionAudio() {
    GameAudioController::PlayBossImplosion();
}

void BossEndSequence::PlayLargeExplosionAudio() {
    GameAudioController::PlayBossLargeExplosion();
    Explode("ExplosionLarge");
}

void BossEndSequence::PlayLootCrateAppearanceAudio() {
    GameAudioController::PlayMysteryBoxItemShow1();
}

} // namespace fq
