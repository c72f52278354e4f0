#pragma once
// The front end of the main scene: the menus' canvas with every screen, the shared top bar and
// the menu stack, over the run. The program fills the MenuWorld (it must outlive the scene's
// objects) and calls this once per build of the main scene, after the run.
//
// The canvas draws its children in order, so it holds four layers, bottom first: the screens
// (the HUD, the hub, full-screen menus), the top bar, the popups laid over a screen (pause,
// revive, confirmations, unlocks) and the overlays that block everything (loading, blockers,
// notifications). Each screen's builder makes its panel under the layer it belongs to.

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq {

struct MenuWorld;
class NMenuManager;

struct MenuLayers {
    eng::Object* screens = nullptr;
    eng::Object* topBar = nullptr;
    eng::Object* popups = nullptr;
    eng::Object* overlays = nullptr;
};

NMenuManager& BuildMenus(eng::Scene& scene, MenuWorld& world);

} // namespace fq
