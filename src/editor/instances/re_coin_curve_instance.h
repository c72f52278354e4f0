#pragma once
// The scene object of one coin curve of a tile: one coin model per position along the jump arc
// the record computes, under the tile's model, a row in the hierarchy, an inspector and keyboard
// moves while selected. The record rebuilds the models on every change of its values. What it
// shares with the coin set is in re_coin_row_instance.h.
//
// Owned by its tile instance (held by std::shared_ptr); the tile outlives it.

#include "editor/core/gui_popup.h"
#include "editor/core/re_gui_float_widget.h"
#include "editor/instances/re_coin_row_instance.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

class RECoinCurveInstance : public RECoinRowInstance<RECoinCurveData, IRECoinCurveView> {
public:
    // A curve that shows nothing; nothing uses it.
    RECoinCurveInstance() = default;
    // `_clearSubscriptions` empties the record's list of views first (a freshly copied record).
    RECoinCurveInstance(REBaseInstance& parent, std::shared_ptr<RECoinCurveData> data,
                        bool _clearSubscriptions);

    // The jump kinds in value order, as the dropdown shows them.
    static const std::vector<std::string>& JumpTypeNames();

    // --- REBaseInstance ---
    bool DoDrawInspectorWindow() override;
    std::string DoGetHeirarchyName() override;
    void DoUpdateGUIWidgets() override;

    // --- IRECoinCurveView ---
    void OnJumpTypeChanged(CoinJumpType jumpType) override;
    void OnFromCenterChanged(bool fromCenter) override;

    void DrawJumpType();

private:
    REGUIFloatWidget m_CurrentSpeed{"Current Speed", 0.0f};
    REGUIFloatWidget m_MinCoin{"Min Coins", 0.0f};
    REGUIFloatWidget m_MaxCoin{"Max Coins", 0.0f};
    GUIPopup m_JumpTypeDropdown;
};

} // namespace fq
