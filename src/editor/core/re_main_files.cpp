// The editor's file and play-test operations as the toolbox reaches them. The working files'
// reading and writing, import, export, wipe and the test launch live with the files' code; until
// it is joined here each of these only says that it did nothing.
#include "editor/core/re_main.h"
#include "engine/core/log.h"
#include "state/save_wrappers.h"

namespace fq {

namespace {
save::WFSaveFloat& MegaRampMin() {
    static save::WFSaveFloat value{"MegaRampMinSpawn", 60.0f};
    return value;
}
save::WFSaveFloat& MegaRampMax() {
    static save::WFSaveFloat value{"MegaRampMaxSpawn", 180.0f};
    return value;
}
void NotJoined(const char* what) {
    eng::Log::Warning("REMain:: {} is not available in this build", what);
}
} // namespace

float REMain::MegaRampMinSpawn() {
    return MegaRampMin().Value();
}
void REMain::SetMegaRampMinSpawn(float seconds) {
    MegaRampMin().SetValue(seconds);
}
float REMain::MegaRampMaxSpawn() {
    return MegaRampMax().Value();
}
void REMain::SetMegaRampMaxSpawn(float seconds) {
    MegaRampMax().SetValue(seconds);
}

// LEAD: join the working files' operations here (saving, loading, import, export, wipe, test).
void REMain::Save(const std::string& /*filename*/, bool /*saveOnline*/, bool /*exportData*/,
                  bool /*showConfirmationDialog*/) {
    NotJoined("Save");
}
void REMain::Save(const std::string& filename, bool showConfirmationDialog) {
    Save(filename, false, false, showConfirmationDialog);
}
void REMain::Export(const std::string& /*filename*/) {
    NotJoined("Export");
}
void REMain::LoadFromResources() {}
void REMain::Load(const std::string& /*filename*/) {}
void REMain::Load() {}
void REMain::NukeJsonDataPlease() {
    NotJoined("NUKE");
}
void REMain::SaveForStandaloneBuild() {}
void REMain::SetDunmereValues() {}
void REMain::StartTest() {
    NotJoined("Test");
}
void REMain::DrawFileExplorer() {
    drawFileExplorer = false;
    NotJoined("Import");
}
void REMain::OnFileSelected(const std::string& /*path*/) {}
void REMain::WaitLoad(const std::string& /*path*/) {}
void REMain::OnSegmentImportFinished(const std::string& /*text*/, bool /*overwrite*/) {}
void REMain::OnTileImportFinished(const std::string& /*text*/, bool /*overwrite*/) {}

} // namespace fq
