#pragma once
// A list of items of which one is selected: a press on an item selects it, a double press calls
// back with its index and leaves the selection. Nothing calls it.

#include <functional>
#include <string>
#include <vector>

namespace fq {

class GUILayoutx {
public:
    using DoubleClickCallback = std::function<void(int index)>;

    // Draws the items in the current layout and returns the selection.
    static int SelectionList(int selected, const std::vector<std::string>& items,
                             const DoubleClickCallback& callback = nullptr);
};

} // namespace fq
