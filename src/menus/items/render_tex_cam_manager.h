#pragma once
// A camera that draws one copy of a model into a screen image: the copy sits under
// `objectHolder` on the preview layer, and the camera renders that layer into a texture that
// `targetImage` shows. The texture is made once, at the first size asked for.

#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

#include <optional>

namespace eng {
class Animator;
class Scene;
class Camera;
class MeshRenderer;
namespace ui {
class RawImage;
}
} // namespace eng

namespace fq {

class RenderTexCamManager final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> objectHolder;
    eng::Ref<eng::Object> objectInstance;
    bool useCodedRenderTexture = true;
    eng::TextureId myRenderTex = 0;
    eng::Ref<eng::Camera> thisCamera;
    eng::Ref<eng::ui::RawImage> targetImage;
    // Width over height of `targetImage`, as its aspect-ratio fitter keeps it.
    float targetAspect = 1.0f;

    void Enable(const eng::Object& model, int renderTexturePixels, std::optional<eng::Vec3> position = {},
                std::optional<eng::Quat> rotation = {});
    void Disable();
    eng::Animator* GetAnimatorComponent(bool inChildren) const;
    eng::MeshRenderer* GetRendererComponent() const;
    template <class T> T* GetComponentOfType() const {
        const eng::Object* copy = objectInstance.Get();
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    void SetLocalRotation(eng::Quat rotation);

    void OnDestroy() override;

private:
    void DestroyCopy();
};

// Where a preview's own camera stands: a stage far from the other previews (so no two see each
// other's copies on the shared preview layer), and the camera's place on it.
struct PreviewStage {
    const char* stageName = "PreviewStage";
    eng::Vec3 stagePosition{0.0f};
    const char* cameraName = "PreviewCamera";
    eng::Vec3 cameraPosition{0.0f, 1.0f, -4.0f};
    eng::Vec3 cameraEuler{0.0f}; // degrees
    float nearClip = 0.3f, farClip = 12.0f;
    float aspect = 1.0f; // width over height of `picture`
};

// Builds the stage with its holder and camera (hidden until a preview is enabled), drawing into
// `picture`.
RenderTexCamManager& BuildPreviewCamera(eng::Scene& scene, eng::ui::RawImage& picture,
                                        const PreviewStage& stage);

} // namespace fq
