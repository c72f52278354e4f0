#pragma once
// The base of everything a canvas draws. Each graphic fills its object's rectangle; the canvas
// calls Populate in hierarchy order. A graphic that is a touch target stops touches from
// reaching what lies under it.

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/batch_builder.h"

namespace eng::ui {

class UiResources;

struct DrawContext {
    BatchBuilder& batch;
    UiResources& resources;
    Rect rect;         // window pixels of the object's rectangle (descendant offsets applied)
    float pixelScale;  // window pixels per reference pixel here (canvas and object scales)
    float canvasScale; // window pixels per reference pixel of the canvas alone: textures made
                       // for it survive scale animations
    float alpha;       // canvas groups above, multiplied
};

class Graphic : public Behaviour {
public:
    Rgba8 color = 0xFFFFFFFFu;
    bool raycastTarget = true;

    virtual void Populate(DrawContext& context) = 0;
};

} // namespace eng::ui
