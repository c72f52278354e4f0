/*
 * Converts the JSON fields of level records into texts, numbers, flags, vectors and enum names,
 * accepting numbers and flags in their JSON type or as text. The getters follow one path: find the
 * field, take a missing one as absent without an error, convert it, or else report it and return a
 * fallback or empty result. Errors are counted in errors_ and reading goes on, so one pass can
 * report several bad fields. Messages draw on the subject and scope held by the reader, so these
 * must match the record being read.
 */
#include "run/levels/level_fields.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

using Json = nlohmann::json;

// Strips spaces and tabs only; line breaks stay. The result views the caller's text and must not
// outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Folds only the letters A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Returns a pointer into the object, or null when the key is missing or the value is not an object
// at all. A JSON null is still found, so callers test for it themselves.
const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Treats a missing field, a JSON null and a text of only spaces or tabs alike, which lets an empty
// editor field mean the default. The string test must come first because get_ref throws on another
// type.
bool IsBlank(const Json* value) {
    return !value || value->is_null() ||
           (value->is_string() && Trim(value->get_ref<const std::string&>()).empty());
}

// A short form of a value for messages.
std::string Shown(const Json& value) {
    std::string text = value.is_string() ? "\"" + value.get<std::string>() + "\"" : value.dump();
    // 37 characters plus the three dots keep the shortened form at 40.
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

} // namespace

