#pragma once
// Draws one shared mesh with the object's transform, layer and a material.

#include "engine/render/drawable.h"
#include "engine/render/mesh_resource.h"

#include <optional>

namespace eng {

class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshHandle mesh, MaterialParams material = {});
    MeshRenderer(const MeshRenderer& other); // for Instantiate

    const MeshHandle& Mesh() const { return mesh_; }
    void SetMesh(MeshHandle mesh) { mesh_ = std::move(mesh); }
    MaterialParams& Material() { return material_; }
    const MaterialParams& Material() const { return material_; }

    // Drawn faded while it stands in the way of what the camera keeps in sight (obstacles
    // between a follow camera and its figure, or round the lens).
    void SetFadesInSight(bool fades) { fadesInSight_ = fades; }
    bool FadesInSight() const { return fadesInSight_; }
    // Not drawn at all while it stands in the way so (small pick-ups that the figure has passed
    // by: faded, one round the lens would still wash over the whole view).
    void SetHiddenInSight(bool hidden) { hiddenInSight_ = hidden; }
    bool HiddenInSight() const { return hiddenInSight_; }

    // Drawn a second time with this material (an outline, see OutlineMaterial), or not at all.
    void SetOutline(std::optional<MaterialParams> outline) { outline_ = outline; }
    const std::optional<MaterialParams>& Outline() const { return outline_; }

    // The box around the mesh in world space (zero without a mesh).
    Bounds WorldBounds() const;

    int Collect(const Frustum& frustum, SceneView& view) override;

protected:
    // The mesh's vertices moved in place: measure the box again.
    void ForgetBounds() { boundsMesh_ = nullptr; }

private:
    MeshHandle mesh_;
    MaterialParams material_;
    std::optional<MaterialParams> outline_;
    bool fadesInSight_ = false;
    bool hiddenInSight_ = false;
    mutable Bounds worldBounds_;
    mutable uint64_t boundsVersion_ = 0; // transform version the cached box belongs to
    mutable const MeshResource* boundsMesh_ = nullptr;
};

} // namespace eng
