/*
 * Draws readable labels, tests clicks on the control drawn last, and prepares loaded models for
 * picking and measuring. The model helpers first flatten the object tree into a list, parent
 * before children, and then work through that list. Colliders have to be applied before mouse
 * selectors, since a part without a collider gets no selector. The drawing helpers lean on ImGui's
 * current cursor and last item, so the order of calls around them matters.
 */
#include "editor/core/re_utility.h"

#include "editor/core/re_base_instance.h"
#include "editor/core/re_selectable_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/imgui/gui_items.h"

#include <exception>
#include <imgui.h>
#include <imgui_internal.h>
#include <string>
#include <vector>

namespace fq {

int32_t REUtility::DrawCalls = 0;

namespace {

// Offsets of the outline's four black copies, in pixels.
const ImVec2 kOutline[] = {{1.0f, 1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}};
constexpr ImU32 kBlack = IM_COL32(0, 0, 0, 255);

// Where the next text's glyphs start: the cursor, lowered to the line's text baseline when the
// text follows a framed control on its line.
ImVec2 TextOrigin() {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    return {at.x, at.y + ImGui::GetCurrentWindowRead()->DC.CurrLineTextBaseOffset};
}

// The width the next text wraps at: 0 (none) unless the caller pushed a wrap position.
float WrapWidth() {
    const float wrapPos = ImGui::GetCurrentWindowRead()->DC.TextWrapPos;
    return wrapPos >= 0.0f ? ImGui::CalcWrapWidthForPos(ImGui::GetCursorScreenPos(), wrapPos) : 0.0f;
}

// Writes straight to the window's draw list: the cursor doesn't move and no item is created, so
// the label's real text still lands at the same place and remains the last item.
void DrawBehind(ImVec2 at, std::string_view text, float wrapWidth) {
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), at, kBlack, text.data(),
                                        text.data() + text.size(), wrapWidth);
}

void Text(std::string_view text) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

// `object` and every object below it, inactive ones included.
template <class O> void CollectTree(O* object, std::vector<O*>& out) {
    out.push_back(object);
    for (size_t i = 0; i < object->ChildCount(); ++i)
        CollectTree<O>(object->Child(i), out);
}

// The list is complete before a caller touches any part, so adding components can't disturb the
// walk. The object must not be null.
template <class O> std::vector<O*> Tree(O* object) {
    std::vector<O*> out;
    CollectTree(object, out);
    return out;
}

} // namespace

void REUtility::Label(std::string_view text) {
    // Origin and wrap width are taken before the text is drawn, because drawing it moves the
    // cursor.
    const ImVec2 at = TextOrigin();
    const float wrap = WrapWidth();
    // For a text at (100, 50) the copies start at (101, 51), (99, 49), (99, 51) and (101, 49).
    // They are drawn first so that the coloured text covers them.
    for (const ImVec2 offset : kOutline)
        DrawBehind(ImVec2(at.x + offset.x, at.y + offset.y), text, wrap);
    Text(text);
    eng::gui::NoteLastItem(text);
}

void REUtility::Label(std::string_view text, const REGUIStyle& style) {
    const ImVec2 at = TextOrigin();
    DrawBehind(ImVec2(at.x + 1.0f, at.y + 1.0f), text, WrapWidth());
    const eng::Vec4 c = style.textColor;
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(c.x, c.y, c.z, c.w));
    Text(text);
    ImGui::PopStyleColor();
    eng::gui::NoteLastItem(text);
}

// Call it directly after the control, before another item replaces the last one. The press may
// already have made that control active, which would normally make the hover test fail; the flag
// passed below allows for it.
void REUtility::CheckLastGUIObjectMouseDown(const std::function<void()>& action) {
    if (!action)
        return;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const ImVec2 p = ImGui::GetIO().MousePos;
    // With the far edges excluded, two controls that share an edge can't both take one press: for
    // a control from x = 10 to 30, 10 is inside and 30 is not.
    if (p.x < min.x || p.y < min.y || p.x >= max.x || p.y >= max.y)
        return;
    // A press on a window lying over this one is that window's.
    if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem))
        return;
    for (int button = 0; button < 3; ++button)
        if (ImGui::IsMouseClicked(button))
            action();
}

