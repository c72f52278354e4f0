#pragma once
// Packs rectangles into one square page, row by row (shelves). Good enough for glyphs and
// icons, which come in few heights.

#include <vector>

namespace eng::ui {

class ShelfPacker {
public:
    explicit ShelfPacker(int size = 1024, int padding = 1) : size_(size), padding_(padding) {}

    // Top-left of a free place for w x h (padding kept around it), or false when full.
    bool Insert(int w, int h, int& x, int& y);
    int Size() const { return size_; }

private:
    struct Shelf {
        int y, height, x;
    };
    int size_;
    int padding_;
    int nextY_ = 0;
    std::vector<Shelf> shelves_;
};

} // namespace eng::ui
