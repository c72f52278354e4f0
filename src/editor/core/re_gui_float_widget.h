#pragma once
// A labelled number field. The text is edited freely; the value follows it only when editing
// ends (Return, keypad Enter or the focus moving elsewhere), and text that is not a number keeps
// the last value while staying visible.

#include <string>
#include <string_view>

namespace fq {

class REGUIFloatWidget {
public:
    REGUIFloatWidget(std::string name, float defaultValue);

    // The value and its text together.
    void SetValue(float value);
    float GetValue() const { return m_Value; }
    const std::string& GetText() const { return m_TextString; }

    // Draws the row "name: [field]" and returns the current value.
    float OnDraw(bool show = true);
    // Stores the text; when it reads as a real number the value becomes it.
    void ParseTextValue(std::string_view text);

    // The field's control name in the pass it was last drawn ("REGUIFloatWidget" + count).
    const std::string& UniqueName() const { return m_UniqueName; }

private:
    std::string m_TextString;
    std::string m_PreviousTextString;
    std::string m_UniqueName;
    std::string m_Name;
    float m_Value = 0.0f;
};

// The value's text as the fields show it: general form with at most seven significant digits.
std::string FormatFieldValue(float value);

} // namespace fq
