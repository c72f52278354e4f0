#pragma once
// A switch on a tile that sets off one of the tile's obstacles, named by its index in the
// tile's obstacle list.

#include "editor/model/re_data_views.h"
#include "editor/model/re_subscriber_list.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace fq {

class LevelFieldReader;

class REDynamicSwitchData {
public:
    REDynamicSwitchData() = default;
    REDynamicSwitchData(const REDynamicSwitchData& source);
    REDynamicSwitchData(const nlohmann::json& object, LevelFieldReader& fields);
    REDynamicSwitchData& operator=(const REDynamicSwitchData&) = delete;

    float Scale() const { return m_Scale; }
    void SetScale(float scale);
    eng::Vec3 StartPosition() const { return m_Position; }
    void SetStartPosition(eng::Vec3 position);
    eng::Vec3 StartRotation() const { return m_Rotation; }
    void SetStartRotation(eng::Vec3 rotation);
    int LinkedObstacleIndex() const { return _linkedObstacleIndex; }
    void SetLinkedObstacleIndex(int index) { _linkedObstacleIndex = index; }

    std::string ConstructJSONString() const;
    void OnLinkedObstacleIndexChanged();

    RESubscriberList<IREDynamicSwitchView> SubscribedSwitches;

private:
    float m_Scale = 1;
    eng::Vec3 m_Position{0.0f};
    eng::Vec3 m_Rotation{0.0f}; // Euler degrees
    int _linkedObstacleIndex = 0;
};

} // namespace fq
