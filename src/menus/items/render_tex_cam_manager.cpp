/*
 * Shows a model in a screen image by drawing a private copy of it with a camera of its own.
 * BuildPreviewCamera creates the stage and connects the manager to its holder and picture, with
 * the camera switched off. Enable then replaces the copy, links the texture to camera and image
 * and switches the camera on; Disable removes the copy and switches it off, keeping the texture
 * for next time. The accessors look at the current copy, so they need an Enable first.
 */
#include "menus/items/render_tex_cam_manager.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/layer_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/raw_image.h"
#include "menus/items/item_select_scrolling.h"
#include "services/utility/wf_utility.h"

#include <cmath>

namespace fq {

void RenderTexCamManager::DestroyCopy() {
    // A copy already waiting to be destroyed is not destroyed twice; the handle is cleared either
    // way.
    if (eng::Object* copy = objectInstance.Get(); copy && !copy->PendingDestroy())
        copy->GetScene().Destroy(*copy);
    objectInstance.Reset();
}

void RenderTexCamManager::Enable(const eng::Object& model, int renderTexturePixels,
                                 std::optional<eng::Vec3> position, std::optional<eng::Quat> rotation) {
    // The old copy goes first, so two models never share the holder.
    DestroyCopy();
    eng::Object& copy = GetScene().Instantiate(model, objectHolder.Get());
    // The copy is switched on explicitly, as the model it is made from may be inactive.
    copy.SetActive(true);
    copy.SetLocalPositionAndRotation(position.value_or(eng::Vec3(0.0f)),
                                     rotation.value_or(eng::Quat(1, 0, 0, 0)));
    copy.SetLocalScale(eng::Vec3(1.0f));
    WFUtility::MoveToLayer(copy, kPreviewLayer);
    objectInstance = &copy;

    if (useCodedRenderTexture) {
        eng::Renderer* renderer = GetEngine().GetRenderer();
        if (myRenderTex == 0 && renderer) {
            const int height = std::max(1, renderTexturePixels);
            // With an aspect of 1.5 and a height of 512 the width is 768; the lower limit of 1
            // keeps a tiny request from giving an empty texture.
            const int width = std::max(1, static_cast<int>(targetAspect * static_cast<float>(height)));
            myRenderTex = renderer->CreateRenderTexture(width, height);
        }
        if (!thisCamera.Get())
            thisCamera = GetObject().GetComponent<eng::Camera>();
        if (eng::Camera* camera = thisCamera.Get())
            camera->Settings().target = myRenderTex;
        if (eng::ui::RawImage* image = targetImage.Get())
            image->texture = myRenderTex;
    }
    GetObject().SetActive(true);
}

void RenderTexCamManager::Disable() {
    DestroyCopy();
    GetObject().SetActive(false);
}

// Null without a copy. The result belongs to the current copy, so fetch it again after each Enable
// instead of keeping it.
eng::Animator* RenderTexCamManager::GetAnimatorComponent(bool inChildren) const {
    const eng::Object* copy = objectInstance.Get();
    if (!copy)
        return nullptr;
    return inChildren ? copy->GetComponentInChildren<eng::Animator>(true)
                      : copy->GetComponent<eng::Animator>();
}

eng::MeshRenderer* RenderTexCamManager::GetRendererComponent() const {
    const eng::Object* copy = objectInstance.Get();
    return copy ? copy->GetComponentInChildren<eng::MeshRenderer>(true) : nullptr;
}

void RenderTexCamManager::SetLocalRotation(eng::Quat rotation) {
    if (eng::Object* copy = objectInstance.Get())
        copy->SetLocalRotation(rotation);
}

void RenderTexCamManager::OnDestroy() {
    if (myRenderTex != 0)
        if (eng::Renderer* renderer = GetEngine().GetRenderer())
            renderer->DestroyTexture(myRenderTex);
    myRenderTex = 0;
}

RenderTexCamManager& BuildPreviewCamera(eng::Scene& scene, eng::ui::RawImage& picture,
                                        const PreviewStage& stage) {
    eng::Object& root = scene.CreateObject(stage.stageName);
    root.SetLocalPosition(stage.stagePosition);
    eng::Object& holder = scene.CreateObject("objectHolder", &root);
    holder.SetLayer(kPreviewLayer);
    eng::Object& cameraObject = scene.CreateObject(stage.cameraName, &root);
    cameraObject.SetLocalPosition(stage.cameraPosition);
    cameraObject.SetLocalEulerAngles(stage.cameraEuler);
    cameraObject.AddComponent<eng::Camera>(
        eng::LayerCameraSettings(kPreviewLayer, 30.0f, stage.nearClip, stage.farClip, 5));
    RenderTexCamManager& manager = cameraObject.AddComponent<RenderTexCamManager>();
    manager.objectHolder = holder;
    manager.targetImage = picture;
    manager.targetAspect = stage.aspect;
    // The manager sits on this same object, so the SetActive calls in Enable and Disable switch
    // the camera with it.
    cameraObject.SetActive(false);
    return manager;
}

} // namespace fq
