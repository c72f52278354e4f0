/*
 * Lays coins along a jump arc for preview and keeps the subscribed views in step with the values
 * behind it. The constructors go through Init, which computes the positions once and then listens
 * for changes of the global coin settings. Each setter ignores an unchanged value, stores a new
 * one, calls Changed to recompute and re-add the coins, and then tells the views what kind of
 * change it was. The preview speed drives both the arc's length and, through CoinCount, the number
 * of coins.
 */
#include "editor/model/re_coin_curve_data.h"

#include "editor/model/re_coin_settings.h"
#include "editor/model/re_json_parsing.h"
#include "run/levels/level_fields.h"
#include "services/utility/wf_utility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

struct Arc {
    float lengthPerSpeed; // units of length per unit of run speed
    float height;
};

// At speed 0.4 a standard arc is 10 units long, a ramp's 16 and a spring's 25; at 0.8 each
// doubles. A value without a case of its own gets the standard arc.
Arc ArcOf(CoinJumpType type) {
    switch (type) {
    case CoinJumpType::SPRING:
        return {25.0f * 2.5f, 5.3f};
    case CoinJumpType::RAMP:
        return {25.0f * 1.6f, 1.95f};
    case CoinJumpType::STANDARD:
        break;
    }
    return {25.0f, 1.25f};
}

} // namespace

RECoinCurveData::RECoinCurveData() {
    Init(eng::Vec3(0.0f, 0.5f, 0.0f), 6, 12, false, CoinJumpType::STANDARD);
}

// A copy opens at the lowest speed rather than the source's and doesn't take over the source's
// views. It makes its own settings subscription, because the handler captures the address of the
// object it serves.
RECoinCurveData::RECoinCurveData(const RECoinCurveData& source) {
    Init(source.m_Position, source.m_MinCoins, source.m_MaxCoins, source.m_FromCenter, source.m_JumpType);
}

RECoinCurveData::RECoinCurveData(const nlohmann::json& object, LevelFieldReader& fields) {
    // The preview speed is not taken from the file: every curve opens at the game's lowest speed.
    Init(REJSONParsing::SafeParse(object, "Position", eng::Vec3(0.0f), fields),
         REJSONParsing::SafeParse(object, "MinCoins", 0, fields),
         REJSONParsing::SafeParse(object, "MaxCoins", 0, fields),
         REJSONParsing::SafeParse(object, "FromCenter", false, fields),
         fields.Enum(object, "JumpType", CoinJumpType::STANDARD, "jump type"));
}

void RECoinCurveData::Init(eng::Vec3 position, int minCoins, int maxCoins, bool fromCenter,
                           CoinJumpType jumpType) {
    m_Position = position;
    m_CurrentSpeed = Speeds().MinSpeed;
    m_MinCoins = minCoins;
    m_MaxCoins = maxCoins;
    m_FromCenter = fromCenter;
    m_JumpType = jumpType;
    // The fields are set first because the layout reads them; the speed feeds both the length and
    // the count.
    UpdateCoinPositions();
    m_SettingsChanged =
        RECoinSettings::OnCoinSettingsChanged().Subscribe([this] { OnGlobalCoinSettingsChanged(); });
}

void RECoinCurveData::Changed() {
    // Positions come first, so a view that reads them while it is re-added gets the new ones.
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Notify([&](IRECoinCurveView& v) {
        if (v.HasCoinMeshes())
            v.ReAddToScene(m_Position);
    });
}

