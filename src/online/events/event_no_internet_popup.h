#pragma once
// The one popup with which the event screens and the skydiving scene say that the events cannot
// be reached. It lives with the main scene; everyone reaches it through Instance().

#include "engine/scene/behaviour.h"

#include <string_view>

namespace fq {

class EventNoInternetPopup final : public eng::Behaviour {
public:
    static EventNoInternetPopup* Instance();
    // Shows the popup with its default text, or with `message`.
    void Show();
    void Show(std::string_view message);
};

} // namespace fq
