/*
 * Stores one coin's position, tells the subscribed views when a different one is set, and writes
 * it out as JSON text.
 */
#include "editor/model/re_coin_data.h"

#include "editor/model/re_json_parsing.h"

namespace fq {

void RECoinData::SetPosition(eng::Vec3 position) {
    if (REVectorsEqual(position, m_Position))
        return;
    m_Position = position;
    SubscribedEditorCoins.Notify([&](IRECoinView& v) { v.OnCoinDataPositionChanged(m_Position); });
}

std::string RECoinData::ConstructJSONString() const {
    return REJSONParsing::Vec3ToJSON(m_Position);
}

} // namespace fq