bool REUtility::ShiftHeld() {
    // The context check lets this be called before the interface exists; it then answers false.
    return ImGui::GetCurrentContext() && ImGui::GetIO().KeyShift;
}

bool REUtility::CommandControlHeld() {
    if (!ImGui::GetCurrentContext())
        return false;
    const ImGuiIO& io = ImGui::GetIO();
    return io.KeyCtrl || io.KeySuper;
}

void REUtility::ApplyMeshCollidersToGameObject(eng::Object* object) {
    if (!object)
        return;
    try {
        // The renderer keeps no triangles of the meshes it draws, so a part's collider is the
        // box around its mesh: enough to pick the part with the pointer.
        for (eng::Object* part : Tree(object)) {
            const auto* renderer = part->GetComponent<eng::MeshRenderer>();
            // Skipping parts that already have a collider keeps a model's own colliders and makes
            // a second call add nothing.
            if (!renderer || !renderer->Mesh() || part->GetComponent<eng::Collider>())
                continue;
            // The box takes size and centre: bounds from (-1, 0, -2) to (1, 3, 2) give a size of
            // (2, 3, 4) around (0, 1.5, 0).
            const eng::Bounds& b = renderer->Mesh()->LocalBounds();
            part->AddComponent<eng::BoxCollider>(b.max - b.min, b.Center());
        }
    } catch (const std::exception&) {
        // A model that cannot be picked is still shown.
    }
}

void REUtility::ApplyMouseSelectorsToGameObject(eng::Object* object,
                                                const std::shared_ptr<REBaseInstance>& instance) {
    if (!object || !instance) {
        eng::Log::Info("NullRef: ApplyMouseSelectorsToGameObject");
        return;
    }
    try {
        std::string message = "ApplyMouseSelectorsToGameObject\nName = " + object->Name() +
                              "\ninstance.type = " + instance->DoGetHeirarchyName();
        for (eng::Object* part : Tree(object)) {
            std::vector<eng::Collider*> colliders;
            part->GetComponents(colliders);
            if (colliders.empty())
                continue;
            // An existing selector keeps the owner it has, even when another instance is passed.
            // The link is weak, so the model doesn't keep its owner alive.
            if (!part->GetComponent<RESelectableObject>())
                part->AddComponent<RESelectableObject>().reObject = instance;
            // One line per collider, so a part with two colliders is listed twice.
            for (size_t i = 0; i < colliders.size(); ++i)
                message += "\n_collider = " + part->Name();
        }
        eng::Log::Info(message);
    } catch (const std::exception&) {
        eng::Log::Info("Exception: ApplyMouseSelectorsToGameObject");
    }
}

int REUtility::CalculateObjectTriangleCount(const eng::Object* object) {
    if (!object)
        return 0;
    const std::vector<const eng::Object*> parts = Tree(object);
    int triangles = 0;
    // A mesh shared by several parts counts once for each part that draws it.
    for (const eng::Object* part : parts)
        if (const auto* renderer = part->GetComponent<eng::MeshRenderer>(); renderer && renderer->Mesh())
            triangles += renderer->Mesh()->TriangleCount();
    return triangles;
}

void REUtility::CalculateColliderBounds(const eng::Object* object, eng::Vec3& min, eng::Vec3& max) {
    // Starting both corners at zero is what brings the origin into the box: a single collider from
    // (2, 1, 3) to (4, 2, 5) gives (0, 0, 0) to (4, 2, 5). Without colliders both corners stay
    // zero.
    min = eng::Vec3(0.0f);
    max = eng::Vec3(0.0f);
    if (!object)
        return;
    const std::vector<const eng::Object*> parts = Tree(object);
    for (const eng::Object* part : parts) {
        std::vector<eng::Collider*> colliders;
        part->GetComponents(colliders);
        for (const eng::Collider* collider : colliders) {
            const eng::Aabb box = collider->GetBounds();
            min = glm::min(min, box.min);
            max = glm::max(max, box.max);
        }
    }
}

} // namespace fq
