/*
 * Loads, edits and writes one switch record and tells its subscribed views about edits. The
 * setters for scale, position and rotation store a value before notifying, so a view that reads
 * the record back sees the new state, and setting an unchanged value ends without a notification.
 * The linked index differs: it is stored silently, and OnLinkedObstacleIndexChanged must be called
 * afterwards for the views to hear of it.
 */
#include "editor/model/re_dynamic_switch_data.h"

#include "editor/model/re_json_parsing.h"
#include "run/levels/level_fields.h"

#include <nlohmann/json.hpp>

namespace fq {

// Scale and subscribers are not taken over: the copy starts at scale 1, with no views attached.
REDynamicSwitchData::REDynamicSwitchData(const REDynamicSwitchData& source)
    : m_Position(source.m_Position), m_Rotation(source.m_Rotation),
      _linkedObstacleIndex(source._linkedObstacleIndex) {}

REDynamicSwitchData::REDynamicSwitchData(const nlohmann::json& object, LevelFieldReader& fields) {
    // "scale" is written but not read back: a switch opens at scale 1.
    _linkedObstacleIndex = REJSONParsing::SafeParse(object, "linkedObstacleIndex", 0, fields);
    m_Position = REJSONParsing::SafeParse(object, "locationNode", eng::Vec3(0.0f), fields);
    m_Rotation = REJSONParsing::SafeParse(object, "rotationNode", eng::Vec3(0.0f), fields);
}

void REDynamicSwitchData::SetScale(float scale) {
    if (scale == m_Scale)
        return;
    m_Scale = scale;
    SubscribedSwitches.Notify([&](IREDynamicSwitchView& v) { v.OnScaleChanged(m_Scale); });
}

void REDynamicSwitchData::SetStartPosition(eng::Vec3 position) {
    if (REVectorsEqual(position, m_Position))
        return;
    m_Position = position;
    SubscribedSwitches.Notify([&](IREDynamicSwitchView& v) { v.OnPositionsChanged(m_Position); });
}

// Compared component by component, so turning an axis from 0 to 360 degrees counts as a change and
// is notified.
void REDynamicSwitchData::SetStartRotation(eng::Vec3 rotation) {
    if (REVectorsEqual(rotation, m_Rotation))
        return;
    m_Rotation = rotation;
    SubscribedSwitches.Notify([&](IREDynamicSwitchView& v) { v.OnRotationsChanged(m_Rotation); });
}

void REDynamicSwitchData::OnLinkedObstacleIndexChanged() {
    SubscribedSwitches.Notify(
        [&](IREDynamicSwitchView& v) { v.OnLinkedObstacleIndexChanged(_linkedObstacleIndex); });
}

std::string REDynamicSwitchData::ConstructJSONString() const {
    using J = REJSONParsing;
    std::string out = "{";
    J::AppendKeyValueJSONPair("linkedObstacleIndex", _linkedObstacleIndex, out);
    out += ',';
    // Vectors are written with two decimals, so 1.234 reads back as 1.23.
    J::AppendKeyValueJSONPair("locationNode", m_Position, out);
    out += ',';
    J::AppendKeyValueJSONPair("rotationNode", m_Rotation, out);
    out += ',';
    J::AppendKeyValueJSONPair("scale", m_Scale, out);
    out += '}';
    return out;
}

} // namespace fq
