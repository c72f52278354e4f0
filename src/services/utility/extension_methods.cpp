/*
 * Searches object trees by name and tests or recases texts. The matching that ignores case goes
 * through GenericExtensions::EqualsOrdinal, so object names and suffixes follow the same folding
 * rule.
 */
#include "services/utility/extension_methods.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "services/utility/generic_extensions.h"

#include <cctype>

namespace fq::ExtensionMethods {

namespace {
char Lower(char c) {
    // The cast matters: tolower is undefined for negative values other than EOF, which a signed
    // char can hold.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    // The length test must come first, since the subtraction below would wrap around for a suffix
    // longer than the text.
    return text.size() >= suffix.size() &&
           GenericExtensions::EqualsOrdinal(text.substr(text.size() - suffix.size()), suffix, true);
}
} // namespace

eng::Object* FindObject(eng::Object& object, std::string_view name) {
    if (GenericExtensions::EqualsOrdinal(object.Name(), name, true))
        return &object;
    // Each child's whole subtree is searched before its next sibling, so a deep match under the
    // first child beats a direct second child.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (eng::Object* found = FindObject(*object.Child(i), name))
            return found;
    return nullptr;
}

std::string ToUnEveN(std::string_view text, eng::Random& random) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        out.push_back(random.Range(0, 10) < 5 ? Lower(c) : Upper(c));
    return out;
}

bool IsPlaying(const eng::Animator& animator, std::string_view stateName) {
    return animator.IsInState(stateName);
}

// An empty prefix matches every text, an empty list none.
bool StartsWith(std::string_view text, std::span<const std::string_view> prefixes) {
    for (std::string_view p : prefixes)
        if (text.starts_with(p))
            return true;
    return false;
}

bool EndsWith(std::string_view text, std::span<const std::string_view> suffixes) {
    return EndsWith(text, false, suffixes);
}

bool EndsWith(std::string_view text, bool ignoreCase, std::span<const std::string_view> suffixes) {
    for (std::string_view s : suffixes)
        if (ignoreCase ? EndsWithIgnoringCase(text, s) : text.ends_with(s))
            return true;
    return false;
}

} // namespace fq::ExtensionMethods
