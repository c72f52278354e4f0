#pragma once
// The base of every object that the level editor lists in its hierarchy and shows in its 3D view
// (segments, tiles and their contents). It fixes the operations through which the editor draws,
// selects, places, refreshes and updates them; each does nothing by default.
//
// Editor objects are shared: a segment sits in the master list and in the workspace at once, and
// the selection holds what it selects. Hold them by std::shared_ptr; the selection and the
// editor's queued actions take a std::weak_ptr where the object may go away before they run.

#include "engine/core/math.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Object;
}

// The overrides of an editor object that has its inspector, its name and widgets in the
// hierarchy, and a scene object of its own that it places, moves, removes and finds: named once
// here, for the classes that override them all.
#define RE_PLACED_INSTANCE_HOOKS                                                                             \
    bool DoDrawInspectorWindow() override;                                                                   \
    std::string DoGetHeirarchyName() override;                                                               \
    void DoUpdateGUIWidgets() override;                                                                      \
    void DoAddToScene(eng::Object* parent, eng::Vec3 position) override;                                     \
    void DoSetPosition(eng::Vec3 position) override;                                                         \
    void DoRemoveFromScene() override;                                                                       \
    eng::Vec3 DoGetWorldPosition() override

namespace fq {

class RECoinSetData;
class RECoinCurveData;

class REBaseInstance : public std::enable_shared_from_this<REBaseInstance> {
public:
    using Action = std::function<void()>;

    virtual ~REBaseInstance() = default;

    // --- hierarchy and inspector (drawn in the interface pass) ---
    virtual void DoDrawGUIInHierarchy(int /*level*/) {}
    virtual void DoDrawExpandedGUI(int /*level*/) {}
    // True while the pointer is over the inspector.
    virtual bool DoDrawInspectorWindow() { return false; }
    virtual void DoOnScreenSizeChanged() {}
    // The header row above an inspector's body: the name and a "_" button that closes it.
    virtual void DoDrawInspectorHeader(std::string_view inspectorName);
    virtual std::string DoGetHeirarchyName() { return "Heirarchy Object"; }
    virtual void DoUpdateGUIWidgets() {}

    // --- selection ---
    // Queues the selection of this object for the editor's next step.
    virtual void DoOnClickedInHeirarchy();
    virtual void DoOnGainedFocusInHeirarchy() { DoOnScreenSizeChanged(); }
    virtual void DoOnLostFocusInHeirarchy() {}

    // --- the 3D view ---
    // Puts the object under `parent` at `position`; the default runs the actions that waited for
    // the object's model.
    virtual void DoAddToScene(eng::Object* /*parent*/, eng::Vec3 /*position*/) { InvokeDelayedActions(); }
    virtual void DoSetPosition(eng::Vec3 /*position*/) {}
    virtual void DoRemoveFromScene() {}
    virtual void DoRefreshPositions() {}
    virtual eng::Vec3 DoGetWorldPosition() { return eng::Vec3(0.0f); }
    // After each rendered frame, while selected: the object's lines.
    virtual void DoOnPostRender() {}
    // The scene object whose transform is this object's, or nullptr while its model isn't there.
    virtual eng::Object* GetCurrentTransform() { return nullptr; }

    // --- children, copies, refresh ---
    virtual void RemoveChild(REBaseInstance& /*child*/) {}
    virtual int DoGetPolyCountIncludingChildren() { return m_PolyCount; }
    virtual void Duplicate(const RECoinSetData& /*coinSet*/) {}
    virtual void Duplicate(const RECoinCurveData& /*coinCurve*/) {}
    virtual void DoRefresh() {}
    virtual void DoUpdate(float /*frameTime*/) {}
    virtual void DoSetDirty() {}

    // Whether the live editor has this object selected.
    bool IsSelectedInHierarchy() const;
    // Runs `action` now when the object's model is in the scene, otherwise once it is.
    void DelayedCall(Action action);
    // Runs the waiting actions, oldest first.
    void InvokeDelayedActions();

    bool m_Expanded = false;
    bool m_Selected = false; // kept by the editor
    int m_PolyCount = 0;     // triangles of the object's own model
    eng::Vec2 m_InspectorScrollVector{0.0f};

private:
    std::deque<Action> postInstantiateActionQueue;
};

} // namespace fq
