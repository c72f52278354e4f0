#pragma once
// A camera on a scene object: it looks along the object's +z with its +y up (left-handed).
// Screen points are in pixels of the camera's target from its bottom left (y up, as touches
// are), with z the distance in front of the camera along its forward axis.

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

#include <glm/vec2.hpp>

namespace eng {

enum class ClearFlags {
    Sky,        // the environment's gradient sky behind everything
    SolidColor, // the background colour (alpha kept: render textures for item pictures)
    DepthOnly,  // draws over what earlier cameras drew
    Nothing,
};

struct CameraSettings {
    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in metres, when orthographic
    float nearClip = 0.1f;         // metres
    float farClip = 300.0f;
    int depth = 0; // drawing order: smaller first
    uint32_t layerMask = 0xFFFFFFFFu;
    ClearFlags clearFlags = ClearFlags::Sky;
    Vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    TextureId target = 0;                  // 0: the screen; else a render texture
    Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f}; // x, y, width, height in 0..1 of the target, from the bottom left
    // Transparent things drawn far to near by their depth along the view (the order an
    // orthographic view needs) rather than by their distance from the camera's position.
    bool sortTransparentAlongView = false;
    // What the camera must keep in sight; see MeshRenderer::SetFadesInSight.
    SightLine sight;
};

struct CameraRay {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
public:
    Camera() = default;
    explicit Camera(const CameraSettings& settings) : settings_(settings) {}
    Camera(const Camera& other)
        : Behaviour(other), settings_(other.settings_), targetSize_(other.targetSize_) {}

    CameraSettings& Settings() { return settings_; }
    const CameraSettings& Settings() const { return settings_; }

    // Pixel size of what the camera draws into. The render system sets it every frame (also
    // when nothing is drawn); until then it is 540 x 960.
    void SetTargetSize(glm::ivec2 size) { targetSize_ = size; }
    glm::ivec2 TargetSize() const { return targetSize_; }
    // The viewport in pixels of the target: x, y from the bottom left, width, height.
    Vec4 PixelRect() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    CameraView MakeView() const;

    // The ray from the near plane through a screen point.
    CameraRay ScreenPointToRay(Vec2 screen) const;
    // Pixels from the bottom left, and z the distance in front (negative behind the camera).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The world point under a screen point at screen.z in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // While active and enabled the camera is known to the render system.
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraSettings settings_;
    glm::ivec2 targetSize_{540, 960};
};

} // namespace eng
