#pragma once
// The preference file's text. It is JSON so that a person can read it:
//   {"format":1,"values":{"coins":{"int":120},"volume":{"float":0.5},"name":{"text":"Ada"}},
//    "checksum":"crc32:1a2b3c4d"}
// The checksum covers the compact text of "values", so a truncated or altered file is noticed
// even when it still happens to be valid JSON.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using PrefValue = std::variant<int32_t, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

std::string EncodePrefs(const PrefValues& values);

// False, with `reason` set, when `text` is not a whole, unaltered preference file; `values` is
// then left empty.
bool DecodePrefs(std::string_view text, PrefValues& values, std::string& reason);

// CRC-32 (the common reflected 0xEDB88320 form).
uint32_t Crc32(std::string_view bytes);

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// `text` with every ill-formed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

} // namespace eng
