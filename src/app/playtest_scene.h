#pragma once
// Registers the level editor's play-test scene, "TestingEnvironment": the game's run under the
// editor's own start, HUD and pause screens.

namespace fq {

class Application;

void RegisterPlaytestScene(Application& app);

} // namespace fq
