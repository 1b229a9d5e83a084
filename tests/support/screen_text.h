// What the tests look for on the headless screen: a text at its place in its colours (drawing
// the same text there again changes no pixel), and copies of the whole screen.
#pragma once

#include "core/game_state.h"
#include "gfx/kit.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline std::vector<uint8_t> screenCopy() {
    return std::vector<uint8_t>(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H);
}

// True when the screen shows `text` at (x, y) in these colours and the font the game has
// selected: drawing it there again changes no pixel, while drawing it in the two colours
// swapped would (so a font that draws nothing shows no text). The screen is left as it was.
inline bool showsText(const std::string& text, int x, int y, int fg, int bg) {
    const std::vector<uint8_t> before = screenCopy();
    const int saved = saveScreen();
    drawText(MODE_COPY, fg, bg, text, x, y);
    bool same = std::memcmp(before.data(), screenPixels(), before.size()) == 0;
    if (same && fg != bg && !text.empty()) {
        drawText(MODE_COPY, bg, fg, text, x, y);
        same = std::memcmp(before.data(), screenPixels(), before.size()) != 0;
    }
    restoreScreen(saved);
    freeScreen(saved);
    return same;
}

// The same in `font`; the list font, which the game keeps selected, is selected afterwards.
inline bool showsText(const std::string& text, int x, int y, int fg, int bg,
                      const FontImage& font) {
    selectFont(font);
    const bool shown = showsText(text, x, y, fg, bg);
    selectFont(listFont);
    return shown;
}
