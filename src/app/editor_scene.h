#pragma once
// The level editor's scene, "Editor": its camera, its light and one editor main with the game's
// model tables.

namespace fq {

class Application;

void RegisterEditorScene(Application& app);

} // namespace fq
