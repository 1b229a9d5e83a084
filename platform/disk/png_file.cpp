// PNG files on the desktop, written with libpng. (The browser build makes them with the
// canvas encoder instead: platform/web/kit_web_png.cpp.)
#include "gfx/backend.h"

#include <png.h>

#include <cstdio>

namespace {

// Rows are packed top first, three bytes a pixel without padding; f stays the caller's to close.
bool writePng(FILE* f, const uint8_t* rgb, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // When a later libpng call fails, its default error handler jumps back here, so both structs
    // are freed on that path too.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Trades file size for speed; must be set before the first row is written.
    if (kit::quickPngs) {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 1);
    }
    png_write_info(png, info);
    // At width 320, row 2 starts at byte 2 * 320 * 3 = 1920.
    for (int y = 0; y < height; y++)
        png_write_row(png, rgb + static_cast<size_t>(y) * static_cast<size_t>(width) * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool kit::encodePngFile(const std::string& path, const uint8_t* rgb, int width, int height) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = writePng(f, rgb, width, height);
    // fclose comes first so the file is closed even after a failed write; buffered bytes may fail
    // only here, so its result counts.
    return std::fclose(f) == 0 && written;
}
