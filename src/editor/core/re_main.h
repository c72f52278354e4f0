#pragma once
// The level editor's main behaviour: one per editor scene. It owns the master lists of tiles and
// segments, the workspace built in the 3D view, the selection and the orbit camera that looks at
// it, the immediate-mode interface (header, toolbox, hierarchy, inspector, windows), the queue of
// actions that interface callbacks leave for the next step, and the editor's debug log.
//
// Interface callbacks never change the model while the interface is drawn: they append to
// PendingGUIOperations, which runs at the start of the next step, most recently queued first.

#include "editor/core/gui_popup.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "run/levels/cell_kinds.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace fq {

class REBaseInstance;
class RESegmentInstance;
class RETileInstance;
class RETileData;
class RESelectableObject;
class REFileBrowser;
class csSmoothFollow;
class TilePrefabs;
class REWorkingFiles;
class ProcessLauncher;
struct GameData;
struct RunSpeedRange;
struct RESegmentData;
class ObstaclePrefabs;
class PowerupPrefabs;

// The engine's log types as the editor's log window tells them apart.
enum class RELogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// One record of the editor's debug log.
struct RELog {
    RELogType LType = RELogType::Log;
    std::string Message;
};

class REMain final : public eng::Behaviour {
public:
    using Action = std::function<void()>;
    using SegmentPtr = std::shared_ptr<RESegmentInstance>;
    using TilePtr = std::shared_ptr<RETileInstance>;
    using TileDataPtr = std::shared_ptr<RETileData>;
    using ObjectPtr = std::shared_ptr<REBaseInstance>;

    REMain();
    ~REMain() override;

    // --- the live editor and what the game's run reads during a play-test ---
    static REMain* Instance; // set before the first frame, cleared when a play-test starts
    static bool IsInTestingMode;
    static bool IsIncrementingSpeed;
    static float TestingSpeed; // run speed of play-tests; the game's lowest speed at first
    static std::deque<RELog> DebugLogs;
    static constexpr size_t MaxDebugLogs = 5000;
    static enCellTheme startingTheme;
    static eng::Vec3 guiScale; // interface scale, pixels per virtual unit on each axis
    // The saved wait range of the mega ramp, in seconds.
    static float MegaRampMinSpawn();
    static void SetMegaRampMinSpawn(float seconds);
    static float MegaRampMaxSpawn();
    static void SetMegaRampMaxSpawn(float seconds);

    // File names of the working files.
    static constexpr const char* TempFileSaveLocation = "Assets/Resources/JSON/LevelData/";
    static constexpr const char* TempFileName = "tempeditorfile";
    static constexpr const char* LevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";
    static constexpr const char* TestingFileName = "testingeditorfile";

    // Reference interface size, in virtual units.
    static constexpr float originalWidth = 1280.0f;
    static constexpr float originalHeight = 800.0f;
    static constexpr float kWorkspaceSpacing = 79.98f; // along x, between workspace rows

    // --- set with the scene ---
    TilePrefabs* tilePrefabs = nullptr;
    ObstaclePrefabs* obstaclePrefabs = nullptr;
    PowerupPrefabs* powerupPrefabs = nullptr;
    eng::Ref<eng::Camera> m_MainCamera;
    std::string dataFolder;              // the application's data folder: working files and the debug log
    std::string assetRoot;               // the built assets: the shipped catalogue is copied from here
    GameData* game = nullptr;            // the tuning file sets its portal values; its speed range
    ProcessLauncher* launcher = nullptr; // shows an export in the file manager

    // The run's speed range (the remote speed curve's), 0.4 to 0.8 without a game.
    const RunSpeedRange& RunSpeeds() const;

    // --- engine calls ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnGui() override;

    // --- the delayed-action queue ---
    std::vector<Action> PendingGUIOperations;
    // Runs the queue from its last entry to its first; what is queued meanwhile waits for the
    // next call.
    void RunPendingGUIOperations();

