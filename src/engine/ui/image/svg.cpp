/*
 * Draws SVG pictures, from a file or from text in memory, into RGBA images through librsvg and
 * Cairo. Both entry points only differ in how they load the handle; Render then draws it on a
 * temporary Cairo surface and converts the pixels. Failures to load or draw are logged and give an
 * empty image, so callers check the image and catch nothing.
 */
#include "engine/ui/image/svg.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wcast-align"
#include <cairo.h>
#include <librsvg/rsvg.h>
#pragma GCC diagnostic pop

#include "engine/core/log.h"

#include <algorithm>
#include <cstring>

namespace eng::ui {
namespace {

Image Render(RsvgHandle* handle, int width, int height) {
    Image out;
    if (width <= 0 || height <= 0)
        return out;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(surface);
    if (!ok) {
        Log::Error("Svg:: cannot draw: {}", error ? error->message : "unknown error");
        if (error)
            g_error_free(error);
        cairo_surface_destroy(surface);
        return out;
    }
    out = Image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by Cairo's stride, which may be larger than width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cairo keeps premultiplied native-endian ARGB; make straight RGBA.
            uint32_t px;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            const uint32_t a = px >> 24;
            uint8_t* d = out.At(x, y);
            d[3] = static_cast<uint8_t>(a);
            for (int c = 0; c < 3; ++c) {
                // The shifts are 16, 8 and 0 for c = 0, 1 and 2, which picks red, green and blue
                // in turn.
                const uint32_t v = (px >> (16 - 8 * c)) & 0xFF;
                // Adding a / 2 rounds to nearest: v = 64 at a = 128 gives (16320 + 64) / 128 =
                // 128. Alpha 0 has no colour to recover and would divide by zero, so it becomes
                // black.
                d[c] = static_cast<uint8_t>(a ? std::min<uint32_t>(255, (v * 255 + a / 2) / a) : 0);
            }
        }
    }
    cairo_surface_destroy(surface);
    return out;
}

} // namespace

Image RasteriseSvgFile(const std::string& path, int width, int height) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        Log::Error("Svg:: cannot read {}: {}", path, error ? error->message : "unknown error");
        if (error)
            g_error_free(error);
        return {};
    }
    Image image = Render(handle, width, height);
    // The image holds its own pixels by now, so the handle can be released whether or not the
    // drawing worked.
    g_object_unref(handle);
    return image;
}

Image RasteriseSvg(std::string_view svgText, int width, int height) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error);
    if (!handle) {
        Log::Error("Svg:: cannot parse: {}", error ? error->message : "unknown error");
        if (error)
            g_error_free(error);
        return {};
    }
    Image image = Render(handle, width, height);
    g_object_unref(handle);
    return image;
}

} // namespace eng::ui
