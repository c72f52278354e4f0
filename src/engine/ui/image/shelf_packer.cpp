#include "engine/ui/image/shelf_packer.h"

namespace eng::ui {

bool ShelfPacker::Insert(int w, int h, int& x, int& y) {
    const int pw = w + 2 * padding_;
    const int ph = h + 2 * padding_;
    if (pw > size_ || ph > size_)
        return false;
    // The lowest shelf that takes it without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& s : shelves_)
        if (s.height >= ph && s.height * 2 <= ph * 3 && s.x + pw <= size_ &&
            (!best || s.height < best->height))
            best = &s;
    if (!best) {
        if (nextY_ + ph > size_)
            return false;
        shelves_.push_back({nextY_, ph, 0});
        nextY_ += ph;
        best = &shelves_.back();
    }
    x = best->x + padding_;
    y = best->y + padding_;
    best->x += pw;
    return true;
}

} // namespace eng::ui
