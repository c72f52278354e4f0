#pragma once
// The base of every screen of the front end and of the run's HUD. A screen exists once in the
// main scene and is shown and hidden, never made per use: `Panel` is its root, and a screen that
// is a canvas of its own (`panelIsCanvas`) is shown by switching that canvas instead. The menu
// stack (NMenuManager) decides which screen shows and is the only caller of the per-frame,
// back-key and pause operations, which reach the top screen alone.
//
// Overrides of Show, Hide and OnUpdate call the base operation as part of their own work.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
namespace ui {
class Canvas;
class RectTransform;
} // namespace ui
} // namespace eng

namespace fq {

class MenuTopBar;
struct MenuWorld;

// The height of the showing banner (with its label, when `withLabel` and the label shows) in the
// canvas units of `rect`'s canvas; 0 while no banner shows.
float BannerHeightOnCanvas(const eng::ui::RectTransform& rect, const MenuWorld& world, bool withLabel);

class IMenu : public eng::Behaviour {
public:
    // --- set with the scene ---
    MenuWorld* world = nullptr;
    eng::Ref<MenuTopBar> topBar;
    bool showTopBar = false;
    bool showPlusButtons = true;
    bool showBanner = false;
    bool fillSafeArea = false;
    bool panelIsCanvas = false;
    bool tempShouldHideBanner = false; // one shot: the next Show hides the banner
    eng::Ref<eng::Object> Panel;
    eng::Ref<eng::ui::RectTransform> adHolder; // optional: kept clear of the banner and cut-out
    eng::Ref<eng::ui::Canvas> thisMenuCanvas;  // found on Panel when first needed
    std::vector<eng::Ref<eng::Object>> forCanvasPanelObjectsToShowHide;

    void Awake() override;

    virtual void Show(bool animate);
    virtual void Hide();
    virtual void OnUpdate();
    virtual void ApplicationPaused(bool /*paused*/) {}
    virtual void ReShowTopBar();
    virtual void GemClick();
    virtual void CoinClick();
    virtual void EventTokensOnClick();
    virtual void CurrencyClick();
    virtual void OnBackButtonPressed();
    virtual void StartCameraTransition() {}
    virtual void TryShowBanner();

    bool IsPanelShowing() const;
    void SetTutorialDarken(bool on);
    void AnimateHideTopBar();
    void ShowHideMainCamera(bool show);

    // The class name the driver reports for this screen on the stack.
    virtual const char* ScreenName() const = 0;

protected:
    eng::ui::Canvas* MenuCanvas();
    MenuTopBar* Bar();
};

// The screen's panel under `holder` (the object that carries the screen), shown with the top bar;
// the screen is set up for it.
eng::Object& TopBarPanel(eng::Object& holder, IMenu& screen, MenuWorld& world);

} // namespace fq
