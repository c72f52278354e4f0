#pragma once
// The one home of enumeration names. Every enumeration that is saved, sent or read by name
// declares its table next to itself and a function that finds it by argument-dependent lookup:
//
//   enum class LootCrateStatus { None, Waiting, InProgress, ReadyToOpen };
//   inline constexpr eng::EnumNames<LootCrateStatus>::Entry kLootCrateStatusNames[] = {
//       {LootCrateStatus::None, "None"}, {LootCrateStatus::Waiting, "Waiting"}, ...};
//   constexpr eng::EnumNames<LootCrateStatus> EnumNamesOf(LootCrateStatus) {
//       return eng::EnumNames<LootCrateStatus>(kLootCrateStatusNames);
//   }
//
// Names are matched exactly (case counts), after blanks around the text are dropped.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

template <class T> class EnumNames {
    static_assert(std::is_enum_v<T>);

public:
    struct Entry {
        T value;
        std::string_view name;
    };

    constexpr explicit EnumNames(std::span<const Entry> entries) : entries_(entries) {}

    // The name of a value; empty when the value has none.
    constexpr std::string_view Name(T value) const {
        for (const Entry& e : entries_)
            if (e.value == value)
                return e.name;
        return {};
    }
    // The name, or the number for a value outside the table.
    std::string NameOrNumber(T value) const {
        const std::string_view name = Name(value);
        if (!name.empty())
            return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }
    // The value of a name; nothing when no value has that name.
    constexpr std::optional<T> Parse(std::string_view text) const {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        for (const Entry& e : entries_)
            if (e.name == text)
                return e.value;
        return std::nullopt;
    }
    constexpr bool Contains(T value) const { return !Name(value).empty(); }
    // The value with the lowest number: what a failed read falls back to.
    constexpr T Lowest() const {
        T lowest = entries_.empty() ? T{} : entries_.front().value;
        for (const Entry& e : entries_)
            if (e.value < lowest)
                lowest = e.value;
        return lowest;
    }
    constexpr std::span<const Entry> Entries() const { return entries_; }

private:
    std::span<const Entry> entries_;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T v) {
    { EnumNamesOf(v) } -> std::same_as<EnumNames<T>>;
};

template <NamedEnum T> constexpr EnumNames<T> NamesOf() {
    return EnumNamesOf(T{});
}
template <NamedEnum T> constexpr std::string_view EnumName(T value) {
    return EnumNamesOf(value).Name(value);
}
template <NamedEnum T> constexpr std::optional<T> ParseEnum(std::string_view text) {
    return EnumNamesOf(T{}).Parse(text);
}

} // namespace eng