    // --- selection ---
    void SetSelectedHeirarchyObject(const ObjectPtr& obj);
    // The same with the modifier given: Control or Command held adds to or removes from the
    // selection.
    void SetSelectedHeirarchyObject(const ObjectPtr& obj, bool commandControlHeld);
    void UnselectObjectIfSelected(const ObjectPtr& obj);
    void UnselectAllObjects();
    bool IsObjectSelected(const REBaseInstance* obj) const;
    void ScheduleSelectHeirarchyObject(RESelectableObject* selectable);
    const std::vector<ObjectPtr>& SelectedObjects() const { return m_SelectedHierarchyObjects; }

    // --- master lists and workspace ---
    std::vector<SegmentPtr>& GetMasterSegmentList() { return m_MasterSegments; }
    std::vector<TileDataPtr>& GetMasterTileList() { return m_MasterTiles; }
    const std::vector<SegmentPtr>& WorkspaceSegments() const { return m_WorkspaceSegments; }
    const std::vector<TilePtr>& WorkspaceTiles() const { return m_WorkspaceTiles; }
    TileDataPtr GetTileByName(std::string_view name) const;

    SegmentPtr CreateNewSegment(const std::string& name);
    SegmentPtr CreateNewSegment();
    void CreateNewSegmentInWorkspace(const std::string& name);
    TilePtr CreateNewTile(const std::string& name);
    TilePtr CreateNewTile();
    void CreateNewTileInWorkspace(const std::string& name);
    void CreateNewTileInSegment(const SegmentPtr& segment, const std::string& name);

    void AddToWorkspace(const SegmentPtr& segment);
    void AddToWorkspace(const TilePtr& tile);
    void AddToWorkspace(const TileDataPtr& data);
    void AddToSegment(const TileDataPtr& data);
    void AddNewTileWithDataToSegment(const TileDataPtr& data, const SegmentPtr& segment);
    void RemoveFromWorkspace(const SegmentPtr& segment);
    void RemoveFromWorkspace(const TilePtr& tile);
    void ClearWorkspace();

    void DeleteSegment(const SegmentPtr& segment);
    void DeleteTile(const TileDataPtr& data);
    void DeleteUnusedTiles();

    void CloneSegment(const SegmentPtr& segment, bool alsoCloneTiles);
    TilePtr CloneTile(const TileDataPtr& data, bool andSave);
    TilePtr CloneTile(const TilePtr& tile, bool andSave);
    void OverwriteSegment(const SegmentPtr& segment);

    void OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile);
    void OnDeleteResponse(const std::string& name, bool isTile);
    void OverwriteTileData(const TileDataPtr& source, const TileDataPtr& dest);

    // --- files and the play-test launch ---
    void Save(const std::string& filename, bool saveOnline, bool exportData, bool showConfirmationDialog);
    void Save(const std::string& filename, bool showConfirmationDialog);
    void Export(const std::string& filename);
    void LoadFromResources();
    // Adds the tiles and segments of filename + "_tiles.json" and "_segments.json" in the
    // working folder to the master lists; nothing when either is missing or unreadable.
    void Load(const std::string& filename);
    void Load();
    // One tile or segment object into the master lists: a tile whose name is taken is dropped;
    // a segment is appended, named `name` when that is not empty.
    void ParseTile(const nlohmann::json& node);
    void ParseSegment(const nlohmann::json& node);
    void ParseSegment(const std::string& name, const nlohmann::json& node);
    // The same from the text of one object; each notes the time of the load.
    void OnTileLoad(const std::string& name, const std::string& text);
    void OnSegmentLoad(const std::string& name, const std::string& text);
    void NukeJsonDataPlease();
    static void SaveForStandaloneBuild();
    static void SetDunmereValues();
    void StartTest();
    void DrawFileExplorer();
    void OnFileSelected(const std::string& path);
    void WaitLoad(const std::string& path);
    // What the import dialog hands back: the text of the chosen objects and whether existing
    // entries of the same name are overwritten.
    void OnSegmentImportFinished(const std::string& text, bool overwrite);
    void OnTileImportFinished(const std::string& text, bool overwrite);

    // --- members that nothing calls ---
    void SetCameraTarget(eng::Vec3 position) { m_CameraTargetTargetPosition = position; }
    void DrawPolyCountWarning();
    void DrawImportList() {}
    bool OnGUI_LiveDevice() { return false; }

    // --- the camera (also for tests) ---
    float CameraZoom() const { return m_CameraZoom; }
    float CameraHeight() const { return m_CameraHeight; }
    // Applies one zoom change `change` (positive: further out) as the arrows and wheel do;
    // `keepZoom` leaves the zoom alone (Control or Command held).
    void ApplyZoomChange(float change, bool keepZoom);
    csSmoothFollow* SmoothFollowCamera() const { return m_SmoothFollowCamera; }

    // --- the interface scale ---
    // The scale typed into the toolbox, applied when it reads as a positive number; false (and
    // nothing changes) otherwise.
    bool ApplyGuiSlide(std::string_view text);
    float GuiSlide() const { return guiSlide; }
    eng::Vec2 VirtualScreenSize() const;
    void HandleScreenSizeChange();

    // The log capture: records one engine message. Errors and exceptions open the Logs window
    // and append every record to the log file.
    static void RecordLog(RELogType type, std::string_view text, std::string_view stackTrace = {});
    // The log file, "<data folder>/DebugLogs.txt"; set when the capture starts.
    static std::string DebugLogPath;
    // While the interface is drawn, the Logs window is opened in the next step instead.
    static bool InGuiPass;

    bool RequiresRefresh = false;
    bool HasInteractedWithGUILastFrame = false;
    bool drawFileExplorer = false;

