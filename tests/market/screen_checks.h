// Checks of what a market window shows, made with the kit itself: a text is on the screen when
// drawing it again at the same place in the same colours changes no pixel.
#pragma once

#include "gfx/kit.h"

#include <cstring>
#include <string>
#include <vector>

inline std::vector<uint8_t> screenCopy() {
    return std::vector<uint8_t>(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H);
}

inline bool showsText(const std::string& text, int x, int y, int fg, int bg) {
    const std::vector<uint8_t> before = screenCopy();
    const int handle = saveScreen();
    drawText(MODE_COPY, fg, bg, text, x, y);
    const bool same = std::memcmp(before.data(), screenPixels(), before.size()) == 0;
    restoreScreen(handle);
    freeScreen(handle);
    return same;
}

// True when the rectangle of `shown` holds the same pixels as `expected`.
inline bool sameArea(const std::vector<uint8_t>& shown, const std::vector<uint8_t>& expected,
                     int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            if (shown[size_t(y) * SCREEN_W + size_t(x)] !=
                expected[size_t(y) * SCREEN_W + size_t(x)])
                return false;
    return true;
}

// The screen as one picture alone would show it, drawn over black.
inline std::vector<uint8_t> pictureAlone(const std::string& file) {
    const int handle = saveScreen();
    clearScreen(0);
    showPicture(MODE_COPY, 0, 0, file);
    std::vector<uint8_t> picture = screenCopy();
    restoreScreen(handle);
    freeScreen(handle);
    return picture;
}
