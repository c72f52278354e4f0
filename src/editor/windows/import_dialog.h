#pragma once
// The import chooser's second step: the objects of the chosen tile or segment file, each with a
// tick, searchable by name. "Import" hands the ticked ones that are shown, as a file of their
// own, to the finish action.

#include "editor/windows/base_window.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace fq {

class ImportDialog : public BaseWindow {
public:
    struct Data {
        std::shared_ptr<const nlohmann::json> node; // one object of the file
        bool shouldImport = false;
    };
    using FinishAction = std::function<void(const std::string& text, bool overwrite)>;

    ImportDialog();

    // `data` is the file's text; its "Segments" (segment file) or "Tiles" (tile file) become
    // the rows, unticked. A text that is not such a file gives no rows.
    void Open(std::string windowName, std::string data, bool isSegmentFile, FinishAction finishAction);
    void Open() override { BaseWindow::Open(); }
    void Close() { DoClose(); }
    void DoDrawWindow(int index) override;
    void Import();
    void UpdateImportList();
    void DrawImportList();

    std::vector<Data>& Rows() { return jsonData; }
    const std::vector<Data*>& ShownRows() const { return importDataList; }
    const std::string& SegmentsToImport() const { return segmentsToImport; }
    bool Overwrite() const { return overwrite; }

private:
    std::string searchTerm;
    std::string segmentsToImport;
    std::string importData;
    bool overwrite = false;
    bool isSegmentFile = false;
    bool enabled = false; // what "Toggle All" applies next
    std::vector<Data> jsonData;
    std::vector<Data*> importDataList; // rows of jsonData, in order
    FinishAction finishAction;
};

} // namespace fq
