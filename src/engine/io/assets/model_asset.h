#pragma once
// A loaded model: what the asset store hands out. Shared by every copy made from it; it lives
// while its store holds a count on it, and a Ref to it reads as absent once it is gone.

#include "engine/animation/clip.h"
#include "engine/core/handle.h"
#include "engine/io/assets/asset_ref.h"
#include "engine/io/assets/model.h"

#include <memory>
#include <vector>

namespace eng {

// The parts of one file, shared by every asset made from it.
struct LoadedModel {
    Model model;
    std::vector<std::shared_ptr<const MeshData>> meshes; // one per Model::meshes entry
    ClipSet clips;
};

class ModelAsset final : public Tracked {
public:
    ModelAsset(AssetRef ref, std::shared_ptr<const LoadedModel> file, int rootNode)
        : ref_(std::move(ref)), file_(std::move(file)), rootNode_(rootNode) {}

    const AssetRef& Reference() const { return ref_; }
    const Model& GetModel() const { return file_->model; }
    // The node the asset stands for, or -1 for the whole file (all of its roots).
    int RootNode() const { return rootNode_; }
    const ClipSet& Clips() const { return file_->clips; }
    // The mesh of Model::meshes[index], shared with every other user of this file.
    const std::shared_ptr<const MeshData>& Mesh(size_t index) const { return file_->meshes[index]; }
    size_t MeshCount() const { return file_->meshes.size(); }

private:
    AssetRef ref_;
    std::shared_ptr<const LoadedModel> file_;
    int rootNode_;
};

} // namespace eng
