#pragma once
// A drop-down list drawn in the current layout: a button showing the selected item that opens the
// list of items below it. Each drop-down keeps its own open state, so two can be open at once.

#include "editor/core/re_gui_style.h"
#include "engine/ui/rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fq {

class GUIPopup {
public:
    // Draws the drop-down and returns the selected index. `box` and `boxStyle` are not used (the
    // layout places the drop-down); `listStyle` colours the open list's items.
    int List(const eng::ui::Rect& box, const std::vector<std::string>& items, const REGUIStyle& boxStyle,
             const REGUIStyle& listStyle);
    int List(const std::vector<std::string>& items);

    int GetSelectedItemIndex() const { return selectedItemIndex; }
    void SetSelectedItemIndex(int index) { selectedItemIndex = index; }
    bool IsOpen() const { return current == this; }

    int32_t selectedItemIndex = 0;
    bool isVisible = false; // the list is open
    bool isClicked = false;

private:
    const GUIPopup* current = nullptr; // this while open
};

} // namespace fq
