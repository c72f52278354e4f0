#pragma once
// The play-test screens' layouts: each builds its screen's objects on a layer of the play-test
// canvas and returns the screen with its references set. BuildPlaytestMenus makes the canvas,
// the currency bar, every screen and the menu stack that holds them.

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq {

class REMenuDeath;
class REMenuMain2;
class REMenuPause;
class REMenuPlay;
class REMenuResurrection;
class REMenuTopBar;
class RENMenuManager;
struct MenuWorld;

REMenuTopBar& BuildREMenuTopBar(eng::Object& layer);
// The start menu stands the character on `startTile` (the scene's start tile; may be null).
REMenuMain2& BuildREMenuMain2(eng::Object& layer, eng::Object& overlays, MenuWorld& world,
                              eng::Object* startTile);
REMenuPlay& BuildREMenuPlay(eng::Object& layer, MenuWorld& world);
REMenuPause& BuildREMenuPause(eng::Object& layer, MenuWorld& world);
REMenuResurrection& BuildREMenuResurrection(eng::Object& layer, MenuWorld& world);
REMenuDeath& BuildREMenuDeath(eng::Object& layer, MenuWorld& world);

RENMenuManager& BuildPlaytestMenus(eng::Scene& scene, MenuWorld& world, eng::Object* startTile);

} // namespace fq
