#include "menus/items/menu_item_select_stage.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/layer_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_resource.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "menus/items/item_select_scrolling.h"

#include <cmath>

namespace fq {

namespace {

using eng::Vec3;
using eng::Vec4;

constexpr Vec3 kStage{0.0f, -500.0f, 0.0f};
constexpr float kSlotSpacing = 1.7f; // metres between neighbouring slots
// The far slots wait beyond the sides of every tab's framing, even where a wide window shows the
// whole picture, so an item leaves and arrives past the edge.
constexpr float kFarSlot = 5.8f;
constexpr int kPreviewPixels = 600; // the preview texture's height

// Gives a render texture back to the renderer with the object that draws into it (a reload of
// the scene builds a new one).
class OwnedTexture final : public eng::Behaviour {
public:
    eng::TextureId texture = 0;
    void OnDestroy() override {
        if (texture != 0)
            if (eng::Renderer* renderer = GetEngine().GetRenderer())
                renderer->DestroyTexture(texture);
        texture = 0;
    }
};

eng::MeshRenderer& Disc(eng::Object& object, float radius, float height, eng::Rgba8 colour, bool shadow) {
    eng::Engine& engine = object.GetScene().GetEngine();
    eng::MaterialParams material;
    if (shadow) {
        material.tint = Vec4(0.0f, 0.0f, 0.05f, 0.35f);
        material.transparent = true;
        material.unlit = true;
        material.depthWrite = false;
    }
    return object.AddComponent<eng::MeshRenderer>(
        eng::MakeMesh(*engine.GetRenderer(), eng::MakeCylinder(radius, height, colour, 32), "item pedestal"),
        material);
}

} // namespace

eng::MeshRenderer& BuildPreviewShadow(eng::Object& parent, float radius) {
    eng::Object& shadow = parent.GetScene().CreateObject("Shadow", &parent);
    shadow.SetLocalPosition(Vec3(0.0f, 0.02f, 0.0f));
    eng::MeshRenderer& renderer = Disc(shadow, radius, 0.01f, eng::PackRgba(255, 255, 255), true);
    shadow.SetLayer(kPreviewLayer);
    return renderer;
}

void TintPreviewShadow(eng::MeshRenderer& shadow, eng::Rgba8 colour) {
    shadow.Material().tint =
        Vec4(static_cast<float>(colour & 0xFFu) / 255.0f, static_cast<float>((colour >> 8) & 0xFFu) / 255.0f,
             static_cast<float>((colour >> 16) & 0xFFu) / 255.0f, 0.55f);
}

eng::TextureId BuildItemPreviewStage(eng::Scene& scene, ItemSelectScreenScrolling& carousel) {
    eng::Object& stage = scene.CreateObject("ItemPreviewStage");
    stage.SetPosition(kStage);
    carousel.rootHolder = &stage;
    stage.SetActive(false);

    struct SlotPlace {
        eng::Ref<eng::Object>* anchor;
        ItemSelectScreenScrolling::SelectScreenScrollData* data;
        float x;
    };
    const SlotPlace slots[] = {{&carousel.offLeftTrans, &carousel.offLeftData, -2.0f},
                               {&carousel.leftTrans, &carousel.leftData, -1.0f},
                               {&carousel.centreTrans, &carousel.centreData, 0.0f},
                               {&carousel.rightTrans, &carousel.rightData, 1.0f},
                               {&carousel.offRightTrans, &carousel.offRightData, 2.0f}};
    for (const SlotPlace& s : slots) {
        eng::Object& anchor = scene.CreateObject("SlotAnchor", &stage);
        // The side slots stand back a little, so the centre one leads.
        const float x = std::abs(s.x) > 1.5f ? std::copysign(kFarSlot, s.x) : s.x * kSlotSpacing;
        anchor.SetLocalPosition(Vec3(x, 0.0f, std::abs(s.x) * 0.9f));
        *s.anchor = &anchor;
        s.data->instance = &carousel;
        eng::Object& holder = scene.CreateObject("ItemHolder", &anchor);
        s.data->itemHolderObject = &holder;
        s.data->shadowRenderer = &BuildPreviewShadow(anchor, 0.5f);
    }
    // The centre's pedestal, with a glowing rim in the item's rarity colour under it.
    eng::Object& pedestal = scene.CreateObject("Pedestal", &stage);
    // Its top is the slots' floor, where the models stand.
    pedestal.SetLocalPosition(Vec3(0.0f, -0.06f, 0.0f));
    Disc(pedestal, 0.85f, 0.12f, eng::PackRgba(0xf4, 0xf4, 0xf8), false);
    pedestal.SetLayer(kPreviewLayer);
    eng::Object& rim = scene.CreateObject("PedestalRim", &stage);
    rim.SetLocalPosition(Vec3(0.0f, -0.14f, 0.0f));
    Disc(rim, 0.95f, 0.06f, eng::PackRgba(0x3f, 0xe0, 0xff), false);
    rim.SetLayer(kPreviewLayer);

    eng::Object& cameraObject = scene.CreateObject("ItemPreviewCamera", &stage);
    cameraObject.SetLocalPosition(Vec3(0.0f, 1.3f, -5.6f));
    cameraObject.SetLocalEulerAngles(Vec3(8.0f, 0.0f, 0.0f));
    eng::CameraSettings settings = eng::LayerCameraSettings(kPreviewLayer, 30.0f, 0.3f, 30.0f, 5);
    eng::Renderer* renderer = scene.GetEngine().GetRenderer();
    settings.target = renderer ? renderer->CreateRenderTexture(
                                     static_cast<int>(kPreviewPixels * kItemPreviewAspect), kPreviewPixels)
                               : 0;
    cameraObject.AddComponent<eng::Camera>(settings);
    cameraObject.AddComponent<OwnedTexture>().texture = settings.target;
    carousel.previewCamera = &cameraObject;
    return settings.target;
}

} // namespace fq
