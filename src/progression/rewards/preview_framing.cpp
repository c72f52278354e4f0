/*
 * Fits a sphere round the combined world bounds of the copy's meshes, then sets the camera back
 * along the view direction until that sphere spans the wanted share of the field of view.
 */
#include "progression/rewards/preview_framing.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "menus/items/render_tex_cam_manager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fq {

void FramePreview(RenderTexCamManager& preview, eng::Vec3 viewDirection, float fill) {
    const eng::Object* copy = preview.objectInstance.Get();
    eng::Camera* camera = preview.GetObject().GetComponent<eng::Camera>();
    if (!copy || !camera)
        return;
    std::vector<eng::MeshRenderer*> renderers;
    copy->GetComponentsInChildren(renderers, false);
    if (renderers.empty())
        return;
    // Starts inside out, so the first renderer's bounds replace both corners.
    eng::Vec3 low(1e9f), high(-1e9f);
    for (const eng::MeshRenderer* renderer : renderers) {
        const eng::Bounds b = renderer->WorldBounds();
        low = eng::Vec3(std::min(low.x, b.min.x), std::min(low.y, b.min.y), std::min(low.z, b.min.z));
        high = eng::Vec3(std::max(high.x, b.max.x), std::max(high.y, b.max.y), std::max(high.z, b.max.z));
    }
    const eng::Vec3 centre = (low + high) * 0.5f;
    const eng::Vec3 half = (high - low) * 0.5f;
    // The floor keeps the distance above zero for a model with no extent.
    const float radius = std::max(0.05f, std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z));
    const float halfAngle = camera->Settings().fieldOfView * 0.5f * 3.14159265f / 180.0f;
    // With radius 1, a 60 degree field and fill 0.9: 1 / sin 30° / 0.9 = 2.22.
    const float distance = radius / std::sin(halfAngle) / std::clamp(fill, 0.1f, 2.0f);
    const float length = std::sqrt(viewDirection.x * viewDirection.x + viewDirection.y * viewDirection.y +
                                   viewDirection.z * viewDirection.z);
    const eng::Vec3 forward = length > 0.0f ? viewDirection * (1.0f / length) : eng::Vec3(0.0f, 0.0f, 1.0f);
    eng::Object& cameraObject = preview.GetObject();
    cameraObject.SetPosition(centre - forward * distance);
    cameraObject.LookAt(centre);
    camera->Settings().farClip = distance + radius * 2.0f + 1.0f;
    // For that same example the clip planes are 0.22 and 5.22, a little outside the sphere on both
    // sides.
    camera->Settings().nearClip = std::max(0.01f, distance - radius * 2.0f);
}

} // namespace fq
