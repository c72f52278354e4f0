#pragma once
// The currency bar over the play-test screens: the coins and gems of the save the play-test
// plays on, following every change of the balances. It slides in from above when a screen that
// wants it shows, and goes at once when one that does not shows.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

#include <vector>

namespace eng {
class Object;
namespace ui {
class RectTransform;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class REIMenu;

class REMenuTopBar final : public eng::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.2f;

    // --- set with the scene ---
    eng::Ref<eng::Object> panel, bar, mainCam;
    eng::Ref<eng::ui::Text> coinsText, gemsText;
    std::vector<eng::Ref<eng::Object>> plusBtns;

    eng::Ref<REIMenu> m_Menu;
    eng::Vec2 origBarPos{0.0f};
    eng::Vec2 UpOffset{0.0f, 180.0f}; // y up: the hidden place is above the shown one

    void Start() override;

    void SetShouldShow(bool showTopBar, bool showPlusBtns);
    eng::Routine AnimatedShow();
    eng::Routine AnimatedHide();
    void UpdateCurrency();
    void SetMenu(REIMenu* menu);
    void CurrencyClick() {}
    void ShowHideMainCamera(bool show);

private:
    eng::ui::RectTransform* BarRect() const;
    void Slide(eng::Vec2 to);
    eng::Vec2 Hidden() const;
    eng::Ref<eng::ui::RectTransform> barRect_;
    eng::Subscription currency_;
};

} // namespace fq
