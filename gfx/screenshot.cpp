// A PNG of the screen as the colour registers show it (six-bit values widened to eight bits),
// without the pointer: the F12 screenshots and the pictures tests keep of a failure. Every
// PNG is written beside its path and renamed over it, so a reader never sees half a file.
#include "gfx/backend.h"

#include <cstdio>
#include <vector>

bool writeRgbPng(const std::string& path, const uint8_t* rgb, int width, int height) {
    if (width < 1 || height < 1) return false;
    const std::string temporary = path + ".part";
    if (!kit::encodePngFile(temporary, rgb, width, height) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool writeScreenshotPng(const std::string& path) {
    std::vector<uint8_t> rgb(static_cast<size_t>(SCREEN_W) * SCREEN_H * 3);
    for (size_t i = 0; i < kit::screen.size(); i++)
        for (size_t k = 0; k < 3; k++)
            rgb[i * 3 + k] = kit::widenColour(kit::registers[kit::screen[i] * 3u + k]);
    return writeRgbPng(path, rgb.data(), SCREEN_W, SCREEN_H);
}
