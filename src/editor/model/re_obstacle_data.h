#pragma once
// An obstacle of a tile: its kind, sounds and animation, and the three nodes (start, middle,
// end) it moves and turns through, relative to the tile. It may carry coin sets of its own.

#include "editor/model/re_coin_set_data.h"
#include "editor/model/re_data_views.h"
#include "editor/model/re_subscriber_list.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fq {

class LevelFieldReader;

class REObstacleData {
public:
    REObstacleData() = default;
    REObstacleData(const REObstacleData& source);
    // `tileName` names the tile in messages.
    REObstacleData(const nlohmann::json& object, std::string_view tileName, LevelFieldReader& fields);
    REObstacleData& operator=(const REObstacleData&) = delete;

    ZRObstacleType ObsType() const { return m_Type; }
    void SetObsType(ZRObstacleType type);
    ObstacleHitSound HitSound() const { return m_HitSound; }
    void SetHitSound(ObstacleHitSound sound);
    ObstacleIdleSound IdleSound() const { return m_IdleSound; }
    void SetIdleSound(ObstacleIdleSound sound);
    float Scale() const { return m_Scale; }
    void SetScale(float scale);
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);
    float RotationSpeed() const { return m_RotationSpeed; }
    void SetRotationSpeed(float speed);
    float ActivationDistance() const { return m_ActivationDistance; }
    void SetActivationDistance(float distance);
    float RotationActivationDistance() const { return m_RotationActivationDistance; }
    void SetRotationActivationDistance(float distance);
    float EnableAnimateActivationDistance() const { return m_EnableAnimateActivationDistance; }
    void SetEnableAnimateActivationDistance(float distance);
    eng::Vec3 StartPosition() const { return m_StartPosition; }
    void SetStartPosition(eng::Vec3 position);
    eng::Vec3 MidPosition() const { return m_MidPosition; }
    void SetMidPosition(eng::Vec3 position);
    eng::Vec3 EndPosition() const { return m_EndPosition; }
    void SetEndPosition(eng::Vec3 position);
    eng::Vec3 StartRotation() const { return m_StartRotation; }
    void SetStartRotation(eng::Vec3 rotation);
    eng::Vec3 MidRotation() const { return m_MidRotation; }
    void SetMidRotation(eng::Vec3 rotation);
    eng::Vec3 EndRotation() const { return m_EndRotation; }
    void SetEndRotation(eng::Vec3 rotation);
    ObstacleAnimation AnimationOverride() const { return m_AnimationOverride; }
    void SetAnimationOverride(ObstacleAnimation animation);
    bool LinkedObstacle() const { return _linkedObstacle; }
    void SetLinkedObstacle(bool linked) { _linkedObstacle = linked; }
    // The enable and disable flags exclude each other: setting one clears the other.
    bool EnableOnActivationDistance() const { return _enableOnActivationDistance; }
    void SetEnableOnActivationDistance(bool enable);
    bool DisableOnActivationDistance() const { return _disableOnActivationDistance; }
    void SetDisableOnActivationDistance(bool disable);
    bool AnimateOnActivationDistance() const { return _animateOnActivationDistance; }
    void SetAnimateOnActivationDistance(bool animate) { _animateOnActivationDistance = animate; }

    RECoinSetData& CreateNewCoinSet();
    RECoinSetData& DuplicateCoinSet(const RECoinSetData& source);
    void RemoveCoinSet(const RECoinSetData& coinSet);

    std::string ConstructJSONString() const;

    void OnLinkedBoolChanged();
    void OnEnableDistanceChanged();
    void OnAnimateDistanceChanged();

    RESubscriberList<IREObstacleView> SubscribedObstacles;
    std::vector<std::shared_ptr<RECoinSetData>> CoinSetData;
    // How the game plays the nodes ("wrapMode"); the editor keeps what the file says.
    std::string WrapMode;
    // Coins of "CoinLocations" that none of the obstacle's coin sets makes, kept as read.
    std::vector<eng::Vec3> FreeCoinLocations;

private:
    void NotifyPositions();
    void NotifyRotations();

    ZRObstacleType m_Type = ZRObstacleType::BARREL_ROLLING;
    ObstacleHitSound m_HitSound = ObstacleHitSound::DEFAULT;
    ObstacleIdleSound m_IdleSound = ObstacleIdleSound::DEFAULT;
    float m_Scale = 1;
    float m_Speed = 1; // between the nodes
    float m_RotationSpeed = 1;
    float m_ActivationDistance = 0;
    float m_RotationActivationDistance = 0;
    float m_EnableAnimateActivationDistance = 0;
    eng::Vec3 m_StartPosition{0.0f}, m_MidPosition{0.0f}, m_EndPosition{0.0f};
    eng::Vec3 m_StartRotation{0.0f}, m_MidRotation{0.0f}, m_EndRotation{0.0f}; // Euler degrees
    ObstacleAnimation m_AnimationOverride = ObstacleAnimation::HIT_LARGE;
    bool _linkedObstacle = false; // a switch of the tile sets it off
    bool _enableOnActivationDistance = false;
    bool _disableOnActivationDistance = false;
    bool _animateOnActivationDistance = false;
};

} // namespace fq
