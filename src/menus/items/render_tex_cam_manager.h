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

} // namespace fq
