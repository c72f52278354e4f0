#pragma once
// Typed save wrappers over the preference store. Each wrapper knows one key and its default,
// reads the store once and keeps the value, and writes every new value through at once (the
// disk is touched only when the store is flushed: SaveData::SaveAll).
//
// Every wrapper registers itself, in creation order, with one reset (SaveData::
// ResetWFSaveClasses) that makes all of them read the store afresh: run it after the store has
// been emptied. A wrapper that is destroyed leaves the reset list.
//
// Stored forms: whole numbers, reals and texts as the store holds them; true and false as 1 and
// 0; dates as their en-GB default text "dd/MM/yyyy HH:mm:ss"; sequences as one text with a ","
// between elements, an empty element written as a single blank.

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class KeyValueStore;
}

namespace fq::save {

// The store the wrappers use; null until SaveData::Init. Wrappers used without a store read
// their defaults (without caching them) and drop their writes, with an error in the log.
eng::KeyValueStore* Store();
void SetStore(eng::KeyValueStore* store);

// The registration every wrapper holds; ResetAll runs ResetIsLoaded on each, oldest first.
class SaveSlot {
public:
    virtual void ResetIsLoaded() = 0;
    static void ResetAll();
    static size_t RegisteredCount();

protected:
    SaveSlot();
    SaveSlot(SaveSlot&& other) noexcept; // registers the new slot; no memory for that ends the process
    SaveSlot(const SaveSlot&) = delete;
    SaveSlot& operator=(const SaveSlot&) = delete;
    SaveSlot& operator=(SaveSlot&&) = default;
    virtual ~SaveSlot();
};

// Reading and writing of one value type in the store.
namespace codec {
int ReadInt(std::string_view key, int defaultValue, bool& ok);
void WriteInt(std::string_view key, int value);
float ReadFloat(std::string_view key, float defaultValue, bool& ok);
void WriteFloat(std::string_view key, float value);
std::string ReadString(std::string_view key, std::string_view defaultValue, bool& ok);
void WriteString(std::string_view key, std::string_view value);
} // namespace codec

template <class T> class SaveValue : public SaveSlot {
public:
    SaveValue(std::string key, T defaultValue) : defaultVal_(std::move(defaultValue)), key_(std::move(key)) {
        thisValue_ = defaultVal_;
    }
    SaveValue(SaveValue&&) noexcept = default;

    // Read once, then the cached value.
    const T& Value() {
        if (isLoaded_)
            return thisValue_;
        bool ok = true;
        T read = Read(ok);
        thisValue_ = std::move(read);
        isLoaded_ = ok;
        return thisValue_;
    }
    // Caches and stores at once. Whether the value counts as read is left as it was, so a
    // wrapper never read before reads the stored form back on its next read.
    void SetValue(const T& value) {
        thisValue_ = value;
        Write(thisValue_);
    }
    void ResetIsLoaded() override { isLoaded_ = false; }

    bool IsLoaded() const { return isLoaded_; }
    const T& Default() const { return defaultVal_; }
    const std::string& Key() const { return key_; }

private:
    T Read(bool& ok) const;
    void Write(const T& value) const;

    bool isLoaded_ = false;
    T thisValue_{};
    T defaultVal_;
    std::string key_;
};

template <> int SaveValue<int>::Read(bool& ok) const;
template <> void SaveValue<int>::Write(const int& value) const;
template <> float SaveValue<float>::Read(bool& ok) const;
template <> void SaveValue<float>::Write(const float& value) const;
template <> bool SaveValue<bool>::Read(bool& ok) const;
template <> void SaveValue<bool>::Write(const bool& value) const;
template <> std::string SaveValue<std::string>::Read(bool& ok) const;
template <> void SaveValue<std::string>::Write(const std::string& value) const;
template <> eng::DateTime SaveValue<eng::DateTime>::Read(bool& ok) const;
template <> void SaveValue<eng::DateTime>::Write(const eng::DateTime& value) const;

using WFSaveInt = SaveValue<int>;
using WFSaveFloat = SaveValue<float>;
using WFSaveBool = SaveValue<bool>;
using WFSaveString = SaveValue<std::string>;

class WFSaveDateTime : public SaveValue<eng::DateTime> {
public:
    explicit WFSaveDateTime(std::string key, eng::DateTime defaultValue = eng::DateTime::Min())
        : SaveValue(std::move(key), defaultValue) {}
};

// One element of a sequence as text and back. A text that does not convert reads as T{}.
template <class T> struct SaveElement;
template <> struct SaveElement<int> {
    static void Append(std::string& out, int value);
    static int Parse(std::string_view text);
};
template <> struct SaveElement<float> {
    static void Append(std::string& out, float value);
    static float Parse(std::string_view text);
};
template <> struct SaveElement<std::string> {
    static void Append(std::string& out, const std::string& value) { out += value; }
    static std::string Parse(std::string_view text) { return std::string(text); }
};

// Splits at every "," keeping empty parts: n commas give n + 1 parts.
std::vector<std::string_view> SplitSaved(std::string_view text);

// A sequence stored as one comma-joined text. Its element conversion is Element's.
template <class T, class Element> class SaveSequence : public SaveSlot {
public:
    explicit SaveSequence(std::string key) : key_(std::move(key)) {}
    SaveSequence(SaveSequence&&) noexcept = default;

    // The cached sequence itself: callers may change it in place and store it with Save.
    std::vector<T>& Value() {
        if (isLoaded_)
            return thisValue_;
        bool ok = true;
        const std::string text = codec::ReadString(key_, {}, ok);
        thisValue_.clear();
        if (!text.empty()) {
            for (std::string_view part : SplitSaved(text))
                thisValue_.push_back(Element::Parse(part));
        }
        isLoaded_ = ok;
        return thisValue_;
    }
    // Keeps the given sequence and stores it; the read state is left as it was.
    void SetValue(const std::vector<T>& value) {
        if (&value != &thisValue_)
            thisValue_ = value;
        Save();
    }
    // Stores the cached sequence after a change in place.
    void Save() {
        builder_.clear();
        for (size_t i = 0; i < thisValue_.size(); ++i) {
            if (i > 0)
                builder_ += ',';
            const size_t start = builder_.size();
            Element::Append(builder_, thisValue_[i]);
            if (builder_.size() == start)
                builder_ += ' ';
        }
        codec::WriteString(key_, builder_);
    }
    void ResetIsLoaded() override { isLoaded_ = false; }

    bool IsLoaded() const { return isLoaded_; }
    const std::string& Key() const { return key_; }

private:
    bool isLoaded_ = false;
    std::vector<T> thisValue_;
    std::string key_;
    std::string builder_;
};

// Enumeration elements by value name; a part that names no value reads as the lowest value.
template <eng::NamedEnum T> struct SaveEnumElement {
    static void Append(std::string& out, T value) { out += eng::NamesOf<T>().NameOrNumber(value); }
    static T Parse(std::string_view text) {
        const auto names = eng::NamesOf<T>();
        return names.Parse(text).value_or(names.Lowest());
    }
};

template <class T> using WFSaveList = SaveSequence<T, SaveElement<T>>;
template <class T> using WFSaveArray = SaveSequence<T, SaveElement<T>>;
template <eng::NamedEnum T> using WFSaveArrayEnum = SaveSequence<T, SaveEnumElement<T>>;

} // namespace fq::save
