#pragma once
// A pedestrian of an older track feature: it walks along its cell against the run and, once
// smashed by the runner, flies off ahead, shrinks and is put away for reuse. Its walking,
// smashing, shrinking and shadow steps are building blocks that nothing calls yet.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "run/levels/cell_kinds.h"

#include <memory>

namespace eng {
class Drawable;
class Object;
class Random;
} // namespace eng

namespace fq {

class WFManagedGameObject;
struct GameData;

class Chav final : public eng::Behaviour {
public:
    static constexpr float Speed = 1.0f;      // walking, units per second
    static constexpr float SmashSpeed = 7.0f; // added to the run speed when smashed, units per second
    static constexpr float InitialSmashYSpeed = 2.0f;
    static constexpr float SmashYGravity = 2.0f;   // units per second, per second
    static constexpr float kSlotSpacing = 7.998f;  // units between the five slots along a cell
    static constexpr float kFirstSlot = -19.995f;  // the first slot's offset from the cell's place
    static constexpr float kLaneStep = 0.27f;      // units between the three side offsets
    static constexpr float kGoneScale = 0.1f;      // at or below: put away
    static constexpr float kShadowHeight = 0.001f; // just above the ground

    bool ChavActive = false;
    float m_SmashTime = 0.0f; // seconds since the smash
    float m_SmashScale = 1.0f;
    eng::Vec3 m_CurrentScale{0.0f};
    int index = 0; // which of the manager's models it was made from
    float SmashYSpeed = 0.0f;
    enCellDir Direction = enCellDir::North;
    bool Smashed = false;
    bool AttackAnimationApplied = false;
    float RandomSmashDirection = 0.0f; // sideways units per second after a smash
    eng::Ref<eng::Object> ShadowPrefab;
    std::shared_ptr<WFManagedGameObject> m_ShadowObject;
    GameData* game = nullptr; // whose run speed a smash adds to

    void Awake() override;

    eng::Vec3 Position() const { return m_Position; }
    void SetPosition(eng::Vec3 position);

    // Places it in slot `slot` (0 .. 4) of a cell at `position` facing `dir`.
    void OnStart(eng::Vec3 position, enCellDir dir, int slot, eng::Random& random);
    void UpdateWalkingPosition(float dt);
    void UpdateSmashedPosition(float dt);
    void UpdateSmashedSize(float dt);
    void SetInactiveAfterSmash();
    void SetShadowAtChavPosition();
    void SetShadowOffscreen();
    void SetObjectActive() { SetRendererEnabled(true); }
    void SetObjectInactive() { SetRendererEnabled(false); }
    void OnUpdate(float /*dt*/) {}

    // Along-track offset of a slot, units.
    static float SlotOffset(int slot) { return static_cast<float>(slot) * kSlotSpacing + kFirstSlot; }

private:
    void SetRendererEnabled(bool enabled);
    void SetScale(float scale);

    eng::Vec3 m_Position{0.0f};
    eng::Ref<eng::Object> m_Transform;
    eng::Ref<eng::Drawable> m_Renderer;
};

} // namespace fq
