// The shared pauses and fades of every screen, the keyboard flush and the one fatal error.
#include "core/pauses.h"

#include "core/game_state.h"
#include "gfx/kit.h"

#include <cmath>

void busyDelay(double divisor) {
    // The counting loop runs from 1 while the counter is not above speedFactor / divisor:
    // floor(speedFactor / divisor) passes, each 1 / speedFactor second long.
    const double passes = std::floor(speedFactor / divisor);
    if (passes < 1 || speedFactor <= 0) return;
    sleepSeconds(passes / speedFactor);
}

namespace {
constexpr int FADE_FIRST = 0, FADE_LAST = 239; // 240..255 keep their colours (the pointer's)
constexpr int FADE_SPEED = 15;                 // 18 retraces: about a quarter second
} // namespace

void fadeIn() {
    fadePalette(palette, FADE_FIRST, FADE_LAST, FADE_SPEED);
}
void fadeOut() {
    fadePalette(palette, FADE_FIRST, FADE_LAST, -FADE_SPEED);
}

// A click that came while the last screen read only keys is dropped with the typed-ahead
// keys, so that it cannot pass the screen that has just faded in.
void flushKeyboard() {
    for (int i = 0; i <= 33; i++) readKey();
    dropButtonPresses();
}

void fatalPictureError() {
    setTextMode();
    textModeMessage("ERROR #1: There's a missing pcx or the original pcx was change");
    throw ProgramExit{1};
}

void showPictureOrDie(int m, int x, int y, const std::string& file) {
    if (showPicture(m, x, y, file) != 1) fatalPictureError();
}

void waitForKeyOrButton() {
    for (;;) {
        const std::string key = readKey();
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        if (!key.empty() || buttons != 0) return;
        waitForInput();
    }
}

std::string waitForKey() {
    for (;;) {
        std::string key = readKey();
        if (!key.empty()) return key;
        waitForInput();
    }
}
