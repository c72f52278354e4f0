#pragma once
// What the runner breaks by shooting it or running into it: an ammunition crate, a base door (only
// the blast-door sequence opens it) or a billboard. Part of an obstacle model; whole again each time
// its model is enabled.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <string_view>

namespace eng {
class ClipPlayer;
class Object;
} // namespace eng

namespace fq {

struct RunWorld;

class DestructibleObject final : public eng::Behaviour {
public:
    enum class ObjectType { AmmoCrate = 0, BaseDoor = 1, Billboard = 2 };

    static constexpr int AmmoPerCrate = 20;

    DestructibleObject(RunWorld& world, ObjectType type = ObjectType::AmmoCrate, int hitPoints = 1);
    DestructibleObject(const DestructibleObject& other);

    // A "behaviours" entry of a model: {"name": "DestructibleObject", "objectType": 0..2,
    // "health": n, "canBeShot": bool, "hideOnDestroy": bool, "destructionClip": "Destroy"}.
    static DestructibleObject& AddFromEntry(eng::Object& object, std::string_view json, RunWorld& world);

    ObjectType objectType = ObjectType::AmmoCrate;
    int health = 1;
    int CurrentHealth = 1;
    bool canBeShot = true;
    bool hideOnDestroy = false;
    std::string destructionClip = "Destroy";
    eng::Ref<eng::ClipPlayer> destructionAnim;

    bool IsDestroyed() const { return isDestroyed_; }
    bool GetCanBeShot() const { return canBeShot; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The runner's own hit: a base door takes none.
    void DealDamage(int damage);
    // Like DealDamage, doors included.
    void DamageObject(int damage);
    void Destroy();

private:
    RunWorld& world_;
    bool isDestroyed_ = true; // until enabled
};

} // namespace fq
