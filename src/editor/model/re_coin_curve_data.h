#pragma once
// Coins along a jump's arc. The arc's length follows the run speed at which it is previewed
// and its coin count grows with that speed from MinCoins towards MaxCoins.

#include "editor/model/re_data_views.h"
#include "editor/model/re_subscriber_list.h"
#include "engine/core/event.h"
#include "state/game_constants.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace fq {

class LevelFieldReader;

class RECoinCurveData {
public:
    // The game's speed range, which the preview speed starts at and the coin count spans: the
    // run's own (remote) range once the editor points at it, 0.4 to 0.8 until then.
    static inline const RunSpeedRange* SpeedSource = nullptr;
    static const RunSpeedRange& Speeds() {
        static const RunSpeedRange defaults;
        return SpeedSource ? *SpeedSource : defaults;
    }

    RECoinCurveData();
    RECoinCurveData(const RECoinCurveData& source);
    RECoinCurveData(const nlohmann::json& object, LevelFieldReader& fields);
    RECoinCurveData& operator=(const RECoinCurveData&) = delete;

    eng::Vec3 Position() const { return m_Position; }
    void SetPosition(eng::Vec3 position);
    float CurrentSpeed() const { return m_CurrentSpeed; }
    void SetCurrentSpeed(float speed);
    int MinCoins() const { return m_MinCoins; }
    void SetMinCoins(int coins);
    int MaxCoins() const { return m_MaxCoins; }
    void SetMaxCoins(int coins);
    bool FromCenter() const { return m_FromCenter; }
    void SetFromCenter(bool fromCenter);
    CoinJumpType JumpType() const { return m_JumpType; }
    void SetJumpType(CoinJumpType jumpType);

    const std::vector<eng::Vec3>& CoinPositions();
    // The number of coins at the current speed, within 0..kMaxCoinsPerGroup (0 when the
    // numbers give no finite count).
    int CoinCount() const;
    void UpdateCoinPositions();

    std::string ConstructJSONString() const;

    // A change of the global coin settings: the coins are laid out again and the views told the
    // position, as for a change of the curve's own values.
    void OnGlobalCoinSettingsChanged();

    RESubscriberList<IRECoinCurveView> SubscribedEditorCoinSets;

private:
    void Init(eng::Vec3 position, int minCoins, int maxCoins, bool fromCenter, CoinJumpType jumpType);
    // Recompute and rebuild the views' coins; the caller tells them what changed.
    void Changed();

    eng::Vec3 m_Position{0.0f, 0.5f, 0.0f};
    float m_CurrentSpeed = Speeds().MinSpeed;
    int m_MinCoins = 6;
    int m_MaxCoins = 12;
    bool m_FromCenter = false; // the position is the arc's middle rather than its start
    CoinJumpType m_JumpType = CoinJumpType::STANDARD;
    std::vector<eng::Vec3> m_CoinPositions;
    bool m_Computed = false;
    eng::Subscription m_SettingsChanged;
};

} // namespace fq
