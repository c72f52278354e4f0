// The editor's file and play-test operations: they hand the master lists to the working files
// and back, and tell the user what happened.
#include "editor/core/re_file_browser.h"
#include "editor/core/re_main.h"
#include "editor/files/re_import.h"
#include "editor/files/re_mega_ramp_settings.h"
#include "editor/files/re_test_launch.h"
#include "editor/files/re_tuning_file.h"
#include "editor/files/re_working_files.h"
#include "editor/files/wf_file.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_level_documents.h"
#include "editor/model/re_tile_data.h"
#include "editor/windows/base_window.h"
#include "editor/windows/confirmation_dialog.h"
#include "editor/windows/import_dialog.h"
#include "editor/windows/segment_explorer_window.h"
#include "editor/windows/tile_explorer_window.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/lenient_json.h"
#include "engine/scene/scene_manager.h"
#include "run/levels/level_fields.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace fq {

namespace {

// Builds a separate list of records in list order, so a caller such as OnSegmentImportFinished can
// change it while the master segments stay as they are.
std::vector<RESegmentData> Records(const std::vector<REMain::SegmentPtr>& segments) {
    std::vector<RESegmentData> records;
    records.reserve(segments.size());
    for (const REMain::SegmentPtr& segment : segments)
        records.push_back(segment->Record());
    return records;
}

void Confirm(const std::string& message, const std::string& button) {
    BaseWindow::GetWindow<ConfirmationDialog>().Open(message, button, nullptr);
}

// The one JSON object of a loaded text; none (and the reason logged) when it is not one.
std::optional<nlohmann::json> OneObject(const std::string& name, const std::string& text) {
    nlohmann::json object;
    eng::LenientJsonError error;
    if (!eng::ParseLenientJson(text, object, &error)) {
        eng::Log::Error("REMain:: {}: not readable at line {}, column {}: {}", name, error.line, error.column,
                        error.message);
        return std::nullopt;
    }
    // Text can be valid JSON and still be an array or a number; the parse methods read named
    // fields, so only an object goes on.
    if (!object.is_object()) {
        eng::Log::Error("REMain:: {}: is not an object", name);
        return std::nullopt;
    }
    return object;
}

} // namespace

float REMain::MegaRampMinSpawn() {
    return REMegaRampSettings::MegaRampMinSpawn().Value();
}
void REMain::SetMegaRampMinSpawn(float seconds) {
    REMegaRampSettings::MegaRampMinSpawn().SetValue(seconds);
}
float REMain::MegaRampMaxSpawn() {
    return REMegaRampSettings::MegaRampMaxSpawn().Value();
}
void REMain::SetMegaRampMaxSpawn(float seconds) {
    REMegaRampSettings::MegaRampMaxSpawn().SetValue(seconds);
}

// Made at the first call, which Awake or Start usually brings about. The data folder, asset root
// and launcher must be set by then, because later changes to these members are not read again
// here.
REWorkingFiles& REMain::Files() {
    if (!m_Files) {
        REFileFolders folders;
        folders.workingFolder =
            dataFolder.empty() ? std::filesystem::path(".") : std::filesystem::path(dataFolder);
        folders.exportParent = folders.workingFolder;
        if (!assetRoot.empty())
            folders.shippedLevels = std::filesystem::path(assetRoot) / "levels";
        m_Files = std::make_unique<REWorkingFiles>(folders, launcher);
        // Runs before the reference is handed out, so the first load or save already finds the
        // preparation done.
        m_Files->PrepareFirstStart(); // it logs what it could not do
    }
    return *m_Files;
}

