#pragma once
// Logs when its object is switched on or off, to find what toggles it.

#include "engine/scene/behaviour.h"

namespace fq {

class WhatIsAffectingThisGameObject final : public eng::Behaviour {
public:
    bool onEnableCheck = true;
    bool onDisableCheck = true;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace fq
