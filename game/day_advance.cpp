// The next day: everything that happens between two days of the game, in its fixed order. The
// rules run as steps of their own (market/day_rules.h); this file puts the windows of the day
// between them: dividends, the weekly bill, the rescue notices, the closing screens and the
// newspaper.
#include "core/game_state.h"
#include "core/pauses.h"
#include "game/game.h"
#include "gfx/kit.h"
#include "market/day_rules.h"
#include "market/market.h"

namespace {
constexpr int TICKER_BAND_X1 = 0, TICKER_BAND_Y1 = 10, TICKER_BAND_X2 = 320, TICKER_BAND_Y2 = 20;
constexpr int16_t TICKER_ON = 2;
constexpr float NEWSPAPER_ON = 0.125f;
} // namespace

void advanceDay() {
    moveMarket();
    if (game.tickerMode == TICKER_ON)
        fillRect(MODE_COPY, 0, TICKER_BAND_X1, TICKER_BAND_Y1, TICKER_BAND_X2, TICKER_BAND_Y2);
    paySavingsInterest();
    for (int k = 1; k <= STOCK_COUNT; k++)
        if (dividendDue(k)) showDividend();
    if (countWeekDay()) {
        weeklyExpenses();
        endWeek();
    }
    // The end of the period and ruin both end the game, but the rest of the day still runs.
    // After the closing screens and the score table the palette stays faded out: the rules
    // of the day go on without their windows, which no one could see, and the score table is
    // the last thing the finished game shows.
    const bool over = countDay();
    if (over) {
        fadeOut();
        endOfGameScreen();
        showHighScores();
        ProgramMode = MODE_MAIN_MENU;
    }
    if (over)
        rescueMoney();
    else
        rescueIfOverdrawn();
    // A cash of exactly 0 is not ruin.
    if (game.cash < 0) {
        if (!over) ruinScreen();
        ProgramMode = MODE_MAIN_MENU;
    }
    recordHistory();
    buildTickerText();
    if (game.autoNewspaper == NEWSPAPER_ON && !over) showNewspaper();
    busyDelay(6);
}
