#pragma once
// The value texts of the editor's tile and segment documents, and the reads of single values.
// Most values are written as JSON texts: names, "True"/"False", whole numbers, reals with at
// most seven significant digits ("100", "0.4", "1E-05") and vectors as three two-decimal
// components ("0.00,0.50,10.00", halves rounded away from zero). "." is the decimal point.
// Keys and texts are escaped by the JSON writer.

#include "engine/core/math.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace fq {

class LevelFieldReader;

struct REJSONParsing {
    // The value texts, without quotes.
    static std::string RealText(float value);
    static std::string TwoDecimalText(float value);
    static std::string WholeText(int value);
    static std::string FlagText(bool value) { return value ? "True" : "False"; }
    static std::string VectorText(eng::Vec3 value);
    // A text as a JSON string, quotes included.
    static std::string Quoted(std::string_view text);

    // The vector text in its double quotes.
    static std::string Vec3ToJSON(eng::Vec3 value) { return Quoted(VectorText(value)); }
    // "key":"text"
    static void AppendKeyValueJSONPair(std::string_view key, std::string_view text, std::string& out);
    static void AppendKeyValueJSONPair(std::string_view key, const char* text, std::string& out) {
        AppendKeyValueJSONPair(key, std::string_view(text), out);
    }
    // "key":"True"
    static void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& out);
    // "key":12 (a bare number)
    static void AppendKeyValueJSONPair(std::string_view key, int value, std::string& out);
    // "key":0.5 (a bare number; one that JSON cannot hold is written as 0)
    static void AppendKeyValueJSONPair(std::string_view key, float value, std::string& out);
    // "key":"0.00,0.50,0.00"
    static void AppendKeyValueJSONPair(std::string_view key, eng::Vec3 value, std::string& out);

    // The first three parts of "x,y,z" as reals; none when it holds fewer than three numbers.
    static std::optional<eng::Vec3> JSONToVec3(std::string_view text);

    // The key's value, or `fallback` when the key is missing or blank. A value that is present
    // but does not read is reported through `fields` (file, record, field) and gives `fallback`.
    // A flag reads from true and false or their texts in any letter case; empty text reads as
    // false and any other value as true, so a flag never fails.
    static bool SafeParse(const nlohmann::json& node, std::string_view key, bool fallback,
                          LevelFieldReader& fields);
    static int SafeParse(const nlohmann::json& node, std::string_view key, int fallback,
                         LevelFieldReader& fields);
    static float SafeParse(const nlohmann::json& node, std::string_view key, float fallback,
                           LevelFieldReader& fields);
    static eng::Vec3 SafeParse(const nlohmann::json& node, std::string_view key, eng::Vec3 fallback,
                               LevelFieldReader& fields);
};

} // namespace fq