void REMain::Save(const std::string& filename, bool saveOnline, bool exportData,
                  bool showConfirmationDialog) {
    if (saveOnline)
        for (const SegmentPtr& segment : m_MasterSegments)
            if (segment->IsDirty())
                eng::Log::Info("SAVE ONLINE {}", segment->Name());
    const REFileResult saved = Files().Save(m_MasterTiles, Records(m_MasterSegments), filename, exportData);
    // This dialog does not depend on showConfirmationDialog: even the quiet save of
    // SaveForStandaloneBuild reports a refusal.
    if (!saved.ok) {
        // A refused or failed save says so, never "saved successfully".
        Confirm(saved.message, "OK");
        return;
    }
    // Reached only after a successful write, so a failed save keeps the dirty marks. A save
    // without saveOnline leaves them set as well.
    if (saveOnline) {
        for (const SegmentPtr& segment : m_MasterSegments)
            segment->SetIsDirty(false);
        for (const TileDataPtr& tile : m_MasterTiles)
            tile->SetIsDirty(false);
    }
    // The export message takes precedence and appears even when showConfirmationDialog is false.
    if (exportData)
        Confirm("Tile and Segment data exported successfully!", "Cheers pal :)");
    else if (showConfirmationDialog)
        Confirm("Tile and Segment data saved successfully!", "Thanks mate :)");
}

void REMain::Save(const std::string& filename, bool showConfirmationDialog) {
    Save(filename, false, false, showConfirmationDialog);
}

// Unlike Save, this leaves the dirty marks alone whatever the result.
void REMain::Export(const std::string& filename) {
    const REFileResult exported = Files().Export(m_MasterTiles, Records(m_MasterSegments), filename);
    if (!exported.ok) {
        Confirm(exported.message, "OK");
        return;
    }
    Confirm("Tile and Segment data exported successfully!", "Cheers pal :)");
}

// A dropped tile is not merged into the one already listed; segments that use the name get the
// listed tile.
void REMain::AddParsedTile(const TileDataPtr& tile) {
    tile->SetIsDirty(false);
    // The first tile of a name wins.
    if (GetTileByName(tile->Name))
        return;
    m_MasterTiles.push_back(tile);
}

// The tiles must be in the master list before this runs. A name is looked up once, here, so a tile
// that joins later is not attached to this segment by this method.
void REMain::AddParsedSegment(RESegmentData record) {
    // Segments find their tiles by name; a name with no tile stays in its place among the
    // record's unknown tiles and is saved again.
    record.SetAsideUnknownTiles([this](const std::string& name) { return GetTileByName(name) != nullptr; });
    auto segment = std::make_shared<RESegmentInstance>(record);
    // Each entry gets its own instance, while the tile data is shared: the names A, B, A give
    // three instances over two data objects, in that order.
    for (const std::string& name : record.TileNames)
        if (TileDataPtr tile = GetTileByName(name))
            segment->AddTileToSegment(std::make_shared<RETileInstance>(tile, false), false);
    // Cleared after the tiles are attached, so a segment just read starts unmarked whatever
    // attaching them did to the mark.
    segment->SetIsDirty(false);
    segment->DoUpdateGUIWidgets();
    m_MasterSegments.push_back(segment);
}

// The workspace and selection let go of the old objects before the lists change. Tiles are moved
// in ahead of the segments because AddParsedSegment looks them up by name. The content of `loaded`
// is used up.
void REMain::TakeLoadedLists(RELoadResult& loaded) {
    ClearWorkspace();
    UnselectAllObjects();
    m_MasterTiles = std::move(loaded.tiles);
    m_MasterSegments.clear();
    for (RESegmentData& record : loaded.segments)
        AddParsedSegment(std::move(record));
}

void REMain::LoadFromResources() {
    // The files have logged what went wrong; a failed load leaves the lists as they were, and
    // the files are not saved over until a load succeeds.
    RELoadResult loaded = Files().Load();
    if (!loaded.ok)
        return;
    TakeLoadedLists(loaded);
    BaseWindow::ReportRefreshRequired();
}

void REMain::Load(const std::string& filename) {
    const std::filesystem::path tileFile = Files().TileFile(filename);
    const std::filesystem::path segmentFile = Files().SegmentFile(filename);
    if (!WFFile::Exists(tileFile) || !WFFile::Exists(segmentFile))
        return;
    // Both documents are read in full before anything joins the lists.
    std::string tileText, segmentText;
    // The first file that cannot be read ends the load while both master lists are still
    // untouched.
    for (const auto& [file, text] : {std::pair{&tileFile, &tileText}, std::pair{&segmentFile, &segmentText}})
        if (const eng::FileStatus read = WFFile::ReadAllText(*file, *text); !read.Ok()) {
            eng::Log::Error("REMain:: {}", read.message);
            return;
        }
    RETileDocument tiles = ReadTileDocument(tileText, tileFile.filename().string());
    RESegmentDocument segments = ReadSegmentDocument(segmentText, segmentFile.filename().string());
    if (!tiles.parsed || !segments.parsed)
        return; // the reader has logged why
    // Tiles go first so that the segments below can find them; a tile already listed under the
    // same name is the one they get.
    for (const TileDataPtr& tile : tiles.tiles)
        AddParsedTile(tile);
    for (RESegmentData& record : segments.segments)
        AddParsedSegment(std::move(record));
    BaseWindow::ReportRefreshRequired();
}

