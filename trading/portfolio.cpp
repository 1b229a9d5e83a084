// The portfolio view ("all the stock you have bought"): the shares held in each of the 28
// companies in two columns, the names of those held marked in another colour.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "trading/trading.h"

namespace {

const std::string PICTURE = "pcx/yourstk.pcx";
constexpr int COLUMN_ROWS = 14;
constexpr int LEFT_NAME_X = 16, LEFT_SHARES_X = 106;
constexpr int RIGHT_NAME_X = 168, RIGHT_SHARES_X = 258;
constexpr int FIRST_ROW_Y = 37, ROW_HEIGHT = 8;
constexpr int HELD_COLOUR = 2, NAME_COLOUR = 45, SHARES_COLOUR = 47, BACKGROUND = 0;

} // namespace

void showPortfolio() {
    const int savedScreen = saveScreen();
    clearScreen(0);
    showPictureOrDie(MODE_COPY, 0, 0, PICTURE);
    for (int i = 1; i <= STOCK_COUNT; i++) {
        const Stock& s = game.stock[static_cast<size_t>(i)];
        const bool left = i <= COLUMN_ROWS;
        const int r = left ? i : i - COLUMN_ROWS;
        const int y = FIRST_ROW_Y + ROW_HEIGHT * (r - 1);

        std::string shares = numberText(toSingle(INT(s.sharesOwned)));
        if (s.sharesOwned < 10000) shares = " " + shares;
        drawText(MODE_COPY, s.sharesOwned > 0 ? HELD_COLOUR : NAME_COLOUR, BACKGROUND, s.name,
                 left ? LEFT_NAME_X : RIGHT_NAME_X, y);
        drawText(MODE_COPY, SHARES_COLOUR, BACKGROUND, shares,
                 left ? LEFT_SHARES_X : RIGHT_SHARES_X, y);
    }
    busyDelay(6);
    waitForKeyOrButton();
    restoreScreen(savedScreen);
    freeScreen(savedScreen);
    busyDelay(10);
}