// Cuts one part off the front per round: "1,2.5,3" gives 1, then 2.5, then 3. The first two parts
// need a comma after them, so "1,2" fails. The third ends at a comma or the end of the text, and
// whatever follows a third comma is not read.
std::optional<eng::Vec3> ParseVectorText(std::string_view text) {
    float parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const size_t comma = text.find(',');
        if (i < 2 && comma == std::string_view::npos)
            return std::nullopt;
        const auto value = eng::culture::ParseFloat(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        parts[i] = *value;
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return eng::Vec3(parts[0], parts[1], parts[2]);
}

// Accepts true and false in any letter case with spaces or tabs around them. Other texts, such as
// "1" or "yes", give no value.
std::optional<bool> ParseFlagText(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true"))
        return true;
    if (EqualsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

LevelFieldReader::LevelFieldReader(std::string_view loader, std::string_view file)
    : loader_(loader), file_(file) {}

// Counts the error and names the field by its path: scope "a" with key "b" is shown as "a.b".
void LevelFieldReader::FieldError(std::string_view key, std::string_view reason) {
    ++errors_;
    const std::string field = scope_.empty() ? std::string(key) : scope_ + "." + std::string(key);
    eng::Log::Error("{}:: {}: {}: field \"{}\": {}", loader_, file_, subject_, field, reason);
}

// For problems not tied to one field. The subject is left out while it is empty, as when the
// document itself cannot be read.
void LevelFieldReader::Error(std::string_view reason) {
    ++errors_;
    if (subject_.empty())
        eng::Log::Error("{}:: {}: {}", loader_, file_, reason);
    else
        eng::Log::Error("{}:: {}: {}: {}", loader_, file_, subject_, reason);
}

// True only for a field with content: null and blank text count as absent, but a value of the
// wrong type still counts as present.
bool LevelFieldReader::Has(const Json& object, std::string_view key) {
    return !IsBlank(Find(object, key));
}

// Numbers and booleans are accepted and written as JSON, so 12 becomes "12" and true becomes
// "true". Strings are returned untrimmed.
std::string LevelFieldReader::Text(const Json& object, std::string_view key) {
    const Json* value = Find(object, key);
    if (!value || value->is_null())
        return {};
    if (value->is_string())
        return value->get<std::string>();
    if (value->is_number() || value->is_boolean())
        return value->dump();
    FieldError(key, Shown(*value) + " is not a text");
    return {};
}

// The fallback serves two cases: an absent or blank field gives it silently, an unreadable one
// gives it with a logged error.
float LevelFieldReader::Float(const Json& object, std::string_view key, float fallback) {
    const Json* value = Find(object, key);
    if (IsBlank(value))
        return fallback;
    if (value->is_number())
        return value->get<float>();
    if (value->is_string())
        if (auto parsed = eng::culture::ParseFloat(value->get_ref<const std::string&>()))
            return *parsed;
    FieldError(key, Shown(*value) + " is not a number");
    return fallback;
}

int LevelFieldReader::Int(const Json& object, std::string_view key, int fallback) {
    const Json* value = Find(object, key);
    if (IsBlank(value))
        return fallback;
    std::optional<double> number;
    if (value->is_number()) {
        number = value->get<double>();
    } else if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        // Whole-number text is tried first; text such as "2.9" falls through to the real-number
        // path and gives 2, and "-2.9" gives -2.
        if (auto whole = eng::culture::ParseInt(text))
            return *whole;
        number = eng::culture::ParseDouble(text); // a real is taken truncated toward zero
    }
    // A double holds both int limits exactly, so the comparison is precise. The check must precede
    // the cast, since converting a NaN or out-of-range double to int is undefined.
    constexpr double kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    if (number && std::isfinite(*number) && *number >= kMin && *number <= kMax)
        return static_cast<int>(std::trunc(*number));
    FieldError(key, Shown(*value) + " is not a whole number");
    return fallback;
}

// JSON numbers are not taken as flags: 1 is reported as an error and gives the fallback.
bool LevelFieldReader::Bool(const Json& object, std::string_view key, bool fallback) {
    const Json* value = Find(object, key);
    if (IsBlank(value))
        return fallback;
    if (value->is_boolean())
        return value->get<bool>();
    if (value->is_string())
        if (auto flag = ParseFlagText(value->get_ref<const std::string&>()))
            return *flag;
    FieldError(key, Shown(*value) + " is neither True nor False");
    return fallback;
}

eng::Vec3 LevelFieldReader::Vector(const Json& object, std::string_view key, eng::Vec3 fallback) {
    const Json* value = Find(object, key);
    if (IsBlank(value))
        return fallback;
    if (value->is_string())
        if (auto vector = ParseVectorText(value->get_ref<const std::string&>()))
            return *vector;
    FieldError(key, Shown(*value) + " is not an \"x,y,z\" vector");
    return fallback;
}

// A bad element is reported under its index, such as key[2], and left out. The result can
// therefore be shorter than the array, and its positions need not match.
std::vector<eng::Vec3> LevelFieldReader::Vectors(const Json& object, std::string_view key) {
    std::vector<eng::Vec3> vectors;
    const Json* array = Array(object, key);
    if (!array)
        return vectors;
    for (size_t i = 0; i < array->size(); ++i) {
        const Json& element = (*array)[i];
        std::optional<eng::Vec3> vector;
        if (element.is_string())
            vector = ParseVectorText(element.get_ref<const std::string&>());
        if (vector)
            vectors.push_back(*vector);
        else
            FieldError(std::string(key) + "[" + std::to_string(i) + "]",
                       Shown(element) + " is not an \"x,y,z\" vector");
    }
    return vectors;
}

// Only a missing field or a null is silently absent here; an empty string is reported as not an
// array. The pointer refers into the object passed in.
const Json* LevelFieldReader::Array(const Json& object, std::string_view key) {
    const Json* value = Find(object, key);
    if (!value || value->is_null())
        return nullptr;
    if (value->is_array())
        return value;
    FieldError(key, Shown(*value) + " is not an array");
    return nullptr;
}

// Returns the trimmed name without checking it against an enum's table, which is left to the
// caller. No value means either a blank field or a logged type error.
std::optional<std::string> LevelFieldReader::EnumText(const Json& object, std::string_view key) {
    const Json* value = Find(object, key);
    if (IsBlank(value))
        return std::nullopt;
    if (value->is_string())
        return std::string(Trim(value->get_ref<const std::string&>()));
    FieldError(key, Shown(*value) + " is not a name");
    return std::nullopt;
}

} // namespace fq
