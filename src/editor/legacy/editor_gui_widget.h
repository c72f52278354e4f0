#pragma once
// A labelled number field over the caller's own text. Nothing calls it.

#include <string>
#include <string_view>

namespace fq {

class EditorGUIWidget {
public:
    // One row "title: [text]". While the text is unchanged it gives `defaultValue`; a change is
    // stored in `text` and gives the number typed, or `defaultValue` when it is not one.
    static float FloatArea(std::string_view title, std::string& text, float defaultValue);
};

} // namespace fq
