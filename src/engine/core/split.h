#pragma once
// Splitting text at a separator.

#include <string_view>
#include <vector>

namespace eng {

// The pieces of `text` between the separators, empty ones kept: "a,,b" gives "a", "" and "b";
// "" gives one empty piece.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace eng
