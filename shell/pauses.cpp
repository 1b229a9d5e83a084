// The shared pauses of every screen, the keyboard flush and the one fatal error.
#include "gfx/kit.h"
#include "shell/game_state.h"
#include "shell/shell.h"

#include <cmath>

void busyDelay(double divisor) {
    // The counting loop runs from 1 while the counter is not above speedFactor / divisor:
    // floor(speedFactor / divisor) passes, each 1 / speedFactor second long.
    const double passes = std::floor(speedFactor / divisor);
    if (passes < 1 || speedFactor <= 0) return;
    sleepSeconds(passes / speedFactor);
}

void flushKeyboard() {
    for (int i = 0; i <= 33; i++) readKey();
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
