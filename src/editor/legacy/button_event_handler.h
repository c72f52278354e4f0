#pragma once
// Passes a button's press on to whoever subscribed, with itself as the sender.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace fq {

class ButtonEventHandler : public eng::Behaviour {
public:
    struct EventArgs {};
    using BtnEventHandle = eng::Event<ButtonEventHandler&, const EventArgs*>;

    BtnEventHandle onTouchUpInside; // no event arguments are given (nullptr)

    virtual void OnTouchUpInside() { onTouchUpInside.Raise(*this, nullptr); }
    // For binding to a button.
    void OnClick() { OnTouchUpInside(); }
};

} // namespace fq
