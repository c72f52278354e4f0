/*
 * Moves pictures between Image and files on disk with stb, whose function bodies are compiled here
 * through the two IMPLEMENTATION defines, which must not be repeated in another source file.
 */
#include "engine/core/image.h"

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

bool WritePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        Log::Error("Image:: Refusing to write an empty image to {}", path);
        return false;
    }
    // The last argument is the row stride in bytes, 1280 for an image 320 wide.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        Log::Error("Image:: Cannot write {}", path);
        return false;
    }
    return true;
}

Image ReadImage(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb widen grey or RGB files to RGBA, which the copy below counts
    // on; `channels` receives the file's own number.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("Image:: Cannot read {}", path);
        return {};
    }
    Image image(w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, image.pixels.begin());
    stbi_image_free(data);
    return image;
}

} // namespace eng
