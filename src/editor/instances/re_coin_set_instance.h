#pragma once
// The scene object of one coin set, on a tile or on an obstacle: one coin model per position the
// record computes, under the parent's model (so a set on an obstacle moves and turns with it), a
// row in the hierarchy, the "Coin Set Inspector" and keyboard moves while selected. What it
// shares with the coin curve is in re_coin_row_instance.h.
//
// Owned by its parent instance (held by std::shared_ptr); the parent outlives it.

#include "editor/core/re_gui_float_widget.h"
#include "editor/instances/re_coin_row_instance.h"

#include <memory>
#include <string>

namespace fq {

class RECoinSetInstance : public RECoinRowInstance<RECoinSetData, IRECoinSetView> {
public:
    // A set that shows nothing; nothing uses it.
    RECoinSetInstance() = default;
    // `_clearSubscriptions` empties the record's list of views first (a freshly copied record).
    RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<RECoinSetData> data, bool _clearSubscriptions);

    // --- REBaseInstance ---
    bool DoDrawInspectorWindow() override;
    std::string DoGetHeirarchyName() override;
    void DoUpdateGUIWidgets() override;

    // --- IRECoinSetView ---
    void OnCoinSetDataCurveChanged(bool curved) override;
    void OnCoinSetDataLaneOffsetChanged(float offset) override;
    void OnCoinSetDataYOffsetChanged(float offset) override;
    void OnCoinSetDataZOffsetChanged(float offset) override;
    void OnCoinSetDataCoinNumOffsetChanged(int offset) override;

    // Puts the coin models under `parent`, keeping their places in the world (the obstacle does
    // this around a change of its model).
    void ReParent(eng::Object* parent);

private:
    REGUIFloatWidget m_XOffsetArea{"X Offset", 0.0f};
    REGUIFloatWidget m_YOffsetArea{"Y Offset", 0.0f};
    REGUIFloatWidget m_ZOffsetArea{"Z Offset", 0.0f};
    REGUIFloatWidget m_CoinNumOffset{"Coin Num Offset", 0.0f};
};

} // namespace fq
