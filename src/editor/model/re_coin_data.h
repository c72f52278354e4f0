#pragma once
// A single coin of a tile: one that no coin set makes. The tile file keeps it among the tile's
// "CoinLocations".

#include "editor/model/re_data_views.h"
#include "editor/model/re_subscriber_list.h"

#include <string>

namespace fq {

class RECoinData {
public:
    RECoinData() = default;
    explicit RECoinData(eng::Vec3 position) : m_Position(position) {}
    RECoinData(const RECoinData& source) : m_Position(source.m_Position) {}
    RECoinData& operator=(const RECoinData&) = delete;

    eng::Vec3 Position() const { return m_Position; }
    void SetPosition(eng::Vec3 position);

    // The position as a vector text in quotes.
    std::string ConstructJSONString() const;

    RESubscriberList<IRECoinView> SubscribedEditorCoins;

private:
    eng::Vec3 m_Position{0.0f, 0.5f, 0.0f};
};

} // namespace fq
