// Reads the game's state the way its screens show it: every figure here is drawn on some
// screen on the day it is read. Nothing hidden (the scenario values of a company, the strike
// and disaster counters behind the paper, the dividend calendar, the random generator) is
// copied.
#include "tools/balance/screen_view.h"

#include "core/game_state.h"
#include "trading/trading.h"

#include <cmath>
#include <string>

namespace {

int arrow(float change) {
    return change > 0 ? 1 : change < 0 ? -1 : 0;
}

// The paper prints the first two characters of the days left after the blank: 123 days show
// as 12.
int strikeDaysPrinted(int16_t days) {
    if (days <= 0) return 0;
    return std::stoi(std::to_string(days).substr(0, 2));
}

} // namespace

ScreenView lookAtScreens() {
    ScreenView v;
    v.dayNumber = game.dayNumber;
    v.gameLength = game.gameLength;
    v.cash = game.cash;
    v.savings = game.savings;
    v.loan = game.loan;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        const Stock& s = game.stock[k];
        StockOnScreen& o = v.stock[k];
        o.name = s.name;
        o.price = s.price;
        o.dayChange = dayChange(k); // the buy and sell dialog's figure
        o.sharesAvailable = s.sharesAvailable;
        o.sharesOwned = s.sharesOwned;
        for (int d = 0; d < HISTORY_DAYS; d++)
            o.history[size_t(d)] = game.priceHistory[HISTORY_DAYS * (k - 1) + 1 + d];
        o.strikeDaysShown = strikeDaysPrinted(s.strikeDays);
    }
    v.paper.boomPercent = int(std::lround(double(game.marketEvent) * 100));
    v.paper.foodDisaster = game.disasterRoll == 1;
    v.paper.goldPrice = game.goldPrice;
    v.paper.oilPrice = game.oilPrice;
    v.paper.goldSign = arrow(game.goldChange);
    v.paper.oilSign = arrow(game.oilChange);
    return v;
}
