#pragma once
// The hoverboard under the runner's feet: shown, hidden and dissolved, with its boost and nitro
// effects. A behaviour on the character model.

#include "engine/scene/behaviour.h"

namespace fq {

class HoverboardController final : public eng::Behaviour {
public:
    void SetUp(int hoverboardId);
    void Show();
    void Hide();
    bool IsShowing() const { return showing_; }
    void EnableBoost();
    void DisableBoost();
    void EnableNitro();
    void DisableNitro();

private:
    bool showing_ = false;
};

} // namespace fq
