// PNG files in the browser build: the browser's own canvas encoder makes them, in place of
// the library the desktop build writes them with (gfx/screenshot.cpp, whose screen-to-colours
// step is repeated here). Written beside `path` and renamed over it,
// so a reader never sees half a file.
#include "gfx/backend.h"

#include <emscripten.h>

#include <cstdio>
#include <vector>

namespace {

// 1 when the picture was encoded and written to `path`.
// clang-format off
EM_JS(int, kitWritePng, (const uint8_t* rgb, int width, int height, const char* path), {
    try {
        const canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext('2d');
        const image = context.createImageData(width, height);
        for (let i = 0; i < width * height; i++) {
            image.data.set(HEAPU8.subarray(rgb + i * 3, rgb + i * 3 + 3), i * 4);
            image.data[i * 4 + 3] = 255;
        }
        context.putImageData(image, 0, 0);
        const url = canvas.toDataURL('image/png');
        const text = atob(url.slice(url.indexOf(',') + 1));
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
        FS.writeFile(UTF8ToString(path), bytes);
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

} // namespace

bool writeRgbPng(const std::string& path, const uint8_t* rgb, int width, int height) {
    if (width < 1 || height < 1) return false;
    const std::string temporary = path + ".part";
    if (!kitWritePng(rgb, width, height, temporary.c_str()) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// The screen as the registers show it (six-bit values widened to eight bits), without the
// pointer.
bool writeScreenshotPng(const std::string& path) {
    std::vector<uint8_t> rgb(static_cast<size_t>(SCREEN_W) * SCREEN_H * 3);
    for (size_t i = 0; i < kit::screen.size(); i++)
        for (size_t k = 0; k < 3; k++)
            rgb[i * 3 + k] =
                static_cast<uint8_t>((kit::registers[kit::screen[i] * 3u + k] & 63) * 255 / 63);
    return writeRgbPng(path, rgb.data(), SCREEN_W, SCREEN_H);
}
