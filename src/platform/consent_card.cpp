/*
 * Builds the consent form once and keeps its visibility in step with LocalConsent. Awake makes the
 * screen, the card and two buttons whose handlers only pass the answer to Choose; Refresh, run in
 * each late update, compares the form's state with the screen's and switches the screen. The card
 * keeps no answer of its own, so a form closed by LocalConsent's Tick disappears the same way as
 * one closed by a button.
 */
#include "platform/consent_card.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "platform/local_consent.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;

void ConsentCard::Awake() {
    eng::Object& screen = Panel(GetObject(), "ConsentScreen");
    screen_ = &screen;
    eng::ui::Image& dim = screen.AddComponent<eng::ui::Image>();
    // Keeps the low 24 bits of kInk and sets the top byte to 0xC8, which is 200 of 255.
    dim.color = (kInk & 0x00FFFFFFu) | 0xC8000000u;

    eng::Object& card = Card(screen);
    Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(470.0f, 470.0f));
    card.AddComponent<eng::ui::CanvasGroup>();
    cardTween_ = &card.AddComponent<eng::ui::PanelTween>();
    eng::ui::Text& title = Label(card, "Your privacy", 44.0f);
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 26.0f), Vec2(420.0f, 56.0f));
    eng::ui::Text& body = Label(card,
                                "Fernquill shows short adverts for its own features. They are made on "
                                "this computer, and nothing about you leaves it. You can change this "
                                "later in the settings.",
                                24.0f, Surface::Paper);
    body.settings.wrap = true;
    Place(body.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 96.0f), Vec2(410.0f, 170.0f));

    eng::ui::Button& allow = BigButton(card, "consentAllowButton", kGo, "Allow", "", 34.0f);
    Place(allow.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -110.0f), Vec2(360.0f, 76.0f));
    eng::ui::Button& necessary =
        BigButton(card, "consentNecessaryButton", kNavigate, "Only necessary", "", 28.0f);
    Place(necessary.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(360.0f, 72.0f));
    subscriptions_.push_back(allow.onClick.Subscribe([this] { consent_.Choose(true); }));
    subscriptions_.push_back(necessary.onClick.Subscribe([this] { consent_.Choose(false); }));
    // Brings the newly built screen to the form's state at once, without waiting for the first
    // late update.
    Refresh();
}

void ConsentCard::Refresh() {
    // Acts only on a change, so the tween starts once per opening and not on every frame. The null
    // test covers a call made before Awake has built the screen.
    if (screen_ != nullptr && screen_->ActiveSelf() != consent_.FormShowing()) {
        screen_->SetActive(consent_.FormShowing());
        if (consent_.FormShowing() && cardTween_ != nullptr)
            cardTween_->Show();
    }
}

bool ConsentCard::Showing() const {
    return screen_ != nullptr && screen_->ActiveSelf();
}

} // namespace fq
