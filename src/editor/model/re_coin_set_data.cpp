/*
 * Lays a run of coins from a position, straight or arched, and reports edits to the subscribed
 * views. The constructors go through Init, and the global RECoinSettings supply the base length,
 * height and number that go with the set's own offsets. Setters for position, shape and lane
 * offsets recompute and notify; a new coin number goes through Rebuild instead, which also has
 * views put their coins into the scene again. Two JSON forms come out: the set's editable values,
 * and the finished coins.
 */
#include "editor/model/re_coin_set_data.h"

#include "editor/model/re_coin_settings.h"
#include "editor/model/re_json_parsing.h"
#include "run/levels/level_fields.h"
#include "services/utility/wf_utility.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fq {

RECoinSetData::RECoinSetData() {
    Init(eng::Vec3(0.0f, 0.5f, 0.0f), false, 0, 0, 0, 0);
}

// Copies the values only. The copy doesn't take over the source's views, and Init gives it a
// settings subscription bound to its own address.
RECoinSetData::RECoinSetData(const RECoinSetData& source) {
    Init(source.m_Position, source.m_Curved, source.m_LaneXOffset, source.m_LaneYOffset, source.m_LaneZOffset,
         source.m_CoinNumOffset);
}

RECoinSetData::RECoinSetData(const nlohmann::json& object, LevelFieldReader& fields) {
    // The offset is taken as written, even when it leaves no coin.
    Init(REJSONParsing::SafeParse(object, "Position", eng::Vec3(0.0f), fields),
         REJSONParsing::SafeParse(object, "Curved", false, fields),
         REJSONParsing::SafeParse(object, "XOffset", 0.0f, fields),
         REJSONParsing::SafeParse(object, "YOffset", 0.0f, fields),
         REJSONParsing::SafeParse(object, "ZOffset", 0.0f, fields),
         REJSONParsing::SafeParse(object, "CoinNumOffset", 0, fields));
}

void RECoinSetData::Init(eng::Vec3 position, bool curved, float x, float y, float z, int coinNumOffset) {
    m_Position = position;
    m_Curved = curved;
    m_LaneXOffset = x;
    m_LaneYOffset = y;
    m_LaneZOffset = z;
    m_CoinNumOffset = coinNumOffset;
    UpdateCoinPositions();
    m_SettingsChanged =
        RECoinSettings::OnCoinSettingsChanged().Subscribe([this] { OnGlobalCoinSettingsChanged(); });
}

