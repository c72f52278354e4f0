/*
 * Turns on depth sorting along the view in the camera's settings once, in Start; an object without
 * a camera is left alone.
 */
#include "editor/tools/camera_ortho_transparency_sort.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace fq {

void CameraOrthoTransparencySort::Start() {
    if (eng::Camera* camera = GetObject().GetComponent<eng::Camera>())
        camera->Settings().sortTransparentAlongView = true;
}

} // namespace fq
