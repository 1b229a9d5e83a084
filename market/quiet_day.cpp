// The day advance without its windows, for the balancing tool and the benchmark: the same rule
// steps in the same order, the money of the dividends, the weekly bill and the rescue applied
// directly, and the end of the game reported instead of shown.
#include "core/game_state.h"
#include "market/day_rules.h"

QuietDay advanceDayQuietly() {
    QuietDay day;
    day.market = moveMarket();
    paySavingsInterest();
    for (int k = 1; k <= STOCK_COUNT; k++) {
        if (!dividendDue(k)) continue;
        day.dividends += dividendPayment(k);
        game.cash += dividendPayment(k);
    }
    if (countWeekDay()) {
        const ExpenseFigures bill = drawWeeklyExpenses();
        day.expenses = bill.total;
        game.cash -= bill.total;
        endWeek();
    }
    day.periodOver = countDay();
    day.rescue = rescueMoney();
    day.ruined = game.cash < 0;
    recordHistory();
    buildTickerText();
    return day;
}