void REMain::Load() {}

void REMain::ParseTile(const nlohmann::json& node) {
    LevelFieldReader fields("REMain", "the tile");
    fields.SetSubject("\"" + fields.Text(node, "Name") + "\"");
    AddParsedTile(RETileData::CreateFromJSONNode(node, fields));
}

// An empty name tells the overload below to keep the name in the node.
void REMain::ParseSegment(const nlohmann::json& node) {
    ParseSegment(std::string(), node);
}

void REMain::ParseSegment(const std::string& name, const nlohmann::json& node) {
    LevelFieldReader fields("REMain", "the segment");
    fields.SetSubject("\"" + (name.empty() ? fields.Text(node, "Name") : name) + "\"");
    RESegmentData record = RESegmentData::FromJSON(node, fields);
    // A given name replaces the node's own: "Hill" with a node named "Ridge" is stored as "Hill".
    if (!name.empty())
        record.Name = name;
    AddParsedSegment(std::move(record));
}

// Here `name` serves only the error message, and the tile keeps the name in its text.
// OnSegmentLoad differs: it passes the name on, and it becomes the segment's.
void REMain::OnTileLoad(const std::string& name, const std::string& text) {
    const std::optional<nlohmann::json> object = OneObject(name, text);
    if (!object)
        return;
    ParseTile(*object);
    // Also noted when the tile was dropped because its name is taken; only text that is not an
    // object returns before this.
    m_HasEverDownloaded = true;
    m_LastUpdateTime = GetEngine().GetClock().Now();
}

void REMain::OnSegmentLoad(const std::string& name, const std::string& text) {
    const std::optional<nlohmann::json> object = OneObject(name, text);
    if (!object)
        return;
    ParseSegment(name, *object);
    m_HasEverDownloaded = true;
    m_LastUpdateTime = GetEngine().GetClock().Now();
}

// The lists are emptied before the reload because a failed LoadFromResources leaves them as they
// are, and the old entries would stay. A failed wipe is logged and the reload still runs, taking
// whatever the files hold.
void REMain::NukeJsonDataPlease() {
    ClearWorkspace();
    BaseWindow::GetWindow<SegmentExplorerWindow>().Close();
    BaseWindow::GetWindow<TileExplorerWindow>().Close();
    m_MasterSegments.clear();
    m_MasterTiles.clear();
    const REFileResult wiped = Files().Nuke();
    if (!wiped.ok)
        eng::Log::Error("REMain:: {}", wiped.message);
    LoadFromResources();
}

// Does nothing without a live editor, and shows no dialog on success.
void REMain::SaveForStandaloneBuild() {
    if (REMain* editor = Instance)
        editor->Save(LevelDataFileName, false, false, false);
}

void REMain::SetDunmereValues() {
    REMain* editor = Instance;
    if (!editor || !editor->game)
        return;
    // The qualifier is needed: inside the class the plain name finds the static member without
    // parameters, which hides the free function.
    fq::SetDunmereValues(editor->Files().TuningFile(), *editor->game);
}