void RECoinSetData::SetPosition(eng::Vec3 position) {
    if (REVectorsEqual(position, m_Position))
        return;
    m_Position = position;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Notify([&](IRECoinSetView& v) { v.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinSetData::SetCurved(bool curved) {
    if (curved == m_Curved)
        return;
    m_Curved = curved;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Notify([&](IRECoinSetView& v) { v.OnCoinSetDataCurveChanged(m_Curved); });
}

void RECoinSetData::SetXOffset(float x) {
    if (x == m_LaneXOffset)
        return;
    m_LaneXOffset = x;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Notify(
        [&](IRECoinSetView& v) { v.OnCoinSetDataLaneOffsetChanged(m_LaneXOffset); });
}

void RECoinSetData::SetYOffset(float y) {
    if (y == m_LaneYOffset)
        return;
    m_LaneYOffset = y;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Notify([&](IRECoinSetView& v) { v.OnCoinSetDataYOffsetChanged(m_LaneYOffset); });
}

void RECoinSetData::SetZOffset(float z) {
    if (z == m_LaneZOffset)
        return;
    m_LaneZOffset = z;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Notify([&](IRECoinSetView& v) { v.OnCoinSetDataZOffsetChanged(m_LaneZOffset); });
}

void RECoinSetData::SetCoinNumOffset(int offset) {
    // An offset that would leave no coin falls back to 0: with 5 coins per spawn, -4 leaves one
    // coin and -5 becomes 0. The sum is 64-bit so that large offsets can't overflow.
    if (int64_t{offset} + RECoinSettings::CoinNumberPerSpawn <= 0)
        offset = 0;
    if (offset == m_CoinNumOffset)
        return;
    m_CoinNumOffset = offset;
    Rebuild();
}

const std::vector<eng::Vec3>& RECoinSetData::CoinPositions() {
    if (!m_Computed)
        UpdateCoinPositions();
    return m_CoinPositions;
}

int RECoinSetData::CoinCount() const {
    const int64_t n = int64_t{m_CoinNumOffset} + RECoinSettings::CoinNumberPerSpawn;
    // An offset from a file isn't corrected on reading, so a negative total is possible here and
    // becomes 0 coins, which also keeps the vector size in UpdateCoinPositions valid.
    return static_cast<int>(std::clamp<int64_t>(n, 0, kMaxCoinsPerGroup));
}

void RECoinSetData::UpdateCoinPositions() {
    const int n = CoinCount();
    std::vector<eng::Vec3> positions(static_cast<size_t>(n));
    const eng::Vec3 p = m_Position;
    // A lone coin sits at the start; the spacing used for more coins divides by n - 1, which would
    // be 0.
    if (n == 1) {
        positions[0] = p;
    } else if (n > 1) {
        const eng::Vec3 e =
            p + eng::Vec3(m_LaneXOffset, m_LaneYOffset, RECoinSettings::CoinLength + m_LaneZOffset);
        const float step = 1.0f / static_cast<float>(n - 1);
        // The middle control point carries the height offset a second time, on top of its share
        // of the run: the arch leans towards the raised end.
        const float height = RECoinSettings::CoinHeightCurve;
        // With a height offset of 2 and an arch height of 1, the inner points rise by 0.66 + 1 =
        // 1.66 and 1.32 + 1 + 2 = 4.32, while the end rises by 2.
        const std::array<eng::Vec3, 4> controls = {
            p, p + 0.33f * (e - p) + eng::Vec3(0.0f, height, 0.0f),
            p + 0.66f * (e - p) + eng::Vec3(0.0f, height + m_LaneYOffset, 0.0f), e};
        for (int i = 0; i < n; ++i) {
            // The parameter comes from the index, not from a running sum, so rounding doesn't
            // build up: 5 coins get 0, 0.25, 0.5, 0.75 and 1.
            const float t = std::clamp(static_cast<float>(i) * step, 0.0f, 1.0f);
            positions[static_cast<size_t>(i)] = m_Curved ? WFUtility::Bezier(controls, t) : p + (e - p) * t;
        }
    }
    m_CoinPositions = std::move(positions);
    m_Computed = true;
}

void RECoinSetData::ReAddViews() {
    SubscribedEditorCoinSets.Notify([&](IRECoinSetView& v) {
        if (v.HasCoinMeshes())
            v.ReAddToScene(m_Position);
    });
}

void RECoinSetData::Rebuild() {
    // The order matters: the positions are new before a view is re-added, and the views are told
    // last.
    UpdateCoinPositions();
    ReAddViews();
    SubscribedEditorCoinSets.Notify([&](IRECoinSetView& v) { v.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinSetData::OnCoinNumOffsetChanged() {
    SubscribedEditorCoinSets.Notify(
        [&](IRECoinSetView& v) { v.OnCoinSetDataCoinNumOffsetChanged(m_CoinNumOffset); });
}

std::string RECoinSetData::ConstructEditorJSONString() {
    using J = REJSONParsing;
    std::string out = "{";
    // The six keys written here are the ones the JSON constructor reads, so a renamed key has to
    // change in both places.
    J::AppendKeyValueJSONPair("Position", m_Position, out);
    out += ',';
    J::AppendKeyValueJSONPair("Curved", m_Curved, out);
    out += ',';
    J::AppendKeyValueJSONPair("XOffset", J::TwoDecimalText(m_LaneXOffset), out);
    out += ',';
    J::AppendKeyValueJSONPair("YOffset", J::TwoDecimalText(m_LaneYOffset), out);
    out += ',';
    J::AppendKeyValueJSONPair("ZOffset", J::TwoDecimalText(m_LaneZOffset), out);
    out += ',';
    J::AppendKeyValueJSONPair("CoinNumOffset", J::WholeText(m_CoinNumOffset), out);
    out += '}';
    return out;
}

// A set without coins gives an empty text, which ConstructCoinLocations leaves out.
std::string RECoinSetData::ConstructJSONString() {
    std::string out;
    for (const eng::Vec3& coin : CoinPositions()) {
        if (!out.empty())
            out += ',';
        out += REJSONParsing::Vec3ToJSON(coin);
    }
    return out;
}

} // namespace fq
