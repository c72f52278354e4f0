#include "editor/model/re_json_parsing.h"

#include "engine/core/culture.h"
#include "engine/core/rounding.h"
#include "run/levels/level_fields.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

// The value taken to seven significant digits, as the texts are made from it.
double SevenDigits(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                       std::chars_format::general, 7);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

} // namespace

std::string REJSONParsing::RealText(float value) {
    if (!std::isfinite(value))
        return eng::culture::FormatReal(value);
    return eng::culture::FormatReal(static_cast<float>(SevenDigits(value)));
}

std::string REJSONParsing::TwoDecimalText(float value) {
    if (!std::isfinite(value))
        return eng::culture::FormatReal(value);
    // Scaled in single precision, as the value is held: 8.325 (8.32499981) scales to 832.5 and
    // rounds away from zero to 8.33, as its seven-digit text says.
    const float rounded = eng::RoundHalfAway(static_cast<float>(SevenDigits(value)), 2);
    std::string text = eng::culture::FormatFixed(rounded, 2);
    if (text == "-0.00") // a small negative value rounds to zero, which has no sign
        text = "0.00";
    return text;
}

std::string REJSONParsing::WholeText(int value) {
    return eng::culture::FormatInt(value);
}

std::string REJSONParsing::VectorText(eng::Vec3 value) {
    return TwoDecimalText(value.x) + "," + TwoDecimalText(value.y) + "," + TwoDecimalText(value.z);
}

std::string REJSONParsing::Quoted(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void REJSONParsing::AppendKeyValueJSONPair(std::string_view key, std::string_view text, std::string& out) {
    out += Quoted(key);
    out += ':';
    out += Quoted(text);
}

void REJSONParsing::AppendKeyValueJSONPair(std::string_view key, bool value, std::string& out) {
    AppendKeyValueJSONPair(key, std::string_view(FlagText(value)), out);
}

void REJSONParsing::AppendKeyValueJSONPair(std::string_view key, int value, std::string& out) {
    out += Quoted(key);
    out += ':';
    out += WholeText(value);
}

void REJSONParsing::AppendKeyValueJSONPair(std::string_view key, float value, std::string& out) {
    out += Quoted(key);
    out += ':';
    out += std::isfinite(value) ? RealText(value) : "0";
}

void REJSONParsing::AppendKeyValueJSONPair(std::string_view key, eng::Vec3 value, std::string& out) {
    out += Quoted(key);
    out += ':';
    out += Vec3ToJSON(value);
}

std::optional<eng::Vec3> REJSONParsing::JSONToVec3(std::string_view text) {
    return ParseVectorText(text);
}

bool REJSONParsing::SafeParse(const nlohmann::json& node, std::string_view key, bool fallback,
                              LevelFieldReader& /*fields*/) {
    // As the editor has always read its flags: true and false, "True" and "False" in any
    // letter case, empty text false, and any other value true. None of them is an error.
    if (!node.is_object())
        return fallback;
    const auto it = node.find(key);
    if (it == node.end() || it->is_null())
        return fallback;
    if (it->is_boolean())
        return it->get<bool>();
    if (!it->is_string())
        return true;
    const std::string& text = it->get_ref<const std::string&>();
    if (const std::optional<bool> flag = ParseFlagText(text))
        return *flag;
    return text.find_first_not_of(" \t") != std::string::npos;
}

int REJSONParsing::SafeParse(const nlohmann::json& node, std::string_view key, int fallback,
                             LevelFieldReader& fields) {
    return fields.Int(node, key, fallback);
}

float REJSONParsing::SafeParse(const nlohmann::json& node, std::string_view key, float fallback,
                               LevelFieldReader& fields) {
    const float value = fields.Float(node, key, fallback);
    if (std::isfinite(value))
        return value;
    fields.FieldError(key, "is not a finite number");
    return fallback;
}

eng::Vec3 REJSONParsing::SafeParse(const nlohmann::json& node, std::string_view key, eng::Vec3 fallback,
                                   LevelFieldReader& fields) {
    const eng::Vec3 value = fields.Vector(node, key, fallback);
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z))
        return value;
    fields.FieldError(key, "is not three finite numbers");
    return fallback;
}

} // namespace fq