private:
    void SetUpCamera();
    void UpdateCamera(float frameTime);
    void UpdateRightDrag();
    void UpdateGridAndSpeedKeys(float frameTime);
    void ApplyScheduledSelection();
    void RelayWorkspace();
    void StartDebugLog();
    void OnPostRender();
    void PickSceneObject();

    void DrawHeader();
    void DrawToolbox();
    void DrawHierarchy();
    void RecomputeGuiScale();

    void Select(const ObjectPtr& obj);
    void Unselect(const ObjectPtr& obj);
    std::string FreeSegmentName(const std::string& name) const;
    std::string FreeTileName(const std::string& name) const;

    std::vector<SegmentPtr> m_MasterSegments;
    std::vector<TileDataPtr> m_MasterTiles;
    std::vector<SegmentPtr> m_WorkspaceSegments;
    std::vector<TilePtr> m_WorkspaceTiles;
    eng::Vec2 m_WorkspaceHierarchyScrollVector{0.0f};
    std::vector<ObjectPtr> m_SelectedHierarchyObjects;

    csSmoothFollow* m_SmoothFollowCamera = nullptr;
    eng::Ref<eng::Object> m_CameraTarget;
    eng::Vec3 m_CameraTargetPosition{0.0f};
    eng::Vec3 m_CameraTargetTargetPosition{0.0f};
    float m_CameraZoom = 1.0f;
    float m_CameraHeight = 1.0f;

    bool m_PolyWarning = false;
    eng::Vec2 m_ScreenSize{0.0f};
    bool m_ScreenSizeHandled = false;
    bool m_HasEverDownloaded = false;
    eng::DateTime m_LastUpdateTime{};

    std::shared_ptr<REFileBrowser> m_fileBrowser;
    std::unique_ptr<REWorkingFiles> m_Files;
    REWorkingFiles& Files();
    // Replaces the master lists by what was read; the workspace is cleared first.
    void TakeLoadedLists(struct RELoadResult& loaded);
    // A read tile joins the master list unless its name is taken; a read segment is appended
    // with an instance of each tile it names.
    void AddParsedTile(const TileDataPtr& tile);
    void AddParsedSegment(RESegmentData record);
    GUIPopup themeDropDown; // the starting theme, by its index in themeDropdownContent
    static std::vector<std::string> themeDropdownContent;

    std::optional<eng::Vec2> lastMousePosition;
    float guiSlide = 1.0f;
    std::string delayedGuiSlide = "1";
    eng::Vec2 scrollPosition{0.0f};
    std::string megaRampMinText, megaRampMaxText;
    eng::Ref<RESelectableObject> m_ScheduledSelectableObj;

    eng::Subscription m_PostRenderHook;
};

} // namespace fq
