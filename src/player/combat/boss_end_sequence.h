#pragma once
// The boss's defeat: a copy of the boss that shakes apart in its death clip, with small and large
// explosions, then implodes and vanishes. The fight waits for it to finish before it hands out the
// loot crate.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class MeshRenderer;
class ModelAsset;
class Object;
} // namespace eng

namespace fq {

class BossEndSequence final : public eng::Behaviour {
public:
    static constexpr float SecondsBeforeImplosion = 4;
    static constexpr float ImplosionRate = 0.5f; // of the implosion per second
    static constexpr float SecondsAfterImplosion = 3.5f;

    bool SequenceActive = false;
    bool SequenceFinished = false;
    float ImplosionTime() const { return implosionTime_; }

    // Shows the defeat where the boss stood, with a copy of the boss model.
    void ShowEndSequence(const eng::ModelAsset* bossModel, eng::Vec3 position, eng::Quat rotation);
    void ShowEndSequence() { ShowEndSequence(nullptr, eng::Vec3{0.0f}, eng::Quat(1, 0, 0, 0)); }
    // Stops the sequence and hides it at once.
    void Cancel();

    void PlayMiniExplosionAudio();
    void PlayImplosionAudio();
    void PlayLargeExplosionAudio();
    void PlayLootCrateAppearanceAudio();

private:
    eng::Routine Sequence();
    void SetImplosion(float value);
    void Explode(const char* effect);

    float implosionTime_ = 0;
    eng::Ref<eng::Object> copy_;
    std::vector<eng::Ref<eng::MeshRenderer>> renderers_;
    eng::RoutineHandle routine_;
    eng::Subscription clipEvents_;
};

} // namespace fq
