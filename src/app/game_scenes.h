#pragma once
// Registers every scene of the game with the engine: "preloader", "main" and the rest.

namespace eng {
class Engine;
}

namespace fq {

class Application;

void RegisterGameScenes(Application& app);

} // namespace fq
