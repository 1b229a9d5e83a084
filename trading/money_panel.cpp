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

// By ear each figure is said after what it is, in the picture's headings' place, and the
// gauge's scale, which means nothing without the gauge, is left unsaid.
constexpr int PANEL_X1 = 250, PANEL_X2 = SCREEN_W - 1;
constexpr int SCALE_Y1 = 28, SCALE_Y2 = 95;                 // the picture's 10000, 5000 and 0
constexpr int DAY_HEADING_Y1 = 105, DAY_HEADING_Y2 = 112;   // the picture's "DAY"
constexpr int CASH_HEADING_Y1 = 141, CASH_HEADING_Y2 = 150; // the picture's "CASH $"
constexpr int FIGURE_HEIGHT = 8;
constexpr ReadAs PANEL_READING[] = {
    {PANEL_X1, SCALE_Y1, PANEL_X2, SCALE_Y2, Reading::UNSAID},
    {PANEL_X1, DAY_HEADING_Y1, PANEL_X2, DAY_HEADING_Y2, Reading::UNSAID},
    {PANEL_X1, DAY_Y, PANEL_X2, DAY_Y + FIGURE_HEIGHT - 1, Reading::LINE, "DAY"},
    {PANEL_X1, CASH_Y, PANEL_X2, CASH_Y + FIGURE_HEIGHT - 1, Reading::LINE, "CASH"},
    {PANEL_X1, CASH_HEADING_Y1, PANEL_X2, CASH_HEADING_Y2, Reading::UNSAID},
};

} // namespace

const ScreenMeanings MONEY_PANEL_MEANINGS = {PANEL_READING};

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
