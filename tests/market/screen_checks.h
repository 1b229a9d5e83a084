// Checks of what a market window shows, made with the kit itself: a text is on the screen when
// drawing it again at the same place in the same colours changes no pixel.
#pragma once

#include "gfx/kit.h"
#include "tests/support/screen_text.h"

#include <cstring>
#include <string>
#include <vector>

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