void RECoinCurveData::OnGlobalCoinSettingsChanged() {
    Changed();
    SubscribedEditorCoinSets.Notify([&](IRECoinCurveView& v) { v.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinCurveData::SetPosition(eng::Vec3 position) {
    if (REVectorsEqual(position, m_Position))
        return;
    m_Position = position;
    Changed();
    SubscribedEditorCoinSets.Notify([&](IRECoinCurveView& v) { v.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinCurveData::SetCurrentSpeed(float speed) {
    if (speed == m_CurrentSpeed)
        return;
    m_CurrentSpeed = speed;
    Changed();
    SubscribedEditorCoinSets.Notify([&](IRECoinCurveView& v) { v.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinCurveData::SetMinCoins(int coins) {
    if (coins == m_MinCoins)
        return;
    m_MinCoins = coins;
    Changed();
    SubscribedEditorCoinSets.Notify([&](IRECoinCurveView& v) { v.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinCurveData::SetMaxCoins(int coins) {
    if (coins == m_MaxCoins)
        return;
    m_MaxCoins = coins;
    Changed();
    SubscribedEditorCoinSets.Notify([&](IRECoinCurveView& v) { v.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinCurveData::SetFromCenter(bool fromCenter) {
    if (fromCenter == m_FromCenter)
        return;
    m_FromCenter = fromCenter;
    Changed();
    SubscribedEditorCoinSets.Notify([&](IRECoinCurveView& v) { v.OnFromCenterChanged(m_FromCenter); });
}

void RECoinCurveData::SetJumpType(CoinJumpType jumpType) {
    if (jumpType == m_JumpType)
        return;
    m_JumpType = jumpType;
    Changed();
    SubscribedEditorCoinSets.Notify([&](IRECoinCurveView& v) { v.OnJumpTypeChanged(m_JumpType); });
}

const std::vector<eng::Vec3>& RECoinCurveData::CoinPositions() {
    if (!m_Computed)
        UpdateCoinPositions();
    return m_CoinPositions;
}

int RECoinCurveData::CoinCount() const {
    // Single precision, in this order, truncated toward zero: the game counts its arcs so.
    const float share =
        (1.0f / (Speeds().MaxSpeed - Speeds().MinSpeed)) * (m_CurrentSpeed - Speeds().MinSpeed) + 0.1f;
    // The subtraction is done in double so that extreme limits can't overflow an int. With speeds
    // 0.4 to 0.8 and coins 6 to 12, speed 0.4 gives 0.1 * 6 = 0.6 and so 6 coins, 0.6 gives 3.6
    // and 9 coins, 0.8 gives 6.6 and 12 coins. MaxCoins is no hard cap: limits of 0 and 15 reach
    // 16 at top speed.
    const float extra = share * static_cast<float>(m_MaxCoins - static_cast<double>(m_MinCoins));
    const double n = static_cast<double>(m_MinCoins) + std::trunc(static_cast<double>(extra));
    // An empty speed range divides by zero and can give infinity or NaN; neither may reach the
    // cast to int below.
    if (!std::isfinite(n))
        return 0;
    return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(kMaxCoinsPerGroup)));
}

void RECoinCurveData::UpdateCoinPositions() {
    const Arc arc = ArcOf(m_JumpType);
    const float length = m_CurrentSpeed * arc.lengthPerSpeed;
    eng::Vec3 s = m_Position;
    // An arc of 10 units starts 5 before the position, which puts its middle there.
    if (m_FromCenter)
        s -= eng::Vec3(0.0f, 0.0f, length / 2.0f);
    const int n = CoinCount();
    std::vector<eng::Vec3> positions(static_cast<size_t>(n));
    if (n == 1) {
        positions[0] = s;
    } else if (n > 1) {
        const eng::Vec3 end = s + eng::Vec3(0.0f, 0.0f, length);
        const eng::Vec3 up(0.0f, arc.height, 0.0f);
        // For a standard arc of 10 units from z = 0 the control points lie at z 0, 3.3, 6.6 and
        // 10, with the two inner ones raised by 1.25.
        const std::array<eng::Vec3, 4> controls = {s, s + 0.33f * (end - s) + up, s + 0.66f * (end - s) + up,
                                                   end};
        const float step = 1.0f / static_cast<float>(n - 1);
        for (int i = 0; i < n; ++i)
            positions[static_cast<size_t>(i)] = WFUtility::Bezier(controls, static_cast<float>(i) * step);
    }
    m_CoinPositions = std::move(positions);
    m_Computed = true;
}

std::string RECoinCurveData::ConstructJSONString() const {
    using J = REJSONParsing;
    std::string out = "{";
    J::AppendKeyValueJSONPair("Position", m_Position, out);
    out += ',';
    // The speed is written out, but the JSON constructor doesn't read it back.
    J::AppendKeyValueJSONPair("CurrentSpeed", J::RealText(m_CurrentSpeed), out);
    out += ',';
    J::AppendKeyValueJSONPair("MinCoins", J::WholeText(m_MinCoins), out);
    out += ',';
    J::AppendKeyValueJSONPair("MaxCoins", J::WholeText(m_MaxCoins), out);
    out += ',';
    J::AppendKeyValueJSONPair("JumpType", eng::EnumName(m_JumpType), out);
    out += ',';
    J::AppendKeyValueJSONPair("FromCenter", m_FromCenter, out);
    out += '}';
    return out;
}

} // namespace fq
