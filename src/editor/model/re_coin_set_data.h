#pragma once
// A straight or arched run of evenly spaced coins, on a tile or on an obstacle. Its coin
// positions follow from its values and the global coin settings and are computed again, before
// any view is told, whenever one of them changes.

#include "editor/model/re_data_views.h"
#include "editor/model/re_subscriber_list.h"
#include "engine/core/event.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace fq {

class LevelFieldReader;

class RECoinSetData {
public:
    RECoinSetData();
    RECoinSetData(const RECoinSetData& source);
    // Reads the object's values; what cannot be read is reported through `fields`.
    RECoinSetData(const nlohmann::json& object, LevelFieldReader& fields);
    RECoinSetData& operator=(const RECoinSetData&) = delete;

    eng::Vec3 Position() const { return m_Position; }
    void SetPosition(eng::Vec3 position);
    bool Curved() const { return m_Curved; }
    void SetCurved(bool curved);
    float XOffset() const { return m_LaneXOffset; }
    void SetXOffset(float x);
    float YOffset() const { return m_LaneYOffset; }
    void SetYOffset(float y);
    float ZOffset() const { return m_LaneZOffset; }
    void SetZOffset(float z);
    int CoinNumOffset() const { return m_CoinNumOffset; }
    // An offset that would leave no coin is raised to 0.
    void SetCoinNumOffset(int offset);

    // The coins, first to last; replaced whole on every change, so don't keep it across one.
    const std::vector<eng::Vec3>& CoinPositions();
    // The number of coins the values ask for, within 0..kMaxCoinsPerGroup.
    int CoinCount() const;
    void UpdateCoinPositions();

    // The editor's object ("Position", "Curved", the offsets, "CoinNumOffset").
    std::string ConstructEditorJSONString();
    // The coin positions as vector texts joined by "," (for "CoinLocations").
    std::string ConstructJSONString();

    void OnCoinNumOffsetChanged();
    void OnGlobalCoinSettingsChanged() { Rebuild(); }

    RESubscriberList<IRECoinSetView> SubscribedEditorCoinSets;

private:
    void Init(eng::Vec3 position, bool curved, float x, float y, float z, int coinNumOffset);
    void ReAddViews();
    void Rebuild();

    eng::Vec3 m_Position{0.0f, 0.5f, 0.0f};
    bool m_Curved = false;
    float m_LaneXOffset = 0; // sideways shift of the last coin
    float m_LaneYOffset = 0; // height shift of the last coin
    float m_LaneZOffset = 0; // added to the set's length
    int m_CoinNumOffset = 0; // coins added to the global number per set
    std::vector<eng::Vec3> m_CoinPositions;
    bool m_Computed = false;
    eng::Subscription m_SettingsChanged;
};

} // namespace fq
