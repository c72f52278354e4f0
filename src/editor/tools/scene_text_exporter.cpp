/*
 * Offers two separate steps: one logs the name of the topmost object above its own, the other
 * replaces a file in the data folder with the text in exportBuilder.
 */
#include "editor/tools/scene_text_exporter.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

#include <fstream>

namespace fq {

void SceneTextExporter::GrabAllText() {
    // An object without a parent counts as its own root.
    const eng::Object* root = &GetObject();
    while (root->Parent())
        root = root->Parent();
    eng::Log::Info("root = {}", root->Name());
}

bool SceneTextExporter::ExportTextToFile() const {
    if (dataFolder.empty()) {
        eng::Log::Warning("SceneTextExporter:: No data folder is set");
        return false;
    }
    const std::string path = dataFolder.string() + kFileName;
    std::ofstream file(path, std::ios::trunc);
    file << exportBuilder;
    if (!file) {
        eng::Log::Warning("SceneTextExporter:: Cannot write {}", path);
        return false;
    }
    return true;
}

} // namespace fq
