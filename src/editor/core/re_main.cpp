#include "editor/core/re_main.h"

#include "editor/core/re_base_instance.h"
#include "editor/core/re_selectable_object.h"
#include "editor/core/re_settings.h"
#include "editor/files/re_tuning_file.h"
#include "editor/files/re_working_files.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_curve_data.h"
#include "editor/windows/base_window.h"
#include "engine/core/enum_names.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "player/camera/cs_smooth_follow.h"
#include "state/game_constants.h"
#include "state/game_data.h"

namespace fq {

REMain* REMain::Instance = nullptr;
bool REMain::IsInTestingMode = false;
bool REMain::IsIncrementingSpeed = false;
float REMain::TestingSpeed = RunSpeedRange{}.MinSpeed;
std::deque<RELog> REMain::DebugLogs;
enCellTheme REMain::startingTheme = enCellTheme::Suburb;
eng::Vec3 REMain::guiScale{1.0f, 1.0f, 1.0f};
std::vector<std::string> REMain::themeDropdownContent;

REMain::REMain() = default;

REMain::~REMain() {
    if (game && RECoinCurveData::SpeedSource == &game->speeds)
        RECoinCurveData::SpeedSource = nullptr;
    if (Instance == this) {
        Instance = nullptr;
        // The windows belong to this editor scene; a new one makes its own.
        BaseWindow::DestroyAllWindows();
    }
}

void REMain::Awake() {
    if (!game)
        return;
    fq::SetDunmereValues(Files().TuningFile(), *game);
    // The coin curves, the test speed and the header use the run's own speed range, which the
    // remote speed curve sets; the test speed starts at its lowest once in the process.
    RECoinCurveData::SpeedSource = &game->speeds;
    static bool testingSpeedTaken = false;
    if (!testingSpeedTaken) {
        TestingSpeed = game->speeds.MinSpeed;
        testingSpeedTaken = true;
    }
}

const RunSpeedRange& REMain::RunSpeeds() const {
    static const RunSpeedRange defaults;
    return game ? game->speeds : defaults;
}

void REMain::Start() {
    Instance = this;
    SetUpCamera();
    // The log first: a damaged working file then opens the Logs window with its reason at once,
    // not only at the first save that it refuses.
    StartDebugLog();
    if (!IsInTestingMode)
        LoadFromResources();
    BaseWindow::ReportRefreshRequired();
    if (themeDropdownContent.empty())
        for (int theme = 0; theme < kCellThemeCount; ++theme)
            themeDropdownContent.emplace_back(eng::EnumName(static_cast<enCellTheme>(theme)));
    themeDropDown.SetSelectedItemIndex(static_cast<int>(startingTheme));
    m_PostRenderHook = GetEngine().Rendering().postRender.Subscribe([this] { OnPostRender(); });
}

void REMain::OnDisable() {
    m_PostRenderHook.Reset();
}

void REMain::RunPendingGUIOperations() {
    // From the last entry down to the first; an action may queue more (they land behind the
    // running index and wait for the next step) or run code that empties the queue.
    size_t index = PendingGUIOperations.size();
    while (index > 0 && index <= PendingGUIOperations.size()) {
        --index;
        Action action = PendingGUIOperations[index];
        if (action)
            action();
        if (index < PendingGUIOperations.size())
            PendingGUIOperations.erase(PendingGUIOperations.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void REMain::Update() {
    if (IsInTestingMode)
        return;
    const float frameTime = Time().deltaTime;
    RunPendingGUIOperations();
    UpdateCamera(frameTime);
    UpdateRightDrag();
    PickSceneObject();
    ApplyScheduledSelection();
    RelayWorkspace();
    for (const SegmentPtr& segment : m_WorkspaceSegments)
        segment->SetMaxPolyCount(segment->GetMaxPolys(RESettings::NumTilesToCheckForLimits));
    // A copy: an object's step may change the selection.
    const std::vector<ObjectPtr> selected = m_SelectedHierarchyObjects;
    for (const ObjectPtr& obj : selected)
        obj->DoUpdate(frameTime);
    UpdateGridAndSpeedKeys(frameTime);
    const eng::Vec2 size = VirtualScreenSize();
    if (!m_ScreenSizeHandled || size != m_ScreenSize)
        HandleScreenSizeChange();
    if (GetEngine().GetInput().KeyPressed("escape"))
        GetEngine().GetInput().OnQuit();
}

void REMain::ApplyScheduledSelection() {
    if (!HasInteractedWithGUILastFrame) {
        if (RESelectableObject* selectable = m_ScheduledSelectableObj.Get())
            if (ObjectPtr owner = selectable->reObject.lock())
                SetSelectedHeirarchyObject(owner);
    }
    m_ScheduledSelectableObj = {};
    HasInteractedWithGUILastFrame = false;
}

void REMain::PickSceneObject() {
    // A left press on the 3D view (the interface claims the presses over its panels) selects the
    // editor object whose model it hits.
    const eng::Input& input = GetEngine().GetInput();
    eng::Camera* camera = m_MainCamera.Get();
    if (!camera || input.Touches().empty() || input.Touches().front().phase != eng::TouchPhase::Began)
        return;
    const eng::Vec2 pointer = input.Touches().front().position;
    const eng::CameraRay ray =
        camera->ScreenPointToRay({pointer.x, static_cast<float>(GetEngine().FrameHeight()) - pointer.y});
    eng::RaycastHit hit;
    if (!GetEngine().Physics().Raycast(ray.origin, ray.direction, 1000.0f, eng::kAllLayers,
                                       eng::TriggerInteraction::Collide, &hit) ||
        !hit.object)
        return;
    for (eng::Object* o = hit.object; o; o = o->Parent())
        if (auto* selectable = o->GetComponent<RESelectableObject>()) {
            selectable->OnMouseDown();
            return;
        }
}

void REMain::RelayWorkspace() {
    if (!RequiresRefresh)
        return;
    for (size_t i = 0; i < m_WorkspaceSegments.size(); ++i) {
        RESegmentInstance& segment = *m_WorkspaceSegments[i];
        segment.DoRefresh();
        segment.DoSetPosition({kWorkspaceSpacing * static_cast<float>(i), 0.0f, 0.0f});
    }
    for (size_t j = 0; j < m_WorkspaceTiles.size(); ++j) {
        RETileInstance& tile = *m_WorkspaceTiles[j];
        tile.DoRefresh();
        tile.DoSetPosition(
            {kWorkspaceSpacing * static_cast<float>(m_WorkspaceSegments.size() + j), 0.0f, 0.0f});
    }
    RequiresRefresh = false;
}

eng::Vec2 REMain::VirtualScreenSize() const {
    const eng::Engine& engine = GetEngine();
    const float width = static_cast<float>(engine.FrameWidth() > 0 ? engine.FrameWidth() : 1280);
    const float height = static_cast<float>(engine.FrameHeight() > 0 ? engine.FrameHeight() : 800);
    return {width / guiScale.x, height / guiScale.y};
}

void REMain::HandleScreenSizeChange() {
    m_ScreenSize = VirtualScreenSize();
    m_ScreenSizeHandled = true;
    BaseWindow::ReportResolutionChange();
    const std::vector<ObjectPtr> selected = m_SelectedHierarchyObjects;
    for (const ObjectPtr& obj : selected)
        obj->DoOnScreenSizeChanged();
}

void REMain::OnPostRender() {
    if (IsInTestingMode)
        return;
    const std::vector<ObjectPtr> selected = m_SelectedHierarchyObjects;
    for (const ObjectPtr& obj : selected)
        obj->DoOnPostRender();
}

} // namespace fq
