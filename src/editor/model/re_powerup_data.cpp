/*
 * Loads, changes and saves one power-up record. The JSON constructor fills the members directly,
 * since no view can be subscribed yet; later changes go through the setters, which store the value
 * and then tell the views. ConstructJSONString writes back the four keys that the constructor
 * reads.
 */
#include "editor/model/re_powerup_data.h"

#include "editor/model/re_json_parsing.h"
#include "run/levels/level_fields.h"

#include <nlohmann/json.hpp>
#include <string>

namespace fq {

REPowerupData::REPowerupData(const REPowerupData& source)
    : type(source.type), spawnChance(source.spawnChance), position(source.position) {}

REPowerupData::REPowerupData(const nlohmann::json& object, LevelFieldReader& fields) {
    position = REJSONParsing::SafeParse(object, "location", eng::Vec3(0.0f), fields);
    // A file without a chance gives 0 here, not the 100 that a new record starts with;
    // UseGlobalChance likewise falls back to true, not false.
    spawnChance = REJSONParsing::SafeParse(object, "chance", 0.0f, fields);
    // A blank type is a random pick-up; a name the game does not know is reported and random too.
    const std::string typeText = fields.Text(object, "type");
    if (auto parsed = eng::ParseEnum<PowerUpType>(typeText))
        type = *parsed;
    else if (!typeText.empty())
        fields.FieldError("type", "Can't parse node " + typeText);
    useGlobalChance = REJSONParsing::SafeParse(object, "UseGlobalChance", true, fields);
}

void REPowerupData::SetPowType(PowerUpType value) {
    // Stops an endless exchange when a view answers the notification by setting the same value
    // again.
    if (value == type)
        return;
    type = value;
    // The lambda reads the member at each call, so if one view changes the type meanwhile, the
    // views after it get the newest value.
    SubscribedPowerups.Notify([&](IREPowerupView& v) { v.OnTypeChanged(type); });
}

void REPowerupData::SetSpawnChance(float value) {
    if (value == spawnChance)
        return;
    spawnChance = value;
    SubscribedPowerups.Notify([&](IREPowerupView& v) { v.OnSpawnChanceChanged(spawnChance); });
}

void REPowerupData::SetPosition(eng::Vec3 value) {
    if (REVectorsEqual(value, position))
        return;
    position = value;
    SubscribedPowerups.Notify([&](IREPowerupView& v) { v.OnPositionChanged(position); });
}

void REPowerupData::SetUseGlobalChance(bool value) {
    if (value == useGlobalChance)
        return;
    useGlobalChance = value;
    SubscribedPowerups.Notify([&](IREPowerupView& v) { v.OnUseGlobalSpawnChanged(useGlobalChance); });
}

std::string REPowerupData::ConstructJSONString() const {
    using J = REJSONParsing;
    std::string out = "{";
    J::AppendKeyValueJSONPair("type", eng::EnumName(type), out);
    out += ',';
    J::AppendKeyValueJSONPair("chance", J::RealText(spawnChance), out);
    out += ',';
    J::AppendKeyValueJSONPair("location", position, out);
    out += ',';
    J::AppendKeyValueJSONPair("UseGlobalChance", useGlobalChance, out);
    // The pair helper adds no separators, so a new key needs its own comma before it.
    out += '}';
    return out;
}

} // namespace fq
