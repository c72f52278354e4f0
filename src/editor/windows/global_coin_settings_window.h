#pragma once
// "Global Coin Settings": the curve height, length and coins per set that every coin set uses.
// Each change is stored in the settings and announced once.

#include "editor/core/re_gui_float_widget.h"
#include "editor/windows/base_window.h"

namespace fq {

class GlobalCoinSettingsWindow : public BaseWindow {
public:
    GlobalCoinSettingsWindow();

    void DoDrawWindow(int index) override;

private:
    REGUIFloatWidget m_CoinHeightCurve;
    REGUIFloatWidget m_CoinLength;
    REGUIFloatWidget m_CoinsPerSet;
};

} // namespace fq
