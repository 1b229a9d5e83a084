// PNG files in the browser build: the browser's own canvas encoder makes them, in place of
// the library the desktop build writes them with (platform/disk/png_file.cpp).
#include "gfx/backend.h"

#include <emscripten.h>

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

bool kit::encodePngFile(const std::string& path, const uint8_t* rgb, int width, int height) {
    return kitWritePng(rgb, width, height, path.c_str()) == 1;
}
