/*
 * Each late update aims the object at the camera it finds, then adds the quarter turn; with no
 * camera the object is left alone.
 */
#include "services/legacy/billboard_plane.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace fq {

void BillboardPlane::LateUpdate() {
    const eng::Camera* camera = GetObject().GetScene().FindComponent<eng::Camera>();
    if (!camera)
        return;
    GetObject().LookAt(camera->GetObject().Position());
    GetObject().Rotate(rotated ? eng::Vec3(90.0f, 0.0f, 0.0f) : eng::Vec3(0.0f, 0.0f, 90.0f));
}

} // namespace fq
