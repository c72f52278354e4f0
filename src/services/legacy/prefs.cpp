/*
 * Wraps a key-value store that it holds by reference and that must outlive it. Int, string and
 * date values go through forms that write two copies and compare them on reading, while floats and
 * int arrays are stored as they are. The plain setters also raise a counter that Save sets back to
 * zero.
 */
#include "services/legacy/prefs.h"

#include "engine/core/culture.h"
#include "engine/io/key_value_store.h"
#include "services/utility/wf_utility.h"

namespace fq::WFSharedScripts {

namespace {
std::string F(std::string_view text) {
    return WFUtility::ScrambleStringFlip(text);
}
} // namespace

bool Prefs::HasKey(std::string_view key) const {
    return store_.HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    store_.DeleteKey(key);
}
void Prefs::DeleteAll() {
    store_.DeleteAll();
}

void Prefs::SetFloat(std::string_view key, float value) {
    store_.SetFloat(key, value);
    // Counts calls, not keys: setting one key twice adds 2. The Secure setters and SaveIntArray do
    // not count.
    ++keysSaved_;
}
float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    return store_.GetFloat(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) {
    SetIntSecure(key, value);
    ++keysSaved_;
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    SetStringSecure(key, value);
    ++keysSaved_;
}
void Prefs::SetBool(std::string_view key, bool value) {
    SetBoolSecure(key, value);
    ++keysSaved_;
}

void Prefs::SetIntSecure(std::string_view key, int value) {
    store_.SetInt(F(key), value);
    store_.SetString(key, F(eng::culture::FormatInt(value)));
}

int Prefs::GetIntSecure(std::string_view key, int defaultValue) const {
    const int value = store_.GetInt(F(key), 0);
    // The number is formatted and scrambled again just as SetIntSecure did, and is returned only
    // if that equals the text under the plain key. Changing the format on one side alone would
    // turn stored values into defaults.
    return F(eng::culture::FormatInt(value)) == store_.GetString(key) ? value : defaultValue;
}

void Prefs::SetStringSecure(std::string_view key, std::string_view value) {
    store_.SetString(F(key), value);
    store_.SetString(key, F(value));
}

std::string Prefs::GetStringSecure(std::string_view key, std::string_view defaultValue) const {
    if (!store_.HasKey(key))
        return std::string(defaultValue);
    std::string value = store_.GetString(F(key));
    return F(value) == store_.GetString(key) ? value : std::string(defaultValue);
}

// Writes a single number under the flipped key, which GetBoolSecure reads back; a stored number
// other than 1 reads as false.
void Prefs::SetBoolSecure(std::string_view key, bool value) {
    store_.SetInt(F(key), value ? 1 : 0);
}

bool Prefs::GetBoolSecure(std::string_view key, bool defaultValue) const {
    return store_.GetInt(F(key), defaultValue ? 1 : 0) == 1;
}

void Prefs::SetDateTimeSecure(std::string_view key, eng::DateTime value) {
    SetStringSecure(key, eng::culture::FormatDateTime(value));
}

eng::DateTime Prefs::GetDateTimeSecure(std::string_view key, eng::DateTime defaultValue) const {
    // The empty fallback covers both a key never set and copies that disagree, so either one ends
    // in defaultValue.
    const std::string text = GetStringSecure(key, "");
    if (text.empty())
        return defaultValue;
    return eng::culture::ParseDateTime(text).value_or(defaultValue);
}

void Prefs::SaveIntArray(std::string_view key, std::span<const int> values) {
    std::string text;
    for (int v : values)
        text += eng::culture::FormatInt(v) + ",";
    store_.SetString(key, text);
}

std::vector<int> Prefs::LoadIntArray(std::string_view key) const {
    const std::string text = store_.GetString(key);
    std::vector<int> out;
    size_t begin = 0;
    // For "1,2,3," the pieces start at 0, 2 and 4; at 6 an empty last piece is skipped, and begin
    // = 7 ends the loop. Empty text gives an empty vector.
    while (begin <= text.size()) {
        size_t end = text.find(',', begin);
        if (end == std::string::npos)
            end = text.size();
        if (end > begin)
            if (auto v = eng::culture::ParseInt(std::string_view(text).substr(begin, end - begin)))
                out.push_back(*v);
        begin = end + 1;
    }
    return out;
}

void Prefs::Save() {
    keysSaved_ = 0;
    store_.Save();
}

} // namespace fq::WFSharedScripts
