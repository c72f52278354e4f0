#pragma once
// The editor-scene view of one obstacle of a tile: its model under the tile's model at the start
// pose, its hierarchy row (with its coin sets under it), its inspector, keyboard editing of the
// start, middle and end nodes while selected, see-through copies at the middle and end nodes, and
// its path and bounding box drawn after the scene. It owns one coin set view per coin set of the
// obstacle. Every edit goes to the record; the view follows the record's notifications.

#include "editor/core/gui_popup.h"
#include "editor/core/re_base_instance.h"
#include "editor/core/re_gui_float_widget.h"
#include "editor/core/re_gui_vector3_widget.h"
#include "editor/instances/re_bounds_lines.h"
#include "editor/instances/re_model_slot.h"
#include "editor/instances/re_pose_keys.h"
#include "editor/model/re_data_views.h"
#include "engine/core/handle.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fq {

class REObstacleData;
class RECoinSetInstance;
class RETileInstance;

class REObstacleInstance : public REBaseInstance, public IREObstacleView {
public:
    // Nothing calls it: only the dropdown states and an empty coin set list.
    REObstacleInstance();
    // Made by the tile instance only. `clearSubscribedObstacles` empties the record's views first
    // (a freshly copied record). The tile outlives the instance.
    REObstacleInstance(std::shared_ptr<REObstacleData> data, RETileInstance& tile,
                       bool clearSubscribedObstacles);
    ~REObstacleInstance() override;
    REObstacleInstance(const REObstacleInstance&) = delete;
    REObstacleInstance& operator=(const REObstacleInstance&) = delete;

    const std::shared_ptr<REObstacleData>& data() const { return Data; }

    // --- the object base ---
    void DoDrawGUIInHierarchy(int level) override;
    void DoDrawExpandedGUI(int level) override;
    bool DoDrawInspectorWindow() override;
    void DoOnScreenSizeChanged() override { UpdateInspectorRect(); }
    std::string DoGetHeirarchyName() override;
    void DoUpdateGUIWidgets() override;
    void DoOnLostFocusInHeirarchy() override;
    // Loads the model and then places the coin sets; both arguments are ignored.
    void DoAddToScene(eng::Object* parent, eng::Vec3 position) override;
    void DoRemoveFromScene() override;
    // The pose being edited: the end copy with Shift, the middle copy with Control or Command,
    // else the model; the origin without a model.
    eng::Vec3 DoGetWorldPosition() override;
    void DoOnPostRender() override;
    // The path between the nodes that differ, in world coordinates (the nodes are in the tile
    // model's frame), raised 1 cm: start to middle, then middle to end.
    std::vector<std::pair<eng::Vec3, eng::Vec3>> PathLines() const;
    eng::Object* GetCurrentTransform() override { return ObstacleMesh.Get(); }
    void RemoveChild(REBaseInstance& child) override;
    using REBaseInstance::Duplicate;
    void Duplicate(const RECoinSetData& /*coinSet*/) override {}
    void DoUpdate(float frameTime) override { ApplyKeys(REPoseKeys::Read(), frameTime); }
    // One frame of keyboard editing with `keys` held or pressed for `frameTime` seconds.
    void ApplyKeys(const REPoseKeys& keys, float frameTime);

    // --- the record's notifications ---
    void OnTypeChanged(ZRObstacleType type) override;
    void OnScaleChanged(float scale) override;
    void OnSpeedChanged(float speed) override;
    void OnRotationSpeedChanged(float rotationSpeed) override;
    void OnActivationDistanceChanged(float distance) override;
    void OnRotationActivationDistanceChanged(float distance) override;
    void OnEnableAnimateActivationDistanceChanged(float distance) override;
    void OnPositionsChanged(eng::Vec3 start, eng::Vec3 mid, eng::Vec3 end) override;
    void OnRotationsChanged(eng::Vec3 start, eng::Vec3 mid, eng::Vec3 end) override;
    void OnAnimationOverrideChanged(ObstacleAnimation animation) override;
    void OnHitSoundChanged(ObstacleHitSound sound) override;
    void OnIdleSoundChanged(ObstacleIdleSound sound) override;
    void OnCoinSetCreated(RECoinSetData& coinSet) override;
    void OnCoinSetRemoved(RECoinSetData& coinSet) override;
    void OnLinkedBoolChanged(bool linked) override;
    void OnEnableBoolChanged(bool enable) override;
    void OnAnimateBoolChanged(bool animate) override;

    // --- other operations ---
    // Replaces the model by the one of `type` (always in the suburb theme).
    void SetMeshFromType(ZRObstacleType type);
    // Puts `object` under the tile's model, keeping its world pose; logs why when it cannot.
    static void ParentObjectToTile(eng::Object* object, RETileInstance* tile);
    // Queues the removal of one of the obstacle's coin sets.
    void RemoveFromTile(RECoinSetInstance& coinSet);
    // Recomputes the inspector rectangle (the one every inspector of a tile's content shares).
    static void UpdateInspectorRect();

    const std::shared_ptr<REObstacleData> Data;
    RETileInstance* const TileParent = nullptr;
    eng::Ref<eng::Object> ObstacleMesh;
    eng::Ref<eng::Object> ObstacleMidMesh, ObstacleEndMesh; // see-through copies at those nodes
    std::vector<std::shared_ptr<RECoinSetInstance>> EditorCoinSets;
    // The inspector's locks: moving the start moves the other nodes with it. Not saved.
    bool relativePositionLocked = false;
    bool relativeRotationLocked = false;
    REModelBounds m_Bounds; // measured when the model loads

    // The dropdown entries, one per value in value order (shared, built once).
    static std::vector<std::string> m_ObstacleTypeDropdownContent;
    static std::vector<std::string> m_HitSoundDropdownContent;
    static std::vector<std::string> m_IdleSoundDropdownContent;
    static std::vector<std::string> m_AnimationOverrideDropDownContent;

private:
    void DrawTypeDropdownWidget();
    void DrawHitSoundDropdownWidget();
    void DrawIdleSoundDropdownWidget();
    void DrawAnimationOverrideDropDownWidget();
    void DrawButtonWidgets();
    // The model has loaded: prepare it for the editor and place it.
    void OnModelLoaded(eng::Object& model);
    // The see-through copy at one node: made while the node differs from the start, gone otherwise.
    void UpdatePreviewCopy(eng::Ref<eng::Object>& copy, eng::Vec3 position, eng::Vec3 rotation);
    void DestroyPreviewCopies();
    void MarkTileDirty();
    static void BuildDropdownContents();

    REGUIVector3Widget m_StartPositionWidget, m_MidPositionWidget, m_EndPositionWidget;
    REGUIVector3Widget m_StartRotationWidget, m_MidRotationWidget, m_EndRotationWidget;
    REGUIFloatWidget m_ActivationDistanceWidget{"Pos. Activation Dist.", 0.0f};
    REGUIFloatWidget m_RotationActivationDistanceWidget{"Rot. Activation Dist.", 0.0f};
    REGUIFloatWidget m_EnableAnimateActivationDistanceWidget{"Enable/Animate Activation Dist.", 0.0f};
    REGUIFloatWidget m_SpeedWidget{"Pos. Speed", 0.0f};
    REGUIFloatWidget m_RotationSpeedWidget{"Rot. Speed", 0.0f};
    GUIPopup m_TypeDropDown, m_HitSoundDropDown, m_IdleSoundDropDown, m_AnimationOverrideDropDown;
    REModelSlot m_Model;
};

} // namespace fq
