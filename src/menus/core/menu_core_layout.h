#pragma once
// The menus' shared parts that are not screens: the top bar (in the top-bar layer, with the
// onboarding's full-screen darkening behind it), and the overlays that stand above every screen
// (the loading overlay, the input blockers and the touch gate). Hints that must show above the
// darkening belong in the popups layer.

namespace eng {
class Object;
}

namespace fq {

class MenuTopBar;
class NMenuManager;
struct MenuWorld;

MenuTopBar& BuildMenuTopBar(eng::Object& layer, MenuWorld& world);
// Makes the overlays under `layer` and sets the manager's references to them.
void BuildMenuOverlays(eng::Object& layer, NMenuManager& manager, MenuWorld& world);

} // namespace fq
