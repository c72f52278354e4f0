#pragma once
// "Rename": a new name for a tile or a segment. A name in use, the old one included, is refused.

#include "editor/windows/base_window.h"

#include <functional>
#include <string>

namespace fq {

class RenameDialog : public BaseWindow {
public:
    RenameDialog();

    // Starts from OriginalName.
    void Open() override;
    void DoDrawWindow(int index) override;

    bool IsConflicting() const { return m_IsConflicting; }

    // Set by the opener before Open.
    bool IsTile = false;
    std::string OriginalName;
    std::function<void(const std::string& newName)> finishAction;

private:
    void CheckName();

    std::string m_NewName;
    bool m_IsConflicting = false;
};

} // namespace fq
