// The price graph of the buy/sell dialog: the stock's course over the last days drawn from
// its stored daily changes, four pixels a day and one pixel a cent, over the graph picture.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "trading/trading.h"

namespace {

const std::string PICTURE = "pcx/graph.pcx";
constexpr int BASE_Y = 145;
constexpr int DAY_WIDTH = 4;
constexpr int LINE_COLOUR = 13;
constexpr double PIXELS_PER_DOLLAR = 100; // one pixel a cent

// The change of stock s on the day k days back (1 = the newest). Each stock keeps 60 days; a
// 60-day graph also asks for the 61st, which is not held and counts as no change.
float changeDaysBack(int s, int k) {
    if (s < 1 || s > STOCK_COUNT || k < 1 || k > HISTORY_DAYS) return 0;
    return game.priceHistory[static_cast<size_t>(HISTORY_DAYS * (s - 1) + k)];
}

} // namespace

void showPriceGraph() {
    hideMouse();
    const int savedScreen = saveScreen();
    showPictureOrDie(MODE_COPY, 0, 0, PICTURE);

    const int s = game.selectedStock;
    const int days = game.dayNumber < HISTORY_DAYS ? game.dayNumber : HISTORY_DAYS;
    // the line starts at the newest change and then adds the older ones, oldest first
    int x = 0;
    float level = toSingle(PIXELS_PER_DOLLAR * changeDaysBack(s, 1));
    for (int j = days; j >= 1; j--) {
        const float v = toSingle(PIXELS_PER_DOLLAR * changeDaysBack(s, j + 1));
        const double nextLevel = static_cast<double>(level) + v;
        drawLine(MODE_COPY, LINE_COLOUR, x, toInt16(BASE_Y - static_cast<double>(level)),
                 x + DAY_WIDTH, toInt16(BASE_Y - nextLevel));
        level = toSingle(nextLevel);
        x += DAY_WIDTH;
    }

    busyDelay(6);
    flushKeyboard();
    waitForKeyOrButton();
    restoreScreen(savedScreen);
    freeScreen(savedScreen);
    busyDelay(6);
    showMouse();
}
