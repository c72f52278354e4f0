#pragma once
// An older base for behaviours that answer button presses by the button's name.

#include "engine/scene/behaviour.h"

#include <string_view>

namespace fq {

class WFButtonHandler : public eng::Behaviour {
public:
    virtual void MouseUp(std::string_view buttonName) = 0;
    virtual void MouseDown(std::string_view /*buttonName*/) {}
};

} // namespace fq
