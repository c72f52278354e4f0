/*
 * Compares texts byte by byte, folding with toupper on request; its unsigned char casts keep bytes
 * above 127 in the range that toupper accepts.
 */
#include "services/utility/generic_extensions.h"

#include <cctype>

namespace fq::GenericExtensions {

bool EqualsOrdinal(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase)
        return a == b;
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace fq::GenericExtensions
