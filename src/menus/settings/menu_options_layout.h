#pragma once
// The settings screen's layout: a title, a scrolling column of paper cards (sound, links,
// game services, the cheat box and the hidden cloud-save section) and the footer whose version
// line hides the developer-mode button.

namespace eng {
class Object;
}

namespace fq {

class MenuOptions;
struct MenuWorld;

MenuOptions& BuildMenuOptions(eng::Object& layer, eng::Object& overlays, MenuWorld& world);

} // namespace fq
