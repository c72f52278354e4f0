#pragma once
// A one-line text entry. A tap focuses it (through its canvas); typed text is inserted at the
// caret up to maxLength characters; the caret blinks while focused. Its label shows the text
// literally, so whatever a player types appears as typed.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/widgets/selectable.h"

#include <string>

namespace eng::ui {

class Text;
class Image;

class TextField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;
    Ref<Text> label;
    Ref<Text> placeholder;    // shown while empty
    Ref<Image> caret;         // a thin image the field moves to the caret
    size_t maxLength = 0;     // characters; 0: no limit
    float blinkPeriod = 1.0f; // seconds

    const std::string& Value() const { return value_; }
    void SetValue(const std::string& value, bool notify = true);
    size_t CaretIndex() const { return caretIndex_; } // characters from the start
    bool Focused() const { return focused_; }

    void OnPointerClick(const PointerData&) override;
    void OnText(const std::string& utf8) override;
    void OnKey(UiKey key) override;
    void OnFocusChanged(bool focused) override;
    void LateUpdate() override;
    // Places the caret for the time `seconds` (LateUpdate calls it with real time).
    void Refresh(float seconds);

private:
    size_t ByteOffset(size_t characterIndex) const;
    void Changed(bool notify);

    std::string value_;
    size_t caretIndex_ = 0;
    bool focused_ = false;
    float focusTime_ = 0.0f;
    float lastTime_ = 0.0f;
};

} // namespace eng::ui
