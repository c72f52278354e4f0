/*
 * Draws three float fields that start from the coin settings and writes a value back when it
 * differs from the stored one. The setting is written before OnCoinSettingsChanged is raised, so a
 * handler already reads the new value.
 */
#include "editor/windows/global_coin_settings_window.h"

#include "editor/core/re_settings.h"
#include "editor/windows/dialog_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fq {

namespace {

// The whole part of a typed count, kept inside what the count can hold.
int32_t WholeCount(float value) {
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    // Clamping must come before the cast, since converting a float beyond the int32_t range is
    // undefined. Truncation goes toward zero: 3.9 gives 3, -3.9 gives -3, and 1e12 ends as
    // 2147483520.
    return static_cast<int32_t>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

} // namespace

GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : BaseWindow("Global Coin Settings",
                 dialog_layout::Centred(RESettings::CoinDialogWidth, RESettings::DialogHeight),
                 dialog_layout::DragStrip(RESettings::CoinDialogWidth),
                 dialog_layout::CloseButton(RESettings::CoinDialogWidth)),
      m_CoinHeightCurve("Curve Height", RESettings::CoinHeightCurve),
      m_CoinLength("Length", RESettings::CoinLength),
      m_CoinsPerSet("Coins Per Set", static_cast<float>(RESettings::CoinNumberPerSpawn)) {
    m_FitsContentHeight = true;
}

void GlobalCoinSettingsWindow::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);
    if (const float height = m_CoinHeightCurve.OnDraw(); height != RESettings::CoinHeightCurve) {
        RESettings::CoinHeightCurve = height;
        RESettings::OnCoinSettingsChanged().Raise();
    }
    if (const float length = m_CoinLength.OnDraw(); length != RESettings::CoinLength) {
        RESettings::CoinLength = length;
        RESettings::OnCoinSettingsChanged().Raise();
    }
    // Compared as a whole number: with 5 stored, typing 5.4 gives 5 and raises nothing.
    if (const int32_t coins = WholeCount(m_CoinsPerSet.OnDraw()); coins != RESettings::CoinNumberPerSpawn) {
        RESettings::CoinNumberPerSpawn = coins;
        RESettings::OnCoinSettingsChanged().Raise();
    }
}

} // namespace fq
