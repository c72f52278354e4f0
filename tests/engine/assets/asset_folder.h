#pragma once
// An asset folder for one test, removed afterwards: models are written into its models/ folder
// as .glb files, where the asset store looks for them.

#include "engine/io/assets/gltf_writer.h"
#include "engine/io/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace eng::test {

class AssetFolder : public TempFolder {
public:
    // Writes `model` as models/<name>.glb.
    ::testing::AssertionResult WriteModel(const Model& model, const std::string& name) const {
        if (Path().empty())
            return ::testing::AssertionFailure() << "no temporary folder";
        std::error_code ec;
        std::filesystem::create_directories(Path() / "models", ec);
        std::string error;
        if (!WriteGlbFile(model, (Path() / "models" / (name + ".glb")).string(), &error))
            return ::testing::AssertionFailure() << "models/" << name << ".glb: " << error;
        return ::testing::AssertionSuccess();
    }
};

} // namespace eng::test
