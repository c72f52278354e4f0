#include "engine/io/prefs_file.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

using nlohmann::json;

namespace {

constexpr int kFormat = 1;

std::string ValuesText(const json& values) {
    // Keys and texts are made valid UTF-8 when they are set, so nothing is replaced here; the
    // handler only keeps a stray byte from throwing.
    return values.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ChecksumText(const json& values) {
    return fmt::format("crc32:{:08x}", Crc32(ValuesText(values)));
}

json EncodeFloat(float value) {
    // JSON has no words for these. Finite values go out as the double they widen to, which
    // the writer prints with enough digits to read back exactly.
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);
}

bool DecodeFloat(const json& j, float& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "inf")
            out = std::numeric_limits<float>::infinity();
        else if (s == "-inf")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    if (!j.is_number())
        return false;
    const double d = j.get<double>();
    if (!(std::abs(d) <= static_cast<double>(FLT_MAX)))
        return false;
    out = static_cast<float>(d);
    return true;
}

bool DecodeValue(const json& entry, PrefValue& out) {
    if (!entry.is_object() || entry.size() != 1)
        return false;
    const auto only = entry.begin();
    const std::string& type = only.key();
    const json& value = only.value();
    if (type == "int") {
        if (!value.is_number_integer())
            return false;
        // Unsigned and signed 64-bit both land here; only the 32-bit range is ours.
        if (value.is_number_unsigned()) {
            const auto u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return false;
            out = static_cast<int32_t>(u);
            return true;
        }
        const auto i = value.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(i);
        return true;
    }
    if (type == "float") {
        float f = 0;
        if (!DecodeFloat(value, f))
            return false;
        out = f;
        return true;
    }
    if (type == "text" && value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    return false;
}

} // namespace

std::string EncodePrefs(const PrefValues& values) {
    json entries = json::object();
    for (const auto& [key, value] : values) {
        json entry = json::object();
        if (const auto* i = std::get_if<int32_t>(&value))
            entry["int"] = *i;
        else if (const auto* f = std::get_if<float>(&value))
            entry["float"] = EncodeFloat(*f);
        else
            entry["text"] = std::get<std::string>(value);
        entries[key] = std::move(entry);
    }
    json file = json::object();
    file["format"] = kFormat;
    file["values"] = entries;
    file["checksum"] = ChecksumText(entries);
    return file.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

bool DecodePrefs(std::string_view text, PrefValues& values, std::string& reason) {
    values.clear();
    const json file = json::parse(text, nullptr, false);
    if (file.is_discarded()) {
        reason = text.empty() ? "empty file" : "not valid JSON";
        return false;
    }
    if (!file.is_object() || !file.contains("values") || !file["values"].is_object() ||
        !file.contains("checksum") || !file["checksum"].is_string() || !file.contains("format") ||
        !file["format"].is_number_integer()) {
        reason = "not a preference file";
        return false;
    }
    if (file["format"].get<int64_t>() != kFormat) {
        reason = fmt::format("unknown format {}", file["format"].dump());
        return false;
    }
    const json& entries = file["values"];
    if (file["checksum"].get<std::string>() != ChecksumText(entries)) {
        reason = "checksum mismatch";
        return false;
    }
    for (const auto& [key, entry] : entries.items()) {
        PrefValue value;
        if (!DecodeValue(entry, value)) {
            values.clear();
            reason = fmt::format("bad value for key {}", json(key).dump());
            return false;
        }
        values.emplace(key, std::move(value));
    }
    return true;
}

uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

namespace {

// Length of the well-formed UTF-8 sequence at `i`, or 0 when it is ill-formed.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    if (c < 0x80)
        return 1;
    size_t n = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            low = 0xA0; // overlong
        if (c == 0xED)
            high = 0x9F; // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            low = 0x90; // overlong
        if (c == 0xF4)
            high = 0x8F; // beyond U+10FFFF
    } else
        return 0;
    if (i + n > s.size() || at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    return n;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceLength(text, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceLength(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

} // namespace eng
