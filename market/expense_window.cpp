// The window of "pcx/expense.pcx" that the weekly bill and both rescue notices share: drawn
// by OR over a black box on the game screen, closed only with O or its OK button.
#include "market/expense_window.h"

#include "core/pauses.h"
#include "gfx/kit.h"
#include "gfx/screen_keys.h"

#include <string>

namespace {
constexpr int BOX_X1 = 69, BOX_Y1 = 35, BOX_X2 = 233, BOX_Y2 = 130;
const std::string PICTURE = "pcx/expense.pcx";
// The OK button, bounds excluded.
constexpr int OK_X_AFTER = 203, OK_X_BEFORE = 218, OK_Y_AFTER = 112, OK_Y_BEFORE = 124;
// By ear: the window's rows before the game screen's, and its OK key.
constexpr ReadAs WINDOW_READING[] = {{BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, Reading::ROWS}};
constexpr KeySaid KEYS_SAID[] = {{"O", "OK"}};
constexpr ScreenMeanings WINDOW_MEANINGS = {WINDOW_READING, KEYS_SAID, {}, {}, true};
} // namespace

int openExpenseWindow() {
    meaningsShown(WINDOW_MEANINGS);
    const int handle = saveScreen();
    fillRect(MODE_COPY, 0, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
    showPictureOrDie(MODE_OR, 0, 0, PICTURE);
    acceptKeyIs("O");
    return handle;
}

void closeExpenseWindowOnOk(int handle) {
    for (;;) {
        const std::string key = readKey();
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        if (key.empty() && buttons == 0) {
            waitForInput();
            continue;
        }
        const bool okKey = key == "O" || key == "o";
        const bool okClick =
            key.empty() && x > OK_X_AFTER && x < OK_X_BEFORE && y > OK_Y_AFTER && y < OK_Y_BEFORE;
        if (okKey || okClick) break;
    }
    acceptKeyDone();
    meaningsDone(WINDOW_MEANINGS);
    hideMouse();
    restoreScreen(handle);
    freeScreen(handle);
}
