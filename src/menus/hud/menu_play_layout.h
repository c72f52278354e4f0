#pragma once
// The run HUD's layout: builds the screen's panel (hidden at first) under its layer, adds the
// HUD and sets every reference.

namespace eng {
class Object;
}

namespace fq {

class MenuPlay;
struct MenuWorld;

MenuPlay& BuildMenuPlay(eng::Object& layer, MenuWorld& world);

} // namespace fq