// Only supplies the steps as callbacks; fq::StartTest decides their order and what follows from
// the save's result. The save goes to the working files directly, so it opens no dialog of its
// own.
void REMain::StartTest() {
    RETestLaunchSteps steps;
    steps.setDunmereValues = [this] {
        if (game)
            fq::SetDunmereValues(Files().TuningFile(), *game);
    };
    steps.saveWorkingFiles = [this] {
        return Files().Save(m_MasterTiles, Records(m_MasterSegments), TempFileName, false).ok;
    };
    // A static flag, so it outlasts this scene's objects. While it is set, Update and OnPostRender
    // return at once and Start skips loading the files.
    steps.enterTestingMode = [] { IsInTestingMode = true; };
    steps.destroyAllWindows = [] { BaseWindow::DestroyAllWindows(); };
    steps.clearInstance = [] { Instance = nullptr; };
    steps.loadScene = [this](std::string_view scene) {
        if (!GetEngine().Scenes().IsRegistered(scene)) {
            eng::Log::Error("REMain:: There is no scene {} to play-test in", scene);
            IsInTestingMode = false;
            return;
        }
        GetEngine().Scenes().LoadAsync(scene);
    };
    fq::StartTest(steps);
}

void REMain::DrawFileExplorer() {
    // The request flag is cleared first, so one request makes one browser.
    drawFileExplorer = false;
    // Centred, two thirds of the screen each way, opening in the data folder.
    const eng::Vec2 screen = VirtualScreenSize();
    // On a 1280 by 800 screen this gives 853.76 by 533.6, with the corner at 213.12, 133.2.
    const eng::Vec2 size = screen * 0.667f;
    const std::filesystem::path start =
        dataFolder.empty() ? std::filesystem::current_path() : std::filesystem::path(dataFolder);
    m_fileBrowser = std::make_shared<REFileBrowser>(
        "Choose JSON File", eng::ui::Rect{(screen - size) * 0.5f, size}, start, ".json");
}

// An empty path closes the browser and imports nothing.
void REMain::OnFileSelected(const std::string& path) {
    m_fileBrowser.reset();
    if (path.empty())
        return;
    eng::Log::Info("JSON file importing");
    WaitLoad(path);
}

void REMain::WaitLoad(const std::string& path) {
    if (path.empty()) {
        eng::Log::Error("No Valid File Or Path Given");
        return;
    }
    const REImportFile file = ReadImportFile(path);
    if (file.kind == REImportKind::None) {
        // The reader's own reason is preferred; the general text stands in when it gave none.
        eng::Log::Error(file.error.empty() ? "Cannot import data file! File must contain data type!"
                                           : file.error);
        return;
    }
    const bool segments = file.kind == REImportKind::Segments;
    // The dialog may outlive this editor: the live one takes the import.
    const auto finish = [segments](const std::string& text, bool overwrite) {
        // Looked up when the dialog finishes, not when it opens. The import is dropped if no
        // editor is live then, for instance once a play-test has cleared Instance.
        REMain* editor = Instance;
        if (!editor)
            return;
        if (segments)
            editor->OnSegmentImportFinished(text, overwrite);
        else
            editor->OnTileImportFinished(text, overwrite);
    };
    BaseWindow::GetWindow<ImportDialog>().Open(segments ? "Import Segments" : "Import Tiles", file.text,
                                               segments, finish);
}

void REMain::OnSegmentImportFinished(const std::string& text, bool overwrite) {
    // The import works on copied records, and the master segments change only through the reload
    // after a successful save. If the save fails, they stay as they were.
    std::vector<RESegmentData> records = Records(m_MasterSegments);
    const REImportOutcome outcome = ImportSegments(text, overwrite, m_MasterTiles, records);
    if (outcome.applied) {
        const REFileResult saved = Files().Save(m_MasterTiles, records, TempFileName, false);
        if (!saved.ok)
            eng::Log::Error("REMain:: {}", saved.message);
        else
            LoadFromResources();
    }
    if (!outcome.message.empty())
        Confirm(outcome.message, "OK");
}

void REMain::OnTileImportFinished(const std::string& text, bool overwrite) {
    // Copies the list but not the tiles: both lists point to the same tile objects.
    RETileList tiles = m_MasterTiles;
    const REImportOutcome outcome = ImportTiles(text, overwrite, tiles);
    if (outcome.applied) {
        // Has to come before Save, which writes from m_MasterTiles and not from the local list.
        m_MasterTiles = tiles;
        Save(TempFileName, false);
        // Rebuilds the segments so that their tile instances refer to the tiles now in the list;
        // the workspace and selection are cleared on the way.
        LoadFromResources();
    }
    if (!outcome.message.empty())
        Confirm(outcome.message, "OK");
}

} // namespace fq
