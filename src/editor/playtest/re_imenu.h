#pragma once
// The base of the play-test screens, beside the game's own IMenu: a screen is shown and hidden
// by its menu stack (RENMenuManager), never made per use. `Panel` is its root; the screen's
// behaviour sits above it and stays active, so its routines go on while the panel is hidden.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace eng {
class Object;
namespace ui {
class RectTransform;
}
} // namespace eng

namespace fq {

class REMenuTopBar;
struct MenuWorld;

class REIMenu : public eng::Behaviour {
public:
    // How far the pause menu's buttons wait below their places (reference units, y up).
    static inline const eng::Vec3 DownOffset{0.0f, -200.0f, 0.0f};

    // An offset given with y up as a move of a rectangle's anchored position, whose y grows
    // downwards on the canvas.
    static eng::Vec2 OnCanvas(eng::Vec3 offset) { return eng::Vec2(offset.x, -offset.y); }

    // --- set with the scene ---
    MenuWorld* world = nullptr;
    eng::Ref<REMenuTopBar> reTopBar;
    bool showTopBar = false;
    bool showPlusButtons = true;
    bool ShouldPlayMusic = true; // showing through the manager resumes the music, else pauses it
    bool showBanner = false;
    eng::Ref<eng::Object> Panel;
    eng::Ref<eng::ui::RectTransform> adHolder; // may be absent

    virtual void Show(bool animate);
    virtual void Hide();
    virtual void ReShowTopBar();
    virtual void GemClick() {}
    virtual void CoinClick() {}
    virtual void CurrencyClick() {}
    virtual void OnBackButtonPressed();
    virtual void StartCameraTransition() {}

    void AnimateHideTopBar();
    // Moves the content up to make room for a banner advert (only with showBanner and adHolder).
    void ShiftForBannerAd(bool shiftUp, bool snap);
    bool IsPanelShowing() const;
    void ShowHideMainCamera(bool /*show*/) {}

    // The class name the driver reports for this screen on the stack.
    virtual const char* ScreenName() const = 0;

private:
    eng::Routine IShiftForBannerAd(bool shiftUp, bool snap);
    eng::RoutineHandle bannerShift_{};
};

} // namespace fq
