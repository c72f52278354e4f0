/*
 * Turns an AnimatorController into tab-indented JSON text and back. The two word tables serve both
 * directions, so what is written reads back to the same enum values. Reading gives a whole
 * controller or none: bad text, an unknown word, a missing required field or a field of the wrong
 * type ends it with a reason. State and parameter names that transitions refer to are not checked
 * here; AnimatorStateMachine does that when it is built.
 */
#include "engine/animation/animator_controller_json.h"

#include <array>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

using nlohmann::json;

// Indexed by the enum's value, so the order must follow ParameterType: Float is 3 and gives
// "float".
constexpr std::array<const char*, 4> kTypes = {"trigger", "bool", "int", "float"};
// Same order as ConditionMode; a word moved here would change the meaning of files already
// written.
constexpr std::array<const char*, 6> kModes = {"if", "ifNot", "greater", "less", "equals", "notEqual"};

// The position is the enum value, and -1 tells the reader to reject the document. Matching is
// case-sensitive.
template <size_t N> int IndexOf(const std::array<const char*, N>& names, const std::string& name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i])
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::string WriteAnimatorController(const AnimatorController& c) {
    json doc{{"name", c.name}, {"defaultState", c.defaultState}};
    json& parameters = doc["parameters"] = json::array();
    for (const AnimatorParameter& p : c.parameters)
        parameters.push_back(
            {{"name", p.name}, {"type", kTypes[static_cast<size_t>(p.type)]}, {"default", p.defaultValue}});
    json& states = doc["states"] = json::array();
    for (const AnimatorState& s : c.states)
        states.push_back({{"name", s.name}, {"clip", s.clip}, {"speed", s.speed}, {"loop", s.loop}});
    json& transitions = doc["transitions"] = json::array();
    for (const AnimatorTransition& t : c.transitions) {
        json conditions = json::array();
        for (const AnimatorCondition& k : t.conditions)
            conditions.push_back({{"parameter", k.parameter},
                                  {"mode", kModes[static_cast<size_t>(k.mode)]},
                                  {"threshold", k.threshold}});
        json entry{{"from", t.from},           {"to", t.to},
                   {"conditions", conditions}, {"duration", t.duration},
                   {"offset", t.offset},       {"canTransitionToSelf", t.canTransitionToSelf}};
        // Left out when unset, so that reading gives an empty optional again and not an exit time
        // of 0.
        if (t.exitTime)
            entry["exitTime"] = *t.exitTime;
        transitions.push_back(std::move(entry));
    }
    return doc.dump(1, '\t');
}

std::optional<AnimatorController> ReadAnimatorController(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<AnimatorController> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // With exceptions off, text that does not parse gives a discarded value, which is no object,
    // so the next check catches it along with arrays and plain values.
    const json doc = json::parse(text, nullptr, false);
    if (!doc.is_object())
        return fail("not a JSON object");
    // at() throws for a missing name, to or parameter, and value() for a field that is present but
    // of the wrong type, such as a speed given as text. The handler below turns both into a
    // failure.
    try {
        AnimatorController c;
        c.name = doc.value("name", "");
        c.defaultState = doc.value("defaultState", "");
        for (const json& p : doc.value("parameters", json::array())) {
            const int type = IndexOf(kTypes, p.value("type", "trigger"));
            if (type < 0)
                return fail("parameter " + p.value("name", "") + " has an unknown type");
            c.parameters.push_back({p.at("name").get<std::string>(), static_cast<ParameterType>(type),
                                    p.value("default", 0.0f)});
        }
        for (const json& s : doc.value("states", json::array()))
            c.states.push_back({s.at("name").get<std::string>(), s.value("clip", ""), s.value("speed", 1.0f),
                                s.value("loop", true)});
        for (const json& t : doc.value("transitions", json::array())) {
            AnimatorTransition tr;
            tr.from = t.value("from", std::string(kAnyState));
            tr.to = t.at("to").get<std::string>();
            for (const json& k : t.value("conditions", json::array())) {
                const int mode = IndexOf(kModes, k.value("mode", "if"));
                if (mode < 0)
                    return fail("a transition to " + tr.to + " has an unknown condition mode");
                tr.conditions.push_back({k.at("parameter").get<std::string>(),
                                         static_cast<ConditionMode>(mode), k.value("threshold", 0.0f)});
            }
            if (t.contains("exitTime"))
                tr.exitTime = t.at("exitTime").get<float>();
            tr.duration = t.value("duration", 0.1f);
            tr.offset = t.value("offset", 0.0f);
            tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
            c.transitions.push_back(std::move(tr));
        }
        return c;
    } catch (const json::exception& e) {
        return fail(e.what());
    }
}

} // namespace eng
