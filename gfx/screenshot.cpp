// A PNG of the screen as the colour registers show it (six-bit values widened to eight bits),
// without the pointer: the F12 screenshots and the pictures tests keep of a failure.
#include "gfx/backend.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int SIX_BIT_MAX = 63, EIGHT_BIT_MAX = 255;

bool writePng(FILE* f, const uint8_t* rgb, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; y++)
        png_write_row(png, rgb + static_cast<size_t>(y) * static_cast<size_t>(width) * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writeRgbPng(const std::string& path, const uint8_t* rgb, int width, int height) {
    if (width < 1 || height < 1) return false;
    const std::string temporary = path + ".part";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    const bool written = writePng(f, rgb, width, height);
    if (std::fclose(f) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool writeScreenshotPng(const std::string& path) {
    std::vector<uint8_t> rgb(static_cast<size_t>(SCREEN_W) * SCREEN_H * 3);
    for (size_t i = 0; i < kit::screen.size(); i++)
        for (size_t k = 0; k < 3; k++)
            rgb[i * 3 + k] = static_cast<uint8_t>((kit::registers[kit::screen[i] * 3u + k] & 63) *
                                                  EIGHT_BIT_MAX / SIX_BIT_MAX);
    return writeRgbPng(path, rgb.data(), SCREEN_W, SCREEN_H);
}
