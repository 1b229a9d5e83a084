// A PNG of the screen as the colour registers show it (six-bit values widened to eight bits),
// without the pointer: the F12 screenshots and the pictures tests keep of a failure. Every
// PNG is written beside its path and renamed over it, so a reader never sees half a file.
#include "gfx/backend.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

bool writeRgbPng(const std::string& path, const uint8_t* rgb, int width, int height) {
    if (width < 1 || height < 1) return false;
    const std::string temporary = path + ".part";
    if (!kit::encodePngFile(temporary, rgb, width, height) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        // the caller tells why the write failed, not why the half file could not go
        const int why = errno;
        std::remove(temporary.c_str());
        errno = why;
        return false;
    }
    return true;
}

bool writeScreenshotPng(const std::string& path) {
    // every register widened once, then each pixel's three bytes copied from there
    std::array<uint8_t, 256 * 3> wide;
    for (size_t i = 0; i < wide.size(); i++) wide[i] = kit::widenColour(kit::registers[i]);
    // every byte is written below: no need to clear the 192000 first
    const std::unique_ptr<uint8_t[]> rgb(new uint8_t[size_t{SCREEN_W} * SCREEN_H * 3]);
    uint8_t* out = rgb.get();
    for (const uint8_t colour : kit::screen) {
        const uint8_t* from = wide.data() + colour * 3u;
        out[0] = from[0];
        out[1] = from[1];
        out[2] = from[2];
        out += 3;
    }
    return writeRgbPng(path, rgb.get(), SCREEN_W, SCREEN_H);
}
