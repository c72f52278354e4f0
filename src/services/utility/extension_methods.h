#pragma once
// Shared operations on objects, animators, texts and numbers.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace eng {
class Animator;
class Object;
class Random;
} // namespace eng

namespace fq::ExtensionMethods {

// The object itself or the first descendant (depth first, inactive ones too) whose name equals
// `name` ignoring case, or nullptr.
eng::Object* FindObject(eng::Object& object, std::string_view name);
// Each letter lower or upper case at random (a draw of 0..9, lower below 5).
std::string ToUnEveN(std::string_view text, eng::Random& random);
// Whether the animator's current state has this name.
bool IsPlaying(const eng::Animator& animator, std::string_view stateName);
bool StartsWith(std::string_view text, std::span<const std::string_view> prefixes);
bool EndsWith(std::string_view text, std::span<const std::string_view> suffixes);
bool EndsWith(std::string_view text, bool ignoreCase, std::span<const std::string_view> suffixes);
// True when the value is below lessThan or above moreThan.
inline bool LessOrMore(float value, float lessThan, float moreThan) {
    return value < lessThan || value > moreThan;
}
inline bool LessOrMore(int value, int lessThan, int moreThan) {
    return value < lessThan || value > moreThan;
}

} // namespace fq::ExtensionMethods
