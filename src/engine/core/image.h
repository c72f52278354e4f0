#pragma once
// A picture in memory: 8-bit RGBA, rows from the top, no padding.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* At(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// Writes a PNG; false (and a logged error) when the file cannot be written.
bool WritePng(const Image& image, const std::string& path);
// Reads a PNG or JPEG; an empty image (and a logged error) on failure.
Image ReadImage(const std::string& path);

} // namespace eng
