#pragma once
// The boss itself, on the boss model: its health and shield, the lane lights that warn of a drop,
// and the white flash of a hit. The fight around it is BossFightManager's.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/io/assets/asset_ref.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <string_view>
#include <vector>

namespace eng {
class ClipPlayer;
class MeshRenderer;
class Object;
} // namespace eng

namespace fq {

struct RunWorld;

// The first member stands for a boss that no run starts.
enum class BossIDs { Unused = 0, Tank = 1 };
enum class BossLightIndex { Left = 0, Centre = 1, Right = 2 };

class Boss final : public eng::Behaviour {
public:
    static constexpr int FlashCount = 4;
    static constexpr float FlashSeconds = 0.1f;

    explicit Boss(RunWorld& world, float maxHealth = 50);
    Boss(const Boss& other);

    // A "behaviours" entry of a model: {"name": "Boss", "maxHealth": n}.
    static Boss& AddFromEntry(eng::Object& object, std::string_view json, RunWorld& world);

    float maxHealth = 50;
    float shieldOnlineTime = 20;         // seconds a shielded wave lasts
    float shieldRegenTime = 5;           // seconds the shield stays down
    std::array<float, 3> lightOnDelay{}; // left, centre, right: seconds each light stays on
    std::array<eng::Ref<eng::Object>, 3> lightOn, lightOff, laneGradient;
    eng::Ref<eng::Object> shield;
    eng::Ref<eng::ClipPlayer> anims;

    // Templates of what it throws at the runner.
    eng::AssetRef projectile{"models/creatures/boss_missile.glb"};
    std::vector<eng::AssetRef> obstaclesCanDrop{"models/obstacles/army_block.glb",
                                                "models/obstacles/army_slide.glb",
                                                "models/obstacles/army_stackable.glb"};
    eng::AssetRef specificJumpObstacle{"models/obstacles/army_jump_1.glb"};

    float CurrentHealth() const { return currentHealth_; }
    // Ignored while shielded.
    void SetCurrentHealth(float value);
    bool Shielded() const { return shielded_; }
    void SetShielded(bool value);
    float WashoutAmount() const { return washout_; }

    void Awake() override;
    void OnEnable() override;

    // Nothing while shielded; otherwise the hit counts and the boss flashes white.
    void DamageBoss(float amount);
    void SetLightActive(BossLightIndex lane, float timeToObstacle);
    void BeginLightShow();
    void EndLightShow();
    bool LightShowRunning() const { return static_cast<bool>(lightRoutine_); }
    bool LightOn(BossLightIndex lane) const;
    // Plays a clip once, then goes back to idling.
    void PlayClip(std::string_view clip);

private:
    eng::Routine WhiteFlash();
    eng::Routine LightShow();
    eng::Routine BackToIdle(std::string clip);
    void SetWashout(float amount);
    void SetLight(int lane, bool on);

    RunWorld& world_;
    float currentHealth_ = 50;
    bool shielded_ = false;
    float washout_ = 0;
    eng::RoutineHandle flashRoutine_, lightRoutine_, idleRoutine_;
    struct Tinted {
        eng::Ref<eng::MeshRenderer> renderer;
        eng::Vec3 emission{0.0f};
    };
    std::vector<Tinted> renderers_;
};

} // namespace fq
