/*
 * Turns input and the selection into the pose of an orbit camera. A target object carries the
 * point looked at and the yaw, two factors carry zoom and height, and a csSmoothFollow on the
 * camera gets its distance and height from those factors. SetUpCamera has to run first, since the
 * per-step methods use the target and follow it makes. In each step UpdateCamera runs before
 * UpdateRightDrag; both change the height factor and keep it above the same floor. The held keys
 * for grid step and play-test speed are handled here too.
 */
#include "editor/core/re_base_instance.h"
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/camera/cs_smooth_follow.h"
#include "state/game_constants.h"

#include <algorithm>

namespace fq {

namespace {
constexpr float kMinCameraFactor = 0.01f;     // zoom and height factors never go below this
constexpr float kWheelZoom = -0.00003f;       // zoom change per wheel notch
constexpr float kDragYawPerPixel = 0.2f;      // degrees
constexpr float kDragHeightPerPixel = 0.005f; // height factor
constexpr float kGridStepRate = 0.2f;         // metres per second held
constexpr float kMinGridStep = 0.2f;
constexpr float kTestSpeedRate = 0.2f;       // run speed per second held
constexpr float kMaxCameraDistance = 100.0f; // metres
} // namespace

// A camera set with the scene is used before one found in it. With neither, the target object
// still exists but m_SmoothFollowCamera stays null, which is why the other methods test it.
void REMain::SetUpCamera() {
    eng::Camera* camera = m_MainCamera.Get();
    if (!camera) {
        camera = GetScene().FindComponent<eng::Camera>();
        m_MainCamera = camera;
    }
    m_CameraZoom = 1.0f;
    m_CameraHeight = 1.0f;
    eng::Object& target = GetScene().CreateObject("Camera Target");
    target.SetPosition(m_CameraTargetPosition);
    m_CameraTarget = &target;
    if (!camera)
        return;
    csSmoothFollow& follow = camera->GetObject().AddComponent<csSmoothFollow>();
    follow.heightDamping = RESettings::CameraHeightDamping;
    follow.rotationDamping = RESettings::CameraRotationDamping;
    follow.distanceDamping = RESettings::CameraDistanceDamping;
    follow.maxDistance = kMaxCameraDistance;
    follow.targetDistance = m_CameraZoom * RESettings::CameraDefaultDistance;
    // Both distances start equal, so there is no gap to close when the editor opens.
    follow.distance = follow.targetDistance;
    follow.height = m_CameraHeight * RESettings::CameraDefaultHeight;
    follow.SetNewTarget(&target);
    m_SmoothFollowCamera = &follow;
}

void REMain::ApplyZoomChange(float change, bool keepZoom) {
    // Each factor moves in proportion to itself (never slower than at 0.1), so zooming feels the
    // same near and far.
    if (!keepZoom)
        m_CameraZoom += change * std::max(m_CameraZoom, 0.1f);
    // Outside the keepZoom test: with the modifier held, the same keys and wheel change the height
    // alone. At height 2, a change of 0.05 gives 2.1; at 0.05 it gives 0.055, because the step is
    // taken as if at 0.1.
    m_CameraHeight += change * std::max(m_CameraHeight, 0.1f);
    // A large negative change could pass zero: 0.02 with a change of -0.5 gives -0.03, which
    // becomes 0.01.
    m_CameraZoom = std::max(m_CameraZoom, kMinCameraFactor);
    m_CameraHeight = std::max(m_CameraHeight, kMinCameraFactor);
    if (m_SmoothFollowCamera) {
        m_SmoothFollowCamera->targetDistance = m_CameraZoom * RESettings::CameraDefaultDistance;
        m_SmoothFollowCamera->height = m_CameraHeight * RESettings::CameraDefaultHeight;
    }
}

void REMain::UpdateCamera(float frameTime) {
    // Several selected objects are viewed at their mean position: x 0 and x 79.98 give 39.99. An
    // empty selection keeps the last goal, so the view stays put.
    if (m_SelectedHierarchyObjects.size() == 1) {
        m_CameraTargetTargetPosition = m_SelectedHierarchyObjects.front()->DoGetWorldPosition();
    } else if (!m_SelectedHierarchyObjects.empty()) {
        eng::Vec3 sum{0.0f};
        for (const ObjectPtr& obj : m_SelectedHierarchyObjects)
            sum += obj->DoGetWorldPosition();
        m_CameraTargetTargetPosition = sum / static_cast<float>(m_SelectedHierarchyObjects.size());
    }
    // The share of the remaining way covered in this step: 0.2 at 0.02 s. From 0.1 s on it is 1,
    // so a slow frame lands on the goal instead of overshooting it.
    const float t = std::clamp(10.0f * frameTime, 0.0f, 1.0f);
    m_CameraTargetPosition += (m_CameraTargetTargetPosition - m_CameraTargetPosition) * t;
    eng::Object* target = m_CameraTarget.Get();
    if (target)
        target->SetPosition(m_CameraTargetPosition);

    const eng::Input& input = GetEngine().GetInput();
    if (target) {
        const float yaw = (input.Key("left") ? 1.0f : 0.0f) - (input.Key("right") ? 1.0f : 0.0f);
        if (yaw != 0.0f)
            target->Rotate({0.0f, yaw * RESettings::CameraRotationSpeed * frameTime, 0.0f}, true);
    }
    float change = 0.0f;
    if (input.Key("up"))
        change -= frameTime;
    if (input.Key("down"))
        change += frameTime;
    // Update clears this flag only later in the step, in ApplyScheduledSelection, so here it still
    // holds what the interface left.
    if (!HasInteractedWithGUILastFrame)
        change += input.Wheel().y * kWheelZoom;
    ApplyZoomChange(change, REUtility::CommandControlHeld());

    if (eng::Camera* camera = m_MainCamera.Get()) {
        if (input.KeyPressed("p"))
            camera->Settings().orthographic = false;
        if (input.KeyPressed("o"))
            camera->Settings().orthographic = true;
        // An orthographic view shows about what the perspective one shows at the target.
        camera->Settings().orthographicSize =
            std::max(m_CameraZoom * RESettings::CameraDefaultDistance * 0.5f, 1.0f);
    }
}

void REMain::UpdateRightDrag() {
    const eng::Input& input = GetEngine().GetInput();
    if (!input.Key("mouse right")) {
        // Forgetting the position on release makes the next drag start with a step that only
        // records the pointer, so the view does not jump.
        lastMousePosition.reset();
        return;
    }
    const eng::Vec2 pointer = input.MousePosition();
    if (lastMousePosition) {
        // Pixels run down the screen here: a pointer that moved down raises the camera.
        const eng::Vec2 moved = pointer - *lastMousePosition;
        if (eng::Object* target = m_CameraTarget.Get(); target && moved.x != 0.0f)
            target->Rotate({0.0f, moved.x * kDragYawPerPixel, 0.0f}, true);
        // A fixed amount per pixel, unlike the proportional steps of ApplyZoomChange: 40 pixels
        // down add 0.2.
        m_CameraHeight = std::max(m_CameraHeight + moved.y * kDragHeightPerPixel, kMinCameraFactor);
        if (m_SmoothFollowCamera)
            m_SmoothFollowCamera->height = m_CameraHeight * RESettings::CameraDefaultHeight;
    }
    lastMousePosition = pointer;
}

void REMain::UpdateGridAndSpeedKeys(float frameTime) {
    const eng::Input& input = GetEngine().GetInput();
    if (input.Key("-"))
        RESettings::Gridstep = std::max(RESettings::Gridstep - kGridStepRate * frameTime, kMinGridStep);
    if (input.Key("="))
        RESettings::Gridstep += kGridStepRate * frameTime;
    // Tested after the other two grid keys, so the default wins when they are held together.
    if (input.Key("backspace"))
        RESettings::Gridstep = RESettings::GridStepDefault;
    const RunSpeedRange& speeds = RunSpeeds();
    if (input.Key("pagedown"))
        TestingSpeed = std::max(TestingSpeed - kTestSpeedRate * frameTime, speeds.MinSpeed);
    if (input.Key("pageup"))
        TestingSpeed = std::min(TestingSpeed + kTestSpeedRate * frameTime, speeds.MaxSpeed);
}

} // namespace fq
