#pragma once
// A start at exporting the texts of a scene to "<data folder>/ScriptTextExport.txt". Nothing
// calls it: GrabAllText only names the hierarchy it would walk, and ExportTextToFile writes what
// has been gathered in `exportBuilder` (nothing, so far), replacing the file.

#include "engine/scene/behaviour.h"

#include <filesystem>
#include <string>

namespace fq {

class SceneTextExporter final : public eng::Behaviour {
public:
    static constexpr const char* kFileName = "/ScriptTextExport.txt";

    std::filesystem::path dataFolder; // set with the scene
    std::string exportBuilder;

    void GrabAllText();
    // False when the file cannot be written.
    bool ExportTextToFile() const;
};

} // namespace fq
