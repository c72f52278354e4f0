#pragma once
// Savings for slow devices: touches tested only on buttons, and animation dropped on low-end
// devices.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace fq {

struct GameData;

// Before the first frame, every label and image of the scene (active or not) takes touches
// exactly when its object carries a button.
class TurnOffAllRaycastsUI final : public eng::Behaviour {
public:
    void Start() override;
};

// When enabled, its animation runs only when the device is not a low-end one.
class TurnOffComponentOnPotatos final : public eng::Behaviour {
public:
    GameData* game = nullptr;
    eng::Ref<eng::Behaviour> animation;

    void OnEnable() override;
};

} // namespace fq
