#pragma once
// The pause menu's layout: a dimmed run behind a card with resume and main-menu buttons.

namespace eng {
class Object;
}

namespace fq {

class MenuPause;
struct MenuWorld;

MenuPause& BuildMenuPause(eng::Object& layer, MenuWorld& world);

} // namespace fq
