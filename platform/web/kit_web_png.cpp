// PNG files in the browser build: the browser's own canvas encoder makes them, in place of
// the library the desktop build writes them with (platform/disk/png_file.cpp).
#include "gfx/backend.h"

#include "platform/web/kit_js.h"

bool kit::encodePngFile(const std::string& path, const uint8_t* rgb, int width, int height) {
    return kitWritePng(rgb, width, height, path.c_str()) == 1;
}
