#pragma once
// Reads the values of the level files' objects. The editor writes numbers both bare and as
// texts, so every number is taken in either form ("." is the decimal mark). A key that is
// missing, null or holds empty text reads as the field's default. A value that cannot be read
// logs one error naming the file, the tile or segment and the field, reads as the default, and
// the rest of the document is read on.

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fq {

// What one read of a level document did.
struct LevelReadReport {
    bool parsed = false; // the document was read as JSON with the expected array
    int records = 0;     // tiles or segments taken
    int errors = 0;      // values, records or the document that could not be read
    bool Ok() const { return parsed && errors == 0; }
};

// "x,y,z" with at least three numbers; parts past the third are ignored.
std::optional<eng::Vec3> ParseVectorText(std::string_view text);
// "True" or "False" in any letter case, blanks around ignored.
std::optional<bool> ParseFlagText(std::string_view text);

class LevelFieldReader {
public:
    using Json = nlohmann::json;

    // `loader` prefixes every message ("WFTileLoader"); `file` names the document.
    LevelFieldReader(std::string_view loader, std::string_view file);

    // What the next messages are about: `tile 3 "Name"`.
    void SetSubject(std::string subject) { subject_ = std::move(subject); }
    // Prefixes field names with a nested record's place: "Obstacles[2]". Empty clears it.
    void SetScope(std::string scope) { scope_ = std::move(scope); }

    // Logs an error about a field of the current subject.
    void FieldError(std::string_view key, std::string_view reason);
    // Logs an error about the current subject, or the document when there is none.
    void Error(std::string_view reason);
    int Errors() const { return errors_; }

    std::string Text(const Json& object, std::string_view key);
    float Float(const Json& object, std::string_view key, float fallback);
    int Int(const Json& object, std::string_view key, int fallback);
    bool Bool(const Json& object, std::string_view key, bool fallback);
    eng::Vec3 Vector(const Json& object, std::string_view key, eng::Vec3 fallback = eng::Vec3(0.0f));
    // An array of vector texts; an element that cannot be read is left out.
    std::vector<eng::Vec3> Vectors(const Json& object, std::string_view key);
    // The array under the key, or null when there is none (an error unless it is missing).
    const Json* Array(const Json& object, std::string_view key);
    // Whether the key holds something other than null or blank text.
    static bool Has(const Json& object, std::string_view key);

    template <eng::NamedEnum E>
    E Enum(const Json& object, std::string_view key, E fallback, std::string_view kind) {
        const std::optional<std::string> text = EnumText(object, key);
        if (!text)
            return fallback;
        if (auto value = eng::ParseEnum<E>(*text))
            return *value;
        FieldError(key, "\"" + *text + "\" names no " + std::string(kind));
        return fallback;
    }

private:
    // The text of an enumeration field; none when blank (or not a text, which is logged).
    std::optional<std::string> EnumText(const Json& object, std::string_view key);

    std::string loader_;
    std::string file_;
    std::string subject_;
    std::string scope_;
    int errors_ = 0;
};

} // namespace fq
