/*
 * Edits a UTF-8 string whose caret is counted in code points and turned into a byte position for
 * each edit. A click asks the canvas for focus, and typed text and keys act only while the field
 * is focused. Edits end in Changed, which brings the label, the placeholder and listeners up to
 * date. The late update stores the current time, which the input handlers use to restart the
 * caret's blink.
 */
#include "engine/ui/widgets/text_field.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

#include <cmath>

namespace eng::ui {

// In "aéb" index 2 is byte 3, because é takes two bytes. An index past the end gives the string's
// size. Inserting or erasing at a raw index could split a character.
size_t TextField::ByteOffset(size_t characterIndex) const {
    size_t i = 0;
    for (size_t n = 0; n < characterIndex && i < value_.size(); ++n)
        NextCodePoint(value_, i);
    return i;
}

void TextField::SetValue(const std::string& value, bool notify) {
    // Keep whole characters up to the limit, and no line breaks or control characters.
    std::string clean;
    size_t count = 0;
    for (size_t i = 0; i < value.size();) {
        const char32_t c = NextCodePoint(value, i);
        if (c < 0x20 || c == 0x7F)
            continue;
        // Tested after control characters are dropped, so they do not use up the limit. A
        // maxLength of 0 means no limit.
        if (maxLength > 0 && count >= maxLength)
            break;
        AppendUtf8(clean, c);
        ++count;
    }
    value_ = std::move(clean);
    caretIndex_ = count;
    Changed(notify);
}

void TextField::Changed(bool notify) {
    if (Text* t = label.Get())
        t->SetLiteral(value_);
    if (Text* p = placeholder.Get())
        p->GetObject().SetActive(value_.empty());
    if (notify)
        onValueChanged.Raise(value_);
}

void TextField::OnPointerClick(const PointerData&) {
    if (!IsInteractable())
        return;
    // focused_ is not set here; it changes only in OnFocusChanged.
    if (Canvas* canvas = GetObject().GetComponentInParent<Canvas>())
        canvas->Focus(this);
}

void TextField::OnFocusChanged(bool focused) {
    focused_ = focused;
    focusTime_ = lastTime_;
    caretIndex_ = CodePointCount(value_);
}

void TextField::OnText(const std::string& utf8) {
    if (!focused_ || !IsInteractable())
        return;
    std::string insert;
    // The comparison keeps the unsigned subtraction from wrapping when the value is already over
    // the limit. With a limit of 10 and 8 characters present, a paste of 5 adds its first 2.
    size_t room = maxLength > 0
                      ? (maxLength > CodePointCount(value_) ? maxLength - CodePointCount(value_) : 0)
                      : SIZE_MAX;
    size_t added = 0;
    for (size_t i = 0; i < utf8.size() && added < room;) {
        const char32_t c = NextCodePoint(utf8, i);
        if (c < 0x20 || c == 0x7F)
            continue;
        AppendUtf8(insert, c);
        ++added;
    }
    if (added == 0)
        return;
    // Insert before moving the caret, since the byte position is found from the old index.
    value_.insert(ByteOffset(caretIndex_), insert);
    caretIndex_ += added;
    focusTime_ = lastTime_;
    Changed(true);
}

void TextField::OnKey(UiKey key) {
    if (!focused_)
        return;
    const size_t length = CodePointCount(value_);
    focusTime_ = lastTime_;
    switch (key) {
    case UiKey::Backspace:
        if (caretIndex_ > 0) {
            // Both byte positions are taken before the erase. In "aéb" with the caret at 2, bytes
            // 1 and 2 go, leaving "ab" and the caret at 1.
            const size_t from = ByteOffset(caretIndex_ - 1);
            value_.erase(from, ByteOffset(caretIndex_) - from);
            --caretIndex_;
            Changed(true);
        }
        break;
    case UiKey::Delete:
        if (caretIndex_ < length) {
            const size_t from = ByteOffset(caretIndex_);
            value_.erase(from, ByteOffset(caretIndex_ + 1) - from);
            Changed(true);
        }
        break;
    case UiKey::Left:
        caretIndex_ = caretIndex_ > 0 ? caretIndex_ - 1 : 0;
        break;
    case UiKey::Right:
        caretIndex_ = std::min(caretIndex_ + 1, length);
        break;
    case UiKey::Home:
        caretIndex_ = 0;
        break;
    case UiKey::End:
        caretIndex_ = length;
        break;
    case UiKey::Enter:
        // Raised before the focus is released. Escape below gives up the focus without submitting
        // and keeps the edited value.
        onSubmit.Raise(value_);
        if (Canvas* canvas = GetObject().GetComponentInParent<Canvas>())
            canvas->Focus(nullptr);
        break;
    case UiKey::Escape:
        if (Canvas* canvas = GetObject().GetComponentInParent<Canvas>())
            canvas->Focus(nullptr);
        break;
    }
}

void TextField::LateUpdate() {
    Refresh(Time().unscaledTime);
}

void TextField::Refresh(float seconds) {
    // Stored before any return, because the input handlers need it even when there is no caret
    // image.
    lastTime_ = seconds;
    Image* c = caret.Get();
    if (!c)
        return;
    // Shown for the first half of each period: with a period of 1, it is visible at 0.3, hidden at
    // 0.7 and visible again at 1.2. Typing and handled keys move focusTime_, so the caret stays
    // visible during steady input.
    const float phase = std::fmod(std::max(0.0f, seconds - focusTime_), blinkPeriod);
    const bool show = focused_ && phase < blinkPeriod * 0.5f;
    c->GetObject().SetActive(show);
    Text* t = label.Get();
    Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    if (!show || !t || !canvas)
        return;
    RectTransform* caretRect = c->GetObject().GetComponent<RectTransform>();
    if (!caretRect)
        return;
    // Caret after the prefix's width, from the label's left edge (fields are left aligned).
    const std::string prefix = value_.substr(0, ByteOffset(caretIndex_));
    // Measured as literal text with the label's settings, matching how Changed fills the label, so
    // typed tags count at their full width.
    const float width = PreferredTextSize(LiteralText(prefix), canvas->Resources().Fonts(), t->settings).x;
    caretRect->anchorMin = Vec2(0.0f, 0.5f);
    caretRect->anchorMax = Vec2(0.0f, 0.5f);
    caretRect->pivot = Vec2(0.0f, 0.5f);
    // Only x follows the text; the y position stays as it was set up.
    caretRect->anchoredPosition.x = width + 1.0f;
}

} // namespace eng::ui
