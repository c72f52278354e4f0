#pragma once
// What the views of the tile model are told. Each record of the model keeps a list of its
// views and calls one of these methods on each of them after every change of a value, so the
// views never change their own state first: an edit goes to the record and comes back here.
// The raisers that nothing calls have empty defaults.

#include "editor/model/re_model_types.h"
#include "engine/core/math.h"

#include <memory>

namespace fq {

class REPowerupData;
class REObstacleData;
class REDynamicSwitchData;
class RECoinData;
class RECoinSetData;
class RECoinCurveData;

class IRETileView {
public:
    virtual ~IRETileView() = default;
    virtual void OnTileTypeChanged(enCellType type) = 0;
    virtual void OnCoinCreated(RECoinData& coin) = 0;
    virtual void OnCoinRemoved(RECoinData& coin) = 0;
    virtual void OnCoinSetCreated(RECoinSetData& coinSet) = 0;
    virtual void OnCoinSetRemoved(RECoinSetData& coinSet) = 0;
    virtual void OnCoinCurveCreated(RECoinCurveData& coinCurve) = 0;
    virtual void OnCoinCurveRemoved(RECoinCurveData& coinCurve) = 0;
    virtual void OnObstacleCreated(REObstacleData& obstacle) = 0;
    virtual void OnObstacleRemoved(REObstacleData& obstacle) = 0;
    virtual void OnDynamicSwitchCreated(REDynamicSwitchData& dynamicSwitch) = 0;
    virtual void OnDynamicSwitchRemoved(REDynamicSwitchData& dynamicSwitch) = 0;
    virtual void OnPowerupCreated(REPowerupData& powerup) = 0;
    virtual void OnPowerupRemoved(REPowerupData& powerup) = 0;
    // Right after an obstacle's created or removed notification (the tile's obstacle count).
    virtual void ObstacleAmountUpdated() {}
};

class IREObstacleView {
public:
    virtual ~IREObstacleView() = default;
    virtual void OnTypeChanged(ZRObstacleType type) = 0;
    virtual void OnScaleChanged(float scale) = 0;
    virtual void OnSpeedChanged(float speed) = 0;
    virtual void OnRotationSpeedChanged(float rotationSpeed) = 0;
    virtual void OnActivationDistanceChanged(float distance) = 0;
    virtual void OnRotationActivationDistanceChanged(float distance) = 0;
    virtual void OnEnableAnimateActivationDistanceChanged(float distance) = 0;
    virtual void OnPositionsChanged(eng::Vec3 start, eng::Vec3 mid, eng::Vec3 end) = 0;
    virtual void OnRotationsChanged(eng::Vec3 start, eng::Vec3 mid, eng::Vec3 end) = 0;
    virtual void OnAnimationOverrideChanged(ObstacleAnimation animation) = 0;
    virtual void OnHitSoundChanged(ObstacleHitSound sound) = 0;
    virtual void OnIdleSoundChanged(ObstacleIdleSound sound) = 0;
    virtual void OnCoinSetCreated(RECoinSetData& coinSet) = 0;
    virtual void OnCoinSetRemoved(RECoinSetData& coinSet) = 0;
    virtual void OnLinkedBoolChanged(bool /*linked*/) {}
    virtual void OnEnableBoolChanged(bool /*enable*/) {}
    virtual void OnAnimateBoolChanged(bool /*animate*/) {}
};

class IREDynamicSwitchView {
public:
    virtual ~IREDynamicSwitchView() = default;
    virtual void OnScaleChanged(float scale) = 0;
    virtual void OnPositionsChanged(eng::Vec3 position) = 0;
    virtual void OnRotationsChanged(eng::Vec3 rotation) = 0;
    virtual void OnLinkedObstacleIndexChanged(int /*index*/) {}
    // A switch record holds no coin sets, so nothing raises these two. The set is handed over
    // shared, since the switch has no list of its own to find it in.
    virtual void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& /*coinSet*/) {}
    virtual void OnCoinSetRemoved(RECoinSetData& /*coinSet*/) {}
};

class IREPowerupView {
public:
    virtual ~IREPowerupView() = default;
    virtual void OnTypeChanged(PowerUpType type) = 0;
    virtual void OnSpawnChanceChanged(float chance) = 0;
    virtual void OnPositionChanged(eng::Vec3 position) = 0;
    virtual void OnUseGlobalSpawnChanged(bool useGlobal) = 0;
};

class IRECoinView {
public:
    virtual ~IRECoinView() = default;
    virtual void OnCoinDataPositionChanged(eng::Vec3 position) = 0;
};

// Coin sets and coin curves rebuild their coin models from the record's new positions: a view
// that shows coin models is taken out of the scene and put back at the record's position.
class IRECoinGroupView {
public:
    virtual ~IRECoinGroupView() = default;
    // Whether the view has coin models in the scene now.
    virtual bool HasCoinMeshes() const = 0;
    // Takes the view out of the scene and puts it back, with no parent, at `position`.
    virtual void ReAddToScene(eng::Vec3 position) = 0;
    virtual void OnCoinSetDataPositionChanged(eng::Vec3 position) = 0;
};

class IRECoinSetView : public IRECoinGroupView {
public:
    virtual void OnCoinSetDataCurveChanged(bool curved) = 0;
    virtual void OnCoinSetDataLaneOffsetChanged(float x) = 0;
    virtual void OnCoinSetDataYOffsetChanged(float y) = 0;
    virtual void OnCoinSetDataZOffsetChanged(float z) = 0;
    virtual void OnCoinSetDataCoinNumOffsetChanged(int /*offset*/) {}
};

class IRECoinCurveView : public IRECoinGroupView {
public:
    virtual void OnJumpTypeChanged(CoinJumpType jumpType) = 0;
    virtual void OnFromCenterChanged(bool fromCenter) = 0;
};

} // namespace fq
