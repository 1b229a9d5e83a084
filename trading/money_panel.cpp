// The money panel of the game screen: the cash gauge (one lit line for every 500 of cash),
// the day number and the cash figure. Drawing the panel also cuts the cash to whole cents,
// for good: fractions of a cent left by trading at single-precision prices are dropped here.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "gfx/kit.h"
#include "trading/trading.h"

namespace {

constexpr int GAUGE_LINES = 21;
constexpr int GAUGE_X1 = 253, GAUGE_X2 = 262;
constexpr int GAUGE_BOTTOM_Y = 91; // line 1; each further line 3 pixels higher
constexpr int GAUGE_STEP = 3;
constexpr double CASH_PER_LINE = 500;
constexpr int GAUGE_LIT = 4, GAUGE_DARK = 0;

constexpr int DAY_X = 261, DAY_Y = 117, DAY_COLOUR = 13;
constexpr int CASH_CLEAR_X = 260, CASH_X = 255, CASH_Y = 133, CASH_COLOUR = 2;
constexpr int PANEL_BACKGROUND = 21;
const std::string CASH_BLANKS = "         ";

} // namespace

void drawMoneyPanel() {
    float gaugeLevel = toSingle(game.cash / CASH_PER_LINE + 1);
    if (gaugeLevel > GAUGE_LINES) gaugeLevel = GAUGE_LINES;
    // halves go to the even line: 250 of cash lights 2 lines, 750 still 2
    const double lit = NEAREST(gaugeLevel);
    // every line is drawn, so a falling level darkens the lines above it
    for (int k = 1; k <= GAUGE_LINES; k++) {
        const int y = GAUGE_BOTTOM_Y - GAUGE_STEP * (k - 1);
        drawLine(MODE_COPY, k <= lit ? GAUGE_LIT : GAUGE_DARK, GAUGE_X1, y, GAUGE_X2, y);
    }

    drawText(MODE_COPY, DAY_COLOUR, PANEL_BACKGROUND, numberText(game.dayNumber), DAY_X, DAY_Y);

    drawText(MODE_COPY, CASH_COLOUR, PANEL_BACKGROUND, CASH_BLANKS, CASH_CLEAR_X, CASH_Y);
    const std::string shown = moneyText(game.cash);
    drawText(MODE_COPY, CASH_COLOUR, PANEL_BACKGROUND, shown, CASH_X, CASH_Y);
    game.cash = textValue(shown);
}
