#pragma once
// What the local adverts look like: cards about the game itself, built from the theme's
// widgets. A full-screen card (interstitial or rewarded video) covers the screen and takes every
// touch while it shows; it names itself an advertisement, lists a few of the game's features,
// counts down, and has a close button ("advertCloseButton"). The banner is a slim card at the
// screen's foot. Put this behaviour on an object under the top canvas; it follows the network
// every frame and never moves it on (the app ticks LocalAdverts).
//
// On a phone a full-screen advert is a screen of its own, and the back key goes to it, not to the
// game beneath. So while a card shows it takes the frame's keys before the menus read them in
// their late update, and the back key (Escape on a keyboard) closes it as its close button does:
// a rewarded video closed so goes without its reward.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace eng {
class Object;
namespace ui {
class PanelTween;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class LocalAdverts;

class AdvertCards : public eng::Behaviour {
public:
    explicit AdvertCards(LocalAdverts& adverts) : adverts_(adverts) {}

    void Awake() override;
    void Update() override; // takes the keys while a full-screen advert shows
    void LateUpdate() override { Refresh(); }
    // Shows, hides and updates the cards for the network's present state.
    void Refresh();

    bool FullscreenShowing() const;
    bool BannerShowing() const;
    std::string CountdownText() const;

private:
    void BuildFullscreen(eng::Object& root);
    void BuildBanner(eng::Object& root);

    LocalAdverts& adverts_;
    eng::Object* fullscreen_ = nullptr; // children of this behaviour's object
    eng::Object* banner_ = nullptr;
    eng::ui::PanelTween* cardTween_ = nullptr;
    eng::ui::Text* heading_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::ui::Text* footnote_ = nullptr;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
