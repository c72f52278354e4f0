#pragma once
// Small helpers shared by the editor's hierarchy, inspectors and windows: outlined and shadowed
// labels, a click test on the last drawn control, modifier keys, and the steps that prepare a
// loaded model for selection in the 3D view.
//
// The drawing helpers run inside an interface pass (between ImGui's NewFrame and Render).

#include "editor/core/re_gui_style.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace eng {
class Object;
}

namespace fq {

class REBaseInstance;

class REUtility {
public:
    // Number fields drawn in the current interface pass; the editor sets it to 0 at the start of
    // every pass, and each number field names itself after it (see re_gui_float_widget.h).
    static int32_t DrawCalls;

    // The text in the current colour with a one-pixel black outline.
    static void Label(std::string_view text);
    // The text in the style's colour over a black shadow one pixel down and to the right.
    static void Label(std::string_view text, const REGUIStyle& style);

    // Runs `action` once for each of the three mouse buttons that went down this frame while the
    // pointer is inside the last drawn control (left and top edges inside, right and bottom out).
    static void CheckLastGUIObjectMouseDown(const std::function<void()>& action);

    static bool ShiftHeld();
    // Either Control key or either Command (Super) key.
    static bool CommandControlHeld();

    // Every part of `object` and its children that draws a mesh and has no collider gets one
    // around its mesh, so that a click can find it. Nothing is reported when it fails.
    static void ApplyMeshCollidersToGameObject(eng::Object* object);
    // Every part with a collider and no click selector gets one that selects `instance`; one
    // message lists the parts.
    static void ApplyMouseSelectorsToGameObject(eng::Object* object,
                                                const std::shared_ptr<REBaseInstance>& instance);
    // Triangles drawn by `object` and its children (0 without meshes).
    static int CalculateObjectTriangleCount(const eng::Object* object);
    // The box around the colliders of `object` and its children, widened to hold the origin.
    static void CalculateColliderBounds(const eng::Object* object, eng::Vec3& min, eng::Vec3& max);

    static eng::ui::Rect Add(const eng::ui::Rect& rect, eng::Vec2 offset) {
        return {rect.min + offset, rect.size};
    }
};

} // namespace fq
