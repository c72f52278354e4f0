#pragma once
// The preloader's layout: a rayed backdrop, the game's title, the loading bar and the tip card.
// Its logic is LoadGame's.

namespace eng {
class Scene;
}

namespace fq {

class LoadGame;
struct LoadGameServices;

// Builds the screen in `scene` and returns the start-up behaviour that drives it.
LoadGame& BuildPreloaderScreen(eng::Scene& scene, const LoadGameServices& services);

} // namespace fq
