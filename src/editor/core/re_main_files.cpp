// The editor's file and play-test operations: they hand the master lists to the working files
// and back, and tell the user what happened.
#include "editor/core/re_file_browser.h"
#include "editor/core/re_main.h"
#include "editor/files/re_import.h"
#include "editor/files/re_mega_ramp_settings.h"
#include "editor/files/re_test_launch.h"
#include "editor/files/re_tuning_file.h"
#include "editor/files/re_working_files.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_tile_data.h"
#include "editor/windows/base_window.h"
#include "editor/windows/confirmation_dialog.h"
#include "editor/windows/import_dialog.h"
#include "editor/windows/segment_explorer_window.h"
#include "editor/windows/tile_explorer_window.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"

#include <filesystem>

namespace fq {

namespace {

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

REWorkingFiles& REMain::Files() {
    if (!m_Files) {
        REFileFolders folders;
        folders.workingFolder =
            dataFolder.empty() ? std::filesystem::path(".") : std::filesystem::path(dataFolder);
        folders.exportParent = folders.workingFolder;
        if (!assetRoot.empty())
            folders.shippedLevels = std::filesystem::path(assetRoot) / "levels";
        m_Files = std::make_unique<REWorkingFiles>(folders, launcher);
        const REFileResult prepared = m_Files->PrepareFirstStart();
        if (!prepared.ok)
            eng::Log::Error("REMain:: {}", prepared.message);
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
    if (!saved.ok) {
        // A refused or failed save says so, never "saved successfully".
        Confirm(saved.message, "OK");
        return;
    }
    if (saveOnline) {
        for (const SegmentPtr& segment : m_MasterSegments)
            segment->SetIsDirty(false);
        for (const TileDataPtr& tile : m_MasterTiles)
            tile->SetIsDirty(false);
    }
    if (exportData)
        Confirm("Tile and Segment data exported successfully!", "Cheers pal :)");
    else if (showConfirmationDialog)
        Confirm("Tile and Segment data saved successfully!", "Thanks mate :)");
}

void REMain::Save(const std::string& filename, bool showConfirmationDialog) {
    Save(filename, false, false, showConfirmationDialog);
}

void REMain::Export(const std::string& filename) {
    const REFileResult exported = Files().Export(m_MasterTiles, Records(m_MasterSegments), filename);
    if (!exported.ok) {
        Confirm(exported.message, "OK");
        return;
    }
    Confirm("Tile and Segment data exported successfully!", "Cheers pal :)");
}

void REMain::TakeLoadedLists(RELoadResult& loaded) {
    ClearWorkspace();
    UnselectAllObjects();
    m_MasterTiles = std::move(loaded.tiles);
    m_MasterSegments.clear();
    for (RESegmentData& record : loaded.segments) {
        auto segment = std::make_shared<RESegmentInstance>(record);
        // Segments find their tiles by name; a name with no tile is skipped.
        for (const std::string& name : record.TileNames)
            if (TileDataPtr tile = GetTileByName(name))
                segment->AddTileToSegment(std::make_shared<RETileInstance>(tile, false), false);
        segment->SetIsDirty(false);
        segment->_UpdateGUIWidgets();
        m_MasterSegments.push_back(segment);
    }
}

void REMain::LoadFromResources() {
    RELoadResult loaded = Files().Load();
    if (!loaded.ok) {
        // The lists stay as they were; the files are not saved over until a load succeeds.
        eng::Log::Error("REMain:: {}", loaded.message);
        return;
    }
    if (!loaded.message.empty())
        eng::Log::Warning("REMain:: {}", loaded.message);
    TakeLoadedLists(loaded);
    BaseWindow::ReportRefreshRequired();
}

void REMain::Load(const std::string& /*filename*/) {}
void REMain::Load() {}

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

void REMain::SaveForStandaloneBuild() {
    if (REMain* editor = Instance)
        editor->Save(LevelDataFileName, false, false, false);
}

void REMain::SetDunmereValues() {
    REMain* editor = Instance;
    if (!editor || !editor->game)
        return;
    fq::SetDunmereValues(editor->Files().TuningFile(), *editor->game);
}

void REMain::StartTest() {
    RETestLaunchSteps steps;
    steps.setDunmereValues = [this] {
        if (game)
            fq::SetDunmereValues(Files().TuningFile(), *game);
    };
    steps.saveWorkingFiles = [this] {
        return Files().Save(m_MasterTiles, Records(m_MasterSegments), TempFileName, false).ok;
    };
    steps.enterTestingMode = [] { IsInTestingMode = true; };
    steps.destroyAllWindows = [] { BaseWindow::DestroyAllWindows(); };
    steps.clearInstance = [] { Instance = nullptr; };
    // LEAD: the play-test scene draws the wait before its next glide; nothing to do here yet.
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
    drawFileExplorer = false;
    // Centred, two thirds of the screen each way, opening in the data folder.
    const eng::Vec2 screen = VirtualScreenSize();
    const eng::Vec2 size = screen * 0.667f;
    const std::filesystem::path start =
        dataFolder.empty() ? std::filesystem::current_path() : std::filesystem::path(dataFolder);
    m_fileBrowser = std::make_shared<REFileBrowser>(
        "Choose JSON File", eng::ui::Rect{(screen - size) * 0.5f, size}, start, ".json");
}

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
        eng::Log::Error(file.error.empty() ? "Cannot import data file! File must contain data type!"
                                           : file.error);
        return;
    }
    const bool segments = file.kind == REImportKind::Segments;
    // The dialog may outlive this editor: the live one takes the import.
    const auto finish = [segments](const std::string& text, bool overwrite) {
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
    RETileList tiles = m_MasterTiles;
    const REImportOutcome outcome = ImportTiles(text, overwrite, tiles);
    if (outcome.applied) {
        m_MasterTiles = tiles;
        Save(TempFileName, false);
        LoadFromResources();
    }
    if (!outcome.message.empty())
        Confirm(outcome.message, "OK");
}

} // namespace fq
