#pragma once
// The seasonal event's screen and the manager it reads.

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq {

class MenuSeasonalEvents;
class SeasonalEventManager;
struct MenuWorld;

// The scene's event manager, connected to the catalogues and XP of `world`.
SeasonalEventManager& BuildSeasonalEventManager(eng::Scene& scene, MenuWorld& world);
MenuSeasonalEvents& BuildMenuSeasonalEvents(eng::Object& layer, MenuWorld& world);

} // namespace fq
