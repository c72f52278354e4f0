#pragma once
// The local consent form: a paper card over a dimmed screen that says what the game's adverts
// are and offers two answers, "consentAllowButton" (personalised) and "consentNecessaryButton".
// Either answer allows the game's adverts. Put it on an object under the top canvas; it shows
// while LocalConsent's form is open.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
namespace ui {
class PanelTween;
}
} // namespace eng

namespace fq {

class LocalConsent;

class ConsentCard : public eng::Behaviour {
public:
    explicit ConsentCard(LocalConsent& consent) : consent_(consent) {}

    void Awake() override;
    void LateUpdate() override { Refresh(); }
    void Refresh();
    bool Showing() const;

private:
    LocalConsent& consent_;
    eng::Object* screen_ = nullptr;
    eng::ui::PanelTween* cardTween_ = nullptr;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
