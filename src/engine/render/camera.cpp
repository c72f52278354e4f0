/*
 * Turns a camera object's placement and settings into the matrices, view record and pixel mappings
 * used for drawing and picking. While enabled, the camera is registered with the render system.
 * MakeView packs both matrices and the settings into one CameraView, and the point conversions
 * start from the same placement and pixel rectangle. Since the rectangle comes from the target
 * size, that size has to be current before aspect or screen points mean anything.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {
[[maybe_unused]] const bool kCopyable = (Scene::RegisterCopyable<Camera>(), true);

// The camera's world placement without scale: a scaled parent must not squash the view.
Mat4 Placement(const Object& object) {
    return glm::translate(Mat4{1.0f}, object.Position()) * glm::mat4_cast(object.Rotation());
}
} // namespace

void Camera::OnEnable() {
    GetEngine().Rendering().AddCamera(*this);
}

void Camera::OnDisable() {
    GetEngine().Rendering().RemoveCamera(*this);
}

Vec4 Camera::PixelRect() const {
    const Vec4 vp = glm::clamp(settings_.viewport, Vec4{0.0f}, Vec4{1.0f});
    const auto w = static_cast<float>(targetSize_.x), h = static_cast<float>(targetSize_.y);
    return {vp.x * w, vp.y * h, vp.z * w, vp.w * h};
}

float Camera::Aspect() const {
    const Vec4 rect = PixelRect();
    // A viewport of no height yields 1, so the projection never divides by zero.
    return rect.w > 0.0f ? rect.z / rect.w : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    return glm::inverse(Placement(GetObject()));
}

Mat4 Camera::ProjectionMatrix() const {
    const float fov = std::clamp(settings_.fieldOfView, 1.0f, 179.0f) * kDegToRad;
    // The near plane stays above zero and the far plane just beyond it, since the projection
    // divides by their difference.
    const float nearClip = std::max(settings_.nearClip, 1e-4f);
    const float farClip = std::max(settings_.farClip, nearClip * 1.001f);
    if (settings_.orthographic) {
        // Half the height, with the width following the aspect: size 5 on a 540 x 960 target gives
        // h = 5 and w = 2.8125.
        const float h = std::max(settings_.orthographicSize, 1e-4f);
        const float w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fov, Aspect(), nearClip, farClip);
}

CameraView Camera::MakeView() const {
    CameraView view;
    view.view = ViewMatrix();
    view.projection = ProjectionMatrix();
    view.position = GetObject().Position();
    view.layerMask = settings_.layerMask;
    view.clearColor =
        settings_.clearFlags == ClearFlags::Sky || settings_.clearFlags == ClearFlags::SolidColor;
    view.clearDepth = settings_.clearFlags != ClearFlags::Nothing;
    view.background = settings_.background;
    view.target = settings_.target;
    view.viewport = settings_.viewport;
    view.sortAlongView = settings_.sortTransparentAlongView;
    view.sight = settings_.sight;
    return view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 viewPoint = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix() * viewPoint;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Vec2 ndc{clip.x / w, clip.y / w};
    const Vec4 rect = PixelRect();
    // Maps -1..1 onto the viewport: 0, 0 lands at 270, 480 on a full 540 x 960 target. The depth
    // is taken from view space, not from the projected z.
    return {rect.x + (ndc.x * 0.5f + 0.5f) * rect.z, rect.y + (ndc.y * 0.5f + 0.5f) * rect.w, viewPoint.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec4 rect = PixelRect();
    // The reverse mapping, pixels to -1..1; an empty viewport counts as its centre.
    const float nx = rect.z > 0.0f ? (screen.x - rect.x) / rect.z * 2.0f - 1.0f : 0.0f;
    const float ny = rect.w > 0.0f ? (screen.y - rect.y) / rect.w * 2.0f - 1.0f : 0.0f;
    const float tanHalf = std::tan(std::clamp(settings_.fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
    const Vec3 local{nx * tanHalf * Aspect() * screen.z, ny * tanHalf * screen.z, screen.z};
    return Vec3(Placement(GetObject()) * Vec4(local, 1.0f));
}

CameraRay Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 nearPoint = ScreenToWorldPoint({screen, std::max(settings_.nearClip, 1e-4f)});
    // A second point one unit deeper under the same pixel, so the difference is never zero and
    // gives the ray's direction.
    const Vec3 farther = ScreenToWorldPoint({screen, std::max(settings_.nearClip, 1e-4f) + 1.0f});
    return {nearPoint, Normalized(farther - nearPoint)};
}

} // namespace eng
