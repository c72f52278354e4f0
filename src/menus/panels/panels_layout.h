#pragma once
// The layouts of the platform's small panels: the rating request (no face of its own; the
// review sheet goes over everything), the update notice and the offline video popup.

namespace eng {
class Object;
}

namespace fq {

class NoInternetPopup;
class RateMePanel;
class UpdateAvailablePanel;
struct MenuWorld;

RateMePanel& BuildRateMePanel(eng::Object& layer, eng::Object& overlays, MenuWorld& world);
UpdateAvailablePanel& BuildUpdateAvailablePanel(eng::Object& popups, MenuWorld& world);
NoInternetPopup& BuildNoInternetPopup(eng::Object& popups, MenuWorld& world);

} // namespace fq
