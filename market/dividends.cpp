// A dividend: one stock pays its fixed dividend per share on every share held, shown in a
// small window over the game screen. The money is in the cash before the window closes.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "gfx/screen_keys.h"
#include "market/day_rules.h"
#include "market/market.h"
#include "market/stock_names.h"

#include <string>

namespace {
constexpr int BOX_X1 = 69, BOX_Y1 = 35, BOX_X2 = 233, BOX_Y2 = 130;
const std::string PICTURE = "pcx/divid.pcx";
constexpr int NAME_X = 120, NAME_Y = 49, NAME_FG = 45;
constexpr int FIGURE_X = 170, SHARES_Y = 69, PER_SHARE_Y = 83, AMOUNT_Y = 97, FIGURE_FG = 40;
constexpr int TEXT_BG = 20;
// The OK button, bounds excluded.
constexpr int OK_X_AFTER = 206, OK_X_BEFORE = 221, OK_Y_AFTER = 110, OK_Y_BEFORE = 122;
// By ear: the window's rows before the game screen's, and its OK key.
constexpr ReadAs WINDOW_READING[] = {{BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, Reading::ROWS}};
constexpr KeySaid KEYS_SAID[] = {{"O", "OK"}};
constexpr ScreenMeanings WINDOW_MEANINGS = {WINDOW_READING, KEYS_SAID, {}, {}, true};
} // namespace

void showDividend() {
    if (game.dividendStock < 1 || game.dividendStock > STOCK_COUNT) return;
    const Stock& s = game.stock[game.dividendStock];
    const MeaningsShown meanings(WINDOW_MEANINGS);
    const int handle = saveScreen();
    fillRect(MODE_COPY, 0, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
    showPictureOrDie(MODE_OR, 0, 0, PICTURE);
    drawText(MODE_COPY, NAME_FG, TEXT_BG, shortStockName(s.name), NAME_X, NAME_Y);
    drawText(MODE_COPY, FIGURE_FG, TEXT_BG, numberText(s.sharesOwned), FIGURE_X, SHARES_Y);
    drawText(MODE_COPY, FIGURE_FG, TEXT_BG, numberText(s.dividendPerShare), FIGURE_X, PER_SHARE_Y);
    // The window shows the amount as a single; the cash gets it in double.
    const float shown = toSingle(double(s.sharesOwned) * double(s.dividendPerShare));
    drawText(MODE_COPY, FIGURE_FG, TEXT_BG, numberText(shown), FIGURE_X, AMOUNT_Y);
    game.cash += dividendPayment(game.dividendStock);
    acceptKeyIs("O");
    showMouse();
    for (;;) {
        const std::string key = readKey();
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        if (key.empty() && buttons == 0) {
            waitForInput();
            continue;
        }
        hideMouse();
        const bool okKey = key == "O" || key == "o";
        const bool okClick =
            key.empty() && x > OK_X_AFTER && x < OK_X_BEFORE && y > OK_Y_AFTER && y < OK_Y_BEFORE;
        if (okKey || okClick) break;
        showMouse();
        busyDelay(10);
    }
    acceptKeyDone();
    restoreScreen(handle);
    freeScreen(handle);
}
