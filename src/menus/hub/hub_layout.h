#pragma once
// The builders of the hub and the first-run menu: each makes its screen's panel (hidden at
// first) under its layer, the start tile in the scene behind the menus, and the screen's
// behaviour with its references set.

namespace eng {
class Object;
}

namespace fq {

class MenuMain;
class MenuMain2New;
struct MenuWorld;

// `overlays` takes the full-screen fade into a run, above every screen.
MenuMain2New& BuildMenuMain2New(eng::Object& layer, eng::Object& overlays, MenuWorld& world);
MenuMain& BuildMenuMain(eng::Object& layer, eng::Object& overlays, MenuWorld& world);

} // namespace fq
