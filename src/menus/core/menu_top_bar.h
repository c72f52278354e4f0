#pragma once
// The one bar across the top of the front-end screens: coins, gems and event tokens, the player's
// level with its XP progress, and the plus buttons that lead to the shop. Whenever a screen shows,
// the screen base tells the bar whether to show, whether to show its plus buttons and which screen
// it now serves; the currency buttons call that screen's CoinClick, GemClick and
// EventTokensOnClick. The bar also carries the full-screen darkening behind onboarding hints,
// which the menu stack's back key respects.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Camera;
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class IMenu;
class XPData;
struct MenuWorld;

// The share of the current level's XP gained so far: 1 at the last level of the curve.
float LevelFill(XPData& xp);

class MenuTopBar final : public eng::Behaviour {
public:
    explicit MenuTopBar(MenuWorld& world) : world_(world) {}

    // --- set with the scene ---
    eng::Ref<eng::Object> panel;
    eng::Ref<eng::Object> bar;
    eng::Ref<eng::Object> tutorialDarken;
    std::vector<eng::Ref<eng::Object>> plusBtns;
    eng::Ref<eng::ui::Text> coinsText, gemsText, eventTokensText;
    eng::Ref<eng::ui::Text> xpLevelText;
    eng::Ref<eng::ui::Button> coinsButton, gemsButton, eventTokensButton;
    eng::Ref<eng::ui::Image> xpSlider;
    eng::Ref<eng::Camera> mainCam;
    // The screen the bar serves now.
    eng::Ref<IMenu> menu;

    void Start() override;

    void SetShouldShow(bool showTopBar, bool showPlusBtns);
    void AnimatedShow();
    void AnimatedHide();
    void SetMenu(IMenu* served);
    void CoinsClick();
    void GemsClick();
    void EventTokensOnClick();
    void UpdateCurrency();
    void UpdateXPStuff();
    void ShowHideMainCamera(bool show);
    // The darkening covers every screen; what a lesson shows and points at stands above it.
    void SetTutorialDarken(bool setActive);
    bool IsTutorialDarkenActive() const;
    // Makes `lesson` (a hint, what a hint points at, or a panel that opens over a hint) draw and
    // take touches above the darkening while it is on, wherever it sits among the screens.
    // Popups are drawn over the bar and stand above it already.
    void StandAboveTutorialDarken(eng::Object& lesson) const;

private:
    MenuWorld& world_;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
